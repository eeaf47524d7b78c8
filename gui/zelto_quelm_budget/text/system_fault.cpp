#include "system_fault.h"

#include <QCoreApplication>
#include <QFileDevice>

#include <cerrno>

QString systemFault(const QIODevice& device)
{
    const int code = errno;
    // The toolkit's text when it was given no reason: a short write, a
    // failed flush.
    const QString unknown = QCoreApplication::translate("QIODevice", "Unknown error");
    const QString own = device.errorString();
    const auto* file = qobject_cast<const QFileDevice*>(&device);
    if (file && file->error() != QFileDevice::NoError && own != unknown)
        return own;
    if (code != 0)
        return qt_error_string(code);
    // Other devices keep their own account, when they gave one.
    if (!file && own != unknown)
        return own;
    return QCoreApplication::translate("SystemFault", "The system gave no reason.");
}
