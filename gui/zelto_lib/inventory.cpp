// Items is defined whole in its header; building this unit gives the
// library its own exported copies of the members marked there.
#include "inventory.h"
