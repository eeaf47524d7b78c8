#ifndef COMMAND_LINE_IMPORT_H
#define COMMAND_LINE_IMPORT_H

#include <QSettings>
#include <QString>
#include <QTextStream>

// An import without a window, for monthly scripts: the statement's new
// rows join the budget, which is saved as the window saves it (under its
// lock, its previous version kept as its backup).
namespace Statement {

enum ImportExit { ImportSaved = 0, ImportNotSaved = 1, ImportRefused = 2, ImportBudgetHeld = 3 };

struct CommandLineImport
{
    QString statement;
    QString profile;   // a CSV profile kept in the settings; empty for none
    QString budget;
};

// Prints what it added and what it skipped and why to out, and why it
// refused the whole import to err. ImportSaved also when there was nothing
// new to add (the budget is then left as it was).
int runImport(const CommandLineImport& command, QSettings& settings, QTextStream& out, QTextStream& err);

} // namespace Statement

#endif
