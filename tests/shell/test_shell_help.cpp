// The Help menu, the reminder notices and the calendars' clicks.
#include <QtTest>

#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QMutexLocker>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUrl>

#include <atomic>
#include <memory>
#include <string>

#include "about_dialog.h"
#include "app_clock.h"
#include "budget_dock.h"
#include "check_reminders.h"
#include "donate_dialog.h"
#include "inventory_dock.h"
#include "main_budget.h"
#include "main_window.h"
#include "reminders_dock.h"
#include "savings_apr.h"
#include "savings_dock.h"
#include "user_prompter.h"
#include "zelto_calenderwidget.h"

// Reaches MainBudget's members and private slots, so each test can open the Help windows and read
// the dialogs, docks and workers.
struct MainBudgetProbe
{
    static MainBudget* mb(MainWin& w) { return w.mb; }
    static AboutDialog* about(MainBudget* m) { return m->aDialog; }
    static DonateDialog* donate(MainBudget* m) { return m->donDialog; }
    static CheckReminders* reminderWorker(MainBudget* m) { return m->cr; }
    // Takes the same lock the reminder worker reads the list under. The reminder's time equals the
    // instant initTestCase pins the clock to, so it is due at once.
    static void addDueReminder(MainBudget* m, const std::string& subject, const std::string& message)
    {
        QMutexLocker locker(&m->listLock);
        addReminder(Date(2011, 5, 2, 10, 0, 0), subject, message, HIGH, m->budget.storage().rList);
    }
    static SavingsAPR* savingsWorker(MainBudget* m) { return m->sA; }
    // Both lists hold budget, savings, inventory and reminders, in that order. The calendar tests
    // index them by that position.
    static QList<QDockWidget*> docks(MainBudget* m) { return {m->bd, m->sd, m->id, m->rd}; }
    static QList<ZeltoCalendarWidget*> calendars(MainBudget* m)
    {
        return {m->bd->calendar, m->sd->calendar, m->id->calendar, m->rd->calendar};
    }
    static QTableWidget* remindersTable(MainBudget* m) { return m->rd->remindersTable; }
    static std::string& tableFocus(MainBudget* m) { return m->tableFocus; }

    static void newRecord(MainBudget* m) { m->newFiscalRecord(); }
    static void viewSavings(MainBudget* m) { m->viewSavings(); }
    static void openManual(MainBudget* m) { m->openManual(); }
    static void popAbout(MainBudget* m) { m->popAboutMessageBox(); }
    static void popDonate(MainBudget* m) { m->popDonateMessageBox(); }
};

using P = MainBudgetProbe;

// Stands in for the desktop: records every address it is asked to open.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    // Each URL the recorder receives, in the order it was asked to open them.
    QList<QUrl> opened;

public slots:
    void openUrl(const QUrl& url) { opened << url; }
    // Registered as a handler, a slot that takes no address: the desktop
    // cannot hand the address over, and the opening fails.
    void refuse() {}
};

namespace {
// The schemes routed to the recorder for the whole run; cleanupTestCase unsets the same list.
// Because file, ftp and mailto have a handler, a donate row that expects nothing opened shows a
// refusal by the program, not a missing handler.
const char* const openedSchemes[] = {"http", "https", "file", "ftp", "mailto"};
}

class TestShellHelp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void aboutTwiceKeepsOnlyTheLatest();
    void donate_data();
    void donate();
    void donateCancelOpensNothing();
    void manualOpensAbsoluteFileUrl();
    void desktopThatCannotOpenIsTold_data();
    void desktopThatCannotOpenIsTold();
    void reminderBoxShowsPlainTexts();
    void reminderBoxCutsLongTexts();
    void reminderBoxShowsEveryScript();
    void calendarClickSelectsReminderRow_data();
    void calendarClickSelectsReminderRow();
    void calendarClickWithoutBudgetOnlySelects();
    void workersStopWhenWindowGoes();

private:
    void setDonationAddress(const QString& address);

    // User settings are written under this temporary folder, so the donation address set here
    // never reaches the real settings.
    QTemporaryDir settingsDir;
    UrlRecorder desktop;
    // Every prompt the program raises, as the message handler received it.
    QList<PromptRequest> shown;
    std::unique_ptr<MainWin> win;
    MainBudget* mb = nullptr;
};

