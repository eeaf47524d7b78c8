#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QMainWindow>
#include <QString>

class QAbstractItemModel;
class QAbstractItemView;
class QItemSelectionModel;

// The spending chart window: the chart's rows in a table beside their pie,
// both on one model and one selection. Closing it only hides it.
class MainWindow : public QMainWindow
{
    Q_OBJECT

    friend struct ChartWindowProbe;   // tests reach the views through this

public:
    explicit MainWindow(const QString& fileName);

private slots:
    // A null path asks for the file first.
    void openFile(const QString& path = QString());
    void saveFile();
    void quitChart();

private:
    void setupModel();
    void setupViews();
    // Marks the amounts of rows first to last that are not numbers.
    void markAmounts(int first, int last);
    void amountsChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                        const QList<int>& roles);

    QAbstractItemModel* model = nullptr;
    QAbstractItemView* pieChart = nullptr;
    QItemSelectionModel* selectionModel = nullptr;
};

#endif
