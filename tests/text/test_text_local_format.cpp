// Figures and dates read and written in the desktop's format, ten locales.
#include <QtTest>

#include "local_format.h"

using namespace LocalFormat;

namespace {

const QString nnbsp = QString(QChar(0x202F));   // French groups
const QString nbsp = QString(QChar(0x00A0));    // Russian groups

// Arabic-Indic digits for a text of ASCII digits; ',' and '.' become the
// Arabic decimal and group marks, '-' the sign with its mark.
QString arabic(const char* ascii)
{
    // Each ASCII byte maps to one output character, in the same order, with no reordering for
    // direction. The digits are offset from 0x0660, and the sign mark goes before '-', so
    // arabic("-12.5") starts with two characters before its first digit.
    QString out;
    for (const char* c = ascii; *c; ++c) {
        if (*c >= '0' && *c <= '9')
            out += QChar(0x0660 + (*c - '0'));
        else if (*c == ',')
            out += QChar(0x066C);
        else if (*c == '.')
            out += QChar(0x066B);
        else if (*c == '-')
            out += QString(QChar(0x061C)) + u'-';
        else
            out += QLatin1Char(*c);
    }
    return out;
}

} // namespace

// Like the conversion tests, this class runs without a QApplication. Every check builds its
// QLocale from a name, except theDefaultLocaleIsTheOneUsed, which sets and restores the default
// locale.
class TestTextLocalFormat : public QObject
{
    Q_OBJECT

private slots:
    void readsTheDesktopsFormat_data();
    void readsTheDesktopsFormat();
    void writesTheDesktopsFormat_data();
    void writesTheDesktopsFormat();
    void sumsShowTheirCentsWhole_data();
    void sumsShowTheirCentsWhole();
    void whatIsWrittenReadsBack_data();
    void whatIsWrittenReadsBack();
    void datesInTheDesktopsForm_data();
    void datesInTheDesktopsForm();
    void theDefaultLocaleIsTheOneUsed();
};

