#ifndef ITEM_DIALOG_H
#define ITEM_DIALOG_H

#include <QDialog>

#include "ui_item_dialog.h"

// Adds or edits an inventory item; the opener presets, connects and reads the fields.
class ItemDialog : public QDialog, public Ui::itemDialog
{
    Q_OBJECT

public:
    explicit ItemDialog(QWidget* parent = nullptr);
};

#endif // ITEM_DIALOG_H
