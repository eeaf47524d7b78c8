// Number reading, text crossing, bounded copies and float narrowing.
#include <QtTest>

#include "local_file_name.h"
#include "text_conversion.h"

#include <cfloat>
#include <climits>
#include <clocale>
#include <cmath>

// The test class for the text helpers runs under QTEST_APPLESS_MAIN, so no slot may rely on a
// QApplication or an event loop. Each slot ending in _data fills a table of named rows, and QtTest
// then runs the slot of the same name once per row, reading each column back with QFETCH.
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
    void crossingKeepsEveryScript_data();
    void crossingKeepsEveryScript();
    void loneSurrogateBecomesQuestionMark_data();
    void loneSurrogateBecomesQuestionMark();
    void bytesThatAreNoUtf8ReadAsLatin1_data();
    void bytesThatAreNoUtf8ReadAsLatin1();
    void copyBoundedCutsAtLimit();
    void copyBoundedCutsBetweenCharacters_data();
    void copyBoundedCutsBetweenCharacters();
    void narrowToFloatSaturates();
    void numberShapes_data();
    void numberShapes();
    void unseenCharactersByTheirCodes();
    void fileNamesKeepTheirBytes_data();
    void fileNamesKeepTheirBytes();
};

// The rows show how a decimal is read: the reading stops at the first character that cannot
// continue a number and keeps what came before it, so "12abc" gives 12 and "3,5" gives 3. Text
// with no leading number, the words inf and nan, and an exponent too large for a double all give
// 0.0, never an infinity or NaN.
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
    // A character outside ASCII ends the number just as a letter does, whether it takes one UTF-16
    // unit or two (the emoji row), and whether or not Latin-1 holds it.
    QTest::newRow("wide character ends") << QString::fromUtf8("12\u20AC5") << 12.0;
    QTest::newRow("Latin-1 letter ends") << QString::fromUtf8("7\u00e95") << 7.0;
    QTest::newRow("emoji ends") << QString::fromUtf8("8\U0001F642" "5") << 8.0;
    QTest::newRow("no number after a letter") << QString::fromUtf8("\u00e95") << 0.0;
    // Only the first 99 characters are read: the 100th digit is dropped.
    QTest::newRow("99 characters") << QString(99, QLatin1Char('1')) + QLatin1String("9e-98")
                                   << std::strtod(std::string(99, '1').c_str(), nullptr);
}

// The call is qualified with :: because the slot's own name, parseDecimal, hides the free function
// inside the class. QCOMPARE on doubles uses QtTest's fuzzy comparison, so the 99-digit row needs
// the same rounding that strtod gives, not a bit-exact literal.
void TestTextConversion::parseDecimal()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(::parseDecimal(text), expected);
}

// The locale name is copied into a std::string first because setlocale may reuse the buffer its
// returned pointer refers to. The old locale is put back before QCOMPARE, because a failed
// comparison leaves the slot at once and would otherwise leave a decimal-comma locale in force for
// later tests. When both setlocale calls fail, the locale is unchanged and the test skips.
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

// parseExtendedDecimal returns a long double, and the value is compared against a long double
// literal. 2147483648.9 lies just past INT_MAX, so the row shows that neither the whole part nor
// the fraction is cut to an int or a double. "-inf" gives 0 here as the word inf does for
// parseDecimal.
void TestTextConversion::parseExtendedKeepsFullValue()
{
    QCOMPARE(parseExtendedDecimal(QStringLiteral("2147483648.9")), 2147483648.9L);
    QCOMPARE(parseExtendedDecimal(QStringLiteral("-inf")), 0.0L);
}

// parseCount reads an int: it skips leading blanks, takes a sign, and stops at '.' ("7.9" gives
// 7). A value past the range of int saturates at INT_MAX or INT_MIN instead of wrapping.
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

// The call is qualified with :: for the same reason as in parseDecimal: the slot's name hides the
// free function.
void TestTextConversion::parseCount()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(::parseCount(text), expected);
}

