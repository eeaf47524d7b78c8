// The income statement: its text, its window and its printing.
#include "test_reports_probe.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QXmlStreamReader>

#include <array>
#include <memory>

#include "app_setup.h"
#include "user_prompter.h"

namespace {

// A mid-month day, so the statement's "month ended" date shows the month's last day (31/12/2010)
// and not the day the calendar shows.
const QDate december(2010, 12, 13);
// The month before, whose entries must stay out of December's statement and make up November's
// own.
const QDate november(2010, 11, 20);

// The statement of the worked example: Salary 5000, Car 300, Food 200.
const std::string smallMonth =
    "INCOME STATEMENT \n"
    "\n"
    " For the month ended: 31/12/2010\n"
    "\n"
    "Debit\t\t\t\t\t\tCredit\n"
    "REVENUE\n"
    "Salary\t\t\t5000\n"
    "\n"
    "Total Income\t\t\t5000\n"
    "\n"
    "\t\t\t\t\t\tDEBTS\n"
    "\t\t\t\t\t\tCar\t\t\t300\n"
    "\n"
    "\t\t\t\t\t\tTotal Debt\t\t\t300\n"
    "\n"
    "\t\t\t\t\t\tEXPENSES\n"
    "\t\t\t\t\t\tFood\t\t\t200\n"
    "\n"
    "\t\t\t\t\t\tTotal Expenses\t\t\t200\n"
    "\n"
    "\n"
    "\n"
    "Net Income\t\t\t4500";

// Turns a statement into bytes, so a failed QCOMPARE prints both sides byte for byte, tabs and
// all.
QByteArray bytes(const std::string& text)
{
    return QByteArray::fromStdString(text);
}

// Collects the application's top-level widgets whose class is or inherits the named one; used to
// prove a dialog is gone and not just hidden.
QList<QWidget*> topLevelsOf(const char* className)
{
    QList<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits(className))
            found << w;
    return found;
}

// Runs pending deleteLater() calls now, so a QPointer to a closed dialog becomes null within the
// test.
void releaseDeferred()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// One word as pdftotext -bbox reports it: its text and its bounding box.
struct PrintedWord
{
    QString text;
    QRectF box;   // in points, from the page's top left
};

struct PrintedPage
{
    // The page's size in points, as read from the page element, for comparison with the paper's
    // size.
    QSizeF size;
    QList<PrintedWord> words;
};

// The words of a PDF's first page and where they stand, through pdftotext.
PrintedPage firstPrintedPage(const QString& path)
{
    // pdftotext with -bbox writes each word of page 1 (-l 1) with its xMin/yMin/xMax/yMax box to
    // standard output ("-").
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-bbox"), QStringLiteral("-l"), QStringLiteral("1"), path,
                     QStringLiteral("-")});
    PrintedPage page;
    // If the tool times out after 30 s or fails, the page has no size and no words, so the
    // callers' later size and line-count comparisons fail.
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return page;
    QXmlStreamReader xml(pdftotext.readAllStandardOutput());
    // Walks every start element in the output; any element other than page and word is skipped.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        const auto number = [&a](const char* name) { return a.value(QLatin1String(name)).toDouble(); };
        if (xml.name() == QLatin1String("page")) {
            page.size = QSizeF(number("width"), number("height"));
        } else if (xml.name() == QLatin1String("word")) {
            const QRectF box(QPointF(number("xMin"), number("yMin")), QPointF(number("xMax"), number("yMax")));
            // readElementText() reads up to the word's end tag, which leaves the reader after it
            // for the next loop.
            page.words << PrintedWord{xml.readElementText(), box};
        }
    }
    return page;
}

// The printed lines, top to bottom: words whose boxes end on one baseline.
QList<QList<PrintedWord>> printedLines(const PrintedPage& page)
{
    // Each inner list is one printed line, keyed by the bottom edge of its first word.
    QList<QList<PrintedWord>> lines;
    for (const PrintedWord& word : page.words) {
        auto line = std::find_if(lines.begin(), lines.end(), [&word](const QList<PrintedWord>& l) {
            // Words whose bottoms lie within half a point of each other sit on one baseline. A
            // word 0.3 pt lower joins the line; one 0.6 pt lower starts a new one.
            return qAbs(l.first().box.bottom() - word.box.bottom()) < 0.5;
        });
        if (line == lines.end())
            lines << QList<PrintedWord>{word};
        else
            *line << word;
    }
    // Sorts the lines top to bottom, because y grows down the page in pdftotext's coordinates.
    std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
        return a.first().box.bottom() < b.first().box.bottom();
    });
    return lines;
}

