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

#include <memory>

#include "user_prompter.h"

namespace {

const QDate december(2010, 12, 13);
const QDate november(2010, 11, 20);

// The statement of the worked example: Salary 5000, Car 300, Food 200.
const std::string smallMonth =
    "INCOME STATEMENT \n"
    "\n"
    " For the month ended: 13/12/2010\n"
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

QByteArray bytes(const std::string& text)
{
    return QByteArray::fromStdString(text);
}

QList<QWidget*> topLevelsOf(const char* className)
{
    QList<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits(className))
            found << w;
    return found;
}

void releaseDeferred()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The text of a PDF, through poppler's pdftotext, one line per printed line.
QStringList pdfLines(const QString& path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return {QStringLiteral("<pdftotext failed: %1>").arg(pdftotext.errorString())};
    QStringList lines;
    for (const QString& line : QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (!line.simplified().isEmpty())
            lines << line.simplified();
    return lines;
}

} // namespace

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
    void onlyTheShownMonthAndTheCalendarDay();
    void showAndClose();
    void escapeAndReplacementRelease();
    void printsToPdf();
    void cancelledPrintPrintsNothing();
    void nothingWithoutBudget();
    void previewRepaintsWithoutLeaking();

private:
    void fillSmallMonth();
    // The print dialog's answer: a PDF file, printed or cancelled.
    void answerPrintToPdf(const QString& pdf, bool print);

    QList<PrintRequest> printRequests;
    std::function<bool(const PrintRequest&)> printAnswer;
    std::unique_ptr<MainWin> win;
    MainBudget* mb = nullptr;
};

void TestReportsStatement::initTestCase()
{
    AppClock::setNow(QDateTime(december, QTime(9, 0)));
    qApp->setQuitOnLastWindowClosed(false);
    UserPrompter::setMessageHandler([](const PromptRequest&) { return QMessageBox::No; });
    UserPrompter::setPrintHandler([this](const PrintRequest& request) {
        printRequests << request;
        return printAnswer(request);
    });
}

void TestReportsStatement::cleanupTestCase()
{
    UserPrompter::useRealDialogs();
    AppClock::useSystemTime();
}

void TestReportsStatement::init()
{
    printRequests.clear();
    printAnswer = [](const PrintRequest&) { return false; };
    win = std::make_unique<MainWin>();
    mb = P::mb(*win);
    P::calendar(mb)->setSelectedDate(december);
}

