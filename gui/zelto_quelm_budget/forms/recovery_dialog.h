#ifndef RECOVERY_DIALOG_H
#define RECOVERY_DIALOG_H

#include <QDialog>

#include "ui_recovery_dialog.h"
#include "user_prompter.h"

// Every budget kept by a session that ended without closing, in one list:
// each is restored in this window, discarded or kept for the next start, as
// the person marks it. One window holds one budget, so one at most is
// restored; marking another moves that mark. The newest starts marked
// Restore, the others Keep for Later, so OK alone does what a Yes did.
class RecoveryDialog : public QDialog, public Ui::recoveryDialog
{
    Q_OBJECT

public:
    enum Choice { Restore, Discard, KeepForLater };

    explicit RecoveryDialog(QWidget* parent = nullptr);

    void setKept(const QList<KeptBudget>& kept);
    Choice choiceAt(int row) const;
    RecoveryAnswer answer() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void mark(Choice choice);
    void setChoice(int row, Choice choice);
    void showChoiceButtons();
};

#endif // RECOVERY_DIALOG_H
