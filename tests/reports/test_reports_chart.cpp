// The spending chart window: its chart files, menus and pie.
#include "test_reports_probe.h"

#include <QAccessible>
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QStyledItemDelegate>
#include <QTemporaryDir>

#include <memory>

#include "budget_frame.h"
#include "chart_file.h"
#include "expenses_dialog.h"
#include "pieview.h"
#include "colour_contrast.h"
#include "swatch_delegate.h"
#include "user_prompter.h"

// Gives the tests direct access to MainWindow's model, pie view and shared selection model. Each
// accessor returns the member pointer unchanged, so every check sees the same objects the window
// itself uses.
struct ChartWindowProbe
{
    static QAbstractItemModel* model(MainWindow& w) { return w.model; }
    static QAbstractItemView* pie(MainWindow& w) { return w.pieChart; }
    static QItemSelectionModel* selection(MainWindow& w) { return w.selectionModel; }
};

using C = ChartWindowProbe;

namespace {

// initTestCase pins the clock to this date, so March is the month the chart shows. Entries dated
// february fall in another month and must be left out of the chart file.
const QDate march(2012, 3, 15);
const QDate february(2012, 2, 10);

// Each row as "name|amount|colour", the colour as #rrggbb, "invalid" or
// "none" when the cell holds no colour at all.
QStringList rowsOf(const QAbstractItemModel* model)
{
    // Builds one string per model row, so a whole table can be checked against a single list.
    QStringList rows;
    for (int r = 0; r < model->rowCount(); ++r) {
        // The colour is read from the name column's DecorationRole, which is where the window
        // keeps each slice's colour.
        const QVariant decoration = model->index(r, 0).data(Qt::DecorationRole);
        QString colour = QStringLiteral("none");
        // An empty variant gives "none". A variant that holds something other than a valid colour
        // gives "invalid". For example, a row read from "a,1" prints as "a|1|invalid", while an
        // untouched empty row prints as "||none".
        if (decoration.isValid()) {
            const QColor c = decoration.value<QColor>();
            colour = c.isValid() ? c.name() : QStringLiteral("invalid");
        }
        rows << model->index(r, 0).data().toString() + '|' + model->index(r, 1).data().toString() + '|' + colour;
    }
    return rows;
}

// Returns "<missing>" when the file cannot be opened. A file that was never written therefore
// fails a comparison with an expected empty QByteArray, while an existing empty file passes it.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// True only when the file opens and every byte is written. An empty array writes nothing and still
// returns true, which leaves an empty file behind.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Matches what rowsOf prints for rows with no name, amount or decoration. This is the state a
// chart window keeps when its start file cannot be read or written.
QStringList emptyRows(int count)
{
    QStringList rows;
    for (int i = 0; i < count; ++i)
        rows << QStringLiteral("||none");
    return rows;
}

} // namespace

// Each private slot is one test. A slot ending in _data fills the table that QTest runs its
// namesake against, once per row.
class TestReportsChart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // The chart window on its own.
    void windowLayout();
    void readingChartFiles_data();
    void readingChartFiles();
    void missingStartFileKeepsEightEmptyRows();
    void openThroughTheMenu();
    void saveAsThroughTheMenu();
    void savedFilesReadBackTheSame();
    void editingAnAmountRedrawsThePie();
    void amountThatIsNoNumberIsMarked();
    void exitOnlyHides();
    void tabReachesThePieWhichReadsItsSlices();
    void swatchesShowTheirOutline_data();
    void swatchesShowTheirOutline();

    // The main window's chart data file and Tools "Spending Chart".
    void spendingLines_data();
    void spendingLines();
    void spendingLinesKeepThePlainForm_data();
    void spendingLinesKeepThePlainForm();
    void spendingChartOpensAWindowPerRequest();
    void everySliceHasAColourOfItsOwn();
    void neighbouringSlicesDifferInLightness_data();
    void neighbouringSlicesDifferInLightness();
    void spendingChartKeepsNamesWithCommasQuotesAndLineEnds();
    void unwritableDataFileOpensAnEmptyWindow_data();
    void unwritableDataFileOpensAnEmptyWindow();

private:
    // Builds a chart window on a path relative to the per-test folder that init makes current. The
    // window is neither shown nor parented.
    std::unique_ptr<MainWindow> chartOn(const QString& path);

    // The working directory at start-up. cleanup returns to it before the temporary folder is
    // deleted.
    QString startDir;
    // A fresh temporary folder for each test, so chart files and data folders never carry over
    // between tests.
    std::unique_ptr<QTemporaryDir> workDir;
    // Every file request the handler received, in order. Tests count these to prove that a dialog
    // was asked for, or that none was.
    QList<FileRequest> fileRequests;
    // Queued answers for file requests, taken from the front. When the queue is empty the handler
    // returns an empty string, which the window treats as a cancelled dialog.
    QStringList fileAnswers;
};

void TestReportsChart::initTestCase()
{
    startDir = QDir::currentPath();
    // The date is fixed at 09:00 on march, so "this month" means March in every test.
    AppClock::setNow(QDateTime(march, QTime(9, 0)));
    // Hiding or closing chart windows must not quit the application while later tests still need
    // the event loop.
    qApp->setQuitOnLastWindowClosed(false);
    // Every message prompt is answered No without showing a dialog.
    UserPrompter::setMessageHandler([](const PromptRequest&) { return QMessageBox::No; });
    // Each file request is recorded, then answered from fileAnswers. No real dialog is ever
    // opened, so the tests run without user input.
    UserPrompter::setFileHandler([this](const FileRequest& request) {
        fileRequests << request;
        return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
    });
}

void TestReportsChart::cleanupTestCase()
{
    // Puts back the real dialogs and the system clock, so nothing set by this test case outlasts
    // it.
    UserPrompter::useRealDialogs();
    AppClock::useSystemTime();
}

void TestReportsChart::init()
{
    // Each test in a folder of its own: the chart data file is relative.
    workDir = std::make_unique<QTemporaryDir>();
    // A failed QVERIFY in init skips the test that would have run in the wrong folder.
    QVERIFY(workDir->isValid());
    QVERIFY(QDir::setCurrent(workDir->path()));
    // Answers left unused by a failing test must not feed the next test's dialogs.
    fileRequests.clear();
    fileAnswers.clear();
}

void TestReportsChart::cleanup()
{
    // The working directory is left before the temporary folder is reset, so the folder being
    // removed is not the current one.
    QDir::setCurrent(startDir);
    workDir.reset();
}

std::unique_ptr<MainWindow> TestReportsChart::chartOn(const QString& path)
{
    return std::make_unique<MainWindow>(path);
}