// outcome: 1 one way (plain is the figure), 2 two ways (plain, also), 0 refused.
void TestTextLocalFormat::readsTheDesktopsFormat_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("also");

    // No locale named: exactly the plain form, nothing else.
    QTest::newRow("C plain") << "C" << "1234.56" << 1 << "1234.56" << "";
    QTest::newRow("C comma refused") << "C" << "12,50" << 0 << "12,50" << "";
    QTest::newRow("C group refused") << "C" << "1,234" << 0 << "1,234" << "";
    QTest::newRow("C blank") << "C" << "  " << 1 << "  " << "";

    // In en_US commas are taken only where they split off groups of three, so "12,50", with two
    // digits after the comma, is refused.
    QTest::newRow("en_US grouped") << "en_US" << "1,234.56" << 1 << "1234.56" << "";
    QTest::newRow("en_US plain") << "en_US" << "1234.56" << 1 << "1234.56" << "";
    QTest::newRow("en_US group of thousands") << "en_US" << "1,234" << 1 << "1234" << "";
    QTest::newRow("en_US misplaced group") << "en_US" << "12,50" << 0 << "12,50" << "";
    QTest::newRow("en_US negative millions") << "en_US" << "-1,234,567.8" << 1 << "-1234567.8" << "";

    // In de_DE a point is both the group mark and the plain decimal mark. "1.234" fits both, so it
    // reads two ways: 1234 and 1.234. "1234.56" and "0.5" cannot be groups, and "1.234.567" can
    // only be groups. The exponent comes out with a lowercase e.
    QTest::newRow("de_DE decimal comma") << "de_DE" << "12,50" << 1 << "12.50" << "";
    QTest::newRow("de_DE grouped") << "de_DE" << "1.234,56" << 1 << "1234.56" << "";
    QTest::newRow("de_DE plain taken") << "de_DE" << "1234.56" << 1 << "1234.56" << "";
    QTest::newRow("de_DE plain small") << "de_DE" << "0.5" << 1 << "0.5" << "";
    QTest::newRow("de_DE two ways") << "de_DE" << "1.234" << 2 << "1234" << "1.234";
    QTest::newRow("de_DE negative two ways") << "de_DE" << "-1.000" << 2 << "-1000" << "-1.000";
    QTest::newRow("de_DE millions") << "de_DE" << "1.234.567" << 1 << "1234567" << "";
    QTest::newRow("de_DE blanks around") << "de_DE" << " 12,5 " << 1 << "12.5" << "";
    QTest::newRow("de_DE two commas") << "de_DE" << "1,2,3" << 0 << "1,2,3" << "";
    QTest::newRow("de_DE group in decimals") << "de_DE" << "1,234.5" << 0 << "1,234.5" << "";
    QTest::newRow("de_DE exponent") << "de_DE" << "1,5E3" << 1 << "1.5e3" << "";
    QTest::newRow("de_DE whole") << "de_DE" << "950" << 1 << "950" << "";

    // The narrow no-break space, a typed space and the no-break space are all taken as French
    // group marks. A point is not the French group mark, so "1.234" reads only as the plain
    // fraction.
    QTest::newRow("fr_FR narrow space") << "fr_FR" << "1" + nnbsp + "234,56" << 1 << "1234.56" << "";
    QTest::newRow("fr_FR space typed") << "fr_FR" << "1 234,56" << 1 << "1234.56" << "";
    QTest::newRow("fr_FR no-break space") << "fr_FR" << "1" + nbsp + "234,56" << 1 << "1234.56" << "";
    QTest::newRow("fr_FR decimal comma") << "fr_FR" << "12,50" << 1 << "12.50" << "";
    QTest::newRow("fr_FR point is plain") << "fr_FR" << "1.234" << 1 << "1.234" << "";
    QTest::newRow("fr_FR misplaced space") << "fr_FR" << "12 34" << 0 << "12 34" << "";

    QTest::newRow("ru_RU grouped") << "ru_RU" << "1" + nbsp + "234,56" << 1 << "1234.56" << "";
    QTest::newRow("ru_RU decimal comma") << "ru_RU" << "0,07" << 1 << "0.07" << "";

    QTest::newRow("ja_JP grouped") << "ja_JP" << "1,234.5" << 1 << "1234.5" << "";
    QTest::newRow("ja_JP plain") << "ja_JP" << "3.1415927" << 1 << "3.1415927" << "";

    QTest::newRow("tr_TR grouped") << "tr_TR" << "1.234,56" << 1 << "1234.56" << "";
    QTest::newRow("tr_TR two ways") << "tr_TR" << "2.500" << 2 << "2500" << "2.500";

    // ar_EG takes its own digits and marks as well as the plain western form, but refuses a Latin
    // comma used as a decimal mark.
    QTest::newRow("ar_EG own digits") << "ar_EG" << arabic("1,234.56") << 1 << "1234.56" << "";
    QTest::newRow("ar_EG negative") << "ar_EG" << arabic("-12.5") << 1 << "-12.5" << "";
    QTest::newRow("ar_EG plain") << "ar_EG" << "1234.56" << 1 << "1234.56" << "";
    QTest::newRow("ar_EG latin comma") << "ar_EG" << "1,5" << 0 << "1,5" << "";

    // hi_IN groups in twos above the thousands, so the western grouping into millions is refused.
    QTest::newRow("hi_IN lakh") << "hi_IN" << "12,34,567.5" << 1 << "1234567.5" << "";
    QTest::newRow("hi_IN thousands") << "hi_IN" << "1,234" << 1 << "1234" << "";
    QTest::newRow("hi_IN western millions") << "hi_IN" << "1,234,567" << 0 << "1,234,567" << "";

    QTest::newRow("pt_BR grouped") << "pt_BR" << "1.234,56" << 1 << "1234.56" << "";
    QTest::newRow("pt_BR two ways") << "pt_BR" << "10.000" << 2 << "10000" << "10.000";
    QTest::newRow("pt_BR letters") << "pt_BR" << "R$ 10" << 0 << "R$ 10" << "";
}

// The int column is mapped onto the enum before the comparison. plainFigure returns the plain form
// only on a one-way reading: for a refused or two-way text it returns the text unchanged.
void TestTextLocalFormat::readsTheDesktopsFormat()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(int, outcome);
    QFETCH(QString, plain);
    QFETCH(QString, also);

    const FigureReading reading = readFigure(text, QLocale(locale));
    const int expectedOutcome = outcome == 1 ? FigureReading::OneWay
                                : outcome == 2 ? FigureReading::TwoWays : FigureReading::Unreadable;
    QCOMPARE(int(reading.outcome), expectedOutcome);
    QCOMPARE(reading.plain, plain);
    QCOMPARE(reading.alsoPlain, also);
    QCOMPARE(plainFigure(text, QLocale(locale)), outcome == 1 ? plain : text);
}

