#include "dialog_protocol.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QDialog>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "field_check.h"
#include "local_format.h"
#include "window_place.h"

namespace {

// In a date field Tab leaves the field, as it leaves every other one; Left
// and Right move between its day, month and year (and its hours and
// minutes), which Up and Down change. A date typed whole with the desktop's
// marks (24/11/2025, 24.11.2025) lands part by part.
class DateFieldKeys : public QObject
{
public:
    explicit DateFieldKeys(QDateTimeEdit* field) : QObject(field), field(field)
    {
        setObjectName(QStringLiteral("dateFieldKeys"));
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != field || event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // The part a digit was typed into, until the next key.
        const int digitPart = itsDigitPart;
        itsDigitPart = -1;
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        const QString typed = key->text();
        if (typed.size() == 1 && typed.front().isDigit()) {
            itsDigitPart = field->currentSectionIndex();
            return false;
        }
        // A part filled by its digits moves the field on to the next by
        // itself; the mark a person types after it, as in 24/11/2025, is
        // the one already passed, not a leap over the part that follows.
        if (digitPart >= 0 && field->currentSectionIndex() == digitPart + 1 && typed.size() == 1
            && typed.front().isPrint() && !typed.front().isLetterOrNumber())
            return true;
        switch (key->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // The field's parent moves the focus on along the dialog's
            // chain, as it does from any other field.
            if (QWidget* around = field->parentWidget()) {
                QKeyEvent moveOn(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
                QCoreApplication::sendEvent(around, &moveOn);
            }
            return true;
        case Qt::Key_Left:
        case Qt::Key_Right:
            if (key->modifiers() & Qt::ShiftModifier)
                return false;
            {
                const int next = field->currentSectionIndex() + (key->key() == Qt::Key_Right ? 1 : -1);
                if (next >= 0 && next < field->sectionCount())
                    field->setCurrentSectionIndex(next);
                field->setSelectedSection(field->currentSection());
            }
            return true;
        default:
            return false;
        }
    }

private:
    QDateTimeEdit* const field;
    int itsDigitPart = -1;
};

} // namespace

void showModal(QDialog* dialog)
{
    // Tab moves on from a text box as from any field; Ctrl+Tab types a tab.
    for (QTextEdit* box : dialog->findChildren<QTextEdit*>())
        box->setTabChangesFocus(true);
    for (QPlainTextEdit* box : dialog->findChildren<QPlainTextEdit*>())
        box->setTabChangesFocus(true);
    // Dates in the desktop's short form, the year in full: a two-digit year
    // hides the century a person picks. Where the desktop names no locale,
    // in the plain form (d/M/yyyy), which a person types in digits too.
    for (QDateTimeEdit* field : dialog->findChildren<QDateTimeEdit*>()) {
        const bool withTime = field->displayedSections() & QDateTimeEdit::TimeSections_Mask;
        field->setDisplayFormat(withTime ? LocalFormat::datePattern() + QLatin1Char(' ')
                                               + QLocale().timeFormat(QLocale::ShortFormat)
                                         : LocalFormat::datePattern());
    }
    for (QDateTimeEdit* field : dialog->findChildren<QDateTimeEdit*>()) {
        if (!field->findChild<QObject*>(QStringLiteral("dateFieldKeys"), Qt::FindDirectChildrenOnly))
            new DateFieldKeys(field);
    }
    // Its parent may be the controller, which is never shown.
    placeOverItsWindow(dialog);
    dialog->setModal(true);
    dialog->setVisible(true);
}

void connectOk(QDialog* dialog, QAbstractButton* okButton, const QObject* receiver,
               std::function<void()> read)
{
    // The button goes with its dialog, and the connection with the button.
    QObject::connect(okButton, &QAbstractButton::clicked, receiver, [dialog, read = std::move(read)] {
        if (fieldsTakeTheirText(dialog))
            read();
    });
}

void closeDialog(QDialog* dialog)
{
    if (!dialog)
        return;
    // Hidden first: the toolkit lets go of a modal window only when it hides
    // one that is still modal. Cleared the other way round, the hidden dialog
    // would stay registered as modal and block the main window for good.
    dialog->done(0);
    dialog->setModal(false);
}
