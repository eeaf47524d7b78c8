#ifndef SYSTEM_FAULT_H
#define SYSTEM_FAULT_H

#include <QString>

class QIODevice;

// Why a file could not be opened, read or written, in the system's words
// ("No space left on device"): the device's own account when it has one,
// otherwise the system's word for the last fault it reported. Never the
// toolkit's "Unknown error".
QString systemFault(const QIODevice& device);

#endif