void TestShellHelp::initTestCase()
{
    QVERIFY(settingsDir.isValid());
    // Points QSettings' native user scope at the temporary folder before any window reads its
    // settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    for (const char* scheme : openedSchemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &desktop, "openUrl");
    // Records each prompt and answers Ok at once, so no real box waits for a click.
    UserPrompter::setMessageHandler([this](const PromptRequest& r) {
        shown << r;
        return QMessageBox::Ok;
    });
    AppClock::setNow(QDateTime(QDate(2011, 5, 2), QTime(10, 0)));
    // Closing a dialog or dropping the window between tests must not end the application.
    qApp->setQuitOnLastWindowClosed(false);
}

void TestShellHelp::cleanupTestCase()
{
    for (const char* scheme : openedSchemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    UserPrompter::useRealDialogs();
    AppClock::useSystemTime();
}

void TestShellHelp::init()
{
    desktop.opened.clear();
    shown.clear();
    win = std::make_unique<MainWin>();
    mb = P::mb(*win);
}

void TestShellHelp::cleanup()
{
    win.reset();
    mb = nullptr;
}

void TestShellHelp::setDonationAddress(const QString& address)
{
    // A null address removes the key, while an empty one is stored as an empty value. This is how
    // the "no setting" and "empty" rows differ.
    QSettings settings(QStringLiteral("ZeltoQuelm"), QStringLiteral("ZeltoQuelm Budget"));
    if (address.isNull())
        settings.remove(QStringLiteral("donation/address"));
    else
        settings.setValue(QStringLiteral("donation/address"), address);
}

void TestShellHelp::aboutTwiceKeepsOnlyTheLatest()
{
    P::popAbout(mb);
    // A QPointer turns null when its dialog is deleted, which is how the second popAbout is seen
    // to delete the first.
    QPointer<AboutDialog> first = P::about(mb);
    QVERIFY(first);
    P::popAbout(mb);
    AboutDialog* second = P::about(mb);

    QVERIFY(!first);
    QCOMPARE(mb->findChildren<AboutDialog*>().size(), 1);
    QCOMPARE(second->parentWidget(), static_cast<QWidget*>(mb));
    QVERIFY(second->isVisible());
    QVERIFY(second->isModal());

    // The OK button hides the dialog and leaves result 0, which is QDialog::Rejected's value. The
    // pointer is kept for the next use.
    second->okButton->click();
    QVERIFY(!second->isVisible());
    QVERIFY(!second->isModal());
    QCOMPARE(second->result(), 0);
    QCOMPARE(P::about(mb), second);   // kept, hidden, until the next use
}

void TestShellHelp::donate_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("opened");
    // Only http and https addresses with a host open, with the spaces around them trimmed. Other
    // schemes, an address without a host, or text that is no address open nothing.
    QTest::newRow("no setting") << QString() << QString();
    QTest::newRow("empty") << QString("") << QString();
    QTest::newRow("https") << QString("https://donate.example.org/zq?x=1") << QString("https://donate.example.org/zq?x=1");
    QTest::newRow("http") << QString(" http://example.org/give ") << QString("http://example.org/give");
    QTest::newRow("file") << QString("file:///etc/passwd") << QString();
    QTest::newRow("ftp") << QString("ftp://example.org/") << QString();
    QTest::newRow("mailto") << QString("mailto:me@example.org") << QString();
    QTest::newRow("no host") << QString("https:///path") << QString();
    QTest::newRow("not an address") << QString("give money") << QString();
}

void TestShellHelp::donate()
{
    QFETCH(QString, address);
    QFETCH(QString, opened);
    setDonationAddress(address);

    P::popDonate(mb);
    DonateDialog* dialog = P::donate(mb);
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->isModal());
    dialog->donateButton->click();

    // An empty expectation means nothing may reach the recorder; otherwise exactly that one URL
    // must.
    if (opened.isEmpty())
        QVERIFY(desktop.opened.isEmpty());
    else
        QCOMPARE(desktop.opened, (QList<QUrl>{QUrl(opened)}));
    QVERIFY(!dialog->isVisible());
    QVERIFY(!dialog->isModal());
}

