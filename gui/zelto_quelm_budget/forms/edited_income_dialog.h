#ifndef EDITED_INCOME_DIALOG_H
#define EDITED_INCOME_DIALOG_H

#include <QCoreApplication>
#include <QDialog>

// The edit form is the add form under a second class name and keeps the add
// form's translation context; uic translates its texts through this.
#define ZQB_INCOME_DIALOG_TR(text, disambiguation) \
    QCoreApplication::translate("incomeDialog", text, disambiguation)

#include "ui_edited_income_dialog.h"

// Edits an income; looks exactly like the add dialog.
class EditedIncomeDialog : public QDialog, public Ui::editedIncomeDialog
{
    Q_OBJECT

public:
    explicit EditedIncomeDialog(QWidget* parent = nullptr);
};

#endif // EDITED_INCOME_DIALOG_H
