/*
 * Holds one PriorityLevel, set at construction and replaced by setPriority.
 */
#include "priority.h"

Priority::Priority(PriorityLevel pLevel) : itsPriorityLevel(pLevel) {}

PriorityLevel Priority::getPriority() const { return itsPriorityLevel; }
void Priority::setPriority(PriorityLevel pLevel) { itsPriorityLevel = pLevel; }
