#ifndef LOCAL_FORMAT_H
#define LOCAL_FORMAT_H

#include <QDateTime>
#include <QLocale>
#include <QString>

// The one reader and writer of the figures and dates a person types and
// sees. They follow the desktop's format (QLocale(): the system's, unless a
// test sets another): "1.234,56" in Germany, "1 234,56" in France,
// "1,234.56" in the United States, in the locale's own digits. Where the
// desktop names no locale (C, POSIX) they keep the program's plain forms
// exactly: "." as the decimal point, no grouping, day/month/year. A budget
// document never passes through them: it holds the plain forms always.
namespace LocalFormat {

// True where the desktop names no locale: the plain forms are its format.
bool plainFormsOnly(const QLocale& locale = QLocale());

// ---- Reading ----

// A typed or pasted figure, read in the desktop's format and in the plain
// form (digits, "." as the decimal point, the form a document holds).
struct FigureReading
{
    enum Outcome {
        OneWay,      // `plain`: the figure in the plain form (blank stays blank)
        TwoWays,     // the readings differ: `plain` the desktop's, `alsoPlain` the plain form's
        Unreadable   // neither reading takes it: `plain` is the text as it stands
    } outcome = OneWay;
    QString plain;
    QString alsoPlain;
};
FigureReading readFigure(const QString& text, const QLocale& locale = QLocale());

// The text in the plain form where it reads one way only; otherwise the
// text as it stands, which the plain readers refuse or read as they always
// have.
QString plainFigure(const QString& text, const QLocale& locale = QLocale());

// ---- Writing ----

// Tables, totals and reports group the digits as the desktop does; a field
// shows a figure as a person would type it back, without groups, so that
// it never shows a text it would take as another figure.
enum class Grouping { Grouped, Ungrouped };

// A figure given in the plain form (sign, digits, ".", an exponent) in the
// desktop's format, digit for digit: nothing is rounded or added. Any other
// text is returned as it is.
QString shownFigure(const QString& plain, Grouping grouping, const QLocale& locale = QLocale());

// A sum of money given in the plain form, as shownFigure writes it, with
// its cents in two digits wherever it has cents: 312.4 shows as 312.40
// (312,40, 1.268,20), a whole sum stays whole. Also where the desktop
// names no locale. What a document holds is never written through it.
QString shownAmount(const QString& plain, Grouping grouping, const QLocale& locale = QLocale());

// A date in the desktop's short form with the year in full (5/3/2011 where
// no locale is named, 05.03.2011 in Germany). The parts are written as they
// are held, so a date no calendar has (31/2/2012) reads as stored.
QString shownDate(int day, int month, int year, const QLocale& locale = QLocale());

// A month in the same form without its day (12/2026 where no locale is
// named, 12.2026 in Germany): a month page's title.
QString shownMonth(int month, int year, const QLocale& locale = QLocale());

// A moment in that date form and the desktop's short time (15/3/2012 09:10
// where no locale is named, 15.03.2012 09:10 in Germany), in local time.
QString shownMoment(const QDateTime& when, const QLocale& locale = QLocale());

// The pattern of that form, for a date field.
QString datePattern(const QLocale& locale = QLocale());

} // namespace LocalFormat

#endif