// Each row pairs a QString with the exact UTF-8 bytes the model side must hold. The test slot
// checks both directions, so the encoder and the decoder are tested on the same text.
void TestTextConversion::crossingKeepsEveryScript_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("utf8");
    QTest::newRow("Latin-1 accents") << QString::fromUtf8("Caf\u00e9 \u00fc\u00df\u00a0") << QByteArray("Caf\xc3\xa9 \xc3\xbc\xc3\x9f\xc2\xa0");
    QTest::newRow("Cyrillic and rouble") << QString::fromUtf8("Caf\u00e9 \u041c\u0438\u0448\u0430 \u20bd")
                                         << QByteArray("Caf\xc3\xa9 \xd0\x9c\xd0\xb8\xd1\x88\xd0\xb0 \xe2\x82\xbd");
    QTest::newRow("CJK") << QString::fromUtf8("note: \u6771\u4eac") << QByteArray("note: \xe6\x9d\xb1\xe4\xba\xac");
    QTest::newRow("euro") << QString::fromUtf8("Rent \u20ac") << QByteArray("Rent \xe2\x82\xac");
    QTest::newRow("emoji, beyond the basic plane") << QString::fromUtf8("\U0001F642!") << QByteArray("\xf0\x9f\x99\x82!");
    // Both sides are given an explicit length of 3. Without it, QString::fromUtf8 and QByteArray
    // would stop at the embedded NUL and the row would test only "a".
    QTest::newRow("NUL inside") << QString::fromUtf8("a\0b", 3) << QByteArray("a\0b", 3);
    QTest::newRow("empty") << QString() << QByteArray();
    // ASCII takes a shorter road, tested many bytes at a time: another
    // character in a later block, or in the last few bytes, still counts.
    QTest::newRow("ASCII only") << QString("Entry 12345, Monthly pay") << QByteArray("Entry 12345, Monthly pay");
    QTest::newRow("accent after words of ASCII") << QString::fromUtf8("Monthly payment \u00e9t\u00e9")
                                                 << QByteArray("Monthly payment \xc3\xa9t\xc3\xa9");
    QTest::newRow("accent past the last whole word") << QString::fromUtf8("abcd\u00e9")
                                                     << QByteArray("abcd\xc3\xa9");
    // 0x7f is the highest ASCII code, so this row checks that the ASCII bound is inclusive and
    // that DEL does not send the text onto the non-ASCII road.
    QTest::newRow("DEL, the last ASCII character") << QString("a\x7f") << QByteArray("a\x7f");
    // Short texts are encoded in a room of their own, longer ones whole.
    const QString euro = QString::fromUtf8("\u20ac");
    // The two euro rows lie one character apart, on either side of the short-room limit named
    // above. This catches an off-by-one at the point where the encoder switches between its two
    // roads.
    QTest::newRow("as many euro signs as the short room holds")
        << euro.repeated(256) << QByteArray("\xe2\x82\xac").repeated(256);
    QTest::newRow("one euro sign more") << euro.repeated(257) << QByteArray("\xe2\x82\xac").repeated(257);
    // 100 copies of "note " make 500 ASCII characters, enough to take the long, whole-text road.
    // The next row adds a single accent at the very end, so a non-ASCII tail must still be found
    // after many ASCII blocks.
    QTest::newRow("long ASCII note") << QString("note ").repeated(100) << QByteArray("note ").repeated(100);
    QTest::newRow("long note, an accent at its end")
        << QString("note ").repeated(100) + QString::fromUtf8("\u00e9")
        << QByteArray("note ").repeated(100) + QByteArray("\xc3\xa9");
}

// The text goes to the model as a std::string, compared byte for byte, then back from that string
// and again from its c_str(). The C-string form is skipped when the bytes hold a NUL, because a C
// string would end there.
void TestTextConversion::crossingKeepsEveryScript()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, utf8);
    const std::string model = toModelText(text);
    QCOMPARE(QByteArray::fromStdString(model), utf8);
    QCOMPARE(fromModelText(model), text);
    if (!utf8.contains('\0'))
        QCOMPARE(fromModelText(model.c_str()), text);
}

// A UTF-16 code unit that is half of a character and stands alone has no
// UTF-8 form: it is written as '?', in a short text as in a long one.
void TestTextConversion::loneSurrogateBecomesQuestionMark_data()
{
    // high is the first half and low the second half of one emoji pair. Together and in that order
    // they would form a single character. Alone, or in the reversed order, each half becomes its
    // own '?'.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("utf8");
    const QChar high(char16_t(0xd83d));
    const QChar low(char16_t(0xde42));
    QTest::newRow("first half alone, at the end") << QString("a") + high << QByteArray("a?");
    QTest::newRow("second half alone") << QString("a") + low + QString("b") << QByteArray("a?b");
    QTest::newRow("halves the wrong way round") << QString(low) + high << QByteArray("??");
    // 300 ASCII characters push the text past the short room, so the long road meets the lone
    // half. The euro sign after it must still be encoded in full.
    QTest::newRow("in a long text") << QString("x").repeated(300) + high + QString::fromUtf8("\u20ac")
                                    << QByteArray("x").repeated(300) + QByteArray("?\xe2\x82\xac");
}

void TestTextConversion::loneSurrogateBecomesQuestionMark()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, utf8);
    QCOMPARE(QByteArray::fromStdString(toModelText(text)), utf8);
}

