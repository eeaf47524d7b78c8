// Figures typed, shown and saved in the desktop's format: the tables and
// totals write it, the dialogs read it, and the document never holds it.
#include <QtTest>

#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>

#include <clocale>
#include <cstdlib>
#include <locale>
#include <memory>

#include "test_entries_probe.h"

namespace {

// Reads the text of row 0 in the given column of the selected page's income table, so the page
// must already show at least one income. The assertions below read column 0 as the date, 3 as the
// amount, 4 as the tax and 5 as the net amount.
QString incomeCell(MainBudget* m, int column)
{
    return P::page(m)->incomeTable_2->item(0, column)->text();
}

// The desktop's locale for one test, and back to the system's after.
struct DesktopLocale
{
    // Sets Qt's default locale for the object's lifetime. The destructor goes back to the system
    // locale, not to whatever default was set before, so guards must not overlap; the scoped guard
    // in theDocumentIsTheSameInEveryLocale ends before the next one starts. Copying is deleted so
    // that exactly one object restores the default.
    explicit DesktopLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DesktopLocale() { QLocale::setDefault(QLocale::system()); }
    DesktopLocale(const DesktopLocale&) = delete;
    DesktopLocale& operator=(const DesktopLocale&) = delete;
};

// What a person in each locale types for the same budget.
struct TypedFigures
{
    // The fields are listed in the order used by the brace initialisers in
    // theDocumentIsTheSameInEveryLocale and by the seven strings of each data row. Reordering them
    // would pair each typed string with the wrong dialog field.
    QString income;    // 1234.56
    QString tax;       // 12.5
    QString debt;      // 25000
    QString APR;       // 3.25
    QString months;    // 1200
    QString expense;   // 950
    QString penalty;   // 0.05
};

} // namespace

class TestTabsLocale : public QObject
{
    Q_OBJECT

    // Types the figures into the add dialogs, edits the income without a
    // change, and saves the budget; the document's bytes.
    QByteArray typeAndSave(const TypedFigures& typed, const QString& path)
    {
        // Each call builds a fresh window and budget, so the two documents compared in a row come
        // from the same sequence of steps. The only difference between them is the locale and the
        // strings typed.
        fixToday();
        MainWin win;
        MainBudget* mb = P::mb(win);
        P::newBudget(mb);
        // Created before the three adds so that it collects warnings from every dialog. If any add
        // is refused, the joined warning text is returned in place of the document's bytes. The
        // caller's byte comparison then fails and prints why.
        RefusedOk refused;
        IncomeInput income;
        income.amount = typed.income;
        income.tax = typed.tax;
        addIncome(win, income);
        DebtInput debt;
        debt.amount = typed.debt;
        debt.APR = typed.APR;
        debt.months = typed.months;
        addDebt(win, debt);
        ExpenseInput expense;
        expense.amount = typed.expense;
        expense.penalty = typed.penalty;
        addExpense(win, expense);
        if (!refused.warnings.isEmpty())
            return refused.warnings.join('\n').toUtf8();

        // Save As is answered with the given path instead of a file dialog. The real dialogs are
        // put back straight after, so later steps are not answered by this handler.
        UserPrompter::setFileHandler([path](const FileRequest&) { return path; });
        P::saveAs(mb);
        UserPrompter::useRealDialogs();
        QFile file(path);
        // A file that cannot be read gives a fixed marker instead of an empty array. That marker
        // can never equal a real document that contains "<zqf>".
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<not saved>");
    }

private slots:
    // The other tests mean something only if main's environment took effect. C's formatting writes
    // 1234.5 as "1234,5", and Qt's system locale has a comma as its decimal point.
    void localeIsDecimalComma()
    {
        // The environment really writes numbers with a comma here.
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.1f", 1234.5);
        QCOMPARE(QString(buffer), QString("1234,5"));
        QCOMPARE(QLocale::system().decimalPoint(), QString(","));
    }

    // No DesktopLocale guard is used here, so Qt's default is the system locale set in main.
    // Worked numbers: an income of 1234.5 with 10 tax nets 1111.05; minus the expense of 100.25,
    // the balance is 1010.80. Every figure is shown with dot groups and a decimal comma.
    void tablesAndTotalsInTheDesktopsFormat()
    {
        AppClock::setNow(QDateTime(QDate(2011, 3, 15), QTime(10, 0)));
        MainWin win;
        MainBudget* mb = P::mb(win);
        const Date march(2011, 3, 2, 0, 0, 0);
        ::addIncome("pay", 1234.5, false, 0.0f, march, SALARY, 10.0f, "", 0, P::iList(mb));
        ::addExpense("rent", 100.25, LOW, 0.0, march, "", 0, P::eList(mb));

        // The tables and totals are read only after this call. The two entries were added straight
        // to the lists, so no view had heard of them.
        P::showLists(mb);

        QCOMPARE(incomeCell(mb, 0), QString("02.03.2011"));
        QCOMPARE(incomeCell(mb, 3), QString("1.234,50"));
        QCOMPARE(incomeCell(mb, 4), QString("10"));
        QCOMPARE(incomeCell(mb, 5), QString("1.111,05"));
        QCOMPARE(P::incomeTotal(mb), QString("1.111,05"));
        QCOMPARE(P::expenseTotal(mb), QString("100,25"));
        QCOMPARE(P::balance(mb), QString("1.010,80"));
        // The statement prints what the page shows.
        const QString statement = P::statement(mb);
        // The statement is checked for the net total and for a date in the page's day.month.year
        // form. A failure prints the whole statement.
        QVERIFY2(statement.contains("1.111,05") && statement.contains("31.03.2011"), qPrintable(statement));
    }

