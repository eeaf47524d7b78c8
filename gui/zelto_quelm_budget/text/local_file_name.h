#ifndef LOCAL_FILE_NAME_H
#define LOCAL_FILE_NAME_H

#include <QByteArray>
#include <QString>

class QFile;

// A file's name as the system holds it (bytes) and as the program holds it.
// The toolkit reads a name's bytes as UTF-8 and turns a byte that begins no
// character into U+FFFD, so a file whose name is not UTF-8 cannot be
// reached by the name it shows. These keep such a byte as a code unit no
// text holds (U+DC80..U+DCFF), so the file is still reached by its name as
// given.
namespace LocalFileName {

QString fromLocal(const QByteArray& bytes);
QByteArray toLocal(const QString& name);

// Whether the toolkit's own file classes reach the file by this name.
bool crossesWhole(const QString& name);

// The name for people to read: each byte that is no character shown as
// U+FFFD, as the toolkit shows it.
QString shown(const QString& name);

// The file a name picked in a file dialog shows: when no file has that
// name but exactly one entry of its folder is shown so, that entry's name;
// otherwise the name as picked.
QString asListed(const QString& picked);

// Opens for reading by the name as given; the system's reason when it
// cannot, else nothing.
QString openForReading(QFile& file, const QString& name);

// The system's error for a look at the file the name leads to (0 when
// there is one), and whether it is an ordinary file.
int look(const QString& name, bool* ordinary);

} // namespace LocalFileName

#endif
