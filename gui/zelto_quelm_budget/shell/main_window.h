#ifndef MAIN_WINDOW_H
#define MAIN_WINDOW_H

#include <QMainWindow>

class MainBudget;
class SessionMemory;

// The controller: never shown. It creates and shows the main window and
// receives the Add and Delete clicks of the pages.
class MainWin : public QMainWindow
{
    Q_OBJECT

    friend struct MainBudgetProbe;   // tests reach the state through this
    friend struct WorkerProbe;

public:
    // Given a memory, the main window keeps its recent budgets and places
    // there between runs.
    explicit MainWin(SessionMemory* memory = nullptr);
    ~MainWin() override;

    // Opens a budget named on the command line, as File > Open would.
    void openBudget(const QString& fileName);


private slots:
    void addIncomeClick();
    void addOnSelectedItem();
    void insertIncomeDialogValues();
    void closeIncomeDialog();
    void deleteSelectedItem();
    void addExpenseClick();
    void closeExpensesDialog();
    void insertExpensesDialogValues();
    void addDebtClick();
    void insertDebtDialogValues();
    void closeDebtDialog();
    void addSavingsClick();
    void closeSavingsDialog();
    void insertSavingsDialogValues();
    void deleteSelectedSavings();
    void addItemClick();
    void closeItemDialog();
    void insertItemDialogValues();
    void deleteSelectedInventoryItem();
    void addReminderClick();
    void closeReminderDialog();
    void insertReminderDialogValues();
    void deleteSelectedReminder();
    void activateCurrentBudgetTabForMainWin();

private:
    MainBudget* mb = nullptr;
};

#endif