// Takes the line by value so it can be sorted left to right without changing the caller's list;
// joins the words with single spaces.
QString lineText(QList<PrintedWord> line)
{
    std::sort(line.begin(), line.end(), [](const auto& a, const auto& b) { return a.box.left() < b.box.left(); });
    QStringList texts;
    for (const PrintedWord& word : line)
        texts << word.text;
    return texts.join(QLatin1Char(' '));
}

// The statement's lines as a reader sees them: blanks closed up, empty lines
// gone.
QStringList readLines(const std::string& statement)
{
    // simplified() closes every run of tabs to one space and trims the ends.
    // "\t\t\t\t\t\tCar\t\t\t300" becomes "Car 300", matching how pdftotext words join in
    // lineText().
    QStringList lines;
    // Reads the statement as UTF-8, so names in other scripts compare with the printed words.
    for (const QString& line : QString::fromUtf8(statement).split(QLatin1Char('\n')))
        if (!line.simplified().isEmpty())
            lines << line.simplified();
    return lines;
}

// Where a statement line's first and last texts stand: the column their
// counted tabs put them in (0 debit names, 1 debit amounts, 2 credit names,
// 3 credit amounts); lines without tabs have none.
struct LineColumns
{
    // Stays -1 when the line has no tab, for example "INCOME STATEMENT " or "REVENUE".
    int first = -1;
    int last = -1;
};

// Gives one entry per non-blank statement line, in the same order as readLines(), so entry i
// matches printed line i and ink band i.
QList<LineColumns> lineColumns(const std::string& statement)
{
    QList<LineColumns> columns;
    // Reads the statement as Latin-1, one character per byte; only the tabs and the emptiness of
    // the parts are used here.
    for (const QString& line : QString::fromLatin1(statement.c_str()).split(QLatin1Char('\n'))) {
        if (line.simplified().isEmpty())
            continue;
        LineColumns found;
        if (line.contains(QLatin1Char('\t'))) {
            int tabs = 0;
            // Each tab-separated part counts one; every three tabs move one column.
            // "Salary\t\t\t5000" splits into Salary, "", "", 5000: Salary at 0/3=0, 5000 at 3/3=1.
            // "\t\t\t\t\t\tCar\t\t\t300" puts Car at 6/3=2 and 300 at 9/3=3.
            for (const QString& text : line.split(QLatin1Char('\t'))) {
                if (!text.isEmpty()) {
                    if (found.first < 0)
                        found.first = tabs / 3;
                    // Ends as the column of the line's last text. The heading "Debit…Credit" gives
                    // first 0 and last 2.
                    found.last = tabs / 3;
                }
                ++tabs;
            }
        }
        columns << found;
    }
    return columns;
}

// The x range of a column's edges.
struct Spread
{
    // Starts reversed, so a Spread that never takes an edge has width -2e9. That passes any
    // tolerance, and its low of 1e9 passes the debit-before-credit test.
    qreal low = 1e9;
    qreal high = -1e9;
    // Widens the range to include x.
    void take(qreal x)
    {
        low = std::min(low, x);
        high = std::max(high, x);
    }
    qreal width() const { return high - low; }
};

// The sheet a preview shows: the white rectangle on the grey desk.
QRect sheetOf(const QImage& image)
{
    // Grows the rectangle to the bounding box of all pure white pixels. This assumes the desk
    // around the sheet is never pure white.
    QRect sheet;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(255, 255, 255))
                sheet |= QRect(x, y, 1, 1);
    return sheet;
}

// The bands of rows on the sheet that hold dark pixels: one per line of
// text a person can read.
QList<QPair<int, int>> darkBands(const QImage& image, const QRect& sheet)
{
    QList<QPair<int, int>> bands;
    bool inBand = false;
    // Scans only the sheet's rows and columns; a row is dark once any pixel in it has a grey level
    // under 160.
    for (int y = sheet.top(); y <= sheet.bottom(); ++y) {
        bool dark = false;
        for (int x = sheet.left(); x <= sheet.right() && !dark; ++x)
            dark = qGray(image.pixel(x, y)) < 160;
        // A dark row after a light one opens a new band; each further dark row moves that band's
        // end down.
        if (dark && !inBand)
            bands << qMakePair(y, y);
        if (dark)
            bands.last().second = y;
        inBand = dark;
    }
    return bands;
}

