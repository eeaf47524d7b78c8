#include "field_check.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cstdlib>

#include "colour_contrast.h"
#include "label_text.h"
#include "user_prompter.h"

FieldCheck::FieldCheck(QLineEdit* field, const QLabel* label)
    : QObject(field), field(field), label(label)
{
    connect(field, &QLineEdit::textChanged, this, &FieldCheck::mark);
    field->installEventFilter(this);
}

QString FieldCheck::warningLine() const
{
    return tr("The field \"%1\" takes %2.").arg(labelText(), takes());
}

QString FieldCheck::wrongTip() const
{
    return tr("Takes %1.").arg(takes());
}

QString FieldCheck::labelText() const
{
    return fieldName(label);
}

void FieldCheck::mark()
{
    const bool wrong = showsWrong();
    // A new style sheet polishes the field again: only when it changes.
    const QPalette& colours = field->palette();
    const QColor red = keepContrast(QColor(0xd0, 0x00, 0x00),
                                    {colours.color(QPalette::Base), colours.color(QPalette::Window)}, 3.0);
    const QString frame = wrong ? QStringLiteral("QLineEdit { border: 1px solid %1; }").arg(red.name())
                                : QString();
    if (field->styleSheet() != frame)
        field->setStyleSheet(frame);
    field->setToolTip(wrong ? wrongTip() : QString());
}

// The frame's red follows the palette, light or dark.
bool FieldCheck::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == field && event->type() == QEvent::PaletteChange)
        mark();
    return false;
}

namespace {

// A name is needed to tell the entry from the others in its table, its
// undo step and its printed line. An empty field is not marked while the
// dialog opens, only once OK found it so.
class NameField : public FieldCheck
{
    Q_DECLARE_TR_FUNCTIONS(NameField)

public:
    NameField(QLineEdit* field, const QLabel* label) : FieldCheck(field, label) {}

    bool takesItsText() const override { return !field->text().trimmed().isEmpty(); }
    QString takes() const override { return tr("a name, which the entry cannot do without"); }

protected:
    bool showsWrong() const override { return wasWarned && !takesItsText(); }

private:
    void warned() override
    {
        wasWarned = true;
        mark();
    }

    bool wasWarned = false;
};

// Above or, on one line, left of: the order a person reads the form in.
bool readBefore(const QWidget* dialog, const QWidget* a, const QWidget* b)
{
    const QPoint pa = a->mapTo(dialog, a->rect().center());
    const QPoint pb = b->mapTo(dialog, b->rect().center());
    if (std::abs(pa.y() - pb.y()) * 2 >= std::min(a->height(), b->height()))
        return pa.y() < pb.y();
    return pa.x() < pb.x();
}

} // namespace

void requiredName(QLineEdit* field, const QLabel* label)
{
    new NameField(field, label);
}

bool fieldsTakeTheirText(QWidget* dialog)
{
    QList<FieldCheck*> wrong;
    for (FieldCheck* check : dialog->findChildren<FieldCheck*>()) {
        if (!check->takesItsText())
            wrong << check;
    }
    if (wrong.isEmpty())
        return true;
    std::stable_sort(wrong.begin(), wrong.end(), [dialog](const FieldCheck* a, const FieldCheck* b) {
        return readBefore(dialog, a->field, b->field);
    });
    QStringList lines;
    for (FieldCheck* check : wrong) {
        lines << check->warningLine();
        check->warned();
    }
    QLineEdit* first = wrong.front()->field;

    UserPrompter::warn(dialog, dialog->windowTitle(), lines.join(QLatin1Char('\n')));
    first->setFocus(Qt::OtherFocusReason);
    return false;
}
