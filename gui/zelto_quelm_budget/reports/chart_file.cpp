#include "chart_file.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

const char* const chartDataPath = "data/pie_data.cht";

bool writeChartFile(const QString& path, const QList<QStringList>& rows, QString* error)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        QTextStream out(&file);
        out.setEncoding(QStringConverter::Utf8);
        for (const QStringList& pieces : rows)
            out << pieces.join(QLatin1Char(',')) << '\n';
        out.flush();
        if (out.status() == QTextStream::Ok && file.commit())
            return true;
    }
    if (error)
        *error = file.errorString();
    return false;
}

bool readChartFile(const QString& path, QAbstractItemModel* model)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);

    model->removeRows(0, model->rowCount(QModelIndex()), QModelIndex());
    int row = 0;
    // The first empty line ends the chart; so does the end of the file.
    for (QString line = in.readLine(); !line.isEmpty(); line = in.readLine()) {
        model->insertRows(row, 1, QModelIndex());
        const QStringList pieces = line.split(QLatin1Char(','), Qt::SkipEmptyParts);
        const auto piece = [&pieces](int i) { return i < pieces.size() ? pieces.at(i) : QString(); };
        model->setData(model->index(row, 0, QModelIndex()), piece(0));
        model->setData(model->index(row, 1, QModelIndex()), piece(1));
        model->setData(model->index(row, 0, QModelIndex()), QColor::fromString(piece(2)), Qt::DecorationRole);
        ++row;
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
