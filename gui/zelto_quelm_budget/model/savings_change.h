#ifndef SAVINGS_CHANGE_H
#define SAVINGS_CHANGE_H

#include <QMetaType>

#include <vector>

#include "zelto_lib.h"

// One account before and after a change made in place: a pass's credit,
// told to the GUI thread so that it can be taken back and made again.
struct SavingsChange
{
    Savings before;
    Savings after;
};
using SavingsChanges = std::vector<SavingsChange>;
Q_DECLARE_METATYPE(SavingsChanges)

#endif
