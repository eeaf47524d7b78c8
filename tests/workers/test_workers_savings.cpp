// The interest worker: the interest rule for every amount form.
#include "test_workers_probe.h"

#include <cfloat>
#include <cstdint>

// The savings worker's pass: the interest rule, the amount forms and the
// replacement in place.

using W = WorkerProbe;

namespace {

// Snapshot of the fields the interest pass may change, with the model date cut to its day so that
// rows compare against plain QDate values.
struct Stored
{
    std::string type;
    double amount;
    double lAmount;
    QDate date;
};

// Copies both amount fields whatever the type says, so the test can check that the field of the
// form not in use reads zero.
Stored stored(const Savings& s)
{
    const Date d = s.getDate();
    return {s.getAmountType(), s.getAmount(), s.getLAmount(), QDate(d.getYear(), d.getMonth(), d.getDay())};
}

// Builds a model Date at the given hour with minutes and seconds zero; rows store entries at hour
// 9, so a credited entry, which comes back at hour 0, can be told from an untouched one.
Date modelDay(const QDate& d, int hour = 0)
{
    return Date(d.year(), d.month(), d.day(), hour, 0, 0);
}

}

class TestWorkersSavings : public QObject
{
    Q_OBJECT

private slots:
    // Each test here pins AppClock to a fixed moment; going back to the system clock after every
    // test keeps that moment from leaking into the next one.
    void cleanup() { AppClock::useSystemTime(); }

