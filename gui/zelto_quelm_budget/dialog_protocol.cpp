/*
 * Shows a dialog modally without blocking, and closes one with result 0, ignoring null.
 */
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
    dialog->setModal(false);
    dialog->done(0);
}