    // Whatever the desktop's format, the same figures make the same document.
    void theDocumentIsTheSameInEveryLocale_data()
    {
        // Each row gives a locale name and seven strings, in the order of TypedFigures, written
        // the way someone in that locale would type the plain figures of the C row.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("typed");
        // U+202F (narrow no-break space) and U+00A0 (no-break space) are the group separators
        // typed in the fr_FR and ru_RU rows.
        const QString nnbsp(QChar(0x202F));
        const QString nbsp(QChar(0x00A0));
        // Maps ASCII digit d to U+0660+d, a comma to U+066C (the Arabic thousands separator) and a
        // dot to U+066B (the Arabic decimal separator), and leaves everything else as it is.
        // Example: "12.5" becomes U+0661 U+0662 U+066B U+0665.
        const auto arabic = [](const QString& ascii) {
            QString out;
            for (QChar c : ascii)
                out += c.isDigit() ? QChar(0x0660 + c.digitValue())
                       : c == u',' ? QChar(0x066C)
                       : c == u'.' ? QChar(0x066B)
                                   : c;
            return out;
        };
        // income, tax, debt, APR, months, expense, penalty
        QTest::newRow("C") << "C" << QStringList{"1234.56", "12.5", "25000", "3.25", "1200", "950", "0.05"};
        QTest::newRow("en_US") << "en_US" << QStringList{"1,234.56", "12.5", "25,000", "3.25", "1,200", "950", "0.05"};
        // "25.000" would read as 25 in the plain form: refused (below).
        QTest::newRow("de_DE") << "de_DE" << QStringList{"1.234,56", "12,5", "25.000,00", "3,25", "1200", "950", "0,05"};
        QTest::newRow("fr_FR") << "fr_FR"
                               << QStringList{"1" + nnbsp + "234,56", "12,5", "25 000", "3,25", "1" + nnbsp + "200",
                                              "950", "0,05"};
        QTest::newRow("ru_RU") << "ru_RU"
                               << QStringList{"1" + nbsp + "234,56", "12,5", "25" + nbsp + "000", "3,25", "1200",
                                              "950", "0,05"};
        QTest::newRow("ja_JP") << "ja_JP" << QStringList{"1,234.56", "12.5", "25,000", "3.25", "1200", "950", "0.05"};
        // As in the de_DE row, the debt is typed with a decimal part, so it is not the bare dotted
        // form that the de_DE comment says is refused.
        QTest::newRow("tr_TR") << "tr_TR" << QStringList{"1.234,56", "12,5", "25.000,0", "3,25", "1200", "950", "0,05"};
        QTest::newRow("ar_EG") << "ar_EG"
                               << QStringList{arabic("1,234.56"), arabic("12.5"), arabic("25,000"), arabic("3.25"),
                                              arabic("1200"), arabic("950"), "0.05"};
        QTest::newRow("hi_IN") << "hi_IN" << QStringList{"1,234.56", "12.5", "25,000", "3.25", "1,200", "950", "0.05"};
        // Here the debt is typed with no group separator at all, which leaves it only one reading.
        QTest::newRow("pt_BR") << "pt_BR" << QStringList{"1.234,56", "12,5", "25000", "3,25", "1200", "950", "0,05"};
    }

