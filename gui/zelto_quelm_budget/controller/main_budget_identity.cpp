#include "main_budget.h"

#include <QMutexLocker>
#include <QScopedValueRollback>

#include "commands.h"

// Entry identity and the undo stack's hold on it. Every entry carries an
// identity from the moment it joins a list; the commands find their entries
// by it, so look-alike entries are never confused and nothing done to a list
// meanwhile (an edit, a money move, an interest pass) misleads them.

unsigned long long MainBudget::newEntryIdentity()
{
    return budget.newIdentity();
}

// Every road that takes an entry out of a list goes through the stack (a
// cut is a deletion on it), so no command should ever lose its entry. Should
// one, it is dropped when it comes next in line, through the stack's own
// obsolete mark: the stack then discards it without running it. Commands of
// other kinds (none are pushed by the program) always count as finding theirs.
void MainBudget::dropLostCommands()
{
    if (droppingCommands)
        return;   // the stack moving under the loop below
    QScopedValueRollback<bool> dropping(droppingCommands, true);

    const auto lost = [this](int index, bool undoing) {
        // The stack hands its commands out read-only; they are ours.
        auto* command = const_cast<QUndoCommand*>(undoStack.command(index));
        auto* entryCommand = dynamic_cast<EntryCommand*>(command);
        if (!entryCommand
            || (undoing ? entryCommand->undoFindsEntry() : entryCommand->redoFindsEntry()))
            return false;
        command->setObsolete(true);
        return true;
    };
    bool droppedRedo = false;
    for (;;) {
        const int index = undoStack.index();
        if (index > 0 && lost(index - 1, true)) {
            undoStack.undo();
        } else if (index < undoStack.count() && lost(index, false)) {
            undoStack.redo();
            droppedRedo = true;
        } else {
            break;
        }
    }
    // Dropping a command ahead of the index leaves the index where it was,
    // and the stack tells the Redo action only of index moves.
    if (droppedRedo)
        emit undoStack.canRedoChanged(undoStack.canRedo());
}
