#ifndef NUMBER_FIELD_H
#define NUMBER_FIELD_H

class QLabel;
class QLineEdit;
class QString;

// A number field keeps what was typed or pasted exactly as it was, and
// reads it in the desktop's format or in the plain form ("1234.56"). A text
// the field does not take whole (a misplaced mark, a second point, letters, a
// fraction in a count, a value out of range, a figure the field would keep
// as another, more than the 99 characters the reading looks at) is marked
// wrong at once: a red frame and a tool tip saying what the field takes.
// The empty field reads 0, as it always has. The label names the field in
// the warning (fieldsTakeTheirText).

// The bounds a person would name for the rates and counts.
constexpr float largestTax = 100.0f;       // per cent of an income
constexpr float largestAPR = 1000.0f;      // per cent a year
constexpr int largestDebtMonths = 1200;    // a hundred years

// What a number field takes.
enum class NumberKind {
    // Money (amounts and moves): digits with a decimal point, at
    // most two decimals, no larger either way than the largest amount the
    // budget holds. A penalty is money from 0 up.
    Money, Penalty,
    // Rates in per cent, from 0 to their bound, in the digits a rate keeps.
    Tax, APR,
    // A price keeps the digits typed, within the amount bound.
    Price,
    // Counts: a debt's months from 1 (left empty it reads as the default
    // year), a number of items from 0.
    Months, ItemCount
};

// Makes the line edit a number field of that kind, named by its label.
void numberField(QLineEdit* field, const QLabel* label, NumberKind kind);

// Fills the field with the text of a value held (an edit dialog's): that
// text is taken back as it stands, whatever its digits.
void fillNumberField(QLineEdit* field, const QString& text);

// A field's text as a figure. A number field reads each text it holds once
// and keeps the reading: its own mark, the dialog's OK and the road that
// keeps the entry all take the figure kept, never the text again.
struct FieldFigure
{
    bool taken = true;         // the field takes its text
    double decimal = 0.0;      // the figure, as a double (as atof)
    long double extended = 0;  // and at the widest, for the whole-number form
    int count = 0;             // as a count, read from the start of the text
};
// For a line edit that is no number field, its text read now.
FieldFigure fieldFigure(const QLineEdit* field);

#endif
