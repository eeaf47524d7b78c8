#ifndef NUMBER_FIELD_H
#define NUMBER_FIELD_H

class QLabel;
class QLineEdit;
class QWidget;

// A number field keeps what was typed or pasted exactly as it was. A text
// the field does not take whole (a comma, a second point, letters, a
// fraction in a count, a value out of range, more than the 99 characters
// the reading looks at) is marked wrong at once: a red frame and a tool tip
// saying what the field takes. The empty field reads 0, as it always has.
// The label names the field in the warning (numberFieldsTakeTheirText).

// Amounts, prices, penalties and rates: digits with "." as the decimal
// point (a sign and an exponent as the reading takes them), no larger either
// way than the largest amount the budget holds.
void decimalField(QLineEdit* field, const QLabel* label);
// Counts: a sign and digits, within a 32-bit int.
void countField(QLineEdit* field, const QLabel* label);

// True when every number field of the dialog holds a text it takes.
// Otherwise warns through the prompter, naming each wrong field by its label
// and saying what it takes, puts the focus on the first one and gives false.
bool numberFieldsTakeTheirText(QWidget* dialog);

#endif