// The columns as a person sees them on an image of the statement, one band
// per line: where the ink of each line's names starts and of its amounts
// ends.
std::array<Spread, 4> inkEdges(const QImage& image, const QRect& area,
                               const QList<QPair<int, int>>& bands, const std::string& statement)
{
    // Pairs band i with statement line i. Stopping at the shorter list keeps a surplus band, such
    // as the page number, out of the edges.
    const QList<LineColumns> columns = lineColumns(statement);
    std::array<Spread, 4> edges;
    for (int i = 0; i < columns.size() && i < bands.size(); ++i) {
        // The leftmost and rightmost ink of the band, across the given area's whole width.
        Spread ink;
        for (int y = bands[i].first; y <= bands[i].second; ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(image.pixel(x, y)) < 160)
                    ink.take(x);
        // Only lines that start with a name (column 0 or 2) give a start edge, and only lines that
        // end with an amount (column 1 or 3) give an end edge. The heading, which ends in column
        // 2, gives only its start edge.
        if (columns[i].first == 0 || columns[i].first == 2)
            edges[static_cast<std::size_t>(columns[i].first)].take(ink.low);
        if (columns[i].last == 1 || columns[i].last == 3)
            edges[static_cast<std::size_t>(columns[i].last)].take(ink.high);
    }
    return edges;
}

// Empty when every column's edges lie within tolerance of one another
// and the debit amounts end before the credit names start; else what is
// wrong.
QString spreads(const std::array<Spread, 4>& edges, qreal tolerance)
{
    // A column passes when its edges span no more than tolerance. Column 1 with edges at 300 and
    // 301.5 spreads 1.5 and fails at tolerance 1.
    QString found;
    for (std::size_t column = 0; column < edges.size(); ++column)
        if (edges[column].width() > tolerance)
            found += QStringLiteral("column %1 spreads over %2; ").arg(column).arg(edges[column].width());
    // The debit amounts' rightmost end must lie left of the credit names' leftmost start.
    if (!(edges[1].high < edges[2].low))
        found += QStringLiteral("debit amounts reach the credit side");
    return found;
}

} // namespace

// Drives the main window's income statement through its text, its dialog, printing to PDF and
// print preview, with prompts and print dialogs answered by the test.
class TestReportsStatement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void smallMonthWithBothAmountForms();
    void emptyMonth();
    void longMonthIsWhole();
    void onlyTheShownMonthToItsLastDay();
    void showAndClose();
    void shownInColumns();
    void escapeAndReplacementRelease();
    void printsReadablyToPdf_data();
    void printsReadablyToPdf();
    void printsTextsOfAnyScript();
    void cancelledPrintPrintsNothing();
    void nothingWithoutBudget();
    void previewRepaintsWithoutLeaking();
    void previewShowsTheText();

private:
    // Income Salary 5000, debt Car 300, expense Food 200 in December, giving the smallMonth text
    // with net income 5000 − 300 − 200 = 4500.
    void fillSmallMonth();
    // Names of 1 to 40 characters in every block, amounts of every width.
    void fillRaggedMonth();
    // The print dialog's answer: a PDF file on that paper, printed or
    // cancelled.
    void answerPrintToPdf(const QString& pdf, bool print,
                          QPageSize::PageSizeId paper = QPageSize::A4);

    // Every request the print handler received since init(), in order.
    QList<PrintRequest> printRequests;
    // Decides each print request: true prints with the printer as set, false cancels. init()
    // resets it to cancel.
    std::function<bool(const PrintRequest&)> printAnswer;
    // Owned here and rebuilt for every test function, so no entries carry over between tests.
    std::unique_ptr<MainWin> win;
    // Points into win; cleared with it.
    MainBudget* mb = nullptr;
};

void TestReportsStatement::initTestCase()
{
    // Application font applied before any window exists, so the pixel and point checks below
    // measure that font.
    applyApplicationFont();   // the screen's font, sized in pixels
    // Fixes "now" at 9:00 on the December date, so new records and month pages fall in December
    // 2010.
    AppClock::setNow(QDateTime(december, QTime(9, 0)));
    // Keeps the application running when a test's dialogs or windows close.
    qApp->setQuitOnLastWindowClosed(false);
    // Every message box is answered No without being shown.
    UserPrompter::setMessageHandler([](const PromptRequest&) { return QMessageBox::No; });
    // The handler records each print request, then returns whatever printAnswer says for it.
    UserPrompter::setPrintHandler([this](const PrintRequest& request) {
        printRequests << request;
        return printAnswer(request);
    });
}

void TestReportsStatement::cleanupTestCase()
{
    // Restores the real dialogs and the system clock for anything run after this class.
    UserPrompter::useRealDialogs();
    AppClock::useSystemTime();
}

void TestReportsStatement::init()
{
    printRequests.clear();
    // By default a print request is cancelled, so only a test that sets an answer writes a file.
    printAnswer = [](const PrintRequest&) { return false; };
    win = std::make_unique<MainWin>();
    mb = P::mb(*win);
    // Starts each test with December 2010 picked on the calendar.
    P::calendar(mb)->setSelectedDate(december);
}

void TestReportsStatement::cleanup()
{
    // Destroys the main window first; deleted dialogs are then released, so a statement dialog
    // still listed means one outlived its window.
    win.reset();
    mb = nullptr;
    releaseDeferred();
    QVERIFY(topLevelsOf("IncomeStatementDialog").isEmpty());
}

