#ifndef DIALOG_PROTOCOL_H
#define DIALOG_PROTOCOL_H

class QDialog;
class QWidget;

// How the program's dialogs come and go.

// Every opening makes a fresh dialog; the one the field held before goes.
template <typename Dialog>
Dialog* replaceDialog(Dialog*& field, QWidget* parent)
{
    delete field;
    field = new Dialog(parent);
    return field;
}

// Shows a dialog application-modal without a loop of its own: the caller
// returns at once and the dialog's buttons do the rest.
void showModal(QDialog* dialog);

// Closes a dialog: done(0) hides it, then it is no longer modal. A null
// dialog is left be.
void closeDialog(QDialog* dialog);

#endif
