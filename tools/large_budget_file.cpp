// Writes the recovery test's large budget (10,000 entries times TIMES) to
// FILE as Save writes it.
//   zqb_large_budget FILE [TIMES]

#include <QCoreApplication>

#include <clocale>
#include <cstdio>

#include "large_budget.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    setlocale(LC_NUMERIC, "C");
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: zqb_large_budget FILE [TIMES]\n");
        return 2;
    }
    const int times = arguments.size() > 2 ? arguments[2].toInt() : 1;
    if (times < 1 || !saveContents(arguments[1], largeBudget(times))) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(arguments[1]));
        return 1;
    }
    return 0;
}
