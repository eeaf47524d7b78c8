// MainBudget: whether the budget has unsaved changes, and the title that shows it.
#include "main_budget.h"

bool MainBudget::isBudgetChanged() const
{
    return workSpaceActive && (unstackedChanges > 0 || !undoStack.isClean());
}

void MainBudget::noteBudgetChanged()
{
    ++unstackedChanges;
    setWindowModified(isBudgetChanged());
    emit budgetChanged();
}

void MainBudget::markBudgetUnchanged()
{
    unstackedChanges = 0;
    undoStack.setClean();
    setWindowModified(false);
    discardRecovery();
}

// Also runs when the stack is cleared or marked clean: the mark follows,
// and listeners learn that the budget may stand as saved again.
void MainBudget::budgetStackMoved()
{
    setWindowModified(isBudgetChanged());
    emit budgetChanged();
}

void MainBudget::showDocumentTitle()
{
    if (!workSpaceActive) {
        setWindowTitle(tr("ZeltoQuelm Budget 1.08"));
        setWindowModified(false);
        return;
    }
    QString name = fileName.isEmpty() ? QStringLiteral("Untitled.zqf") : fileName;
    // The title's mark goes at its end; a name's own "[*]" is shown as typed.
    name.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    // A budget open read-only says so: its Save asks for a new name.
    const QString readOnlyMark = readOnly ? tr(" (read-only)") : QString();
    setWindowTitle(tr("ZeltoQuelm Budget 1.08 - %1").arg(name) + readOnlyMark + QLatin1String("[*]"));
    setWindowModified(isBudgetChanged());
}