void TestShellHelp::donateCancelOpensNothing()
{
    setDonationAddress("https://example.org/give");
    P::popDonate(mb);
    // A second popDonate replaces the first dialog, so only one DonateDialog child remains.
    P::popDonate(mb);
    QCOMPARE(mb->findChildren<DonateDialog*>().size(), 1);

    P::donate(mb)->cancelButton->click();
    QVERIFY(!P::donate(mb)->isVisible());
    QVERIFY(desktop.opened.isEmpty());
}

void TestShellHelp::manualOpensAbsoluteFileUrl()
{
    P::openManual(mb);

    QCOMPARE(desktop.opened.size(), 1);
    const QUrl url = desktop.opened[0];
    QCOMPARE(url.scheme(), QStringLiteral("file"));
    // The manual is looked up in the current folder and handed over as an absolute file URL.
    QCOMPARE(url.toLocalFile(), QDir::current().absoluteFilePath("ZeltoQuelm Budget Manual.pdf"));
    QVERIFY(QFileInfo(url.toLocalFile()).isAbsolute());
    QVERIFY(shown.isEmpty());   // the desktop opened it: nothing to report
}

void TestShellHelp::desktopThatCannotOpenIsTold_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<bool>("handled");   // a handler that fails, or none at all
    QTest::addColumn<QString>("named");
    // The warning is expected to name the manual's path in native separators.
    const QString manual = QDir::toNativeSeparators(
        QDir::current().absoluteFilePath("ZeltoQuelm Budget Manual.pdf"));
    QTest::newRow("manual, handler fails") << "Manual" << "file" << true << manual;
    QTest::newRow("manual, no handler") << "Manual" << "file" << false << manual;
    QTest::newRow("donate, handler fails") << "Donate?...Why Donate?" << "https" << true
                                           << "https://example.org/give";
    QTest::newRow("donate, no handler") << "Donate?...Why Donate?" << "https" << false
                                        << "https://example.org/give";
}

// Help's Manual, or Donate's own button, on a desktop that cannot open the
// file or the page: a warning names it.
void TestShellHelp::desktopThatCannotOpenIsTold()
{
    QFETCH(QString, entry);
    QFETCH(QString, scheme);
    QFETCH(bool, handled);
    QFETCH(QString, named);
    setDonationAddress("https://example.org/give");
    if (handled) {
        // The refuse slot takes no URL, so QDesktopServices cannot invoke it and emits a "No such
        // method" warning. ignoreMessage expects that warning and keeps it out of the log.
        QDesktopServices::setUrlHandler(scheme, &desktop, "refuse");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No such method"));
    } else {
        QDesktopServices::unsetUrlHandler(scheme);
        // With no handler at all, the platform's warning about missing services is expected and
        // swallowed.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("does not support QPlatformServices"));
    }

    // The window must be active before the synthetic click on its menu bar opens the Help menu.
    mb->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(mb));
    QMenuBar* bar = mb->menuBar();
    // Help is the menu bar's last entry, and the check on its text guards that assumption.
    QAction* help = bar->actions().last();
    QCOMPARE(help->text(), QString("&Help"));
    // The centre of the action's rectangle is mapped from the menu bar into the window's
    // coordinates, because the click is sent to the window handle.
    QTest::mouseClick(mb->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      bar->mapTo(mb, bar->actionGeometry(help).center()));
    // The menu the click opened is the active popup; with no menu, the QVERIFY stops the test
    // here.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    for (QAction* action : menu->actions()) {
        // Menu texts carry "&" marks, so they are stripped before comparing with the entry's plain
        // text.
        if (QString(action->text()).remove(QLatin1Char('&')) == entry)
            QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                              menu->actionGeometry(action).center());
    }
    // On the donate road, the Help entry only shows the dialog; its Donate button is what tries to
    // open the page.
    if (scheme == "https") {
        QVERIFY(P::donate(mb) && P::donate(mb)->isVisible());
        QTest::mouseClick(P::donate(mb)->donateButton, Qt::LeftButton);
        QVERIFY(!P::donate(mb)->isVisible());
    }
    // The normal handler is restored before the checks, so that a failed check does not leave the
    // scheme refused for the tests that follow.
    QDesktopServices::setUrlHandler(scheme, &desktop, "openUrl");

    // Exactly one prompt is expected: a plain-text warning that names the file or the page.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].icon, QMessageBox::Warning);
    QCOMPARE(shown[0].textFormat, Qt::PlainText);
    QVERIFY2(shown[0].text.contains(named), qPrintable(shown[0].text));
    QVERIFY(desktop.opened.isEmpty());
}

