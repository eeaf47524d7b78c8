#include "system_fault.h"

#include <QCoreApplication>
#include <QFileDevice>

#include <cerrno>

QString systemFault(const QIODevice& device)
{
    const int code = errno;
    // A file device that has a fault gives the system's words for it.
    const auto* file = qobject_cast<const QFileDevice*>(&device);
    if (file && file->error() != QFileDevice::NoError)
        return file->errorString();
    if (code != 0)
        return qt_error_string(code);
    // Other devices keep their own account, when they gave one.
    const QString own = device.errorString();
    if (!file && own != QCoreApplication::translate("QIODevice", "Unknown error"))
        return own;
    return QCoreApplication::translate("SystemFault", "The system gave no reason.");
}
