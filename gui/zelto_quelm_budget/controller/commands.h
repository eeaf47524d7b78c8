#ifndef COMMANDS_H
#define COMMANDS_H

#include <QUndoCommand>

#include <string>

#include "zelto_lib.h"

class MainBudget;

// Undoable additions and deletions of entries of every kind.
// Each command keeps its own copy of one entry and a non-owning pointer to
// the main window; undo() and redo() hand the copy to one MainBudget body,
// which changes the list and refreshes the page.
//
// A command is bound to the list as the undo stack left it when the command
// was made. Once that kind's list is reshaped outside the stack (a cut, a
// pasted or moved entry, another document), the command no longer knows
// where its entry is: it then leaves the list alone and drops off the stack.

class AddIncomeCommand : public QUndoCommand
{
public:
    AddIncomeCommand(MainBudget* mb, std::string name, double amount, long lAmount, bool hasAPR,
                     float APR, Date receivedDate, Nature nature, float tax,
                     std::string additionalInfo, int tabIndex, int IDCode,
                     QUndoCommand* parent = nullptr);
    ~AddIncomeCommand() override;
    void undo() override;
    void redo() override;

private:
    MainBudget* itsMb;
    Income* itsIncome;
    int itsEpoch;
};

class DeleteIncomeCommand : public QUndoCommand
{
public:
    DeleteIncomeCommand(MainBudget* mb, std::string name, double amount, long lAmount, bool hasAPR,
                        float APR, Date receivedDate, Nature nature, float tax,
                        std::string additionalInfo, int tabIndex, int IDCode,
                        QUndoCommand* parent = nullptr);
    ~DeleteIncomeCommand() override;
    void undo() override;
    void redo() override;

private:
    MainBudget* itsMb;
    Income* itsIncome;
    int itsEpoch;
};

class AddExpenseCommand : public QUndoCommand
{
public:
    AddExpenseCommand(MainBudget* mb, std::string name, double amount, long lAmount,
                      PriorityLevel pLevel, double penalty, Date dueDate,
                      std::string additionalInfo, int tabIndex, int IDCode,
                      QUndoCommand* parent = nullptr);
    ~AddExpenseCommand() override;
    void undo() override;
    void redo() override;

private:
    MainBudget* itsMb;
    Expense* itsExpense;
    int itsEpoch;
};

class DeleteExpenseCommand : public QUndoCommand
{
public:
    DeleteExpenseCommand(MainBudget* mb, std::string name, double amount, long lAmount,
                         PriorityLevel pLevel, double penalty, Date dueDate,
                         std::string additionalInfo, int tabIndex, int IDCode,
                         QUndoCommand* parent = nullptr);
    ~DeleteExpenseCommand() override;
    void undo() override;
    void redo() override;

private:
    MainBudget* itsMb;
    Expense* itsExpense;
    int itsEpoch;
};

class AddDebtCommand : public QUndoCommand
{
public:
    AddDebtCommand(MainBudget* mb, std::string name, double amount, long lAmount, bool hasAPR,
                   float APR, PriorityLevel pLevel, Date dueDate, std::string additionalInfo,
                   int numberOfMonths, int tabIndex, int IDCode, QUndoCommand* parent = nullptr);
    ~AddDebtCommand() override;
    void undo() override;
    void redo() override;

private:
    MainBudget* itsMb;
    Debt* itsDebt;
    int itsEpoch;
};

class DeleteDebtCommand : public QUndoCommand
{
public:
    DeleteDebtCommand(MainBudget* mb, std::string name, double amount, long lAmount, bool hasAPR,
                      float APR, PriorityLevel pLevel, Date dueDate, std::string additionalInfo,
                      int numberOfMonths, int tabIndex, int IDCode, QUndoCommand* parent = nullptr);
    ~DeleteDebtCommand() override;
    void undo() override;
    void redo() override;

private:
    MainBudget* itsMb;
    Debt* itsDebt;
    int itsEpoch;
};

class AddSavingsCommand : public QUndoCommand
{
public:
    AddSavingsCommand(MainBudget* mb, std::string name, double amount, long lAmount, float APR,
                      SavingsNature nature, Date date, std::string description, int IDCode,
                      QUndoCommand* parent = nullptr);
    ~AddSavingsCommand() override;
    void undo() override;
    void redo() override;

private:
    MainBudget* itsMb;
    Savings* itsSavings;
    int itsEpoch;
};

class DeleteSavingsCommand : public QUndoCommand
{
public:
    DeleteSavingsCommand(MainBudget* mb, std::string name, double amount, long lAmount, float APR,
                         SavingsNature nature, Date date, std::string description, int IDCode,
                         QUndoCommand* parent = nullptr);
    ~DeleteSavingsCommand() override;
    void undo() override;
    void redo() override;

private:
    MainBudget* itsMb;
    Savings* itsSavings;
    int itsEpoch;
};

class AddItemCommand : public QUndoCommand
{
public:
    AddItemCommand(MainBudget* mb, std::string name, double price, int number, std::string itemID,
                   int IDCode, QUndoCommand* parent = nullptr);
    ~AddItemCommand() override;
    void undo() override;
    void redo() override;

private:
    MainBudget* itsMb;
    Items* itsItem;
    int itsEpoch;
};

class DeleteItemCommand : public QUndoCommand
{
public:
    DeleteItemCommand(MainBudget* mb, std::string name, double price, int number,
                      std::string itemID, int IDCode, QUndoCommand* parent = nullptr);
    ~DeleteItemCommand() override;
    void undo() override;
    void redo() override;

private:
    MainBudget* itsMb;
    Items* itsItem;
    int itsEpoch;
};

class AddReminderCommand : public QUndoCommand
{
public:
    AddReminderCommand(MainBudget* mb, Date dueDate, std::string subject, std::string message,
                       PriorityLevel pLevel, int IDCode, QUndoCommand* parent = nullptr);
    ~AddReminderCommand() override;
    void undo() override;
    void redo() override;

private:
    MainBudget* itsMb;
    Reminder* itsReminder;
    int itsEpoch;
};

class DeleteReminderCommand : public QUndoCommand
{
public:
    DeleteReminderCommand(MainBudget* mb, Date dueDate, std::string subject, std::string message,
                          PriorityLevel pLevel, int IDCode, QUndoCommand* parent = nullptr);
    ~DeleteReminderCommand() override;
    void undo() override;
    void redo() override;

private:
    MainBudget* itsMb;
    Reminder* itsReminder;
    int itsEpoch;
};

#endif