// Bytes that are not valid UTF-8 are read one at a time as Latin-1 code points, while valid
// sequences among them still decode ("among UTF-8"). The other rows cover a sequence cut short, an
// overlong form, an encoded surrogate and a value past the last code point: in each of these,
// every byte becomes a character of its own.
void TestTextConversion::bytesThatAreNoUtf8ReadAsLatin1_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("Latin-1 letter") << QByteArray("Caf\xe9") << QString::fromUtf8("Caf\u00e9");
    QTest::newRow("among UTF-8") << QByteArray("\xe9\xe2\x82\xac\xff") << QString::fromUtf8("\u00e9\u20ac\u00ff");
    QTest::newRow("cut short") << QByteArray("a\xe2\x82") << QString::fromUtf8("a\u00e2\u0082");
    QTest::newRow("overlong") << QByteArray("\xc0\xaf") << QString::fromUtf8("\u00c0\u00af");
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << QString::fromUtf8("\u00ed\u00a0\u0080");
    QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << QString::fromUtf8("\u00f4\u0090\u0080\u0080");
}

// Both overloads of fromModelText, from std::string and from const char*, must agree. None of
// these rows holds a NUL, so the C-string form sees every byte.
void TestTextConversion::bytesThatAreNoUtf8ReadAsLatin1()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(fromModelText(bytes.toStdString()), text);
    QCOMPARE(fromModelText(bytes.constData()), text);
}

// The 8-byte array holds at most seven bytes and a terminator, so the 11-byte source is cut to
// "1234567". Each call overwrites the same buffer: after "ab" the terminator hides the older
// bytes, and nullptr leaves an empty string.
void TestTextConversion::copyBoundedCutsAtLimit()
{
    char buffer[8];
    copyBounded(buffer, std::string("12345678901"));
    QCOMPARE(QByteArray(buffer), QByteArray("1234567"));
    copyBounded(buffer, "ab");
    QCOMPARE(QByteArray(buffer), QByteArray("ab"));
    copyBounded(buffer, nullptr);
    QCOMPARE(QByteArray(buffer), QByteArray());
}

// Seven bytes of room, or three characters of a text buffer: the cut never
// falls inside a character.
void TestTextConversion::copyBoundedCutsBetweenCharacters_data()
{
    // There are three columns: the source bytes, what an 8-byte char array keeps, and what
    // TextBuffer<3> keeps. The array counts bytes, while TextBuffer counts characters.
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArray>("bytes");        // into char[8]
    QTest::addColumn<QByteArray>("characters");   // into TextBuffer<3>
    // The two-byte letter would occupy bytes seven and eight, one more than the seven that fit, so
    // the array keeps only the six digits. TextBuffer<3> keeps the first three characters, "123".
    QTest::newRow("two-byte letter at the cut") << QByteArray("123456\xc3\xa9") << QByteArray("123456") << QByteArray("123");
    QTest::newRow("euro at the cut") << QByteArray("12345\xe2\x82\xac") << QByteArray("12345") << QByteArray("123");
    QTest::newRow("emoji at the cut") << QByteArray("1234\xf0\x9f\x99\x82") << QByteArray("1234") << QByteArray("123");
    // The euro (three bytes) and the Cyrillic letter (two bytes) fill five bytes. The emoji's four
    // bytes would pass seven, so the array stops at five. TextBuffer<3> takes three whole
    // characters, nine bytes here, and drops the "x".
    QTest::newRow("whole characters fit") << QByteArray("\xe2\x82\xac\xd0\x9c\xf0\x9f\x99\x82x")
                                          << QByteArray("\xe2\x82\xac\xd0\x9c") << QByteArray("\xe2\x82\xac\xd0\x9c\xf0\x9f\x99\x82");
    // Each lone Latin-1 byte counts as one character, so nine of them give seven bytes in the
    // array and three characters in TextBuffer<3>.
    QTest::newRow("Latin-1 bytes count one each") << QByteArray("\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9")
                                                  << QByteArray("\xe9\xe9\xe9\xe9\xe9\xe9\xe9") << QByteArray("\xe9\xe9\xe9");
    // The two bytes before "x" do not form a whole character, so they are cut one byte at a time
    // and the seventh byte is kept on its own.
    QTest::newRow("a broken character is cut as bytes") << QByteArray("123456\xe2\x82x") << QByteArray("123456\xe2")
                                                        << QByteArray("123");
}

// The value copyBounded returns for a TextBuffer is wrapped straight into a QByteArray, so that
// returned text is what gets compared.
void TestTextConversion::copyBoundedCutsBetweenCharacters()
{
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, characters);
    char buffer[8];
    copyBounded(buffer, source.toStdString());
    QCOMPARE(QByteArray(buffer), bytes);
    TextBuffer<3> text;
    QCOMPARE(QByteArray(copyBounded(text, source.toStdString())), characters);
}

