// The one parser of the program's command line.
#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdlib>

namespace {

// The toolkit's own options (QGuiApplication, QApplication and the X11
// plugin): the application object takes them out of the line itself.
const char* const toolkitOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry",
    "qwindowtitle", "title", "qwindowicon", "icon", "session", "display", "name", "visual",
    "style", "stylesheet", "fontengine", "dialogs", "qmljsdebugger"};
// The toolkit's options that take no value; declared so that a line like "-reverse" is accepted
// rather than refused as an unknown option.
const char* const toolkitSwitches[] = {"reverse", "widgetcount", "testability", "nograb", "dograb", "sync"};


} // namespace

// Both readCommandLine and answerHelpOrVersion describe the parser through this one function, so
// the help that is printed lists exactly the options the parse accepts.
void describeCommandLine(QCommandLineParser& parser)
{
    // The toolkit writes its options with one dash: -platform offscreen.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate("main", "ZeltoQuelm Budget: month-by-month budgeting."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({QStringLiteral("export"),
                      QCoreApplication::translate("main", "Write the budget as a CSV table to <csv> and end, without a window."),
                      QStringLiteral("csv")});
    parser.addOption({QStringLiteral("year"), QCoreApplication::translate("main", "With --export: only the entries of <year>."),
                      QStringLiteral("year")});
    parser.addOption({QStringLiteral("import"),
                      QCoreApplication::translate("main", "Import a bank statement (CSV, OFX, QFX, CAMT.053 or QIF) into the budget given, "
                         "save it and end, without a window."),
                      QCoreApplication::translate("main", "statement")});
    parser.addOption({QStringLiteral("profile"),
                      QCoreApplication::translate("main", "With --import: read a CSV statement by the profile of that name, kept when it was "
                         "imported in the window."),
                      QCoreApplication::translate("main", "name")});
    parser.addPositionalArgument(QStringLiteral("file"), QCoreApplication::translate("main", "A budget document (.zqf) to open."),
                                 QStringLiteral("[file]"));

    // Each toolkit option is declared with a value, so in "-platform offscreen" the word
    // "offscreen" is taken as the option's value and not as a positional budget file; hidden, so
    // help never lists them.
    for (const char* name : toolkitOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : toolkitSwitches) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

CommandLineAnswer readCommandLine(const QStringList& arguments)
{
    CommandLineAnswer answer;
    QCommandLineParser parser;
    describeCommandLine(parser);
    // parse, not process, so a bad line comes back as text instead of ending the process: exit
    // code 1 is for a line the parser cannot read, and 2 (refuse below) for one it read but the
    // program will not accept.
    if (!parser.parse(arguments)) {
        answer.kind = CommandLineAnswer::Kind::Refused;
        answer.exitCode = 1;
        answer.message = QCoreApplication::applicationName() + QStringLiteral(": ") + parser.errorText();
        return answer;
    }
    // Help and version are only noted here; answerHelpOrVersion prints them later, once a core
    // application exists.
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))
        || parser.isSet(QStringLiteral("version"))) {
        answer.kind = CommandLineAnswer::Kind::HelpOrVersion;
        return answer;
    }

    const QStringList files = parser.positionalArguments();
    const auto refuse = [&answer](const QString& why) {
        answer.kind = CommandLineAnswer::Kind::Refused;
        answer.exitCode = 2;
        answer.message = why;
        return answer;
    };
    // Export is checked before import, so a line carrying both options is an export and its
    // --import and --profile go unread.
    if (parser.isSet(QStringLiteral("export"))) {
        if (files.size() != 1)
            return refuse(QCoreApplication::translate("main", "--export needs one budget file: --export FILE.csv [--year YYYY] BUDGET.zqf"));
        // --year is read only with --export: "2026" gives 2026, while "20x6" leaves number false
        // and is refused with code 2; without --year, exportYear stays empty.
        if (parser.isSet(QStringLiteral("year"))) {
            bool number = false;
            answer.start.exportYear = parser.value(QStringLiteral("year")).toInt(&number);
            if (!number)
                return refuse(QCoreApplication::translate("main", "--year takes a year in digits, as 2026."));
        }
        answer.kind = CommandLineAnswer::Kind::Export;
        answer.start.exportCsv = parser.value(QStringLiteral("export"));
        // Export and import keep the budget path as typed; only the window start below makes it
        // absolute.
        answer.start.budgetFile = files.first();
        return answer;
    }
    if (parser.isSet(QStringLiteral("import"))) {
        if (files.size() != 1)
            return refuse(QCoreApplication::translate("main", "Give one budget file to import into."));
        answer.kind = CommandLineAnswer::Kind::Import;
        answer.start.importStatement = parser.value(QStringLiteral("import"));
        // An option that is not set reads as an empty string, so importProfile is empty when
        // --profile is absent.
        answer.start.importProfile = parser.value(QStringLiteral("profile"));
        answer.start.budgetFile = files.first();
        return answer;
    }
    if (files.size() > 1) {
        // One budget a window: each further budget is a start of its own.
        answer.kind = CommandLineAnswer::Kind::Refused;
        answer.exitCode = 2;
        answer.message = QCoreApplication::translate("main", "Give one budget file at most.");
        return answer;
    }
    // For example, with the current folder /home/u and the argument ../b/x.zqf, cleanPath of
    // "/home/u/../b/x.zqf" gives /home/b/x.zqf.
    if (!files.isEmpty())
        // Made absolute by hand: the toolkit's own would lose the bytes of
        // a name that is not UTF-8.
        answer.start.budgetFile = QDir::isAbsolutePath(files.first())
                                      ? files.first()
                                      : QDir::cleanPath(QDir::currentPath() + QLatin1Char('/') + files.first());
    // Kind stays Start; budgetFile stays empty when no file was named, and the window opens with
    // no budget.
    return answer;
}

void answerHelpOrVersion(const QStringList& arguments)
{
    QCommandLineParser parser;
    describeCommandLine(parser);
    // process prints the help or the version and exits on its own; the std::exit after it keeps
    // the noreturn promise should process ever return.
    parser.process(arguments);   // prints and ends the process
    std::exit(EXIT_SUCCESS);
}