    // Each row gives an entry's form, amount, yearly rate in percent and date, the pass's today,
    // and what the pass must leave. Interest is whole months at the rate over twelve, not
    // compounded: 1000 at 6% for one month earns 1000 × 0.06 / 12 = 5.
    void interestRule_data()
    {
        QTest::addColumn<bool>("whole");        // the entry's amount form
        QTest::addColumn<double>("amount");
        QTest::addColumn<float>("APR");
        QTest::addColumn<QDate>("dated");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("type");      // what the pass leaves
        QTest::addColumn<double>("newAmount");  // exactly, in that form
        QTest::addColumn<bool>("earned");

        // Most rows start on 15 March 2012, so only today varies.
        const QDate mar15(2012, 3, 15);
        // Within one year.
        QTest::newRow("dated today") << false << 1000.0 << 6.0f << mar15 << mar15 << "double" << 1000.0 << false;
        // The 15th of April is not yet reached, so no whole month has passed and the entry keeps
        // its date.
        QTest::newRow("day not reached") << false << 1000.0 << 6.0f << mar15 << QDate(2012, 4, 10) << "double"
                                         << 1000.0 << false;
        QTest::newRow("one month") << false << 1000.0 << 6.0f << mar15 << QDate(2012, 4, 15) << "double"
                                   << 1005.0 << true;
        // From 10 March to 20 June is three whole months: 1000 × 0.12 / 12 × 3 = 30, credited in
        // one pass as simple interest, where monthly compounding would give 1030.30.
        QTest::newRow("three months at once") << false << 1000.0 << 12.0f << QDate(2012, 3, 10)
                                              << QDate(2012, 6, 20) << "double" << 1030.0 << true;
        // April has no 31st, and the row expects the month to stay unearned on 30 April; on 31 May
        // two months are earned, 1000 × 0.01 × 2 = 20.
        QTest::newRow("31st, shorter month") << false << 1000.0 << 12.0f << QDate(2012, 3, 31)
                                             << QDate(2012, 4, 30) << "double" << 1000.0 << false;
        QTest::newRow("31st, next long month") << false << 1000.0 << 12.0f << QDate(2012, 3, 31)
                                               << QDate(2012, 5, 31) << "double" << 1020.0 << true;
        // Across new years.
        QTest::newRow("December into January") << false << 1200.0 << 12.0f << QDate(2011, 12, 15)
                                               << QDate(2012, 1, 15) << "double" << 1212.0 << true;
        QTest::newRow("November into January, day ahead") << false << 1200.0 << 12.0f << QDate(2011, 11, 20)
                                                          << QDate(2012, 1, 10) << "double" << 1200.0 << false;
        // Twelve months at 6%: 1000 × 0.06 = 60.
        QTest::newRow("same month a year on") << false << 1000.0 << 6.0f << mar15 << QDate(2013, 3, 15)
                                              << "double" << 1060.0 << true;
        // March 2010 to May 2012, with day 20 past day 15, is 26 months: 1000 × 0.01 × 26 = 260.
        QTest::newRow("two years and two months") << false << 1000.0 << 12.0f << QDate(2010, 3, 15)
                                                  << QDate(2012, 5, 20) << "double" << 1260.0 << true;
        // An entry dated after today earns nothing and keeps its date.
        QTest::newRow("later year") << false << 1000.0 << 12.0f << QDate(2013, 1, 1) << QDate(2012, 6, 1)
                                    << "double" << 1000.0 << false;
        // Rates.
        // A pass that would credit nothing changes nothing, date included.
        QTest::newRow("rate 0 leaves it") << false << 1000.0 << 0.0f << mar15 << QDate(2012, 4, 15)
                                          << "double" << 1000.0 << false;
        // One month of 3% on 1.00 is 0.0025, which rounds to no cent, so nothing moves; two months
        // give 0.005, which rounds up to 0.01.
        QTest::newRow("less than a cent waits") << false << 1.0 << 3.0f << mar15 << QDate(2012, 4, 15)
                                                << "double" << 1.0 << false;
        QTest::newRow("then earns its months") << false << 1.0 << 3.0f << mar15 << QDate(2012, 5, 15)
                                               << "double" << 1.01 << true;
        // A negative rate takes interest off: 1200 × −0.12 / 12 = −12.
        QTest::newRow("negative rate") << false << 1200.0 << -12.0f << mar15 << QDate(2012, 4, 15) << "double"
                                       << 1188.0 << true;
        QTest::newRow("floating stays floating") << false << 2000000.0 << 12.0f << mar15 << QDate(2012, 4, 15)
                                                 << "double" << 2020000.0 << true;
        // Floating accounts earn whole cents, at the rate as typed.
        QTest::newRow("cents") << false << 1234.56 << 5.0f << mar15 << QDate(2012, 4, 15) << "double"
                               << 1239.7 << true;
        // 60 × 0.023 / 12 = 0.115, half a cent, rounded away from zero to 0.12; the negative row
        // gives −0.12 and 59.88.
        QTest::newRow("a cent's half rounds up") << false << 60.0 << 2.3f << mar15 << QDate(2012, 4, 15)
                                                 << "double" << 60.12 << true;
        QTest::newRow("a cent's half, negative rate") << false << 60.0 << -2.3f << mar15
                                                      << QDate(2012, 4, 15) << "double" << 59.88 << true;
        // 1000.01 × 0.03 / 12 = 2.500025, which rounds down to 2.50.
        QTest::newRow("below half a cent") << false << 1000.01 << 3.0f << mar15 << QDate(2012, 4, 15)
                                           << "double" << 1002.51 << true;
        // Three months of 3.7% on 2500: 2500 × 0.037 / 12 × 3 = 23.125, rounded up to 23.13.
        QTest::newRow("odd rate") << false << 2500.0 << 3.7f << mar15 << QDate(2012, 6, 15) << "double"
                                  << 2523.13 << true;
        // Five months of 12% on 0.125 give 0.00625, rounded to one whole cent; the amount's own
        // fraction of a cent stays, giving 0.135.
        QTest::newRow("amount finer than a cent keeps it") << false << 0.125 << 12.0f << mar15 << QDate(2012, 8, 15)
                                                  << "double" << 0.135 << true;
        // An account that interest would take past the amounts the budget
        // holds is left as it is, date and all.
        QTest::newRow("up to the bound") << false << 990099009900.0 << 12.0f << mar15 << QDate(2012, 4, 15)
                                         << "double" << 999999999999.0 << true;
        // Any credit at 1% on 999,999,999,999.99 goes past the bound, so nothing changes; the row
        // above earns exactly 9,900,990,099 and lands on 999,999,999,999, which is still allowed.
        QTest::newRow("past the bound") << false << 999999999999.99 << 1.0f << mar15 << QDate(2012, 4, 15)
                                        << "double" << 999999999999.99 << false;
        // The same bound on the negative side: −999,999,999,999 would fall further by one percent,
        // so it stays.
        QTest::newRow("below the bound") << false << -999999999999.0 << 12.0f << mar15 << QDate(2012, 4, 15)
                                         << "double" << -999999999999.0 << false;
        // FLT_MAX as a rate yields interest no amount can hold, so both the floating and the whole
        // form are left alone.
        QTest::newRow("a rate past every bound") << false << 100.0 << FLT_MAX << mar15 << QDate(2012, 4, 15)
                                                 << "double" << 100.0 << false;
        QTest::newRow("whole, a rate past every bound") << true << 2000000.0 << FLT_MAX << mar15
                                                        << QDate(2012, 4, 15) << "long" << 2000000.0 << false;
        // Whole numbers: cut toward zero, or the floating form past 32 bits.
        QTest::newRow("whole, one month") << true << 1000000.0 << 12.0f << mar15 << QDate(2012, 4, 15) << "long"
                                          << 1010000.0 << true;
        // 2,000,000 × 0.05 / 12 × 2 = 16,666.67, cut toward zero to 16,666; the negative row gives
        // −16,666 rather than rounding down to −16,667.
        QTest::newRow("whole, cut toward zero") << true << 2000000.0 << 5.0f << mar15 << QDate(2012, 5, 15)
                                                << "long" << 2016666.0 << true;
        QTest::newRow("whole, negative rate cut toward zero") << true << -2000000.0 << 5.0f << mar15
                                                              << QDate(2012, 5, 15) << "long" << -2016666.0
                                                              << true;
        // Rate 0 credits nothing, so the largest 32-bit value stays whole and dated as before.
        QTest::newRow("whole, the largest 32-bit") << true << 2147483647.0 << 0.0f << mar15 << QDate(2012, 4, 15)
                                                   << "long" << 2147483647.0 << false;
        // 1,000,000 × 0.0001 / 100 / 12 ≈ 0.0083, which cuts to zero, so the month is not taken.
        QTest::newRow("whole, less than one") << true << 1000000.0 << 0.0001f << mar15 << QDate(2012, 4, 15)
                                              << "long" << 1000000.0 << false;
        // Twelve months at 12% add 240,000,000; 2,240,000,000 does not fit 32 bits, so the entry
        // turns "double"; the next row mirrors this below zero.
        QTest::newRow("whole, past 32 bits") << true << 2000000000.0 << 12.0f << mar15 << QDate(2013, 3, 15)
                                             << "double" << 2240000000.0 << true;
        QTest::newRow("whole, below 32 bits") << true << -2000000000.0 << 12.0f << mar15 << QDate(2013, 3, 15)
                                              << "double" << -2240000000.0 << true;
    }