void TestReportsStatement::cleanup()
{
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

void TestReportsStatement::answerPrintToPdf(const QString& pdf, bool print)
{
    printAnswer = [pdf, print](const PrintRequest& request) {
        request.printer->setOutputFormat(QPrinter::PdfFormat);
        request.printer->setOutputFileName(pdf);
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
    addExpenseEntry(mb, "Roof", 1500000, december);
    const std::string expected =
        "INCOME STATEMENT \n\n For the month ended: 13/12/2010\n\n"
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
    QCOMPARE(bytes(P::statement(mb)),
             QByteArray("INCOME STATEMENT \n\n For the month ended: 13/12/2010\n\n"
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
    for (int i = 0; i < 60; ++i)
        addExpenseEntry(mb, longName + std::to_string(i), 10, december);
    const std::string statement = P::statement(mb);
    QVERIFY(statement.size() > 60 * 150);
    for (int i = 0; i < 60; ++i)
        QVERIFY(statement.find("\t\t\t\t\t\t" + longName + std::to_string(i) + "\t\t\t10\n") != std::string::npos);
    const std::string ending = "\t\t\t\t\t\tTotal Expenses\t\t\t600\n\n\n\nNet Income\t\t\t-600";
    QCOMPARE(statement.substr(statement.size() - ending.size()), ending);
}

void TestReportsStatement::onlyTheShownMonthAndTheCalendarDay()
{
    fillSmallMonth();
    addIncomeEntry(mb, "Rent in", 700, november);
    addExpenseEntry(mb, "Gas", 40, november);

    P::tabs(mb).setCurrentIndex(P::tabOf(mb, december));
    QCOMPARE(bytes(P::statement(mb)), bytes(smallMonth));

    // The calendar's day, whatever month is shown.
    P::tabs(mb).setCurrentIndex(P::tabOf(mb, november));
    P::calendar(mb)->setSelectedDate(QDate(2011, 3, 5));
    const std::string statement = P::statement(mb);
    QVERIFY(statement.find(" For the month ended: 5/3/2011\n") != std::string::npos);
    QVERIFY(statement.find("Rent in\t\t\t700\n\nTotal Income\t\t\t700\n") != std::string::npos);
    QVERIFY(statement.find("Gas\t\t\t40\n") != std::string::npos);
    QVERIFY(statement.find("Salary") == std::string::npos);
    QVERIFY(statement.find("Net Income\t\t\t660") != std::string::npos);
}

void TestReportsStatement::showAndClose()
{
    fillSmallMonth();
    addIncomeEntry(mb, "Caf\xe9", 1, december);   // Latin-1, as typed

    menuEntry(mb, QStringLiteral("Income Statement"))->trigger();
    QPointer<IncomeStatementDialog> dialog = P::statementDialog(mb);
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->isModal());
    QVERIFY(!dialog->parentWidget());
    QCOMPARE(dialog->textBrowser->toPlainText(), QString::fromLatin1(P::statement(mb).c_str()));
    QVERIFY(dialog->textBrowser->toPlainText().contains(QStringLiteral("Café\t\t\t1\n")));

    QTest::mouseClick(dialog->closeButton, Qt::LeftButton);
    QVERIFY(dialog);
    QVERIFY(!dialog->isVisible());
    QVERIFY(!dialog->isModal());
    QCOMPARE(dialog->result(), 0);
    QVERIFY(!P::statementDialog(mb));
    releaseDeferred();
    QVERIFY(!dialog);

    // Showing again builds afresh.
    addExpenseEntry(mb, "Tea", 3, december);
    menuEntry(mb, QStringLiteral("Income Statement"))->trigger();
    QVERIFY(P::statementDialog(mb)->textBrowser->toPlainText().contains(QStringLiteral("Tea\t\t\t3\n")));
}

void TestReportsStatement::escapeAndReplacementRelease()
{
    menuEntry(mb, QStringLiteral("Income Statement"))->trigger();
    QPointer<IncomeStatementDialog> first = P::statementDialog(mb);
    menuEntry(mb, QStringLiteral("Income Statement"))->trigger();
    QVERIFY(!first);   // replaced: gone at once
    QCOMPARE(topLevelsOf("IncomeStatementDialog").size(), 1);

    QPointer<IncomeStatementDialog> second = P::statementDialog(mb);
    QTest::keyClick(second, Qt::Key_Escape);
    QVERIFY(!second->isVisible());
    QVERIFY(!P::statementDialog(mb));
    releaseDeferred();
    QVERIFY(!second);
    QVERIFY(topLevelsOf("IncomeStatementDialog").isEmpty());
}

void TestReportsStatement::printsToPdf()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("statement.pdf"));
    answerPrintToPdf(pdf, true);

    P::newRecord(mb);
    fillSmallMonth();
    const int topLevels = QApplication::topLevelWidgets().size();
    menuEntry(mb, QStringLiteral("Print..."))->trigger();

    QCOMPARE(printRequests.size(), 1);
    QCOMPARE(printRequests[0].title, QStringLiteral("Print Document"));
    QCOMPARE(printRequests[0].parent, static_cast<QWidget*>(mb));
    QCOMPARE(QApplication::topLevelWidgets().size(), topLevels);

    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.read(5), QByteArray("%PDF-"));
    // Word for word; the long credit lines wrap on the page, and the page
    // carries its number below.
    const QString printed = pdfLines(pdf).join(QLatin1Char(' '));
    const QString statement = QString::fromLatin1(smallMonth.c_str()).simplified();
    QCOMPARE(printed.left(statement.size()), statement);
    QCOMPARE(printed.mid(statement.size()).trimmed(), QStringLiteral("1"));
}

void TestReportsStatement::cancelledPrintPrintsNothing()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("statement.pdf"));
    answerPrintToPdf(pdf, false);
    P::newRecord(mb);
    fillSmallMonth();
    menuEntry(mb, QStringLiteral("Print..."))->trigger();
    QCOMPARE(printRequests.size(), 1);
    QVERIFY(!QFile::exists(pdf));
}

void TestReportsStatement::nothingWithoutBudget()
{
    fillSmallMonth();
    int previews = 0;
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, [&previews] {
        if (auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
            ++previews;
            preview->reject();
        }
    });
    watcher.start(10);

    menuEntry(mb, QStringLiteral("Print..."))->trigger();
    menuEntry(mb, QStringLiteral("Print preview..."))->trigger();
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
    QTimer::singleShot(0, this, [&] {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!preview)
            return;
        previewParent = preview->parentWidget() == mb ? QStringLiteral("main window") : QStringLiteral("other");
        connect(preview, &QPrintPreviewDialog::paintRequested, preview, [&repaints] { ++repaints; });
        auto* widget = preview->findChild<QPrintPreviewWidget*>();
        for (int i = 0; i < 5; ++i) {
            widget->updatePreview();
            QCoreApplication::processEvents();
            topLevelCounts << QApplication::topLevelWidgets().size();
        }
        pages = widget->pageCount();
        preview->reject();
    });
    menuEntry(mb, QStringLiteral("Print preview..."))->trigger();

    QCOMPARE(previewParent, QStringLiteral("main window"));
    QCOMPARE(repaints, 5);
    QCOMPARE(pages, 1);
    QCOMPARE(topLevelCounts.size(), 5);
    QCOMPARE(topLevelCounts.count(topLevelCounts.first()), 5);   // flat
    releaseDeferred();
    QVERIFY(topLevelsOf("QPrintPreviewDialog").isEmpty());
    QVERIFY(topLevelsOf("IncomeStatementDialog").isEmpty());
}

QTEST_MAIN(TestReportsStatement)
#include "test_reports_statement.moc"
