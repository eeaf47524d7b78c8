#ifndef ABOUT_DIALOG_H
#define ABOUT_DIALOG_H

#include <QDialog>

#include "ui_about_dialog.h"

// Program name and version; the main window wires OK.
class AboutDialog : public QDialog, public Ui::aboutDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

#endif // ABOUT_DIALOG_H
