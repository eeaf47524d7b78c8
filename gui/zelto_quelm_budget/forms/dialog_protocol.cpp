#include "dialog_protocol.h"

#include <QAbstractButton>
#include <QDateTimeEdit>
#include <QDialog>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "local_format.h"
#include "number_field.h"

void showModal(QDialog* dialog)
{
    // Tab moves on from a text box as from any field; Ctrl+Tab types a tab.
    for (QTextEdit* box : dialog->findChildren<QTextEdit*>())
        box->setTabChangesFocus(true);
    for (QPlainTextEdit* box : dialog->findChildren<QPlainTextEdit*>())
        box->setTabChangesFocus(true);
    // Dates in the desktop's short form, the year in full: a two-digit year
    // hides the century a person picks.
    if (!LocalFormat::plainFormsOnly()) {
        for (QDateTimeEdit* field : dialog->findChildren<QDateTimeEdit*>()) {
            const bool withTime = field->displayedSections() & QDateTimeEdit::TimeSections_Mask;
            field->setDisplayFormat(withTime ? LocalFormat::datePattern() + QLatin1Char(' ')
                                                   + QLocale().timeFormat(QLocale::ShortFormat)
                                             : LocalFormat::datePattern());
        }
    }
    dialog->setModal(true);
    dialog->setVisible(true);
}

void connectOk(QDialog* dialog, QAbstractButton* okButton, const QObject* receiver,
               std::function<void()> read)
{
    // The button goes with its dialog, and the connection with the button.
    QObject::connect(okButton, &QAbstractButton::clicked, receiver, [dialog, read = std::move(read)] {
        if (numberFieldsTakeTheirText(dialog))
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