void TestReportsChart::windowLayout()
{
    // The path does not exist, so the window starts with its empty rows; only the layout is
    // checked here.
    auto chart = chartOn(QStringLiteral("nothing-here.cht"));
    QCOMPARE(chart->windowTitle(), QStringLiteral("Spending Chart"));
    // A new window is 900 by 480, hidden and without a parent. It is a top-level window of its
    // own.
    QCOMPARE(chart->size(), QSize(900, 480));
    QVERIFY(!chart->isVisible());
    QVERIFY(!chart->parentWidget());

    // Exactly one menu, File. Its entries are compared as "text shortcut", in menu order.
    QCOMPARE(chart->menuBar()->actions().size(), 1);
    QMenu* file = chart->menuBar()->actions().first()->menu();
    QCOMPARE(file->title(), QStringLiteral("&File"));
    QStringList entries;
    for (QAction* action : file->actions())
        entries << action->text() + ' ' + action->shortcut().toString();
    QCOMPARE(entries, (QStringList{"&Open... Ctrl+O", "&Save As... Ctrl+S", "E&xit Ctrl+Q"}));

    // Both views must share this two-column model: Name in column 0, Amount in column 1.
    QAbstractItemModel* model = C::model(*chart);
    QCOMPARE(model->columnCount(), 2);
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Amount"));

    // A table, then the pie, sharing the model and one selection.
    auto* splitter = qobject_cast<QSplitter*>(chart->centralWidget());
    QVERIFY(splitter);
    QCOMPARE(splitter->orientation(), Qt::Horizontal);
    QCOMPARE(splitter->count(), 2);
    auto* table = qobject_cast<QTableView*>(splitter->widget(0));
    QVERIFY(table);
    // The pie view is the splitter's second widget, to the right of the table.
    QCOMPARE(splitter->widget(1), static_cast<QWidget*>(C::pie(*chart)));
    QVERIFY(qobject_cast<PieView*>(C::pie(*chart)));
    QCOMPARE(table->model(), model);
    QCOMPARE(C::pie(*chart)->model(), model);
    // One selection model for both views, so a row chosen in the table is the slice chosen in the
    // pie.
    QCOMPARE(table->selectionModel(), C::selection(*chart));
    QCOMPARE(C::pie(*chart)->selectionModel(), C::selection(*chart));

    // Extra width goes to the pie.
    chart->show();
    // The window must be shown for the splitter to lay out real widths.
    const int tableWidth = table->width();
    // The window grows by 400 pixels. The table's width must not change, so the whole gain goes to
    // the pie.
    chart->resize(1300, 480);
    QCOMPARE(table->width(), tableWidth);
}

void TestReportsChart::readingChartFiles_data()
{
    // Each row gives the bytes written to chart.cht and the rows rowsOf must print after loading.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("rows");
    // The three rows as rowsOf prints them. The LF and CRLF forms of the same file must both give
    // this list.
    const QStringList written = {"Car loan|124|#854313", "Rent|450|#00f47a", "Phone|99.95|#89b489"};
    QTest::newRow("as the main window writes it")
        << QByteArray("Car loan,124,#854313\nRent,450,#00f47a\nPhone,99.95,#89b489\n") << written;
    QTest::newRow("CRLF") << QByteArray("Car loan,124,#854313\r\nRent,450,#00f47a\r\nPhone,99.95,#89b489\r\n")
                          << written;
    QTest::newRow("no line end at the end") << QByteArray("a,1,#010203") << QStringList{"a|1|#010203"};
    // Reading stops at the first empty line, so b never becomes a row.
    QTest::newRow("an empty line ends the chart")
        << QByteArray("a,1,#010203\n\nb,2,#040506\n") << QStringList{"a|1|#010203"};
    QTest::newRow("an empty CRLF line ends it too")
        << QByteArray("a,1,#010203\r\n\r\nb,2,#040506\r\n") << QStringList{"a|1|#010203"};
    // An empty file gives no rows at all, unlike a missing file, which leaves eight.
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    // A row without a colour piece still gets a decoration, just an invalid one.
    QTest::newRow("no colour") << QByteArray("a,1\n") << QStringList{"a|1|invalid"};
    QTest::newRow("name only") << QByteArray("a\n") << QStringList{"a||invalid"};
    // Two commas give three empty pieces, read as an empty name and amount with an invalid colour.
    QTest::newRow("two commas") << QByteArray(",,\n") << QStringList{"||invalid"};
    // Empty unquoted pieces are dropped, so the rest shift left. Here "5" becomes the name,
    // "#010203" the amount, and no third piece is left for the colour.
    QTest::newRow("empty name shifts the pieces") << QByteArray(",5,#010203\n") << QStringList{"5|#010203|invalid"};
    // The comma splits the name into "Car" and " loan", so "124" lands in the colour place and is
    // not a colour.
    QTest::newRow("comma in the name") << QByteArray("Car, loan,124,#854313\n")
                                       << QStringList{"Car| loan|invalid"};
    // The empty piece between the commas is skipped, so b becomes the amount.
    QTest::newRow("two commas between words") << QByteArray("a,,b\n") << QStringList{"a|b|invalid"};
    // Spaces are not trimmed; they make up the name.
    QTest::newRow("spaces only") << QByteArray("   \n") << QStringList{"   ||invalid"};
    QTest::newRow("a name with e acute") << QByteArray("Caf\xc3\xa9,12,#c7e3e4\n") << QStringList{"Café|12|#c7e3e4"};
    QTest::newRow("exponent form") << QByteArray("tiny,1e-05,#854313\n") << QStringList{"tiny|1e-05|#854313"};
    // Colour names are accepted as well as #rrggbb, and rowsOf prints them in #rrggbb form.
    QTest::newRow("colour by name") << QByteArray("a,1,red\n") << QStringList{"a|1|#ff0000"};
    // Quoted pieces, as names with commas, quotes and line ends are written.
    QTest::newRow("quoted comma") << QByteArray("\"Rent, flat\",500,#89b489\n") << QStringList{"Rent, flat|500|#89b489"};
    QTest::newRow("doubled quotes") << QByteArray("\"The \"\"Ritz\"\"\",12,#010203\n")
                                    << QStringList{"The \"Ritz\"|12|#010203"};
    QTest::newRow("line ends inside quotes, even an empty line")
        << QByteArray("\"two\nlines\",3,#010203\n\"a\r\n\r\nb\",4,#040506\r\nnext,5,#070809\n")
        << QStringList{"two\nlines|3|#010203", "a\r\n\r\nb|4|#040506", "next|5|#070809"};
    // Unlike an unquoted empty name, a quoted one stays a piece, so amount and colour keep their
    // places.
    QTest::newRow("a quoted empty name keeps its place") << QByteArray("\"\",5,#010203\n") << QStringList{"|5|#010203"};
    QTest::newRow("every piece quoted") << QByteArray("\"a\",\"1\",\"#010203\"\n") << QStringList{"a|1|#010203"};
    // A quote that does not start a piece is plain text.
    QTest::newRow("a quote inside a plain name") << QByteArray("Joe's \"best\" shop,7,#010203\n")
                                                 << QStringList{"Joe's \"best\" shop|7|#010203"};
    // The quote at the start closes before more text, so the piece is read as written, quotes
    // included.
    QTest::newRow("a quote that opens no quoted piece") << QByteArray("\"Best\" shop,7,#010203\n")
                                                        << QStringList{"\"Best\" shop|7|#010203"};
    // An unclosed quote is read as plain text, and the line end still ends the row, so b stays a
    // row of its own.
    QTest::newRow("a quote never closed") << QByteArray("\"open,1,#010203\nb,2,#040506\n")
                                          << QStringList{"\"open|1|#010203", "b|2|#040506"};
}

