#ifndef COMMAND_LINE_H
#define COMMAND_LINE_H

#include <QString>
#include <QStringList>

#include <optional>

class QCommandLineParser;

// What a start was asked to do. A further option adds its field here and
// its reading in readCommandLine.
struct StartRequest
{
    QString budgetFile;   // absolute; empty when none was named
    // --export: the CSV table to write of budgetFile, without a window;
    // --year: only that year's entries.
    QString exportCsv;
    std::optional<int> exportYear;
    // --import: the statement to import into budgetFile and save, without a
    // window; --profile: the CSV profile to read it by.
    QString importStatement;
    QString importProfile;
};

// The command line read before the window system is needed, so that a
// refused line is answered the same with or without a display.
struct CommandLineAnswer
{
    enum class Kind {
        Start,          // open the window with `start`
        Export,         // write start.budgetFile's table to start.exportCsv
        Import,         // import start.importStatement into start.budgetFile
        HelpOrVersion,  // answered by the parser itself (answerHelpOrVersion)
        Refused         // print `message` on stderr and end with `exitCode`
    };
    Kind kind = Kind::Start;
    StartRequest start;
    int exitCode = 0;
    QString message;
};

// The program's options, and the toolkit's own ones let through (hidden)
// for the application object that takes them out later.
void describeCommandLine(QCommandLineParser& parser);

// `arguments` as main received them, the program's path first.
CommandLineAnswer readCommandLine(const QStringList& arguments);

// Prints the help or the version and ends the process; needs a core
// application, whose translators it answers in.
[[noreturn]] void answerHelpOrVersion(const QStringList& arguments);

#endif
