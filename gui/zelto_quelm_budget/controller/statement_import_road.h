#ifndef STATEMENT_IMPORT_ROAD_H
#define STATEMENT_IMPORT_ROAD_H

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <vector>

#include "budget_model.h"
#include "statement_reader.h"

class QSettings;
class QUndoStack;
class QWidget;

// A bank statement taken into the budget: the file read and matched by the
// statement layer, shown in its preview, and the ticked rows handed to the
// budget model's door inside one undo step. It holds nothing between
// imports; the window makes one for each.
class StatementImportRoad
{
    Q_DECLARE_TR_FUNCTIONS(StatementImportRoad)

public:
    struct Wiring
    {
        QWidget* window = nullptr;   // parents the file dialog, the preview and the warnings
        BudgetModel& budget;
        QUndoStack& undoStack;
        QSettings* settings = nullptr;   // the kept profiles, payees' choices and last folder; null keeps none
        // Gives each of these dates' months its tab before the entries join,
        // so the budget places them on it; null when there are no tabs.
        std::function<void(const std::vector<Date>&)> makeMonths;
    };

    explicit StatementImportRoad(Wiring wiring) : its(wiring) {}

    // The file at path, or one asked for when path is empty.
    void run(const QString& path);

private:
    // Reads a statement's bytes on another thread while the window answers,
    // with its progress and Cancel over `over`: the first time, or again by
    // the choices given (readOrReread). False with *problem when the file is
    // refused; false and itsCancelled when the person gave the reading up;
    // read is left as it was then.
    bool readAside(QWidget* over, const QString& file, const QByteArray& bytes, const Statement::CsvProfile* given,
                   Statement::StatementFile& read, QString* problem);
    // Matches the rows against the budget on a thread of its own while the
    // window paints, busy over `over`; the person's input waits until it is
    // done, so nothing changes what it reads.
    static void planAside(QWidget* over, const std::function<void()>& work);

    // The entries join the budget as one undo step, unless they would take
    // it past the most months a budget holds. True when they joined.
    bool take(BudgetLists additions, const QString& file);

    Wiring its;
    bool itsCancelled = false;
};

#endif
