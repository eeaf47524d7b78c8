#ifndef DIALOG_PROTOCOL_H
#define DIALOG_PROTOCOL_H

#include <QIcon>

#include <functional>

#include "app_paths.h"

class QAbstractButton;
class QDialog;
class QObject;
class QWidget;

// How the program's dialogs come and go.

// Every opening makes a fresh dialog; the one the field held before goes.
// It carries the program's icon from wherever the images are.
template <typename Dialog>
Dialog* replaceDialog(Dialog*& field, QWidget* parent)
{
    delete field;
    field = new Dialog(parent);
    field->setWindowIcon(QIcon(AppPaths::current().programIcon()));
    return field;
}

// Shows a dialog application-modal without a loop of its own, over the
// window the person works in: the caller returns at once and the dialog's
// buttons do the rest. Tab leaves its text boxes and date fields as it
// leaves every other field; Left and Right move between a date's parts.
void showModal(QDialog* dialog);

// Connects a dialog's OK button to what reads the dialog. That runs only
// when every checked field of the dialog (its numbers and its name) holds
// a text it takes; otherwise a warning names the wrong fields and the
// dialog stays open.
void connectOk(QDialog* dialog, QAbstractButton* okButton, const QObject* receiver,
               std::function<void()> read);

template <typename Dialog, typename Receiver>
void connectOk(Dialog* dialog, Receiver* receiver, void (Receiver::*slot)())
{
    connectOk(dialog, dialog->okButton, receiver, [receiver, slot] { (receiver->*slot)(); });
}

// Closes a dialog: done(0) hides it, then it is no longer modal. A null
// dialog is left be.
void closeDialog(QDialog* dialog);

#endif
