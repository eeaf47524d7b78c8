#ifndef DONATE_DIALOG_H
#define DONATE_DIALOG_H

#include <QDialog>

#include "ui_donate_dialog.h"

// Why donate, with the half-size program picture; the main window wires
// Donate and Cancel.
class DonateDialog : public QDialog, public Ui::donationDialog
{
    Q_OBJECT

public:
    explicit DonateDialog(QWidget* parent = nullptr);
};

#endif // DONATE_DIALOG_H
