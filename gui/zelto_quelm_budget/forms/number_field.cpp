#include "number_field.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {

constexpr int numberFieldLimit = 99;

void accept(QLineEdit* field, const QRegularExpression& pattern)
{
    field->setValidator(new QRegularExpressionValidator(pattern, field));
    field->setMaxLength(numberFieldLimit);
}

} // namespace

void acceptDecimal(QLineEdit* field)
{
    // An exponent only after a digit: "e5" alone would read as 0.
    static const QRegularExpression decimal(
        QStringLiteral("[+-]?(?:(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][+-]?[0-9]*)?|\\.)?"));
    accept(field, decimal);
}

void acceptCount(QLineEdit* field)
{
    static const QRegularExpression count(QStringLiteral("[+-]?[0-9]*"));
    accept(field, count);
}