// Doubles beyond the range of float clamp to plus or minus FLT_MAX instead of becoming an
// infinity. 12.5 is exact in a float, so it passes through unchanged.
void TestTextConversion::narrowToFloatSaturates()
{
    QCOMPARE(narrowToFloat(1e300), FLT_MAX);
    QCOMPARE(narrowToFloat(-1e300), -FLT_MAX);
    QCOMPARE(narrowToFloat(12.5), 12.5f);
}

// numberShape sorts a text into Empty, Whole, Decimal or NoNumber, and counts significant digits.
// Leading zeros do not count ("-0012" gives 2). Zeros after a nonzero digit do ("0.00120" gives
// 3), exponent digits do not ("1.5e-3" gives 2), and blanks around the number are allowed.
void TestTextConversion::numberShapes_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("digits");
    const auto row = [](const char* text, NumberShape::Kind kind, int digits) {
        QTest::newRow(text) << QByteArray(text) << int(kind) << digits;
    };
    row("", NumberShape::Empty, 0);
    row(" \t\n", NumberShape::Empty, 0);
    row("-0012", NumberShape::Whole, 2);
    row(" +7 ", NumberShape::Whole, 1);
    row("0.000", NumberShape::Decimal, 0);
    row("0.00120", NumberShape::Decimal, 3);
    row(".5", NumberShape::Decimal, 1);
    row("5.", NumberShape::Decimal, 1);
    row("1.5e-3", NumberShape::Decimal, 2);
    row("1E+06", NumberShape::Decimal, 1);
    // Unlike parseDecimal, which reads a leading prefix, numberShape refuses the whole text
    // whenever anything remains: a decimal comma, words, a hex prefix, an exponent without digits,
    // a lone point or sign, an inner blank, trailing letters, or a second point.
    for (const char* text : {"12,50", "abc", "inf", "nan", "0x10", "1e", "e5", ".", "-", "1 2", "12.5abc", "1.5.2"})
        row(text, NumberShape::NoNumber, 0);
}

// The enum is compared as an int because the data column is declared as int.
void TestTextConversion::numberShapes()
{
    QFETCH(QByteArray, text);
    QFETCH(int, kind);
    QFETCH(int, digits);
    const NumberShape shape = numberShape(text.toStdString());
    QCOMPARE(int(shape.kind), kind);
    QCOMPARE(shape.significantDigits, digits);
}

// visibleText writes control characters, the tab, the no-break space and the zero-width space as
// U+ followed by four hex digits. It keeps printable characters such as é, the emoji and the
// ordinary space. The second argument cuts "abcdef" to three characters and appends "...".
void TestTextConversion::unseenCharactersByTheirCodes()
{
    QCOMPARE(visibleText(QStringLiteral("a b")), QStringLiteral("a b"));
    QCOMPARE(visibleText(QString::fromUtf16(u"\u0001x\u00A0\u200B\u00E9\U0001F642\t")),
             QString::fromUtf16(u"U+0001xU+00A0U+200B\u00E9\U0001F642U+0009"));
    QCOMPARE(visibleText(QStringLiteral("abcdef"), 3), QStringLiteral("abc..."));
}

void TestTextConversion::fileNamesKeepTheirBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("whole");   // the toolkit reaches it by its own reading
    QTest::newRow("ASCII") << QByteArray("/home/a/budget.zqf") << true;
    QTest::newRow("UTF-8 of every width") << QByteArray("/tmp/\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x99\x82.zqf") << true;
    // The replacement character stored as real bytes is valid UTF-8, so it counts as whole and is
    // not taken as a sign of a lossy decode.
    QTest::newRow("U+FFFD written as such") << QByteArray("/tmp/\xef\xbf\xbd.zqf") << true;
    QTest::newRow("Latin-1 bytes") << QByteArray("/tmp/bad\xff\xfename.zqf") << false;
    QTest::newRow("a character cut short") << QByteArray("/tmp/a\xe2\x82.zqf") << false;
    QTest::newRow("an encoded surrogate") << QByteArray("/tmp/\xed\xb2\x80.zqf") << false;
    QTest::newRow("cut short at the end") << QByteArray("/tmp/x\xf0\x9f") << false;
}

// A name built from local bytes must give back exactly those bytes, even when they are not UTF-8.
// crossesWhole reports whether the name is a plain UTF-8 decoding. shown is the lossy display
// form, and only for a whole name is the QString itself equal to that decoding.
void TestTextConversion::fileNamesKeepTheirBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, whole);
    const QString name = LocalFileName::fromLocal(bytes);
    QCOMPARE(LocalFileName::toLocal(name), bytes);
    QCOMPARE(LocalFileName::crossesWhole(name), whole);
    QCOMPARE(LocalFileName::shown(name), QString::fromUtf8(bytes));
    if (whole)
        QCOMPARE(name, QString::fromUtf8(bytes));
}

QTEST_APPLESS_MAIN(TestTextConversion)
#include "test_text_conversion.moc"