void TestReportsStatement::fillSmallMonth()
{
    addIncomeEntry(mb, "Salary", 5000, december);
    addDebtEntry(mb, "Car", 300, december);
    addExpenseEntry(mb, "Food", 200, december);
}

void TestReportsStatement::fillRaggedMonth()
{
    const std::string words = "Repairs to the roof, the gutters and the garden";
    const auto name = [&words](std::size_t length) {
        std::string cut = words.substr(0, length);
        // A trailing space would be closed up by simplified() and disappear in print, so a cut
        // that ends in a space ends in '.' and keeps its length.
        if (cut.back() == ' ')
            cut.back() = '.';
        return cut;
    };
    // Names of 1 to 40 characters and amounts from −98765.43 to 2000000, with cents and negatives,
    // to test the column alignment.
    addIncomeEntry(mb, name(1), 5, december);
    addIncomeEntry(mb, name(40), 1234567.89, december);
    addIncomeEntry(mb, name(9), -0.5, december);
    addIncomeEntry(mb, name(23), 2000000, december);
    addDebtEntry(mb, name(40), 12.25, december);
    addDebtEntry(mb, name(2), 987654.32, december);
    addExpenseEntry(mb, name(17), 1234567.89, december);
    addExpenseEntry(mb, name(40), -98765.43, december);
    addExpenseEntry(mb, name(1), 3, december);
}

void TestReportsStatement::answerPrintToPdf(const QString& pdf, bool print, QPageSize::PageSizeId paper)
{
    // Copies the arguments into the lambda, because it runs later, when Print... asks the handler.
    printAnswer = [pdf, print, paper](const PrintRequest& request) {
        request.printer->setOutputFormat(QPrinter::PdfFormat);
        request.printer->setOutputFileName(pdf);
        request.printer->setPageSize(QPageSize(paper));
        // true lets the print go ahead into the PDF; false cancels the print, and no file must
        // appear.
        return print;
    };
}

void TestReportsStatement::smallMonthWithBothAmountForms()
{
    fillSmallMonth();
    QCOMPARE(bytes(P::statement(mb)), bytes(smallMonth));

    // Whole-number entries show their whole-number net amounts; the totals
    // are the Budget dock's texts.
    addIncomeEntry(mb, "Bonus", 2000000, december);
    // Totals after the adds: income 5000 + 2000000 = 2005000, expenses 200 + 1500000 = 1500200,
    // net 2005000 − 300 − 1500200 = 504500.
    addExpenseEntry(mb, "Roof", 1500000, december);
    const std::string expected =
        "INCOME STATEMENT \n\n For the month ended: 31/12/2010\n\n"
        "Debit\t\t\t\t\t\tCredit\n"
        "REVENUE\n"
        "Salary\t\t\t5000\n"
        "Bonus\t\t\t2000000\n"
        "\nTotal Income\t\t\t2005000\n\n"
        "\t\t\t\t\t\tDEBTS\n"
        "\t\t\t\t\t\tCar\t\t\t300\n"
        "\n\t\t\t\t\t\tTotal Debt\t\t\t300\n\n"
        "\t\t\t\t\t\tEXPENSES\n"
        "\t\t\t\t\t\tFood\t\t\t200\n"
        "\t\t\t\t\t\tRoof\t\t\t1500000\n"
        "\n\t\t\t\t\t\tTotal Expenses\t\t\t1500200\n\n"
        "\n\nNet Income\t\t\t504500";
    QCOMPARE(bytes(P::statement(mb)), bytes(expected));
}

void TestReportsStatement::emptyMonth()
{
    // With no entries every block keeps its heading and blank lines, and every total and the net
    // show 0.
    QCOMPARE(bytes(P::statement(mb)),
             QByteArray("INCOME STATEMENT \n\n For the month ended: 31/12/2010\n\n"
                         "Debit\t\t\t\t\t\tCredit\nREVENUE\n"
                         "\nTotal Income\t\t\t0\n\n"
                         "\t\t\t\t\t\tDEBTS\n"
                         "\n\t\t\t\t\t\tTotal Debt\t\t\t0\n\n"
                         "\t\t\t\t\t\tEXPENSES\n"
                         "\n\t\t\t\t\t\tTotal Expenses\t\t\t0\n\n"
                         "\n\nNet Income\t\t\t0"));
}

