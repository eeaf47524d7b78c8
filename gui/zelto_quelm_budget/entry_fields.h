#ifndef ENTRY_FIELDS_H
#define ENTRY_FIELDS_H

#include <QDate>
#include <QString>

#include "zelto_lib.h"

// Reading and filling the fields of the income, debt and expense dialogs.

// The combo boxes are read by their current item's text: an income nature by
// its third letter, a priority level by its first. A text that names none
// (no current item) gives the fallback.
Nature natureFromText(const QString& text, Nature fallback);
PriorityLevel priorityFromText(const QString& text, PriorityLevel fallback);

// An amount field read twice: as a double, and in extended precision.
struct AmountReading
{
    double amount = 0.0;        // as atof
    long double extended = 0.0L; // as strtold
    // Truncated toward zero; 0 when the value lies beyond the 32-bit range,
    // so that such an amount keeps its full value in floating-point form.
    long lAmount = 0;
};
AmountReading readAmountField(const QString& text);

// Edits take the whole-number form above 999999.0 (in extended precision),
// as long as the whole number fits 32 bits.
bool editTakesWholeNumber(long double extended);

// The shortest text that reads back as exactly the same value through the
// number-field readers.
QString roundTripText(double value);
QString roundTripText(float value);

// A dialog's date as the model's date, time 0:00:00, and back.
Date modelDate(const QDate& date);
QDate calendarDate(const Date& date);

// The day whose month tab a budget entry goes under: its own date, or the
// first of its month when the day is impossible; null when the month or
// the year is (such an entry belongs to no tab).
QDate monthTabDate(const Date& date);

#endif