    // Builds one entry, runs a pass, checks the type, the amount in use, the other field zeroed,
    // the date moved only when credited, and every other field unchanged; a second pass must
    // credit nothing more.
    void interestRule()
    {
        QFETCH(bool, whole);
        QFETCH(double, amount);
        QFETCH(float, APR);
        QFETCH(QDate, dated);
        QFETCH(QDate, today);
        QFETCH(QString, type);
        QFETCH(double, newAmount);
        QFETCH(bool, earned);

        // Today carries a time of day so the test can see a credited date's time reset to
        // midnight.
        AppClock::setNow(QDateTime(today, QTime(16, 45, 30)));
        ListLock lock;
        SavingsList list;
        if (whole)
            addLSavings("nest egg", static_cast<long>(amount), APR, STOCK, modelDay(dated, 9), "kept", list);
        else
            addSavings("nest egg", amount, APR, STOCK, modelDay(dated, 9), "kept", list);
        // The pass is called directly, so it runs on the test's own thread over the list passed
        // in.
        SavingsAPR worker(&list, &lock);
        worker.checkAndDealWithSavingsAndAPR(list);

        QCOMPARE(list.size(), std::size_t(1));
        const Savings& s = list[0];
        const Stored after = stored(s);
        QCOMPARE(QString::fromStdString(after.type), type);
        // The type picks which field holds the value; the other must read zero, so a change from
        // whole to floating clears the old field.
        const double inUse = type == "long" ? after.lAmount : after.amount;
        const double other = type == "long" ? after.amount : after.lAmount;
        // Compared exactly and printed to 17 digits on failure, so a rounding slip of any size
        // shows.
        QVERIFY2(inUse == newAmount, qPrintable(QString::number(inUse, 'g', 17)));
        QCOMPARE(other, 0.0);
        QCOMPARE(after.date, earned ? today : dated);
        const Date d = s.getDate();
        // A credited entry is stored at midnight of today; an untouched one keeps hour 9.
        QCOMPARE(d.getHour(), earned ? 0 : 9);
        QCOMPARE(d.getMinute() + d.getSecond(), 0);
        QCOMPARE(s.getName(), std::string("nest egg"));
        QCOMPARE(s.getAPR(), APR);
        QCOMPARE(s.getNature(), STOCK);
        QCOMPARE(s.getDescription(), std::string("kept"));
        // The row expects the only entry added to an empty list to carry ID code 1.
        QCOMPARE(s.getIDCode(), 1);
        QVERIFY(s.getHasAPR());

        // The moved date earns nothing more this month.
        worker.checkAndDealWithSavingsAndAPR(list);
        // With the date moved to today no whole month is open, so both amounts match the first
        // pass.
        const Stored again = stored(list[0]);
        QCOMPARE(again.amount, after.amount);
        QCOMPARE(again.lAmount, after.lAmount);
    }

