#include "dialog_protocol.h"

#include <QAbstractButton>
#include <QDialog>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "number_field.h"

void showModal(QDialog* dialog)
{
    // Tab moves on from a text box as from any field; Ctrl+Tab types a tab.
    for (QTextEdit* box : dialog->findChildren<QTextEdit*>())
        box->setTabChangesFocus(true);
    for (QPlainTextEdit* box : dialog->findChildren<QPlainTextEdit*>())
        box->setTabChangesFocus(true);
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