void TestShellHelp::reminderBoxShowsPlainTexts()
{
    // The subject and message carry markup and an ampersand; shown as plain text, they must appear
    // exactly as written.
    P::addDueReminder(mb, "Pay <b>rent</b>", "Landlord & co: <i>today</i>");
    // The box request comes from the reminder worker's thread, so QTRY_COMPARE keeps processing
    // events until it arrives.
    QTRY_COMPARE(shown.size(), 1);

    const PromptRequest& box = shown[0];
    QCOMPARE(box.title, QStringLiteral("Reminder"));
    QCOMPARE(box.text, QStringLiteral("Pay <b>rent</b>"));
    QCOMPARE(box.informativeText, QStringLiteral("Landlord & co: <i>today</i>"));
    QCOMPARE(box.textFormat, Qt::PlainText);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.windowIconPath, QStringLiteral("images/zelto_quelm_icon.png"));
    QVERIFY(!box.parent);
}

void TestShellHelp::reminderBoxCutsLongTexts()
{
    // The subject of 1200 characters is cut to 999. The message is 998 'm', the byte 0xE9 and 'z':
    // that lone byte is not valid UTF-8, so it reads as Latin-1, and the cut at 999 characters
    // drops the 'z'.
    const std::string subject(1200, 's');
    const std::string message = std::string(998, 'm') + "\xe9z";   // Latin-1 e acute
    P::addDueReminder(mb, subject, message);
    QTRY_COMPARE(shown.size(), 1);

    QCOMPARE(shown[0].text, QString(999, 's'));
    QCOMPARE(shown[0].informativeText, QString(998, 'm') + QChar(0xe9));
}

// Texts held as UTF-8 show whole; the cut at 999 characters keeps a
// character beyond the basic plane whole.
void TestShellHelp::reminderBoxShowsEveryScript()
{
    const QString subject = QString::fromUtf8("R\u00e9union \u4f1a\u8b70 \u041c\u0438\u0448\u0430 \u20ac");
    // 998 'm' characters, one character beyond the basic plane (two UTF-16 units), then 'z'.
    // Counting characters, the cut at 999 keeps the whole character and drops only the 'z'.
    const QString message = QString(998, 'm') + QString::fromUtf8("\U0001F642z");
    P::addDueReminder(mb, subject.toStdString(), message.toStdString());
    QTRY_COMPARE(shown.size(), 1);

    QCOMPARE(shown[0].text, subject);
    QCOMPARE(shown[0].informativeText, message.chopped(1));
}

void TestShellHelp::calendarClickSelectsReminderRow_data()
{
    // The index picks the calendar to click, in the order budget, savings, inventory, reminders.
    QTest::addColumn<int>("calendar");
    QTest::newRow("budget") << 0;
    QTest::newRow("savings") << 1;
    QTest::newRow("inventory") << 2;
    QTest::newRow("reminders") << 3;
}

