#ifndef ADD_DIALOG_H
#define ADD_DIALOG_H

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

#include "dialog_protocol.h"
#include "entry_fields.h"
#include "main_window.h"

// How MainWin's add dialogs come: each is made anew (the one before goes)
// and shown modal, its OK running read and its Cancel close.

template <typename Dialog>
void showAddDialog(MainWin* window, Dialog* dialog, void (MainWin::*read)(), void (MainWin::*close)())
{
    showModal(dialog);
    connectOk(dialog, window, read);
    QObject::connect(dialog->cancelButton, &QPushButton::clicked, window, close);
}

// A dialog with a name and a date: a name of any length, today's date.
template <typename Dialog, typename Form>
void openAddDialog(MainWin* window, Dialog*& held, QDateEdit* Form::*dateField, void (MainWin::*read)(),
                   void (MainWin::*close)())
{
    Dialog* dialog = replaceDialog(held, window);
    liftLengthLimit(dialog->nameLineEdit);
    presetToday(dialog->*dateField);
    showAddDialog(window, dialog, read, close);
}

#endif