void TestReportsStatement::longMonthIsWhole()
{
    // Far past any fixed buffer: every line comes through.
    const std::string longName(150, 'x');
    // Sixty expenses of 10 with 151- or 152-character names; the end must total 600, with no
    // income or debt, so the net income is −600.
    for (int i = 0; i < 60; ++i)
        addExpenseEntry(mb, longName + std::to_string(i), 10, december);
    const std::string statement = P::statement(mb);
    // Each entry line carries a 150-character name, so 60 of them exceed 9000 characters.
    QVERIFY(statement.size() > 60 * 150);
    for (int i = 0; i < 60; ++i)
        QVERIFY(statement.find("\t\t\t\t\t\t" + longName + std::to_string(i) + "\t\t\t10\n") != std::string::npos);
    const std::string ending = "\t\t\t\t\t\tTotal Expenses\t\t\t600\n\n\n\nNet Income\t\t\t-600";
    QCOMPARE(statement.substr(statement.size() - ending.size()), ending);
}

void TestReportsStatement::onlyTheShownMonthToItsLastDay()
{
    fillSmallMonth();
    addIncomeEntry(mb, "Rent in", 700, november);
    addExpenseEntry(mb, "Gas", 40, november);

    // The statement follows the month tab shown, not the calendar's date.
    P::tabs(mb).setCurrentIndex(P::tabOf(mb, december));
    QCOMPARE(bytes(P::statement(mb)), bytes(smallMonth));

    // The last day of the month shown, whatever day the calendar shows.
    P::tabs(mb).setCurrentIndex(P::tabOf(mb, november));
    // A calendar date outside November 2010 still gives November's last day, 30/11/2010.
    P::calendar(mb)->setSelectedDate(QDate(2011, 3, 5));
    const std::string statement = P::statement(mb);
    QVERIFY(statement.find(" For the month ended: 30/11/2010\n") != std::string::npos);
    QVERIFY(statement.find("Rent in\t\t\t700\n\nTotal Income\t\t\t700\n") != std::string::npos);
    QVERIFY(statement.find("Gas\t\t\t40\n") != std::string::npos);
    QVERIFY(statement.find("Salary") == std::string::npos);
    // November alone: 700 − 40 = 660, with December's entries left out.
    QVERIFY(statement.find("Net Income\t\t\t660") != std::string::npos);
}

void TestReportsStatement::showAndClose()
{
    P::newRecord(mb);   // the statement is offered with a budget open
    fillSmallMonth();
    addIncomeEntry(mb, "Caf\xe9", 1, december);   // a Latin-1 byte, as held before

    menuEntry(mb, QStringLiteral("Income Statement"))->trigger();
    // QPointer turns null when the dialog is deleted, which the checks after the close rely on.
    QPointer<IncomeStatementDialog> dialog = P::statementDialog(mb);
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->isModal());
    QVERIFY(!dialog->parentWidget());
    // The dialog shows the statement with its bytes read as Latin-1, so the byte 0xE9 shows as é.
    QCOMPARE(dialog->textBrowser->toPlainText(), QString::fromLatin1(P::statement(mb).c_str()));
    QVERIFY(dialog->textBrowser->toPlainText().contains(QStringLiteral("Café\t\t\t1\n")));

    // Closing hides the dialog at once with result 0 (rejected), drops the main window's link to
    // it, and defers its deletion.
    QTest::mouseClick(dialog->closeButton, Qt::LeftButton);
    QVERIFY(dialog);
    QVERIFY(!dialog->isVisible());
    QVERIFY(!dialog->isModal());
    QCOMPARE(dialog->result(), 0);
    QVERIFY(!P::statementDialog(mb));
    // The dialog survives until deferred deletes run, and then it is gone.
    releaseDeferred();
    QVERIFY(!dialog);

    // Showing again builds afresh.
    addExpenseEntry(mb, "Tea", 3, december);
    menuEntry(mb, QStringLiteral("Income Statement"))->trigger();
    QVERIFY(P::statementDialog(mb)->textBrowser->toPlainText().contains(QStringLiteral("Tea\t\t\t3\n")));
}

void TestReportsStatement::shownInColumns()
{
    P::newRecord(mb);   // the statement is offered with a budget open
    fillRaggedMonth();
    menuEntry(mb, QStringLiteral("Income Statement"))->trigger();
    IncomeStatementDialog* dialog = P::statementDialog(mb);
    // Waits until the window is on screen, so the viewport grab holds painted text.
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->textBrowser->toPlainText(), QString::fromLatin1(P::statement(mb).c_str()));

    const QImage shown = dialog->textBrowser->viewport()->grab().toImage();
    const QList<QPair<int, int>> bands = darkBands(shown, shown.rect());
    // One dark band per non-blank line, so band i lines up with line i in inkEdges().
    QCOMPARE(bands.size(), readLines(P::statement(mb)).size());
    const std::array<Spread, 4> edges = inkEdges(shown, shown.rect(), bands, P::statement(mb));
    // On screen, the edges must line up within 1 pixel; the message lists every column that
    // strays.
    QVERIFY2(spreads(edges, 1).isEmpty(), qPrintable(spreads(edges, 1)));
}