void TestTextLocalFormat::writesTheDesktopsFormat_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("grouped");
    QTest::addColumn<QString>("ungrouped");

    // Each row gives a plain figure and its grouped and ungrouped forms. A text that is no figure
    // ("out of range") comes back unchanged, and de_DE writes the exponent with a capital E.
    QTest::newRow("C") << "C" << "-1234567.5" << "-1234567.5" << "-1234567.5";
    QTest::newRow("C exponent") << "C" << "1e-300" << "1e-300" << "1e-300";
    QTest::newRow("en_US") << "en_US" << "-1234567.5" << "-1,234,567.5" << "-1234567.5";
    QTest::newRow("en_US short") << "en_US" << "950" << "950" << "950";
    QTest::newRow("de_DE") << "de_DE" << "1234.56" << "1.234,56" << "1234,56";
    QTest::newRow("de_DE cents") << "de_DE" << "0.05" << "0,05" << "0,05";
    QTest::newRow("de_DE exponent") << "de_DE" << "1e-300" << "1E-300" << "1E-300";
    QTest::newRow("fr_FR") << "fr_FR" << "1234.56" << "1" + nnbsp + "234,56" << "1234,56";
    QTest::newRow("ru_RU") << "ru_RU" << "999999999999.99" << "999" + nbsp + "999" + nbsp + "999" + nbsp + "999,99"
                           << "999999999999,99";
    QTest::newRow("ja_JP") << "ja_JP" << "1234.5" << "1,234.5" << "1234.5";
    QTest::newRow("tr_TR") << "tr_TR" << "-20" << "-20" << "-20";
    QTest::newRow("ar_EG") << "ar_EG" << "-1234.5" << arabic("-1,234.5") << arabic("-1234.5");
    QTest::newRow("hi_IN") << "hi_IN" << "1234567.5" << "12,34,567.5" << "1234567.5";
    QTest::newRow("pt_BR") << "pt_BR" << "1500" << "1.500" << "1500";
    QTest::newRow("no figure kept") << "de_DE" << "out of range" << "out of range" << "out of range";
}

void TestTextLocalFormat::writesTheDesktopsFormat()
{
    QFETCH(QString, locale);
    QFETCH(QString, plain);
    QFETCH(QString, grouped);
    QFETCH(QString, ungrouped);
    QCOMPARE(shownFigure(plain, Grouping::Grouped, QLocale(locale)), grouped);
    QCOMPARE(shownFigure(plain, Grouping::Ungrouped, QLocale(locale)), ungrouped);
}

// A sum with cents shows both digits, grouped or not; whole sums, finer
// figures and texts that are no figure are written as shownFigure writes them.
void TestTextLocalFormat::sumsShowTheirCentsWhole_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("grouped");
    QTest::addColumn<QString>("ungrouped");
    // shownAmount pads a single decimal to two digits, grouped or not: 312.4 becomes 312.40 and
    // 0.5 becomes 0,50 in fr_FR.
    QTest::newRow("C") << "C" << "312.4" << "312.40" << "312.40";
    QTest::newRow("C negative") << "C" << "-4.8" << "-4.80" << "-4.80";
    QTest::newRow("en_US") << "en_US" << "1268.2" << "1,268.20" << "1268.20";
    QTest::newRow("de_DE") << "de_DE" << "1268.2" << "1.268,20" << "1268,20";
    QTest::newRow("fr_FR") << "fr_FR" << "0.5" << "0,50" << "0,50";
    QTest::newRow("ar_EG") << "ar_EG" << "-1234.5" << arabic("-1,234.50") << arabic("-1234.50");
    QTest::newRow("whole") << "de_DE" << "1250" << "1.250" << "1250";
    QTest::newRow("cents") << "de_DE" << "0.05" << "0,05" << "0,05";
    QTest::newRow("finer") << "de_DE" << "0.125" << "0,125" << "0,125";
    QTest::newRow("exponent") << "C" << "1e-5" << "1e-5" << "1e-5";
    QTest::newRow("no figure kept") << "de_DE" << "out of.5" << "out of.5" << "out of.5";
}

void TestTextLocalFormat::sumsShowTheirCentsWhole()
{
    QFETCH(QString, locale);
    QFETCH(QString, plain);
    QFETCH(QString, grouped);
    QFETCH(QString, ungrouped);
    QCOMPARE(shownAmount(plain, Grouping::Grouped, QLocale(locale)), grouped);
    QCOMPARE(shownAmount(plain, Grouping::Ungrouped, QLocale(locale)), ungrouped);
}