    // One pass over four entries: storage must not move, and each entry keeps its place and ID
    // code.
    void entriesReplacedInPlace()
    {
        AppClock::setNow(QDateTime(QDate(2012, 4, 15), QTime(8, 0)));
        ListLock lock;
        SavingsList list;
        // "a" earns 1 March to 15 April, one month, 100 × 0.01 = 1; "b" is dated this month and
        // earns nothing; "c" earns two months, 3,000,000 × 0.02 = 60,000; "d" lies in the future.
        addSavings("a", 100.0, 12.0f, BANK, Date(2012, 3, 1, 0, 0, 0), "", list);
        addLSavings("b", 5000000L, 12.0f, STOCK, Date(2012, 4, 1, 0, 0, 0), "", list);
        addLSavings("c", 3000000L, 12.0f, BANK, Date(2012, 2, 15, 0, 0, 0), "", list);
        addSavings("d", 100.0, 12.0f, BANK, Date(2012, 4, 20, 0, 0, 0), "", list);
        // An equal buffer address after the pass shows entries were changed where they stood, not
        // rebuilt into new storage.
        const Savings* storage = list.data();

        SavingsAPR(&list, &lock).checkAndDealWithSavingsAndAPR(list);

        QCOMPARE(list.data(), storage);
        QStringList seen;
        for (const Savings& s : list) {
            const Date d = s.getDate();
            seen << QStringLiteral("%1:%2:%3:%4/%5")
                        .arg(QString::fromStdString(s.getName()))
                        .arg(s.getIDCode())
                        .arg(s.getAmountType() == "long" ? s.getLAmount() : s.getAmount(), 0, 'f', 0)
                        .arg(d.getMonth())
                        .arg(d.getDay());
        }
        QCOMPARE(seen, (QStringList{"a:1:101:4/15", "b:2:5000000:4/1", "c:3:3060000:4/15", "d:4:100:4/20"}));
    }