    // The reference document is saved under the C locale from the plain figures. The same budget
    // is then typed in the row's locale, and the two files must match byte for byte.
    void theDocumentIsTheSameInEveryLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, typed);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());

        QByteArray plain;
        {
            // This block ends the C guard before the row's guard is created, because each
            // destructor resets the default to the system locale.
            DesktopLocale c(QLocale::c());
            plain = typeAndSave({"1234.56", "12.5", "25000", "3.25", "1200", "950", "0.05"},
                                dir.filePath("plain.zqf"));
        }
        // Shows that the reference really is a saved document and not refused-warning text or the
        // not-saved marker. Without this check, two identical failures would still compare equal.
        QVERIFY2(plain.contains("<zqf>"), plain.constData());
        // The extra parentheses stop this line from being parsed as the declaration of a function
        // named here.
        DesktopLocale here((QLocale(locale)));
        const QByteArray local = typeAndSave({typed[0], typed[1], typed[2], typed[3], typed[4], typed[5], typed[6]},
                                             dir.filePath("local.zqf"));
        QCOMPARE(local, plain);
    }

    // A figure that two readings take differently is refused, naming both.
    void aFigureOfTwoReadingsIsRefused()
    {
        // Under de_DE, "1.234" can read as 1234 (a dot group separator) or as 1.234 (the plain
        // form). Because the two readings differ, the dialog must refuse the figure.
        DesktopLocale german(QLocale(QStringLiteral("de_DE")));
        fixToday();
        MainWin win;
        MainBudget* mb = P::mb(win);
        P::newBudget(mb);
        RefusedOk refused;
        IncomeInput income;
        income.amount = QStringLiteral("1.234");
        addIncome(win, income);
        // A refused add leaves the income list empty.
        QVERIFY(P::iList(mb).empty());
        // The warning must name the amount field by its label, with the '&' shortcut marker
        // removed. A failure prints every warning collected.
        QVERIFY2(refused.named(P::iDialog(mb), P::iDialog(mb)->amountLabel->text().remove('&')),
                 qPrintable(refused.warnings.join('\n')));
        QVERIFY2(refused.warnings.front().contains("\"1.234\" reads as 1234 here, or as 1.234 in the plain form"),
                 qPrintable(refused.warnings.front()));
        // The field's tooltip gives the local reading, 1234, so the user can see how the text was
        // taken.
        QVERIFY(P::iDialog(mb)->amountLineEdit->toolTip().contains("1234"));
        // Retyped without a separator, the figure has one reading in both forms, so the same
        // dialog's OK now adds an income of exactly 1234.
        P::iDialog(mb)->amountLineEdit->setText(QStringLiteral("1234"));
        P::iDialog(mb)->okButton->click();
        QCOMPARE(P::iList(mb).size(), std::size_t(1));
        QCOMPARE(P::iList(mb).front().getAmount(), 1234.0);
    }

    // A rate held with more digits than a person may type is taken back as
    // the dialog was filled; the fields show what the person would type.
    void aFilledRateIsTakenAsItStands_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("shownRate");
        QTest::addColumn<QString>("shownAmount");
        QTest::newRow("C") << "C" << "3.1415927" << "1234.5";
        QTest::newRow("de_DE") << "de_DE" << "3,1415927" << "1234,5";
    }

    void aFilledRateIsTakenAsItStands()
    {
        QFETCH(QString, locale);
        QFETCH(QString, shownRate);
        QFETCH(QString, shownAmount);
        DesktopLocale here((QLocale(locale)));
        fixToday();
        MainWin win;
        MainBudget* mb = P::mb(win);
        P::newBudget(mb);
        IncomeInput income;
        // The amount is typed with the decimal mark of the locale under test, so that it is
        // accepted.
        income.amount = locale == u"C" ? QStringLiteral("1234.5") : QStringLiteral("1234,5");
        addIncome(win, income);
        QCOMPARE(P::iList(mb).size(), std::size_t(1));
        P::iList(mb).front().setTax(3.1415927f);   // as a document may hold it
        // The page is refilled so that it shows the tax written straight into the list before the
        // editor is opened from the table.
        P::refillPage(mb);
        // The editor is opened from the income table by the entry's ID code.
        QVERIFY(openEditor(mb, P::page(mb)->incomeTable_2, "income", P::iList(mb).front().getIDCode()));
        EditedIncomeDialog* d = P::eiDialog(mb);
        QCOMPARE(d->taxLineEdt->text(), shownRate);
        QCOMPARE(d->amountLineEdit->text(), shownAmount);
        d->nameLineEdit->setText(QStringLiteral("wages"));
        // Created after the editor opens, so it counts only the warnings that OK raises.
        RefusedOk refused;
        d->okButton->click();
        QVERIFY2(refused.warnings.isEmpty(), qPrintable(refused.warnings.join('\n')));
        QCOMPARE(P::iList(mb).front().getName(), std::string("wages"));
        // The comparison is exact: the rate must come back bit for bit from the text the dialog
        // was filled with, even though it has more digits than a user may type.
        QCOMPARE(P::iList(mb).front().getTax(), 3.1415927f);
        QCOMPARE(P::iList(mb).front().getAmount(), 1234.5);
    }
};

// A custom main is used instead of QTEST_MAIN, so that the locale is set up before the application
// object exists.
int main(int argc, char** argv)
{
    // Before the application object, which takes the C locale from the
    // environment; the C++ global locale is switched too.
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    // The third argument, 1, overwrites any value already in the environment, so the run does not
    // depend on the caller's settings.
    setenv("LC_NUMERIC", "de_DE.UTF-8", 1);
    setenv("LANG", "de_DE.UTF-8", 1);
    try {
        // std::locale throws std::runtime_error when the named locale is not available. The run
        // then stops with exit code 1 instead of testing under the wrong number format.
        std::locale::global(std::locale("de_DE.UTF-8"));
    } catch (const std::runtime_error&) {
        std::fprintf(stderr, "the de_DE.UTF-8 locale is not installed\n");
        return 1;
    }
    // Created only after the environment and the global C++ locale are in place.
    QApplication app(argc, argv);
    TestTabsLocale test;
    // Runs every private slot of the test object, passing on the command-line arguments.
    return QTest::qExec(&test, argc, argv);
}

#include "test_tabs_locale.moc"
