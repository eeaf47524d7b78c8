/*
 * Declares PriorityLevel, ordered from HIGH at 0 to NONE at 3, and Priority, a base that holds one
 * level.
 */
#ifndef ZELTO_PRIORITY_H
#define ZELTO_PRIORITY_H

#include "zelto_export.h"

enum PriorityLevel { HIGH = 0, MEDIUM = 1, LOW = 2, NONE = 3 };

class ZELTO_EXPORT Priority
{
public:
    explicit Priority(PriorityLevel pLevel);

    PriorityLevel getPriority() const;
    void setPriority(PriorityLevel pLevel);

private:
    PriorityLevel itsPriorityLevel;
};

#endif
