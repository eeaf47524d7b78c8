#include "dialog_protocol.h"

#include <QDialog>

void showModal(QDialog* dialog)
{
    dialog->setModal(true);
    dialog->setVisible(true);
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