void TestReportsStatement::escapeAndReplacementRelease()
{
    P::newRecord(mb);   // the statement is offered with a budget open
    menuEntry(mb, QStringLiteral("Income Statement"))->trigger();
    QPointer<IncomeStatementDialog> first = P::statementDialog(mb);
    // A second trigger while a statement is open replaces it.
    menuEntry(mb, QStringLiteral("Income Statement"))->trigger();
    // The first dialog is deleted at once, not deferred, so its QPointer is null before any
    // release.
    QVERIFY(!first);   // replaced: gone at once
    QCOMPARE(topLevelsOf("IncomeStatementDialog").size(), 1);

    QPointer<IncomeStatementDialog> second = P::statementDialog(mb);
    // Escape hides the dialog like the close button, and it is deleted once deferred deletes run.
    QTest::keyClick(second, Qt::Key_Escape);
    QVERIFY(!second->isVisible());
    QVERIFY(!P::statementDialog(mb));
    releaseDeferred();
    QVERIFY(!second);
    QVERIFY(topLevelsOf("IncomeStatementDialog").isEmpty());
}

void TestReportsStatement::printsReadablyToPdf_data()
{
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::addColumn<int>("longName");   // characters of one income's and one debt's name
    // The page number 0 adds no long names; 120 and 2000 add one income and one debt name of that
    // length, which must be cut on paper.
    QTest::newRow("A4") << QPageSize::A4 << 0;
    QTest::newRow("Letter") << QPageSize::Letter << 0;
    QTest::newRow("A4, 120-character names") << QPageSize::A4 << 120;
    QTest::newRow("Letter, 2000-character names") << QPageSize::Letter << 2000;
}

namespace {

// A name of words, length characters long.
std::string wordyName(int length)
{
    // Repeats the phrase until it is long enough, then cuts it to exactly length characters.
    std::string name;
    while (int(name.size()) < length)
        name += "Repairs to the roof and the garden ";
    name.resize(std::size_t(length));
    // Ends in 'x', so a cut that lands on a space still leaves a name of full length after
    // simplification.
    name.back() = 'x';
    return name;
}

// A printed line reads as the statement's line, or, its name cut short, as
// the start of that name, an ellipsis, and the line's figure whole.
bool readsAs(const QString& printed, const QString& line)
{
    if (printed == line)
        return true;
    // The figure is everything from the last space on, the space included. For "Salary 5000" it is
    // " 5000"; a printed "Sal… 5000" ends with it and leaves "Sal…".
    const qsizetype figureAt = line.lastIndexOf(QLatin1Char(' '));
    const QString figure = line.mid(figureAt);
    if (figureAt < 0 || !printed.endsWith(figure))
        return false;
    QString name = printed.chopped(figure.size());
    // A shortened name must end in U+2026; after it is removed, what remains must be a non-blank
    // start of the line's text.
    if (!name.endsWith(QChar(0x2026)))
        return false;
    name.chop(1);
    return !name.trimmed().isEmpty() && line.startsWith(name.trimmed());
}

} // namespace

