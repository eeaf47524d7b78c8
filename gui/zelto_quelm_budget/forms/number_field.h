#ifndef NUMBER_FIELD_H
#define NUMBER_FIELD_H

class QLineEdit;

// A number field takes only what its reading reads, so nothing typed turns
// silently into another number: a decimal is a sign, digits, one "." and an
// exponent; a count is a sign and digits. Neither takes more than the 99
// characters the reading looks at.
void acceptDecimal(QLineEdit* field);
void acceptCount(QLineEdit* field);

#endif