// A field shows a figure as it would be typed back, and a table as the
// desktop writes it; either reads back as the same figure, one way only.
void TestTextLocalFormat::whatIsWrittenReadsBack_data()
{
    QTest::addColumn<QString>("locale");
    // These are the same ten locale names that the reading and writing tables use.
    for (const char* name : {"C", "en_US", "de_DE", "fr_FR", "ru_RU", "ja_JP", "tr_TR", "ar_EG", "hi_IN", "pt_BR"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Each plain figure is written ungrouped, which must read back one way with the same value. Values
// are compared as doubles, so "1E-300" and "1e-300" still match. The grouped form may read two
// ways, as de_DE "1.234" does when written from 1234.
void TestTextLocalFormat::whatIsWrittenReadsBack()
{
    QFETCH(QString, locale);
    const QLocale here(locale);
    for (const char* plain : {"0", "1234", "1234.5", "-1000", "0.05", "999999999999.99", "3.1415927", "1e-300"}) {
        const QString ungrouped = shownFigure(QString::fromLatin1(plain), Grouping::Ungrouped, here);
        const FigureReading field = readFigure(ungrouped, here);
        QVERIFY2(field.outcome == FigureReading::OneWay, qPrintable(ungrouped));
        QCOMPARE(field.plain.toDouble(), QString::fromLatin1(plain).toDouble());
        const QString grouped = shownFigure(QString::fromLatin1(plain), Grouping::Grouped, here);
        const FigureReading cell = readFigure(grouped, here);
        if (cell.outcome == FigureReading::OneWay)
            QCOMPARE(cell.plain.toDouble(), QString::fromLatin1(plain).toDouble());
        else   // a grouped whole figure may also read as a plain fraction
            QCOMPARE(cell.outcome, FigureReading::TwoWays);
    }
}

void TestTextLocalFormat::datesInTheDesktopsForm_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("shown");
    // noCalendarDay asks for 31 February, a day QDate cannot hold: shownDate formats the numbers
    // it is given, and this column shows that it does not check the day against the calendar.
    QTest::addColumn<QString>("noCalendarDay");
    QTest::addColumn<QString>("month");
    QTest::newRow("C") << "C" << "5/3/2011" << "31/2/2012" << "3/2011";
    QTest::newRow("en_US") << "en_US" << "3/5/2011" << "2/31/2012" << "3/2011";
    QTest::newRow("de_DE") << "de_DE" << "05.03.2011" << "31.02.2012" << "03.2011";
    QTest::newRow("fr_FR") << "fr_FR" << "05/03/2011" << "31/02/2012" << "03/2011";
    QTest::newRow("ru_RU") << "ru_RU" << "05.03.2011" << "31.02.2012" << "03.2011";
    QTest::newRow("ja_JP") << "ja_JP" << "2011/03/05" << "2012/02/31" << "2011/03";
    QTest::newRow("tr_TR") << "tr_TR" << "5.03.2011" << "31.02.2012" << "03.2011";
    QTest::newRow("hi_IN") << "hi_IN" << "5/3/2011" << "31/2/2012" << "3/2011";
    QTest::newRow("pt_BR") << "pt_BR" << "05/03/2011" << "31/02/2012" << "03/2011";
}

void TestTextLocalFormat::datesInTheDesktopsForm()
{
    QFETCH(QString, locale);
    QFETCH(QString, shown);
    QFETCH(QString, noCalendarDay);
    QFETCH(QString, month);
    const QLocale here(locale);
    // The dates are passed as day, month, year. Single-digit days and months keep or drop their
    // leading zero as each locale's pattern decides.
    QCOMPARE(shownDate(5, 3, 2011, here), shown);
    QCOMPARE(shownDate(31, 2, 2012, here), noCalendarDay);
    // A date field shows a real day the same way.
    QCOMPARE(QDate(2011, 3, 5).toString(datePattern(here)), shown);
    // A month page's title: the date without its day.
    QCOMPARE(shownMonth(3, 2011, here), month);
    // A moment: that date, then the desktop's time of day.
    const QString moment = shownMoment(QDateTime(QDate(2011, 3, 5), QTime(21, 10)), here);
    // here.toString(10) writes ten in the locale's digits, and its last character is that locale's
    // zero. The minutes of 21:10 must therefore appear in the locale's own digits, after the date
    // and a space.
    QVERIFY2(moment.startsWith(shown + u' ') && moment.contains(here.toString(10).right(1)), qPrintable(moment));
    if (locale == QLatin1String("C"))
        QCOMPARE(moment, QStringLiteral("5/3/2011 21:10"));
}

// The calls without a locale argument must follow QLocale::setDefault. The locale in force before
// the test is saved first and put back once the checks on the default have run.
void TestTextLocalFormat::theDefaultLocaleIsTheOneUsed()
{
    const QLocale before;
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    QCOMPARE(shownFigure(QStringLiteral("1234.5"), Grouping::Grouped), QStringLiteral("1.234,5"));
    QCOMPARE(plainFigure(QStringLiteral("12,50")), QStringLiteral("12.50"));
    QLocale::setDefault(QLocale::c());
    QCOMPARE(shownFigure(QStringLiteral("1234.5"), Grouping::Grouped), QStringLiteral("1234.5"));
    QLocale::setDefault(before);
    // Arabic dates keep their direction marks and own digits.
    const QString arabicDate = shownDate(5, 3, 2011, QLocale(QStringLiteral("ar_EG")));
    QVERIFY(arabicDate.contains(QChar(0x0665)));
    QVERIFY(arabicDate.contains(QChar(0x200F)));
}

QTEST_APPLESS_MAIN(TestTextLocalFormat)
#include "test_text_local_format.moc"
