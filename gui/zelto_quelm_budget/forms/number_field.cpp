#include "number_field.h"

#include <QLabel>
#include <QEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringList>

#include <cfloat>
#include <climits>
#include <cmath>

#include "amount_range.h"
#include "app_paths.h"
#include "colour_contrast.h"
#include "label_text.h"
#include "text_conversion.h"
#include "user_prompter.h"

namespace {

// The reading looks at no more than this many characters; a longer text
// would read as a number other than the one it shows.
constexpr int readingLimit = 99;

enum class NumberKind { Decimal, Count };

// Blanks around the number read the same as none (the reading skips those
// before it and stops at those after it); blanks alone read as the empty
// field. The captured part is what stands before an exponent.
const QRegularExpression& shapeOf(NumberKind kind)
{
    static const QRegularExpression decimal(QStringLiteral(
        "\\A[ \\t]*(?:[+-]?((?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+))(?:[eE][+-]?[0-9]+)?)?[ \\t]*\\z"));
    static const QRegularExpression count(
        QStringLiteral("\\A[ \\t]*(?:[+-]?([0-9]+))?[ \\t]*\\z"));
    return kind == NumberKind::Count ? count : decimal;
}

// Whether the reading gives the number the text shows. The value itself is
// only ever read by the number-field readers.
bool takesText(NumberKind kind, const QString& text)
{
    if (text.size() > readingLimit)
        return false;
    const QRegularExpressionMatch shape = shapeOf(kind).match(text);
    if (!shape.hasMatch())
        return false;
    const QString digits = shape.captured(1);
    if (digits.isEmpty())
        return true;   // blank: the empty field
    // Beyond its type's range a reader gives 0; the wide reading reaches far
    // past every bound here, so it gives 0 only for a zero or for a text
    // beyond any range (an exponent in the thousands).
    static const QRegularExpression nonZero(QStringLiteral("[1-9]"));
    const long double wide = parseExtendedDecimal(text);
    if (wide == 0 && digits.contains(nonZero))
        return false;
    if (kind == NumberKind::Count)
        return wide >= INT_MIN && wide <= INT_MAX;
    // Past a double's range the double reading gives 0; the wide one does not.
    return std::fabs(wide) <= DBL_MAX && withinAmountRange(parseDecimal(text));
}

} // namespace

// Watches one number field: marks it as its text changes and names it in
// the dialog's warning. Lives as a child of its field.
class NumberField : public QObject
{
    Q_OBJECT

public:
    NumberField(QLineEdit* field, const QLabel* label, NumberKind kind)
        : QObject(field), field(field), label(label), kind(kind)
    {
        // Nothing typed or pasted is refused or cut: the field shows what
        // was put in, and says so when it cannot take it.
        field->setMaxLength(INT_MAX);
        connect(field, &QLineEdit::textChanged, this, &NumberField::mark);
        field->installEventFilter(this);
        mark();
    }

    bool takesItsText() const { return takesText(kind, field->text()); }

    // What the field takes, as a phrase.
    QString takes() const
    {
        QString phrase = kind == NumberKind::Count
                             ? tr("a whole number in digits, from %1 to %2").arg(INT_MIN).arg(INT_MAX)
                             : tr("a number in digits with \".\" as the decimal point, from -%1 to %1")
                                   .arg(QLatin1String(largestAmountText));
        if (field->text().size() > readingLimit)
            phrase += tr(", in at most %1 characters").arg(readingLimit);
        return phrase;
    }

    // The warning's line for this field, named by its label as shown.
    QString warningLine() const
    {
        return tr("The field \"%1\" takes %2.").arg(shownText(label), takes());
    }

    QLineEdit* const field;

protected:
    // The frame's red follows the palette, light or dark.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == field && event->type() == QEvent::PaletteChange)
            mark();
        return false;
    }

private:
    void mark()
    {
        const bool wrong = !takesItsText();
        // A new style sheet polishes the field again: only when it changes.
        const QPalette& colours = field->palette();
        const QColor red = keepContrast(QColor(0xd0, 0x00, 0x00),
                                        {colours.color(QPalette::Base), colours.color(QPalette::Window)}, 3.0);
        const QString frame = wrong ? QStringLiteral("QLineEdit { border: 1px solid %1; }").arg(red.name())
                                    : QString();
        if (field->styleSheet() != frame)
            field->setStyleSheet(frame);
        field->setToolTip(wrong ? tr("Takes %1.").arg(takes()) : QString());
    }

    const QLabel* const label;
    const NumberKind kind;
};

void decimalField(QLineEdit* field, const QLabel* label)
{
    new NumberField(field, label, NumberKind::Decimal);
}

void countField(QLineEdit* field, const QLabel* label)
{
    new NumberField(field, label, NumberKind::Count);
}

bool numberFieldsTakeTheirText(QWidget* dialog)
{
    QStringList lines;
    QLineEdit* first = nullptr;
    // In form order: the fields are made in that order, each watcher with it.
    for (const NumberField* number : dialog->findChildren<NumberField*>()) {
        if (number->takesItsText())
            continue;
        lines << number->warningLine();
        if (!first)
            first = number->field;
    }
    if (!first)
        return true;

    PromptRequest request;
    request.parent = dialog;
    request.title = dialog->windowTitle();
    request.text = lines.join(QLatin1Char('\n'));
    request.textFormat = Qt::PlainText;   // a label and the bound are never markup
    request.icon = QMessageBox::Warning;
    request.windowIconPath = AppPaths::current().programIcon();
    request.buttons = QMessageBox::Ok;
    UserPrompter::ask(request);
    first->setFocus(Qt::OtherFocusReason);
    return false;
}

#include "number_field.moc"
