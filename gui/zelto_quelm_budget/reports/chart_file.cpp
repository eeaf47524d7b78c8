#include "chart_file.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include <algorithm>
#include <optional>

#include "system_fault.h"

namespace {

bool splitsALine(const QString& piece)
{
    return piece.contains(u',') || piece.contains(u'"') || piece.contains(u'\n') || piece.contains(u'\r');
}

// A piece that holds a comma, a quote or a line end goes in quotes, its
// quotes doubled; so does an empty piece before one that is not, which the
// reader would otherwise drop and so shift the rest. Every other piece is
// written as it is: a chart of plain names is written as it always was.
QString lineText(const QStringList& pieces)
{
    QStringList fields;
    for (auto piece = pieces.cbegin(); piece != pieces.cend(); ++piece) {
        const bool droppedOtherwise =
            piece->isEmpty() && std::any_of(piece + 1, pieces.cend(), [](const QString& p) { return !p.isEmpty(); });
        if (splitsALine(*piece) || droppedOtherwise)
            fields << u'"' + QString(*piece).replace(u'"', QStringLiteral("\"\"")) + u'"';
        else
            fields << *piece;
    }
    return fields.join(u',');
}

// Reads the lines of a chart file. A carriage return outside quotes is
// dropped, as the text-mode reading of plain charts always did.
class ChartText
{
public:
    explicit ChartText(QString text) : itsText(std::move(text)) {}

    // The next line's pieces; false where the chart ends, at an empty line
    // or the end of the text.
    bool nextLine(QStringList& pieces)
    {
        pieces.clear();
        skipReturns();
        if (atLineEnd())
            return false;
        for (;;) {
            const std::optional<QString> quoted = quotedPiece();
            if (quoted)
                pieces << *quoted;
            else if (const QString piece = plainPiece(); !piece.isEmpty())
                pieces << piece;   // empty plain pieces are dropped
            if (itsPos < size() && itsText[itsPos] == u',') {
                ++itsPos;
                continue;
            }
            if (itsPos < size())
                ++itsPos;   // the line end
            return true;
        }
    }

private:
    qsizetype size() const { return itsText.size(); }
    bool atLineEnd() const { return itsPos == size() || itsText[itsPos] == u'\n'; }

    void skipReturns()
    {
        while (itsPos < size() && itsText[itsPos] == u'\r')
            ++itsPos;
    }

    // A piece in quotes, which may hold commas, doubled quotes and line
    // ends. Nothing when the piece is no such thing (no opening quote, no
    // closing one, or text after it): it is then read as a plain piece.
    std::optional<QString> quotedPiece()
    {
        if (itsPos >= size() || itsText[itsPos] != u'"')
            return std::nullopt;
        QString value;
        for (qsizetype at = itsPos + 1; at < size(); ++at) {
            if (itsText[at] != u'"') {
                value += itsText[at];
            } else if (at + 1 < size() && itsText[at + 1] == u'"') {
                value += u'"';
                ++at;
            } else {
                const qsizetype before = itsPos;
                itsPos = at + 1;
                skipReturns();
                if (atLineEnd() || itsText[itsPos] == u',')
                    return value;
                itsPos = before;
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    QString plainPiece()
    {
        QString value;
        for (; itsPos < size() && itsText[itsPos] != u',' && itsText[itsPos] != u'\n'; ++itsPos) {
            if (itsText[itsPos] != u'\r')
                value += itsText[itsPos];
        }
        return value;
    }

    QString itsText;
    qsizetype itsPos = 0;
};

} // namespace

bool writeChartFile(const QString& path, const QList<QStringList>& rows, QString* error)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        QTextStream out(&file);
        out.setEncoding(QStringConverter::Utf8);
        for (const QStringList& pieces : rows)
            out << lineText(pieces) << '\n';
        out.flush();
        // The file's own flush shows a full disk; the commit would not tell.
        if (out.status() == QTextStream::Ok && file.flush() && file.commit())
            return true;
    }
    if (error)
        *error = systemFault(file);
    file.cancelWriting();
    return false;
}

bool readChartFile(const QString& path, QAbstractItemModel* model, QString* error)
{
    QFile file(path);
    // Not in text mode: a quoted name keeps its carriage returns.
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = systemFault(file);
        return false;
    }
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    ChartText text(in.readAll());

    model->removeRows(0, model->rowCount(QModelIndex()), QModelIndex());
    int row = 0;
    for (QStringList pieces; text.nextLine(pieces); ++row) {
        model->insertRows(row, 1, QModelIndex());
        const auto piece = [&pieces](int i) { return i < pieces.size() ? pieces.at(i) : QString(); };
        model->setData(model->index(row, 0, QModelIndex()), piece(0));
        model->setData(model->index(row, 1, QModelIndex()), piece(1));
        model->setData(model->index(row, 0, QModelIndex()), QColor::fromString(piece(2)), Qt::DecorationRole);
    }
    return true;
}

QList<QStringList> chartRows(const QAbstractItemModel* model)
{
    QList<QStringList> rows;
    for (int row = 0; row < model->rowCount(QModelIndex()); ++row) {
        const QModelIndex name = model->index(row, 0, QModelIndex());
        const QModelIndex value = model->index(row, 1, QModelIndex());
        rows << QStringList{model->data(name).toString(), model->data(value).toString(),
                            model->data(name, Qt::DecorationRole).toString()};
    }
    return rows;
}
