// Starts the program: the application, its font and the main window.
#include <QApplication>
#include <QSettings>
#include <QTextStream>

#include <clocale>
#include <cstdio>
#include <optional>

#include "app_language.h"
#include "app_setup.h"
#include "budget_csv.h"
#include "command_line.h"
#include "command_line_import.h"
#include "keystroke_paint_log.h"
#include "local_file_name.h"
#include "main_window.h"
#include "session_memory.h"
#include "statement_reader.h"

namespace {

void nameTheProgram()
{
    // Names the user's settings and data folders, and --version.
    QCoreApplication::setApplicationName(QStringLiteral("zelto_quelm_budget"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZQB_VERSION));
}

QStringList argumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << LocalFileName::fromLocal(argv[i]);   // a name that is not UTF-8 kept as given
    return arguments;
}

// --export reads the budget and writes its table without a window system;
// the exit code says how it went.
int exportWithoutWindow(const StartRequest& request)
{
    const BudgetCsv::Scope scope =
        request.exportYear ? BudgetCsv::Scope::ofYear(*request.exportYear) : BudgetCsv::Scope();
    QString problem;
    if (!BudgetCsv::exportFile(request.budgetFile, request.exportCsv, scope, &problem)) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        return 1;
    }
    return 0;
}

// --import runs without a window system, for scripts: the exit code says
// whether the budget was saved.
int importWithoutWindow(const StartRequest& request)
{
    setlocale(LC_NUMERIC, "C");
    QTextStream out(stdout);
    QTextStream err(stderr);
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("zelto_quelm_budget"),
                       QStringLiteral("zelto_quelm_budget"));
    Statement::sweepStatementCopies();   // what imports killed halfway left
    return Statement::runImport({request.importStatement, request.importProfile, request.budgetFile}, settings,
                                out, err);
}

} // namespace

int main(int argc, char** argv)
{
    nameTheProgram();
    StartRequest start;
    {
        // Read before the window system is needed: help, version, a refused
        // line, --export and --import answer on the terminal, with or
        // without a display, in the person's language as the window does.
        QCoreApplication core(argc, argv);
        useLanguageOf(QLocale::system());
        const QStringList arguments = argumentsOf(argc, argv);
        const CommandLineAnswer line = readCommandLine(arguments);
        switch (line.kind) {
        case CommandLineAnswer::Kind::HelpOrVersion:
            answerHelpOrVersion(arguments);
        case CommandLineAnswer::Kind::Refused:
            std::fprintf(stderr, "%s\n", qPrintable(line.message));
            return line.exitCode;
        case CommandLineAnswer::Kind::Export:
            return exportWithoutWindow(line.start);
        case CommandLineAnswer::Kind::Import:
            return importWithoutWindow(line.start);
        case CommandLineAnswer::Kind::Start:
            start = line.start;
            break;
        }
    }

    QApplication app(argc, argv);
    useLanguageOf(QLocale::system());
    QGuiApplication::setDesktopFileName(QStringLiteral("zelto_quelm_budget"));

    // The toolkit adopts the user's locale, and the program shows and reads
    // figures in it; the C library reads and writes the plain forms.
    setlocale(LC_NUMERIC, "C");
    applyApplicationFont();
    applyApplicationStyle();
    if (const QString log = qEnvironmentVariable("ZQB_PAINT_LOG"); !log.isEmpty())
        logKeystrokesToPaint(log);

    Statement::sweepStatementCopies();   // what imports killed halfway left

    // The controller is never shown: it builds and shows the main window.
    SessionMemory memory;
    MainWin controller(&memory);
    if (!start.budgetFile.isEmpty())
        controller.openBudget(start.budgetFile);
    return app.exec();
}
