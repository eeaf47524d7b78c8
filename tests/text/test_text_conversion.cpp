// Number reading, Latin-1 crossing, bounded copies and float narrowing.
#include <QtTest>

#include "text_conversion.h"

#include <cfloat>
#include <climits>
#include <clocale>
#include <cmath>

class TestTextConversion : public QObject
{
    Q_OBJECT

private slots:
    void parseDecimal_data();
    void parseDecimal();
    void parseDecimalIgnoresDecimalCommaLocale();
    void parseExtendedKeepsFullValue();
    void parseCount_data();
    void parseCount();
    void latin1CrossingStopsAtWideCharacter();
    void copyBoundedCutsAtLimit();
    void narrowToFloatSaturates();
};

void TestTextConversion::parseDecimal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("plain") << "42.5" << 42.5;
    QTest::newRow("leading blanks") << "   42" << 42.0;
    QTest::newRow("sign") << "-2000000" << -2000000.0;
    QTest::newRow("plus sign") << "+7" << 7.0;
    QTest::newRow("trailing letters") << "12abc" << 12.0;
    QTest::newRow("exponent") << "1e6" << 1e6;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("not a number") << "abc" << 0.0;
    QTest::newRow("comma stops") << "3,5" << 3.0;
    QTest::newRow("infinity word") << "inf" << 0.0;
    QTest::newRow("nan word") << "nan" << 0.0;
    QTest::newRow("overflow") << "1e999" << 0.0;
    QTest::newRow("wide character ends") << QString::fromUtf8("12\u20AC5") << 12.0;
    // Only the first 99 characters are read: the 100th digit is dropped.
    QTest::newRow("99 characters") << QString(99, QLatin1Char('1')) + QLatin1String("9e-98")
                                   << std::strtod(std::string(99, '1').c_str(), nullptr);
}

void TestTextConversion::parseDecimal()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(::parseDecimal(text), expected);
}

void TestTextConversion::parseDecimalIgnoresDecimalCommaLocale()
{
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        QSKIP("no decimal-comma locale installed");
    const double value = ::parseDecimal(QStringLiteral("1234.75"));
    std::setlocale(LC_NUMERIC, saved.c_str());
    QCOMPARE(value, 1234.75);
}

void TestTextConversion::parseExtendedKeepsFullValue()
{
    QCOMPARE(parseExtendedDecimal(QStringLiteral("2147483648.9")), 2147483648.9L);
    QCOMPARE(parseExtendedDecimal(QStringLiteral("-inf")), 0.0L);
}

void TestTextConversion::parseCount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("plain") << "12" << 12;
    QTest::newRow("blank and sign") << "  -3" << -3;
    QTest::newRow("fraction stops") << "7.9" << 7;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("overflow") << "99999999999999999999" << INT_MAX;
    QTest::newRow("underflow") << "-99999999999999999999" << INT_MIN;
}

void TestTextConversion::parseCount()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(::parseCount(text), expected);
}

void TestTextConversion::latin1CrossingStopsAtWideCharacter()
{
    QCOMPARE(toModelText(QString::fromUtf8("Caf\u00e9 \u20AC rest")), std::string("Caf\xe9 "));
    QCOMPARE(fromModelText(std::string("Caf\xe9")), QString::fromUtf8("Caf\u00e9"));
}

void TestTextConversion::copyBoundedCutsAtLimit()
{
    char buffer[8];
    copyBounded(buffer, std::string("12345678901"));
    QCOMPARE(QByteArray(buffer), QByteArray("1234567"));
    copyBounded(buffer, "ab");
    QCOMPARE(QByteArray(buffer), QByteArray("ab"));
}

void TestTextConversion::narrowToFloatSaturates()
{
    QCOMPARE(narrowToFloat(1e300), FLT_MAX);
    QCOMPARE(narrowToFloat(-1e300), -FLT_MAX);
    QCOMPARE(narrowToFloat(12.5), 12.5f);
}

QTEST_APPLESS_MAIN(TestTextConversion)
#include "test_text_conversion.moc"
