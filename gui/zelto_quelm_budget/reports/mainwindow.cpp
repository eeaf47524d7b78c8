#include "mainwindow.h"

#include <QAction>
#include <QIcon>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTableView>

#include "app_paths.h"
#include "chart_file.h"
#include "pieview.h"
#include "user_prompter.h"

namespace {
const int statusMessageTime = 2000;   // ms
const char* const chartFilter = "*.cht";
}

MainWindow::MainWindow(const QString& fileName)
    : QMainWindow(nullptr)
{
    setWindowIcon(QIcon(AppPaths::current().programIcon()));

    QMenu* fileMenu = new QMenu(tr("&File"), this);
    QAction* openAction = fileMenu->addAction(tr("&Open..."));
    openAction->setShortcut(QKeySequence(tr("Ctrl+O")));
    QAction* saveAction = fileMenu->addAction(tr("&Save As..."));
    saveAction->setShortcut(QKeySequence(tr("Ctrl+S")));
    QAction* quitAction = fileMenu->addAction(tr("E&xit"));
    quitAction->setShortcut(QKeySequence(tr("Ctrl+Q")));

    setupModel();
    setupViews();

    connect(openAction, &QAction::triggered, this, [this] { openFile(); });
    connect(saveAction, &QAction::triggered, this, &MainWindow::saveFile);
    connect(quitAction, &QAction::triggered, this, &MainWindow::quitChart);
    menuBar()->addMenu(fileMenu);

    statusBar();
    openFile(fileName);

    setWindowTitle(tr("Spending Chart"));
    resize(900, 480);
}

void MainWindow::setupModel()
{
    model = new QStandardItemModel(8, 2, this);
    model->setHeaderData(0, Qt::Horizontal, tr("Name"));
    model->setHeaderData(1, Qt::Horizontal, tr("Amount"));
}

void MainWindow::setupViews()
{
    QSplitter* splitter = new QSplitter;
    QTableView* table = new QTableView;
    pieChart = new PieView;
    splitter->addWidget(table);
    splitter->addWidget(pieChart);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);

    table->setModel(model);
    pieChart->setModel(model);

    selectionModel = new QItemSelectionModel(model);
    table->setSelectionModel(selectionModel);
    pieChart->setSelectionModel(selectionModel);

    setCentralWidget(splitter);
}

void MainWindow::openFile(const QString& path)
{
    QString fileName = path;
    if (fileName.isNull()) {
        FileRequest request;
        request.kind = FileDialogKind::Open;
        request.parent = this;
        request.caption = tr("Choose a data file");
        request.filter = QString::fromLatin1(chartFilter);
        fileName = UserPrompter::chooseFile(request);
    }
    if (fileName.isEmpty())
        return;

    if (!readChartFile(fileName, model))
        return;
    statusBar()->showMessage(tr("Loaded %1").arg(fileName), statusMessageTime);
}

void MainWindow::saveFile()
{
    FileRequest request;
    request.kind = FileDialogKind::Save;
    request.parent = this;
    request.caption = tr("Save file as");
    request.filter = QString::fromLatin1(chartFilter);
    const QString fileName = UserPrompter::chooseFile(request);
    if (fileName.isEmpty())
        return;

    if (!writeChartFile(fileName, chartRows(model)))
        return;
    statusBar()->showMessage(tr("Saved %1").arg(fileName), statusMessageTime);
}

void MainWindow::quitChart()
{
    close();
}
