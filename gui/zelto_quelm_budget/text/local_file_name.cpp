/*
 * Carries file names that are not valid UTF-8 through QString and back to the exact bytes the
 * system holds. fromLocal keeps each byte that begins no whole character as a code unit in
 * U+DC80..U+DCFF, and toLocal writes it back as that byte. crossesWhole tells when a name has no
 * such unit, so the toolkit's file classes can open it. Otherwise openForReading, look and
 * asListed go through the raw bytes.
 */
#include "local_file_name.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "system_fault.h"
#include "text_conversion.h"

namespace LocalFileName {

namespace {

constexpr char16_t keptByteBase = 0xDC00;

bool isKeptByte(char16_t unit)
{
    return unit >= 0xDC80 && unit <= 0xDCFF;
}

} // namespace

QString fromLocal(const QByteArray& bytes)
{
    QString name;
    name.reserve(bytes.size());
    const char* text = bytes.constData();
    const std::size_t size = std::size_t(bytes.size());
    std::size_t start = 0;   // of the run of whole characters not yet added
    std::size_t at = 0;
    while (at < size) {
        const std::size_t length = utf8Length(text + at, size - at);
        if (length > 0) {
            at += length;
            continue;
        }
        name += QString::fromUtf8(text + start, qsizetype(at - start));
        // A byte such as 0xE9 with no continuation becomes U+DCE9 (0xDC00 + 0xE9), added after the
        // whole characters before it.
        name += QChar(char16_t(keptByteBase + static_cast<unsigned char>(text[at])));
        start = ++at;
    }
    name += QString::fromUtf8(text + start, qsizetype(size - start));
    return name;
}

QByteArray toLocal(const QString& name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype start = 0;
    for (qsizetype at = 0; at < name.size(); ++at) {
        const char16_t unit = name.at(at).unicode();
        // Skipping a whole pair keeps its low half, which may fall in U+DC80..U+DCFF, from being
        // taken for a kept byte.
        if (QChar::isHighSurrogate(unit) && at + 1 < name.size() && QChar::isLowSurrogate(name.at(at + 1).unicode())) {
            ++at;   // a pair is a character of its own
            continue;
        }
        if (!isKeptByte(unit))
            continue;
        bytes += QStringView(name).mid(start, at - start).toUtf8();
        bytes += char(unit - keptByteBase);
        start = at + 1;
    }
    bytes += QStringView(name).mid(start).toUtf8();
    return bytes;
}

bool crossesWhole(const QString& name)
{
    return toLocal(name) == name.toUtf8();
}

QString shown(const QString& name)
{
    return crossesWhole(name) ? name : QString::fromUtf8(toLocal(name));
}

QString asListed(const QString& picked)
{
    const QFileInfo info(picked);
    if (picked.isEmpty() || !crossesWhole(picked) || info.exists())
        return picked;
    DIR* folder = ::opendir(QFile::encodeName(info.absolutePath()).constData());
    if (!folder)
        return picked;
    QString found;
    int matches = 0;
    while (const dirent* entry = ::readdir(folder)) {
        const QByteArray bytes(entry->d_name);
        // Each entry is compared as the toolkit shows it, so the dialog's U+FFFD name can match;
        // the entry's kept-byte name is what is returned.
        if (QFile::decodeName(bytes) == info.fileName()) {
            found = fromLocal(bytes);
            ++matches;
        }
    }
    ::closedir(folder);
    // Two entries that differ only in their unreadable bytes show the same name, so neither is
    // chosen.
    if (matches != 1)
        return picked;
    return QDir(info.absolutePath()).filePath(found);
}

QString openForReading(QFile& file, const QString& name)
{
    if (crossesWhole(name)) {
        file.setFileName(name);
        return file.open(QIODevice::ReadOnly) ? QString() : systemFault(file);
    }
    const int handle = ::open(toLocal(name).constData(), O_RDONLY | O_CLOEXEC);
    if (handle < 0)
        return qt_error_string(errno);
    // The raw descriptor is handed to QFile, which closes it later; when QFile cannot take it, it
    // is closed here.
    if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        const QString problem = systemFault(file);
        ::close(handle);
        return problem;
    }
    return QString();
}

int look(const QString& name, bool* ordinary)
{
    struct stat status;
    if (::stat(toLocal(name).constData(), &status) != 0)
        return errno;
    *ordinary = S_ISREG(status.st_mode);
    return 0;
}

} // namespace LocalFileName