void TestShellHelp::calendarClickSelectsReminderRow()
{
    QFETCH(int, calendar);

    // A budget exists and the savings dock is shown, so the test can see which docks a click
    // hides.
    P::newRecord(mb);
    P::viewSavings(mb);
    // Row i of the reminders table stands for the day at index i. Indexes 1 and 4 hold the same
    // day, so that day has two reminder rows.
    const QList<QDate> days{QDate(2011, 5, 3), QDate(2011, 5, 9), QDate(2011, 5, 5), QDate(2011, 5, 7),
                            QDate(2011, 5, 9)};
    QTableWidget* table = P::remindersTable(mb);
    table->setRowCount(days.size());
    for (ZeltoCalendarWidget* c : P::calendars(mb))
        for (const QDate& d : days)
            c->reminderDate.push_back(d);
    // The starting state is row 0 selected with the focus on savings; a click on a day without a
    // reminder must leave both as they are.
    table->selectRow(0);
    P::tableFocus(mb) = "savings";

    ZeltoCalendarWidget* clicked = P::calendars(mb)[calendar];

    // A day without a reminder changes nothing.
    clicked->setSelectedDate(QDate(2011, 5, 4));
    emit clicked->clicked(QDate(2011, 5, 4));
    QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(table->selectionModel()->selectedRows().first().row(), 0);
    QVERIFY(!P::docks(mb)[1]->isHidden());

    // Two reminders on the day: the later row stays selected.
    clicked->setSelectedDate(QDate(2011, 5, 9));
    emit clicked->clicked(QDate(2011, 5, 9));
    QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
    // Both rows 1 and 4 match the day; the loop over the reminders leaves the later row, 4,
    // selected.
    QCOMPARE(table->selectionModel()->selectedRows().first().row(), 4);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(P::docks(mb)[i]->isHidden(), i != 3);
    // The reminder shown picked is the one Edit and Delete act on.
    QCOMPARE(P::tableFocus(mb), std::string("reminders"));
}

// No budget is made here. The click still selects the matching row, but it shows none of the
// docks.
void TestShellHelp::calendarClickWithoutBudgetOnlySelects()
{
    QTableWidget* table = P::remindersTable(mb);
    table->setRowCount(2);
    ZeltoCalendarWidget* c = P::calendars(mb)[0];
    // The dates are assigned to the budget calendar only: row 0 for the first date, row 1 for the
    // second.
    c->reminderDate = {QDate(2011, 5, 3), QDate(2011, 5, 7)};

    c->setSelectedDate(QDate(2011, 5, 7));
    emit c->clicked(QDate(2011, 5, 7));

    QCOMPARE(table->selectionModel()->selectedRows().first().row(), 1);
    for (QDockWidget* d : P::docks(mb))
        QVERIFY(d->isHidden());
}

void TestShellHelp::workersStopWhenWindowGoes()
{
    std::atomic<int> finished{0};
    std::atomic<bool> raised{false};
    CheckReminders* reminders = P::reminderWorker(mb);
    SavingsAPR* savings = P::savingsWorker(mb);
    QVERIFY(reminders->isRunning());
    QVERIFY(savings->isRunning());
    // Direct connections run these lambdas in the worker threads while the GUI thread sits in the
    // polling loop, which is why the counters are atomic.
    connect(reminders, &QThread::finished, reminders, [&finished] { ++finished; }, Qt::DirectConnection);
    connect(savings, &QThread::finished, savings, [&finished] { ++finished; }, Qt::DirectConnection);
    connect(reminders, &CheckReminders::notifyMessageBox, reminders, [&raised] { raised = true; },
            Qt::DirectConnection);

    // A reminder falls due and the worker waits for its box, which the GUI
    // thread never gets to show; the savings worker sleeps for five
    // seconds. Both must end at once when the window goes.
    P::addDueReminder(mb, "late", "never shown");
    QElapsedTimer clock;
    clock.start();
    // The loop sleeps without processing events, so the box request queued for the GUI thread is
    // never delivered. It waits at most five seconds for the worker to raise it.
    while (!raised && clock.elapsed() < 5000)
        QThread::msleep(10);
    QVERIFY(raised);
    clock.restart();
    // Destroying the window must end both threads, and the two finished signals must come within
    // two seconds.
    win.reset();
    mb = nullptr;

    QCOMPARE(finished.load(), 2);
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    // Any box request still queued is delivered now, and none may reach the handler.
    QCoreApplication::processEvents();
    QVERIFY(shown.isEmpty());
}

QTEST_MAIN(TestShellHelp)
#include "test_shell_help.moc"