    // In the running program the worker credits the interest on its own.
    void runningProgramCreditsInterest()
    {
        AppClock::setNow(QDateTime(QDate(2012, 4, 15), QTime(8, 0)));
        BoxRecorder boxes;
        MainWin w;
        MainBudget* m = W::mb(w);
        // Fills the window's lists with one entry and restarts its workers, which then run their
        // passes without the test calling them.
        W::fillAndRestartWorkers(m, [](SavingsList& savings, ReminderList&) {
            addSavings("bank", 1000.0, 6.0f, BANK, Date(2012, 3, 15, 0, 0, 0), "", savings);
        });

        auto amount = [m] {
            // The worker thread writes this list, so it is read under the window's lock.
            QMutexLocker locker(&W::lock(m));
            return W::sList(m)[0].getAmount();
        };
        // QTRY_COMPARE polls until the worker's pass has credited 1000 × 0.06 / 12 = 5.
        QTRY_COMPARE(amount(), 1005.0);
        // A plain credit shows no message box.
        QVERIFY(boxes.shown.isEmpty());
    }

    // An account whose interest would take it past the amounts the budget
    // holds is not credited, and the person is told so once, by its name,
    // however many passes skip it.
    void interestPastTheBoundIsToldOnce()
    {
        AppClock::setNow(QDateTime(QDate(2012, 4, 15), QTime(8, 0)));
        BoxRecorder boxes;
        MainWin w;
        MainBudget* m = W::mb(w);
        // Each fill dates the small account back a month, so that each
        // first pass credits it once more.
        const auto fill = [](SavingsList& savings, ReminderList&) {
            // Later fills only date "small" back, since its credit moved the date to today; "full"
            // keeps its date and stays due.
            if (!savings.empty()) {
                savings[1].setDate(Date(2012, 3, 15, 0, 0, 0));
                return;
            }
            addSavings("full", 999999999999.99, 12.0f, BANK, Date(2012, 3, 15, 0, 0, 0), "", savings);
            savings.back().setIdentity(1);
            addSavings("small", 1000.0, 6.0f, BANK, Date(2012, 3, 15, 0, 0, 0), "", savings);
            savings.back().setIdentity(2);
        };
        W::fillAndRestartWorkers(m, fill);
        // Only "full" is skipped, so exactly one box, naming it and not "small".
        QTRY_COMPARE(boxes.shown.size(), 1);
        const PromptRequest& told = boxes.shown.front();
        QCOMPARE(told.title, QString("Savings interest"));
        QCOMPARE(told.icon, QMessageBox::Warning);
        QVERIFY2(told.text.contains("\"full\"") && !told.text.contains("small"), qPrintable(told.text));
        QVERIFY(told.informativeText.contains("999999999999.99"));

        // 1000 × 0.06 / 12 = 5 gives 1005.
        QTRY_COMPARE(W::savingsShown(m, 1), QString("1005"));

        // Further passes skip it again, without a word: each credits the
        // small account after telling what it skipped.
        W::fillAndRestartWorkers(m, fill);
        // 1005 × 0.005 = 5.025, rounded to 5.03.
        QTRY_COMPARE(W::savingsShown(m, 1), QString("1010.03"));
        W::fillAndRestartWorkers(m, fill);
        // 1010.03 × 0.005 = 5.05015, rounded to 5.05.
        QTRY_COMPARE(W::savingsShown(m, 1), QString("1015.08"));
        // Three passes skipped "full", still one box, and its amount is as it was.
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(W::savingsShown(m, 0), QString("999999999999.99"));
    }
};

QTEST_MAIN(TestWorkersSavings)
#include "test_workers_savings.moc"