void TestReportsStatement::printsReadablyToPdf()
{
    QFETCH(QPageSize::PageSizeId, paper);
    QFETCH(int, longName);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("statement.pdf"));
    // The print request will write a PDF of the given paper size into the temporary directory.
    answerPrintToPdf(pdf, true, paper);

    P::newRecord(mb);
    fillRaggedMonth();
    if (longName > 0) {
        addIncomeEntry(mb, wordyName(longName), 1234.5, december);
        addDebtEntry(mb, wordyName(longName), 99, december);
    }
    // Counted before printing, so no new top-level window may be left behind by printing.
    const int topLevels = QApplication::topLevelWidgets().size();
    menuEntry(mb, QStringLiteral("Print..."))->trigger();

    QCOMPARE(printRequests.size(), 1);
    QCOMPARE(printRequests[0].title, QStringLiteral("Print Document"));
    // The print dialog's parent is the main budget widget, and its title is "Print Document".
    QCOMPARE(printRequests[0].parent, static_cast<QWidget*>(mb));
    QCOMPARE(QApplication::topLevelWidgets().size(), topLevels);

    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A file written by QPrinter's PDF output starts with "%PDF-".
    QCOMPARE(file.read(5), QByteArray("%PDF-"));
    const PrintedPage page = firstPrintedPage(pdf);
    // The PDF page must have the chosen paper's size in points, for example 595 x 842 for A4.
    QCOMPARE(page.size.toSize(), QPageSize(paper).size(QPageSize::Point));

    // Print a person reads: every word of a reading size, on the paper, and
    // no word over another.
    for (int i = 0; i < page.words.size(); ++i) {
        const PrintedWord& word = page.words[i];
        // Word boxes 7 to 14 points high count as readable print; every box must lie on the page.
        QVERIFY2(word.box.height() >= 7 && word.box.height() <= 14,
                 qPrintable(QStringLiteral("%1 is %2 pt high").arg(word.text).arg(word.box.height())));
        QVERIFY2(QRectF(QPointF(0, 0), page.size).contains(word.box), qPrintable(word.text));
        // Compares every pair of words, so any overlap names both words.
        for (int j = i + 1; j < page.words.size(); ++j)
            QVERIFY2(!word.box.intersects(page.words[j].box),
                     qPrintable(word.text + QStringLiteral(" over ") + page.words[j].text));
    }

    // Line for line: no name is parted from its amount; the page's number
    // comes last.
    const std::string statement = P::statement(mb);
    const QList<QList<PrintedWord>> lines = printedLines(page);
    QStringList printed;
    for (const QList<PrintedWord>& line : lines)
        printed << lineText(line);
    // The printed lines are the statement's non-blank lines in order, then the page number "1".
    const QStringList expected = readLines(statement) << QStringLiteral("1");
    QCOMPARE(printed.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(readsAs(printed[i], expected[i]),
                 qPrintable(QStringLiteral("printed \"%1\" for \"%2\"").arg(printed[i], expected[i])));
    // Without long names nothing is cut, so every line must match exactly.
    if (longName == 0)
        QCOMPARE(printed, expected);

    // Columns: the names of a side start at one x, the amounts of a side end
    // at one x, whatever the names' lengths; the debit amounts end before
    // the credit side begins.
    const QList<LineColumns> columns = lineColumns(statement);
    std::array<Spread, 4> edges;
    // Pairs printed line i with statement line i; the page number, last, has no entry in columns.
    for (int i = 0; i < columns.size(); ++i) {
        const auto byLeft = [](const PrintedWord& a, const PrintedWord& b) { return a.box.left() < b.box.left(); };
        // The leftmost word starts the line; the word that starts furthest right ends it.
        const QRectF first = std::min_element(lines[i].begin(), lines[i].end(), byLeft)->box;
        const QRectF last = std::max_element(lines[i].begin(), lines[i].end(), byLeft)->box;
        if (columns[i].first == 0 || columns[i].first == 2)
            edges[static_cast<std::size_t>(columns[i].first)].take(first.left());
        // The heading ends with "Credit" in column 2, so its left edge must match the credit
        // names' start.
        if (columns[i].last == 2 && columns[i].first != 2)   // the heading's "Credit"
            edges[2].take(last.left());
        if (columns[i].last == 1 || columns[i].last == 3)
            edges[static_cast<std::size_t>(columns[i].last)].take(last.right());
    }
    // In print, edges must line up within one point.
    QVERIFY2(spreads(edges, 1.0).isEmpty(), qPrintable(spreads(edges, 1.0)));
}

// Names in the scripts of the fonts the program installs come out whole on
// paper.
void TestReportsStatement::printsTextsOfAnyScript()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("statement.pdf"));
    // Prints to A4, the default paper.
    answerPrintToPdf(pdf, true);
    P::newRecord(mb);
    // The name's bytes are UTF-8, matching readLines(), which reads the statement as UTF-8.
    addIncomeEntry(mb, "Caf\xc3\xa9 \xd0\x9c\xd0\xb8\xd1\x88\xd0\xb0 \xe2\x82\xbd", 100, december);   // Café Миша ₽
    addExpenseEntry(mb, "Rent \xe2\x82\xac", 40, december);                                   // Rent €
    menuEntry(mb, QStringLiteral("Print..."))->trigger();

    QStringList printed;
    for (const QList<PrintedWord>& line : printedLines(firstPrintedPage(pdf)))
        printed << lineText(line);
    QVERIFY(printed.contains(QString::fromUtf8("Caf\u00e9 \u041c\u0438\u0448\u0430 \u20bd 100")));
    QVERIFY(printed.contains(QString::fromUtf8("Rent \u20ac 40")));
    // The whole page matches the statement line for line, with page number "1" last.
    QCOMPARE(printed, readLines(P::statement(mb)) << QStringLiteral("1"));
}

void TestReportsStatement::cancelledPrintPrintsNothing()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("statement.pdf"));
    // The handler cancels: one request is made, and no PDF may be written.
    answerPrintToPdf(pdf, false);
    P::newRecord(mb);
    fillSmallMonth();
    menuEntry(mb, QStringLiteral("Print..."))->trigger();
    QCOMPARE(printRequests.size(), 1);
    QVERIFY(!QFile::exists(pdf));
}

