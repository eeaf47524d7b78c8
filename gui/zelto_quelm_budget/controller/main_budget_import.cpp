// MainBudget: a bank statement taken in, by the menu or dropped on the
// window; the road itself is StatementImportRoad's.
#include "main_budget.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

#include "statement_import_road.h"
#include "window_memory.h"

void MainBudget::importStatement()
{
    importStatementFile(QString());
}

void MainBudget::importStatementFile(const QString& given)
{
    if (!workSpaceActive) {
        showWarning(tr("Import Statement"), tr("There is no budget to import into."),
                    tr("Open a budget or start a new one first."));
        return;
    }
    StatementImportRoad({this, budget, undoStack, windowMemory->settings(),
                         [this](const std::vector<Date>& dates) { insertBudgetTabs(dates); }})
        .run(given);
}

// A statement file dropped on the window is imported; a budget document
// is opened.
void MainBudget::dragEnterEvent(QDragEnterEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() == 1 && urls.first().isLocalFile())
        event->acceptProposedAction();
}

void MainBudget::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return;
    event->acceptProposedAction();
    const QString path = urls.first().toLocalFile();
    // After the drop has ended: the preview is a modal dialog of its own.
    QMetaObject::invokeMethod(this, [this, path] {
        if (path.endsWith(QLatin1String(".zqf"), Qt::CaseInsensitive))
            openBudget(path);
        else
            importStatementFile(path);
    }, Qt::QueuedConnection);
}
