// Starts the program: the application, its font and the main window.
#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

#include <clocale>
#include <cstdio>

#include "app_setup.h"
#include "budget_csv.h"
#include "main_window.h"
#include "session_memory.h"

namespace {

void nameTheProgram()
{
    // Names the user's settings and data folders, and --version.
    QCoreApplication::setApplicationName(QStringLiteral("zelto_quelm_budget"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZQB_VERSION));
}

void describeOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "ZeltoQuelm Budget: month-by-month budgeting."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({QStringLiteral("export"),
                      QCoreApplication::translate("main", "Write the budget as a CSV table to <csv> and end, "
                                                          "without a window."),
                      QStringLiteral("csv")});
    parser.addOption({QStringLiteral("year"),
                      QCoreApplication::translate("main", "With --export: only the entries of <year>."),
                      QStringLiteral("year")});
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QCoreApplication::translate("main", "A budget document (.zqf) to open."),
                                 QStringLiteral("[file]"));
}

// --help and --version answer without a window system, as command-line
// programs do: they never get as far as the windowed application.
void answerHelpOrVersion(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    describeOptions(parser);
    // With the toolkit's own options among them, the windowed application
    // takes these out first and answers.
    if (!parser.parse(arguments))
        return;
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))
        || parser.isSet(QStringLiteral("version"))) {
        QCoreApplication core(argc, argv);
        nameTheProgram();
        parser.process(core);   // prints and ends the process
    }
}

// --export reads the budget and writes its table without a window system.
// Returns the process's exit code, or -1 when no export was asked for.
int exportWithoutWindow(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    describeOptions(parser);
    if (!parser.parse(arguments) || !parser.isSet(QStringLiteral("export")))
        return -1;
    QCoreApplication core(argc, argv);
    nameTheProgram();
    const auto fail = [](const QString& why) {
        std::fprintf(stderr, "%s\n", qPrintable(why));
        return 2;
    };
    const QStringList files = parser.positionalArguments();
    if (files.size() != 1)
        return fail(QCoreApplication::translate("main", "--export needs one budget file: "
                                                        "--export FILE.csv [--year YYYY] BUDGET.zqf"));
    BudgetCsv::Scope scope;
    if (parser.isSet(QStringLiteral("year"))) {
        bool number = false;
        const int year = parser.value(QStringLiteral("year")).toInt(&number);
        if (!number)
            return fail(QCoreApplication::translate("main", "--year takes a year in digits, as 2026."));
        scope = BudgetCsv::Scope::ofYear(year);
    }
    QString problem;
    if (!BudgetCsv::exportFile(files.first(), parser.value(QStringLiteral("export")), scope, &problem)) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    nameTheProgram();
    answerHelpOrVersion(argc, argv);
    if (const int exported = exportWithoutWindow(argc, argv); exported >= 0)
        return exported;

    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("zelto_quelm_budget"));
    QCommandLineParser parser;
    describeOptions(parser);
    parser.process(app);   // refuses options it does not know
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        // One budget a window: each further budget is a start of its own.
        std::fprintf(stderr, "%s\n", qPrintable(QCoreApplication::translate("main", "Give one budget file at most.")));
        return 2;
    }

    // The toolkit adopts the user's locale; numbers are read and written
    // with "." whatever it says.
    setlocale(LC_NUMERIC, "C");
    applyApplicationFont();
    applyApplicationStyle();

    // The controller is never shown: it builds and shows the main window.
    SessionMemory memory;
    MainWin controller(&memory);
    if (!files.isEmpty())
        controller.openBudget(QFileInfo(files.first()).absoluteFilePath());
    return app.exec();
}
