#ifndef CHART_FILE_H
#define CHART_FILE_H

#include <QList>
#include <QString>
#include <QStringList>

class QAbstractItemModel;

// The spending chart data file: one slice a line, "name,value,colour" with
// the colour as #rrggbb, every line ending in a line end, UTF-8 text. A
// piece holding a comma, a double quote or a line end is written in double
// quotes, its quotes doubled ("Rent, flat",500,#89b489), and so is an empty
// piece before a non-empty one; a quoted piece reads back whole. The chart
// window's model has the name (display) and the colour (decoration) in
// column 0 and the value, as text, in column 1.

// Writes one line per row, its pieces joined by commas. The file is
// replaced whole or not at all; false (and why, in the system's words, in
// error) when it cannot be written.
bool writeChartFile(const QString& path, const QList<QStringList>& rows, QString* error = nullptr);

// Replaces the model's rows with the file's, up to its first empty line.
// False, and the model untouched (and why, in error), when the file cannot
// be opened.
bool readChartFile(const QString& path, QAbstractItemModel* model, QString* error = nullptr);

// The model's rows as written to a file: name, value, colour text.
QList<QStringList> chartRows(const QAbstractItemModel* model);

#endif