void TestReportsStatement::nothingWithoutBudget()
{
    // No budget record is created here, unlike the printing tests, so neither Print... nor Print
    // preview... may act.
    fillSmallMonth();
    int previews = 0;
    QTimer watcher;
    // Polls every 10 ms and rejects any preview that comes up modal, so a wrong preview is counted
    // instead of blocking the test.
    connect(&watcher, &QTimer::timeout, [&previews] {
        if (auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
            ++previews;
            preview->reject();
        }
    });
    watcher.start(10);

    menuEntry(mb, QStringLiteral("Print..."))->trigger();
    menuEntry(mb, QStringLiteral("Print preview..."))->trigger();
    // Gives the watcher about three ticks to see a preview before the counts are checked.
    QTest::qWait(30);
    QVERIFY(printRequests.isEmpty());
    QCOMPARE(previews, 0);
    QVERIFY(topLevelsOf("QPrintPreviewDialog").isEmpty());
}

void TestReportsStatement::previewRepaintsWithoutLeaking()
{
    P::newRecord(mb);
    fillSmallMonth();

    int repaints = 0;
    QList<int> topLevelCounts;
    int pages = 0;
    QString previewParent;
    // A zero-delay shot runs inside the preview's modal event loop, once it is the active modal
    // widget.
    QTimer::singleShot(0, this, [&] {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!preview)
            return;
        previewParent = preview->parentWidget() == mb ? QStringLiteral("main window") : QStringLiteral("other");
        // Counts each paint request, so five updatePreview() calls must give five repaints.
        connect(preview, &QPrintPreviewDialog::paintRequested, preview, [&repaints] { ++repaints; });
        auto* widget = preview->findChild<QPrintPreviewWidget*>();
        for (int i = 0; i < 5; ++i) {
            widget->updatePreview();
            QCoreApplication::processEvents();
            // Records the number of top-level windows after each repaint; any growth would show as
            // a second value.
            topLevelCounts << QApplication::topLevelWidgets().size();
        }
        pages = widget->pageCount();
        // Rejecting ends the modal loop, so the menu trigger below returns and the checks run.
        preview->reject();
    });
    menuEntry(mb, QStringLiteral("Print preview..."))->trigger();

    QCOMPARE(previewParent, QStringLiteral("main window"));
    QCOMPARE(repaints, 5);
    QCOMPARE(pages, 1);
    QCOMPARE(topLevelCounts.size(), 5);
    // Flat means all five counts are equal to the first.
    QCOMPARE(topLevelCounts.count(topLevelCounts.first()), 5);   // flat
    releaseDeferred();
    QVERIFY(topLevelsOf("QPrintPreviewDialog").isEmpty());
    QVERIFY(topLevelsOf("IncomeStatementDialog").isEmpty());
}

void TestReportsStatement::previewShowsTheText()
{
    P::newRecord(mb);
    fillRaggedMonth();

    QImage shown;
    // Runs inside the preview's modal loop; sizes the dialog, lets it paint, grabs the preview,
    // then closes it with Escape.
    QTimer::singleShot(0, this, [&] {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!preview)
            return;
        preview->resize(800, 1000);
        QCoreApplication::processEvents();
        shown = preview->findChild<QPrintPreviewWidget*>()->grab().toImage();
        QTest::keyClick(preview, Qt::Key_Escape);
    });
    menuEntry(mb, QStringLiteral("Print preview..."))->trigger();
    // A null image means no preview dialog was active when the shot ran.
    QVERIFY(!shown.isNull());

    // One band of dark print per line of the statement, and the page's
    // number; the statement starts near the sheet's top.
    const QRect sheet = sheetOf(shown);
    // The sheet must be over 500 pixels tall, so that bands and edges are measured on a readable
    // page.
    QVERIFY(sheet.height() > 500);
    const QList<QPair<int, int>> bands = darkBands(shown, sheet);
    // The preview shows one more band than the statement has lines: the page number.
    QCOMPARE(bands.size(), readLines(P::statement(mb)).size() + 1);
    // The first line lies in the top eighth of the sheet, so the statement starts near the top.
    QVERIFY(bands.first().first < sheet.top() + sheet.height() / 8);
    for (const auto& band : bands)
        QVERIFY(band.second - band.first >= 4);   // a line, not a speck

    // The columns as the sheet shows them.
    const std::array<Spread, 4> edges = inkEdges(shown, sheet, bands, P::statement(mb));
    // In the preview, the edges must line up within 2 pixels.
    QVERIFY2(spreads(edges, 2).isEmpty(), qPrintable(spreads(edges, 2)));
    QVERIFY(edges[1].high < edges[2].low);
}

// Creates the QApplication that the widget, print and preview tests need, and runs every slot in
// order.
QTEST_MAIN(TestReportsStatement)
#include "test_reports_statement.moc"