void TestReportsChart::readingChartFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, rows);
    // A failed write stops the row here, before the window is built.
    QVERIFY(writeBytes(QStringLiteral("chart.cht"), content));
    auto chart = chartOn(QStringLiteral("chart.cht"));
    QCOMPARE(rowsOf(C::model(*chart)), rows);
    QCOMPARE(chart->statusBar()->currentMessage(), QStringLiteral("Loaded chart.cht"));
    // Loading the start file never asks for a file.
    QVERIFY(fileRequests.isEmpty());
}

void TestReportsChart::missingStartFileKeepsEightEmptyRows()
{
    // The path and its folder do not exist in the fresh temporary folder.
    auto chart = chartOn(QStringLiteral("data/pie_data.cht"));
    QCOMPARE(rowsOf(C::model(*chart)), emptyRows(8));
    // The reason after the colon is the system's own text for a missing file.
    QCOMPARE(chart->statusBar()->currentMessage(),
             QStringLiteral("Could not read data/pie_data.cht: No such file or directory"));
    QVERIFY(fileRequests.isEmpty());
}

void TestReportsChart::openThroughTheMenu()
{
    QVERIFY(writeBytes(QStringLiteral("one.cht"), "a,1,#010203\nb,2,#040506\n"));
    auto chart = chartOn(QStringLiteral("missing.cht"));
    // The window must be shown and active for Ctrl+O to reach the menu shortcut.
    chart->show();
    QVERIFY(QTest::qWaitForWindowActive(chart.get()));

    // The answer is queued before the key, because the handler is called while the key is handled.
    fileAnswers << QStringLiteral("one.cht");
    QTest::keyClick(chart.get(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(fileRequests.size(), 1);
    QCOMPARE(fileRequests[0].kind, FileDialogKind::Open);
    QCOMPARE(fileRequests[0].caption, QStringLiteral("Choose a data file"));
    // No start directory is given, so the dialog opens wherever it defaults to.
    QCOMPARE(fileRequests[0].directory, QString());
    QCOMPARE(fileRequests[0].filter, QStringLiteral("*.cht"));
    QCOMPARE(fileRequests[0].parent, static_cast<QWidget*>(chart.get()));
    // The rows loaded from one.cht replace the empty rows the missing start file left.
    QCOMPARE(rowsOf(C::model(*chart)), (QStringList{"a|1|#010203", "b|2|#040506"}));
    QCOMPARE(chart->statusBar()->currentMessage(), QStringLiteral("Loaded one.cht"));

    // Cancelled: the rows stay, nothing is said. A file that cannot be
    // read: the rows stay, and the status bar says why.
    chart->statusBar()->clearMessage();
    // A folder with a chart name opens as a file path but cannot be read as one.
    QVERIFY(QDir().mkdir(QStringLiteral("folder.cht")));
    const QList<QPair<QString, QString>> answers{
        {QString(), QString()},
        {QStringLiteral("folder.cht"), QStringLiteral("Could not read folder.cht: ")},
        {QStringLiteral("gone.cht"), QStringLiteral("Could not read gone.cht: No such file or directory")}};
    // One request per answer. The rows from one.cht must survive each failure.
    for (const auto& [answer, said] : answers) {
        fileAnswers << answer;
        QTest::keyClick(chart.get(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(rowsOf(C::model(*chart)), (QStringList{"a|1|#010203", "b|2|#040506"}));
        const QString shown = chart->statusBar()->currentMessage();
        // An empty said means no message at all. Otherwise the message must start with the
        // expected text and go on past ": ", because the system's reason for a folder differs from
        // platform to platform.
        QVERIFY2(said.isEmpty() ? shown.isEmpty() : shown.startsWith(said) && !shown.endsWith(QLatin1String(": ")),
                 qPrintable(shown));
    }
    // One request from the first open plus three from the loop.
    QCOMPARE(fileRequests.size(), 4);
}

void TestReportsChart::saveAsThroughTheMenu()
{
    auto chart = chartOn(QStringLiteral("missing.cht"));
    chart->show();
    QVERIFY(QTest::qWaitForWindowActive(chart.get()));

    // Ctrl+S always asks; the name is taken as given.
    fileAnswers << QStringLiteral("empty");
    // Ctrl+S asks for a name even though the window already has a path, and the name "empty" is
    // used without any extension added.
    QTest::keyClick(chart.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(fileRequests.size(), 1);
    QCOMPARE(fileRequests[0].kind, FileDialogKind::Save);
    QCOMPARE(fileRequests[0].caption, QStringLiteral("Save file as"));
    QCOMPARE(fileRequests[0].filter, QStringLiteral("*.cht"));
    QCOMPARE(fileRequests[0].parent, static_cast<QWidget*>(chart.get()));
    // Eight empty rows are each written as two commas and a line end.
    QCOMPARE(readAll(QStringLiteral("empty")), QByteArray(",,\n").repeated(8));
    QCOMPARE(chart->statusBar()->currentMessage(), QStringLiteral("Saved empty"));

    // Eight rows of nothing read back as eight rows of nothing.
    fileAnswers << QStringLiteral("empty");
    QTest::keyClick(chart.get(), Qt::Key_O, Qt::ControlModifier);
    // Each ",," line reads back as an empty name and amount with an invalid colour, as in
    // readingChartFiles.
    QCOMPARE(rowsOf(C::model(*chart)).size(), 8);
    for (const QString& row : rowsOf(C::model(*chart)))
        QCOMPARE(row, QStringLiteral("||invalid"));

    // Cancelled: nothing written or said. A place that cannot be written:
    // nothing written, and the status bar says why.
    chart->statusBar()->clearMessage();
    // A folder where the file should go makes the write fail.
    QVERIFY(QDir().mkdir(QStringLiteral("folder.cht")));
    const QList<QPair<QString, QString>> answers{
        {QString(), QString()},
        {QStringLiteral("folder.cht"), QStringLiteral("Could not write folder.cht: ")},
        {QStringLiteral("no/such/dir.cht"), QStringLiteral("Could not write no/such/dir.cht: No such file or directory")}};
    for (const auto& [answer, said] : answers) {
        fileAnswers << answer;
        QTest::keyClick(chart.get(), Qt::Key_S, Qt::ControlModifier);
        const QString shown = chart->statusBar()->currentMessage();
        QVERIFY2(said.isEmpty() ? shown.isEmpty() : shown.startsWith(said) && !shown.endsWith(QLatin1String(": ")),
                 qPrintable(shown));
    }
    // The failed save left the folder as it was.
    QVERIFY(QFileInfo(QStringLiteral("folder.cht")).isDir());
    // Saving does not create missing folders.
    QVERIFY(!QFile::exists(QStringLiteral("no/such/dir.cht")));
}

void TestReportsChart::savedFilesReadBackTheSame()
{
    // Plain names stay plain, and a name holding a comma, quote or line end is quoted with inner
    // quotes doubled. An empty name or amount is written as "" so it keeps its place. "bad,-3"
    // shows that a negative amount is written back unchanged.
    const QByteArray written("Car loan,124,#854313\nCaf\xc3\xa9,450,#00f47a\ntiny,1e-05,#89b489\nbad,-3,#c7e3e4\n"
                             "\"Rent, flat\",500,#854313\n\"The \"\"Ritz\"\"\",12,#00f47a\n\"two\nlines\",3,#89b489\n"
                             "\"a\r\nb\",4,#c7e3e4\n\"\",5,#854313\n\"\",\"\",#00f47a\n"
                             "\xd0\x9c\xd0\xb8\xd1\x88\xd0\xb0 \xe6\x9d\xb1\xe4\xba\xac \xf0\x9f\x99\x82,6,#89b489\n");
    QVERIFY(writeBytes(QStringLiteral("in.cht"), written));
    auto chart = chartOn(QStringLiteral("in.cht"));
    fileAnswers << QStringLiteral("out.cht");
    // The action is triggered directly, so the window need not be shown or focused.
    menuEntry(chart.get(), QStringLiteral("&Save As..."))->trigger();
    // Loading then saving must give back the same bytes, so the reader and the writer agree on
    // every form above.
    QCOMPARE(readAll(QStringLiteral("out.cht")), written);
}

void TestReportsChart::editingAnAmountRedrawsThePie()
{
    // b's amount "word" is no number, so only a has a slice and it fills the circle.
    QVERIFY(writeBytes(QStringLiteral("in.cht"), "a,1,#ff0000\nb,word,#00ff00\n"));
    auto chart = chartOn(QStringLiteral("in.cht"));
    chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(chart.get()));
    QAbstractItemView* pie = C::pie(*chart);
    const QPoint left(40, 150);   // 180 degrees: a's slice, the whole circle
    // indexAt gives the amount cell of the slice under a point.
    QCOMPARE(pie->indexAt(left), C::model(*chart)->index(0, 1));

    // Typed into the table as a person would: b becomes 3.00, the pie
    // splits into a (0-90) and b (90-360).
    auto* table = qobject_cast<QTableView*>(qobject_cast<QSplitter*>(chart->centralWidget())->widget(0));
    // b's amount cell, row 1, column 1.
    const QModelIndex amount = C::model(*chart)->index(1, 1);
    table->setFocus();
    table->setCurrentIndex(amount);
    // F2 opens the table's line editor on the current cell.
    QTest::keyClick(table, Qt::Key_F2);
    auto* editor = table->findChild<QLineEdit*>();
    QVERIFY(editor);
    // Selecting all makes the typed text replace "word" instead of joining it.
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("3.00"));
    QTest::keyClick(editor, Qt::Key_Return);

    QTRY_COMPARE(amount.data().toString(), QStringLiteral("3.00"));   // committed after the key
    // With a at 1 and b at 3, a takes a quarter of the circle and b three quarters. The point at
    // 180 degrees therefore lies in b's slice.
    QCOMPARE(pie->indexAt(left), amount);
    table->setCurrentIndex(C::model(*chart)->index(0, 0));   // b's slice solid again
    // With b no longer current, the pixel shows b's own colour unchanged.
    QCOMPARE(pie->viewport()->grab().toImage().pixelColor(left), QColor(0, 255, 0));
    fileAnswers << QStringLiteral("out.cht");
    menuEntry(chart.get(), QStringLiteral("&Save As..."))->trigger();
    // The amount is saved as typed, "3.00", not reformatted.
    QCOMPARE(readAll(QStringLiteral("out.cht")), QByteArray("a,1,#ff0000\nb,3.00,#00ff00\n"));
}

// An amount that is no number is marked where it stands and says why, from
// the file and as typed; a number typed over it takes the mark away.
void TestReportsChart::amountThatIsNoNumberIsMarked()
{
    // c's amount is a quoted empty piece, so it reads as an empty amount.
    QVERIFY(writeBytes(QStringLiteral("in.cht"), "a,1,#ff0000\nb,word,#00ff00\nc,\"\",#0000ff\n"));
    auto chart = chartOn(QStringLiteral("in.cht"));
    chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(chart.get()));
    QAbstractItemModel* model = C::model(*chart);
    // A cell counts as marked only when it has both the "Not a number" tooltip and a background.
    const auto marked = [model](int row) {
        const QModelIndex amount = model->index(row, 1);
        return amount.data(Qt::ToolTipRole).toString().startsWith(QStringLiteral("Not a number"))
               && amount.data(Qt::BackgroundRole).isValid();
    };
    QVERIFY(!marked(0));
    QVERIFY(marked(1));
    QVERIFY(!marked(2));   // empty, as a new chart's rows are

    auto* table = qobject_cast<QTableView*>(qobject_cast<QSplitter*>(chart->centralWidget())->widget(0));
    // Edits a cell the way editingAnAmountRedrawsThePie does: focus, F2, select all, type, Return.
    const auto type = [table](const QModelIndex& cell, const QString& text) {
        table->setFocus();
        table->setCurrentIndex(cell);
        QTest::keyClick(table, Qt::Key_F2);
        auto* editor = table->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    };
    // "1,5" is no number to the chart, so row 0, which was fine, becomes marked.
    type(model->index(0, 1), QStringLiteral("1,5"));
    QTRY_VERIFY(marked(0));
    // The status bar counts rows from 1, so the table's row 0 is "Row 1".
    QVERIFY(chart->statusBar()->currentMessage().startsWith(QStringLiteral("Row 1: Not a number")));
    type(model->index(1, 1), QStringLiteral("2.5"));
    // A valid number typed over a marked cell takes away both the tooltip mark and the background.
    QTRY_VERIFY(!marked(1));
    QVERIFY(!model->index(1, 1).data(Qt::BackgroundRole).isValid());

    // The marks are not part of the chart: saved as typed.
    fileAnswers << QStringLiteral("out.cht");
    menuEntry(chart.get(), QStringLiteral("&Save As..."))->trigger();
    // "1,5" holds a comma, so it is written quoted. No mark reaches the file.
    QCOMPARE(readAll(QStringLiteral("out.cht")), QByteArray("a,\"1,5\",#ff0000\nb,2.5,#00ff00\nc,\"\",#0000ff\n"));
}

void TestReportsChart::exitOnlyHides()
{
    auto chart = chartOn(QStringLiteral("missing.cht"));
    chart->show();
    QVERIFY(QTest::qWaitForWindowActive(chart.get()));
    // Becomes null if the window is deleted, including by a deferred delete.
    QPointer<MainWindow> guard = chart.get();
    QTest::keyClick(chart.get(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!chart->isVisible());
    // Runs any pending deferred deletes, so a deleteLater from the Exit action would already have
    // taken effect.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The window still exists after Ctrl+Q and has only been hidden.
    QVERIFY(guard);
}

// Tab leaves the table for the pie, which a screen reader reads slice by
// slice: name, amount and share; both views are named.
void TestReportsChart::tabReachesThePieWhichReadsItsSlices()
{
    const QString path = QStringLiteral("slices.cht");
    // "nothing" has a zero amount and draws no slice, so the pie has two children.
    QVERIFY(writeBytes(path, "Rent,750,#854313\nPhone,250,#00f47a\nnothing,0,#89b489\n"));
    auto chart = chartOn(path);
    chart->show();
    chart->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(chart.get()));
    auto* table = chart->findChild<QTableView*>();
    QAbstractItemView* pie = C::pie(*chart);
    QVERIFY(table);

    table->setFocus(Qt::MouseFocusReason);
    table->setCurrentIndex(C::model(*chart)->index(0, 0));
    // Keys are sent to the window, so the window's own focus chain handles Tab.
    QTest::keyClick(chart->windowHandle(), Qt::Key_Tab);
    // On failure, the message names the class of whatever widget took focus instead.
    QVERIFY2(pie->hasFocus(), QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
    QTest::keyClick(chart->windowHandle(), Qt::Key_Tab, Qt::ShiftModifier);
    QVERIFY(table->hasFocus());
    QTest::keyClick(chart->windowHandle(), Qt::Key_Tab);
    QVERIFY(pie->hasFocus());

    QAccessibleInterface* tableReader = QAccessible::queryAccessibleInterface(table);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(pie);
    QVERIFY(!tableReader->text(QAccessible::Name).isEmpty());
    QVERIFY(!reader->text(QAccessible::Name).isEmpty());
    // The two views need names of their own for a screen reader to tell them apart.
    QVERIFY(reader->text(QAccessible::Name) != tableReader->text(QAccessible::Name));
    QCOMPARE(reader->role(), QAccessible::Chart);
    QCOMPARE(reader->childCount(), 2);
    // Rent's share is 750 of 1000, printed with one decimal as 75.0 %.
    QCOMPARE(reader->child(0)->text(QAccessible::Name), QStringLiteral("Rent: 750, 75.0 % of the total"));
    QCOMPARE(reader->child(1)->text(QAccessible::Name), QStringLiteral("Phone: 250, 25.0 % of the total"));

    // The slice the keyboard is on is the one read out.
    pie->setCurrentIndex(C::model(*chart)->index(0, 1));
    // The accessible focus child follows the pie's current index.
    QVERIFY(reader->focusChild());
    QCOMPARE(reader->focusChild()->text(QAccessible::Name), reader->child(0)->text(QAccessible::Name));
    // Down in the pie moves the current slice from row 0 to row 1.
    QTest::keyClick(chart->windowHandle(), Qt::Key_Down);
    QCOMPARE(pie->currentIndex().row(), 1);
    QCOMPARE(reader->focusChild()->text(QAccessible::Name), reader->child(1)->text(QAccessible::Name));
    QVERIFY(reader->child(1)->state().focused);
    QVERIFY(!reader->child(0)->state().focused);
    // The slice reports a real on-screen rectangle, not an empty one.
    QVERIFY(reader->child(1)->rect().isValid());
}

void TestReportsChart::swatchesShowTheirOutline_data()
{
    // Whether the test runs on a dark palette (true) or a light one (false).
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// Pale slice colours next to a white legend, dark ones next to a dark
// legend: each swatch is outlined at 3:1 from the view's base on all four
// sides, and the swatches of neighbouring rows do not touch.
void TestReportsChart::swatchesShowTheirOutline()
{
    QFETCH(bool, dark);
    const QString path = QStringLiteral("swatch.cht");
    // Each set of colours lies close to the base colour set below, so a swatch can only be seen by
    // its outline.
    QVERIFY(writeBytes(path, dark ? "deep,1,#202020\ndeeper,1,#262626\nnight,1,#2b2b2b\n"
                                  : "pale,1,#f4f8f8\npaler,1,#fafafa\nsnow,1,#f0f4f4\n"));
    auto chart = chartOn(path);
    QPalette palette = chart->palette();
    if (dark) {
        palette.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
        palette.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
        palette.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    } else {
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
    }
    // Set on the window, the palette reaches the pie, which the base colour is read from.
    chart->setPalette(palette);
    chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(chart.get()));
    QAbstractItemView* pie = C::pie(*chart);
    const QColor base = pie->palette().color(QPalette::Base);
    // RGB32 drops alpha, so pixels compare equal to the base colour exactly.
    const QImage shot = pie->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // A pixel counts as outline when its contrast with the base is at least 3:1.
    auto outlined = [&](int x, int y) { return contrastRatio(QColor(shot.pixel(x, y)), base) >= 3.0; };

    // Each legend row's swatch: the first thing in it that is not the base,
    // then its outline followed round; it stays inside its row, the rows
    // around it untouched.
    QRect previous;
    for (int row = 0; row < 3; ++row) {
        const QRect legend = pie->visualRect(C::model(*chart)->index(row, 0));
        const int middle = legend.center().y();
        int left = legend.left();
        // Walks right along the row's middle until the first pixel that is not the base; this is
        // the swatch's left edge.
        while (left < legend.right() && QColor(shot.pixel(left, middle)) == base)
            ++left;
        // No such pixel before the row's right edge means no swatch was found.
        QVERIFY(left < legend.right());
        int right = left + 1;
        // Walks on while the next pixel is not the base, so right stops at the swatch's last
        // pixel.
        while (right < legend.right() && QColor(shot.pixel(right + 1, middle)) != base)
            ++right;
        // Top and bottom are found from the swatch's middle column, walking up and down until the
        // base shows.
        const int across = (left + right) / 2;
        int top = middle, bottom = middle;
        while (top > 0 && QColor(shot.pixel(across, top - 1)) != base)
            --top;
        while (bottom + 1 < shot.height() && QColor(shot.pixel(across, bottom + 1)) != base)
            ++bottom;
        const QRect swatch(QPoint(left, top), QPoint(right, bottom));
        const QString where = QStringLiteral("row %1, swatch %2,%3 %4x%5 in a row %6 high")
                                  .arg(row).arg(swatch.x()).arg(swatch.y()).arg(swatch.width())
                                  .arg(swatch.height()).arg(legend.height());
        // The swatch must be at least 4 by 4 pixels.
        QVERIFY2(swatch.width() >= 4 && swatch.height() >= 4, qPrintable(where));
        // The swatch stays strictly inside its legend row and touches neither edge.
        QVERIFY2(legend.top() < swatch.top() && swatch.bottom() < legend.bottom(), qPrintable(where));
        // At least one base pixel separates this swatch from the one above.
        QVERIFY2(!previous.isValid() || previous.bottom() + 1 < swatch.top(), qPrintable(where));
        // Every pixel on the top and bottom edges must be outline.
        for (int x = swatch.left(); x <= swatch.right(); ++x)
            QVERIFY2(outlined(x, swatch.top()) && outlined(x, swatch.bottom()), qPrintable(where));
        // Every pixel on the left and right edges must be outline.
        for (int y = swatch.top(); y <= swatch.bottom(); ++y)
            QVERIFY2(outlined(swatch.left(), y) && outlined(swatch.right(), y), qPrintable(where));
        // The left edge at the middle has exactly the delegate's outline colour for this palette.
        QCOMPARE(QColor(shot.pixel(swatch.left(), middle)), SwatchDelegate::outlineColour(pie->palette()));
        previous = swatch;
    }
}

void TestReportsChart::spendingLines_data()
{
    // Entries as "kind:name:amount", kind d (debt), e (expense), i
    // (income), with "@feb" for one of February; March is shown.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QByteArray>("file");
    // Car loan comes first although it was entered second, because debts come before expenses.
    QTest::newRow("debts, then expenses")
        << QStringList{"e:Rent:450", "d:Car loan:124", "e:Phone:99.95"}
        << QByteArray("Car loan,124,#854313\nRent,450,#00f47a\nPhone,99.95,#89b489\n");
    // The fifth slice's colour is one of its own (everySliceHasAColourOfItsOwn).
    QTest::newRow("the four colours first across both lists; other months and income skipped")
        << QStringList{"d:d1:1", "d:old:5@feb", "d:d2:2", "i:pay:900", "e:e1:3", "e:old:6@feb", "e:e2:4"}
        << QByteArray("d1,1,#854313\nd2,2,#00f47a\ne1,3,#89b489\ne2,4,#c7e3e4\n");
    // Rows without a slice take no colour of their own: a and b meet.
    QTest::newRow("slices that meet never share a colour")
        << QStringList{"d:a:1", "e:z:0", "e:neg:-1", "e:neg2:-2", "e:b:1"}
        << QByteArray("a,1,#854313\nz,0,#00f47a\nneg,-1,#00f47a\nneg2,-2,#00f47a\nb,1,#00f47a\n");
    // 12345.678 is written rounded to two decimals as 12345.68, and 0.00001 is written as 0. tiny
    // and back draw no slice, so they take flat's colour, the third one. 1200000 is written
    // without an exponent.
    QTest::newRow("amount forms and number texts")
        << QStringList{"d:house:1200000", "e:odd:12345.678", "e:tiny:0.00001", "e:back:-5", "e:flat:1250"}
        << QByteArray("house,1200000,#854313\nodd,12345.68,#00f47a\ntiny,0,#89b489\n"
                      "back,-5,#89b489\nflat,1250,#89b489\n");
    // Nothing spent in March gives an empty file that still exists, unlike a missing one.
    QTest::newRow("a month without spending") << QStringList{"i:pay:900", "e:old:6@feb"} << QByteArray();
    QTest::newRow("no budget entries at all") << QStringList{} << QByteArray();
    // A 120-character name and a name with a four-byte character are written whole, not cut.
    QTest::newRow("names of any script in UTF-8, whole")
        << QStringList{QString::fromUtf8("e:Caf\u00e9 \u041c\u0438\u0448\u0430 \u20bd:12"), "e:" + QString(120, 'n') + ":1",
                       "e:" + QString(98, 'n') + QString::fromUtf8("\U0001F642tail:2")}
        << QByteArray("Caf\xc3\xa9 \xd0\x9c\xd0\xb8\xd1\x88\xd0\xb0 \xe2\x82\xbd,12,#854313\n" + QByteArray(120, 'n')
                      + ",1,#00f47a\n" + QByteArray(98, 'n') + "\xf0\x9f\x99\x82tail,2,#89b489\n");
    // The empty name is written quoted so it keeps its place, after the debt line.
    QTest::newRow("an unnamed entry keeps its slice")
        << QStringList{"e::5", "d:plain:1"} << QByteArray("plain,1,#854313\n\"\",5,#00f47a\n");
}

void TestReportsChart::spendingLines()
{
    QFETCH(QStringList, entries);
    QFETCH(QByteArray, file);
    MainWin win;
    MainBudget* mb = P::mb(win);
    P::newRecord(mb);   // the chart is offered with a budget open
    for (const QString& entry : entries) {
        // Splits "kind:name:amount". For example, "d:old:5@feb" gives kind d, name old and amount
        // text "5@feb".
        const QStringList parts = entry.split(':');
        QString amountText = parts[2];
        QDate day = march;
        // "@feb" is chopped from the amount text and moves the entry to february, so "5@feb"
        // becomes 5 on February 10.
        if (amountText.endsWith(QStringLiteral("@feb"))) {
            amountText.chop(4);
            day = february;
        }
        // The name goes to the budget as UTF-8, so names in any script arrive whole.
        const std::string name = parts[1].toUtf8().toStdString();
        const double amount = amountText.toDouble();
        if (parts[0] == QStringLiteral("d"))
            addDebtEntry(mb, name, amount, day);
        else if (parts[0] == QStringLiteral("e"))
            addExpenseEntry(mb, name, amount, day);
        else
            addIncomeEntry(mb, name, amount, day);
    }
    P::tabs(mb).setCurrentIndex(P::tabOf(mb, march));

    // A stale chart from before is replaced, never shown again.
    QVERIFY(QDir().mkpath(QStringLiteral("data")));
    // A file already at the chart's path, which the request must overwrite.
    QVERIFY(writeBytes(QStringLiteral("data/pie_data.cht"), "stale,1,#000000\n"));

    menuEntry(mb, QStringLiteral("Spending Chart"))->trigger();
    // The file must match exactly, so no trace of the stale line may remain.
    QCOMPARE(readAll(QStringLiteral("data/pie_data.cht")), file);

    // The test takes the window into a unique_ptr, so it is deleted when the test ends.
    std::unique_ptr<MainWindow> chart(P::chartWindow(mb));
    QVERIFY(chart);
    QVERIFY(chart->isVisible());
    QCOMPARE(chart->statusBar()->currentMessage(), QStringLiteral("Loaded data/pie_data.cht"));
    // One row per line end. No expected name here holds a line end, and an empty file gives zero
    // rows.
    QCOMPARE(C::model(*chart)->rowCount(), static_cast<int>(file.count('\n')));
    if (!file.isEmpty())
        QCOMPARE(C::model(*chart)->index(0, 0).data(Qt::DecorationRole).value<QColor>(), QColor("#854313"));
}

// Under a desktop's own format the chart file still holds the plain form
// its reader takes: a thousand grouped as "1.875" stays 1875 and every
// amount draws its slice; the table shows them in the desktop's format.
void TestReportsChart::spendingLinesKeepThePlainForm_data()
{
    QTest::addColumn<QString>("locale");
    // Two locales that group and mark decimals differently from the plain form, and one that does
    // not.
    for (const char* name : {"de_DE", "fr_FR", "en_US"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestReportsChart::spendingLinesKeepThePlainForm()
{
    QFETCH(QString, locale);
    // The default locale is changed for this row. The scope guard puts back the system locale even
    // when a check fails and the test returns early.
    QLocale::setDefault(QLocale(locale));
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
    MainWin win;
    MainBudget* mb = P::mb(win);
    P::newRecord(mb);
    addDebtEntry(mb, "a", 1875, march);
    addExpenseEntry(mb, "b", 1875.5, march);
    addExpenseEntry(mb, "c", 1234567.89, march);
    P::tabs(mb).setCurrentIndex(P::tabOf(mb, march));
    menuEntry(mb, QStringLiteral("Spending Chart"))->trigger();
    // Whatever the locale, amounts are written with no grouping and '.' for decimals.
    QCOMPARE(readAll(QStringLiteral("data/pie_data.cht")),
             QByteArray("a,1875,#854313\nb,1875.5,#00f47a\nc,1234567.89,#89b489\n"));

    std::unique_ptr<MainWindow> chart(P::chartWindow(mb));
    QVERIFY(chart);
    QAccessibleInterface* pie = QAccessible::queryAccessibleInterface(C::pie(*chart));
    QVERIFY(pie);
    QCOMPARE(pie->childCount(), 3);
    // b's share is 1875.5 of 1238318.39, about 0.15 %, printed with one decimal as 0.2. Both
    // numbers are in the default locale's format.
    QCOMPARE(pie->child(1)->text(QAccessible::Name), QStringLiteral("b: %1, %2 % of the total")
                                                         .arg(QLocale().toString(1875.5, 'f', 2),
                                                              QLocale().toString(0.2, 'f', 1)));
    auto* table = chart->findChild<QTableView*>();
    QVERIFY(table);
    const QModelIndex amount = C::model(*chart)->index(1, 1);
    // The table's delegate shows the stored amount in the table's locale with two decimals.
    auto* shown = qobject_cast<QStyledItemDelegate*>(table->itemDelegateForIndex(amount));
    QVERIFY(shown);
    QCOMPARE(shown->displayText(amount.data(), table->locale()), QLocale().toString(1875.5, 'f', 2));
}

// Forty slices, forty colours: the four of the table first, then each one
// none before has; a row without a slice takes the next slice's.
void TestReportsChart::everySliceHasAColourOfItsOwn()
{
    MainWin win;
    MainBudget* mb = P::mb(win);
    P::newRecord(mb);   // the chart is offered with a budget open
    for (int i = 0; i < 40; ++i)
        addExpenseEntry(mb, "e" + std::to_string(i), i == 5 ? 0 : 10 + i, march);
    P::tabs(mb).setCurrentIndex(P::tabOf(mb, march));
    menuEntry(mb, QStringLiteral("Spending Chart"))->trigger();
    std::unique_ptr<MainWindow> chart(P::chartWindow(mb));
    QVERIFY(chart);

    const QStringList rows = rowsOf(C::model(*chart));
    QCOMPARE(rows.size(), 40);
    QStringList colours;
    for (const QString& row : rows)
        colours << row.section('|', 2);
    // The first four rows have the table's four colours, in order.
    QCOMPARE(colours.mid(0, 4), (QStringList{"#854313", "#00f47a", "#89b489", "#c7e3e4"}));
    // e5 draws no slice and takes the colour of the next slice, e6.
    QCOMPARE(colours[5], colours[6]);   // e5 draws no slice
    QStringList slices = colours;
    slices.removeAt(5);
    // Without e5's row, all 39 slices differ in colour.
    QCOMPARE(QSet<QString>(slices.cbegin(), slices.cend()).size(), 39);
}

void TestReportsChart::neighbouringSlicesDifferInLightness_data()
{
    QTest::addColumn<int>("slices");
    // Each row is one pie size: 5, 9 or 12 slices.
    for (int slices : {5, 9, 12})
        QTest::newRow(qPrintable(QStringLiteral("%1 slices").arg(slices))) << slices;
}

// Slices that meet round the pie, the last and the first among them, differ
// in lightness as well as in hue, so they tell apart without colour vision;
// a slice after the table's four takes a hue of its own.
void TestReportsChart::neighbouringSlicesDifferInLightness()
{
    QFETCH(int, slices);
    MainWin win;
    MainBudget* mb = P::mb(win);
    P::newRecord(mb);
    for (int i = 0; i < slices; ++i)
        addExpenseEntry(mb, "e" + std::to_string(i), 10 + i, march);
    P::tabs(mb).setCurrentIndex(P::tabOf(mb, march));
    menuEntry(mb, QStringLiteral("Spending Chart"))->trigger();
    std::unique_ptr<MainWindow> chart(P::chartWindow(mb));
    QVERIFY(chart);
    QList<QColor> colours;
    for (const QString& row : rowsOf(C::model(*chart)))
        colours << QColor::fromString(row.section('|', 2));
    QCOMPARE(colours.size(), slices);
    for (int i = 0; i < slices; ++i) {
        const QColor& here = colours[i];
        // The modulo pairs the last slice with the first. With 5 slices, i = 4 is compared with
        // slice 0.
        const QColor& next = colours[(i + 1) % slices];
        // Contrast of at least 1.5 between each pair of neighbours, so lightness alone tells them
        // apart.
        QVERIFY2(contrastRatio(here, next) >= 1.5,
                 qPrintable(QStringLiteral("%1 and %2: %3").arg(here.name(), next.name()).arg(contrastRatio(here, next))));
    }
    // Hue distance round the circle. For hues 350 and 10, d is 340, giving 20.
    auto hueApart = [](const QColor& a, const QColor& b) {
        const int d = std::abs(a.hslHue() - b.hslHue()) % 360;
        return std::min(d, 360 - d);
    };
    // Each slice from the fifth up to the ninth must be at least 20 degrees of hue from every
    // slice before it.
    for (int i = 4; i < std::min(slices, 9); ++i)
        for (int j = 0; j < i; ++j)
            QVERIFY2(hueApart(colours[i], colours[j]) >= 20,
                     qPrintable(QStringLiteral("%1 and %2").arg(colours[i].name(), colours[j].name())));
}

void TestReportsChart::spendingChartOpensAWindowPerRequest()
{
    MainWin win;
    MainBudget* mb = P::mb(win);
    P::newRecord(mb);   // the chart is offered with a budget open
    addExpenseEntry(mb, "Rent", 450, march);

    // Without a data folder: it is made.
    QVERIFY(!QFileInfo::exists(QStringLiteral("data")));
    menuEntry(mb, QStringLiteral("Spending Chart"))->trigger();
    std::unique_ptr<MainWindow> first(P::chartWindow(mb));
    // The request makes the folder and fills a window from it.
    QCOMPARE(rowsOf(C::model(*first)), QStringList{"Rent|450|#854313"});

    addExpenseEntry(mb, "Food", 50, march);
    menuEntry(mb, QStringLiteral("Spending Chart"))->trigger();
    std::unique_ptr<MainWindow> second(P::chartWindow(mb));
    // Each request opens a new window instead of reusing the first.
    QVERIFY(second != first);
    QVERIFY(first->isVisible() && second->isVisible());
    QCOMPARE(rowsOf(C::model(*second)), (QStringList{"Rent|450|#854313", "Food|50|#00f47a"}));
    // The first window keeps the rows it loaded, even though the file under it changed.
    QCOMPARE(rowsOf(C::model(*first)), QStringList{"Rent|450|#854313"});   // keeps its rows
    // Neither request asked for a file.
    QVERIFY(fileRequests.isEmpty());
}

// Each name keeps its slice and reads whole, in the window the main window
// opens and through the chart window's own Save As and Open.
void TestReportsChart::spendingChartKeepsNamesWithCommasQuotesAndLineEnds()
{
    MainWin win;
    MainBudget* mb = P::mb(win);
    P::newRecord(mb);   // the chart is offered with a budget open
    // A name with quotes, which the file must double inside a quoted piece.
    addDebtEntry(mb, "The \"Ritz\"", 12, march);

    // Typed into the month page's expense dialog.
    P::tabs(mb).setCurrentIndex(P::tabOf(mb, march));
    auto* page = qobject_cast<BudgetFrame*>(P::tabs(mb).currentWidget());
    QVERIFY(page);
    // The month page's add-expense button opens the modal dialog.
    QTest::mouseClick(page->addExpenseButtom_2, Qt::LeftButton);
    auto* dialog = qobject_cast<ExpensesDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    // The due date is set to march so the entry falls in the month shown.
    dialog->dueDateEdit->setDate(march);
    QTest::keyClicks(dialog->nameLineEdit, QStringLiteral("Rent, flat"));
    QTest::keyClicks(dialog->amountLineEdit, QStringLiteral("500"));
    QTest::mouseClick(dialog->okButton, Qt::LeftButton);
    // The dialog added exactly one expense to the budget.
    QCOMPARE(P::eList(mb).size(), std::size_t(1));

    addExpenseEntry(mb, "two\nlines", 3, march);   // as a document may hold it
    P::tabs(mb).setCurrentIndex(P::tabOf(mb, march));
    menuEntry(mb, QStringLiteral("Spending Chart"))->trigger();
    // Every one of the three names is quoted: for its quotes, its comma or its line end.
    const QByteArray file("\"The \"\"Ritz\"\"\",12,#854313\n\"Rent, flat\",500,#00f47a\n\"two\nlines\",3,#89b489\n");
    QCOMPARE(readAll(QStringLiteral("data/pie_data.cht")), file);

    std::unique_ptr<MainWindow> chart(P::chartWindow(mb));
    const QStringList rows{"The \"Ritz\"|12|#854313", "Rent, flat|500|#00f47a", "two\nlines|3|#89b489"};
    QCOMPARE(rowsOf(C::model(*chart)), rows);
    QVERIFY(QTest::qWaitForWindowExposed(chart.get()));
    // 500 of 515 is nearly the whole pie: its left side is the rent's slice.
    QCOMPARE(C::pie(*chart)->indexAt(QPoint(40, 150)), C::model(*chart)->index(1, 1));

    fileAnswers << QStringLiteral("saved.cht");
    QTest::keyClick(chart.get(), Qt::Key_S, Qt::ControlModifier);
    // The chart window saves the same bytes the main window wrote.
    QCOMPARE(readAll(QStringLiteral("saved.cht")), file);
    auto other = chartOn(QStringLiteral("missing.cht"));
    other->show();
    QVERIFY(QTest::qWaitForWindowActive(other.get()));
    fileAnswers << QStringLiteral("saved.cht");
    // A second window opens the saved file and must show the same rows, whole.
    QTest::keyClick(other.get(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(rowsOf(C::model(*other)), rows);
}

void TestReportsChart::unwritableDataFileOpensAnEmptyWindow_data()
{
    QTest::addColumn<QString>("blocker");   // what stands where the chart goes
    QTest::newRow("a file named data") << QStringLiteral("data");
    // The trailing slash marks the blocker as a folder to be made.
    QTest::newRow("a folder named pie_data.cht") << QStringLiteral("data/pie_data.cht/");
}

void TestReportsChart::unwritableDataFileOpensAnEmptyWindow()
{
    QFETCH(QString, blocker);
    // mkpath also makes data/ on the way to the pie_data.cht folder.
    if (blocker.endsWith('/'))
        QVERIFY(QDir().mkpath(blocker));
    else
        QVERIFY(writeBytes(blocker, "not a folder"));

    MainWin win;
    MainBudget* mb = P::mb(win);
    P::newRecord(mb);   // the chart is offered with a budget open
    addExpenseEntry(mb, "Rent", 450, march);
    menuEntry(mb, QStringLiteral("Spending Chart"))->trigger();

    std::unique_ptr<MainWindow> chart(P::chartWindow(mb));
    QVERIFY(chart->isVisible());
    // The window still opens, with eight empty rows as for a missing start file.
    QCOMPARE(rowsOf(C::model(*chart)), emptyRows(8));
    // The message names the path and goes on with the reason the write failed.
    QVERIFY2(chart->statusBar()->currentMessage().startsWith(QStringLiteral("Could not write data/pie_data.cht: ")),
             qPrintable(chart->statusBar()->currentMessage()));
    QVERIFY(fileRequests.isEmpty());   // no file dialog instead
}

// Creates the application object and runs every test slot, and each slot's _data rows, in
// declaration order.
QTEST_MAIN(TestReportsChart)
#include "test_reports_chart.moc"
