// MainBudget: Save, Save As and Open of budget documents.
#include "main_budget.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QProgressBar>
#include <QStandardPaths>

#include "app_clock.h"
#include "app_paths.h"
#include "budget_document.h"
#include "document_backup.h"
#include "document_files.h"
#include "budget_frame.h"
#include "budget_dock.h"
#include "inventory_dock.h"
#include "list_lock.h"
#include "local_file_name.h"
#include "reminders_dock.h"
#include "savings_dock.h"
#include "user_prompter.h"
#include "window_memory.h"
#include "workers_list_guard.h"

namespace {

// Where the four docks' bars stand once each section is written; Save As
// has always shown 33 after the debts.
int progressAfter(BudgetDocument::Section section, bool saveAs)
{
    static const int steps[] = {17, 34, 50, 67, 83, 100};
    if (saveAs && section == BudgetDocument::DebtSection)
        return 33;
    return steps[section];
}

FileRequest budgetFileRequest(FileDialogKind kind, QWidget* parent, const QString& caption)
{
    FileRequest request;
    request.kind = kind;
    request.parent = parent;
    request.caption = caption;
    request.filter = QStringLiteral("*.zqf");
    return request;
}

// Save starts where the budget lives, else where the last one went, else
// where people keep documents, or their home folder where there is no
// documents folder; never in the program's working folder. A
// name typed without a suffix becomes a budget document Open lists.
FileRequest saveFileRequest(QWidget* parent, const QString& caption, const QString& document,
                            const QString& lastBudgetFolder)
{
    FileRequest request = budgetFileRequest(FileDialogKind::Save, parent, caption);
    if (!document.isEmpty())
        request.directory = QFileInfo(document).absolutePath();
    else if (!lastBudgetFolder.isEmpty())
        request.directory = lastBudgetFolder;
    else
        request.directory = existingUserFolder({QStandardPaths::DocumentsLocation});
    request.defaultSuffix = QStringLiteral("zqf");
    return request;
}

} // namespace

void MainBudget::save()
{
    saveBudget(!savedAlready && workSpaceActive, false);
}

void MainBudget::saveAs()
{
    // Without a budget there is nothing to write.
    if (!workSpaceActive)
        return;
    saveBudget(true, true);
}

bool MainBudget::saveBudget(bool askForName, bool saveAs)
{
    QString name = saveFileName;
    // A budget open read-only is written only under a new name.
    if (askForName || (readOnly && workSpaceActive))
        name = UserPrompter::chooseFile(saveFileRequest(this, tr("Save file as"), savedAlready ? fileName : QString(),
                                                        lastBudgetFolder));
    if (name.isEmpty())
        return false;

    // Save writes no document that Open would refuse.
    QString problem = BudgetDocument::tooManyMonths(monthCount(iList, dList, eList));
    if (!problem.isEmpty()) {
        showWarning(tr("Save file"), tr("File %1 could not be saved.").arg(name), problem);
        return false;
    }

    // The document this window holds is checked for changes by another
    // program; any other file must first be free of other writers. Names
    // are compared by the file they lead to: a vanished document and
    // another missing file are two, a link and its file one.
    DocumentHold hold;
    const bool ownDocument = savedAlready && !readOnly && DocumentFiles::sameDocument(name, fileName);
    if (ownDocument) {
        if (QFileInfo::exists(name) && !knownStamp.describes(name)) {
            switch (DocumentHolding::askOverwriteChanged(keepingQuestions, name)) {
            case DocumentHolding::OverwriteAnswer::Overwrite:
                break;
            case DocumentHolding::OverwriteAnswer::SaveAs:
                return saveBudget(true, true);
            case DocumentHolding::OverwriteAnswer::Cancel:
                return false;
            }
        }
    } else if (!DocumentHolding::holdToSave(keepingQuestions, name, hold)) {
        return false;
    }
    WorkersListGuard guard(listLock);
    const BudgetDocument::Source source{iList, dList, eList, sList, itList, rList, &guard, &importLedger};
    const QList<QProgressBar*> bars{bd->progressBar, sd->progressBar, id->progressBar, rd->progressBar};
    QList<int> barsBefore;
    for (const QProgressBar* bar : bars)
        barsBefore << bar->value();
    QByteArray digest;
    QString backupFault;
    const bool saved = DocumentBackup::saveKeepingPrevious(
        name, source,
        [&bars, saveAs](BudgetDocument::Section section) {
            const int value = progressAfter(section, saveAs);
            for (QProgressBar* bar : bars)
                bar->setValue(value);
        },
        &problem, &backupFault, &digest, [&](DocumentBackup::Step step) {
            if (step == DocumentBackup::Step::Staged)
                recovery.noteSaving(name, digest);
        });
    if (!saved) {
        // Nothing was saved, whatever sections were laid out before the fault.
        for (qsizetype i = 0; i < bars.size(); ++i) {
            if (barsBefore[i] < bars[i]->minimum())
                bars[i]->reset();   // empty, as before
            else
                bars[i]->setValue(barsBefore[i]);
        }
        showWarning(tr("Save file"), tr("File %1 could not be saved.").arg(name), problem);
        return false;
    }

    // Bound to the name only now that the file holds the budget, which
    // stands saved from here.
    fileName = name;
    saveFileName = name;
    savedAlready = true;
    if (!ownDocument) {
        documentLock = std::move(hold.lock);
        readOnly = false;
    }
    if (documentLock)
        documentLock->follow(name);   // a new file in the document's place
    knownStamp = BudgetRecovery::FileStamp::of(name, digest);
    lastBudgetFolder = QFileInfo(name).absolutePath();
    markBudgetUnchanged();
    showDocumentTitle();
    windowMemory->noteBudget(name);
    if (!hold.unprotected.isEmpty())
        keepingNotices.tellUnprotected(name, hold.unprotected);
    if (!backupFault.isEmpty())
        keepingNotices.tellNoBackup(name, backupFault);
    return true;
}

void MainBudget::emptyProgressBars()
{
    for (QProgressBar* bar : {bd->progressBar, sd->progressBar, id->progressBar, rd->progressBar})
        bar->reset();
}

bool MainBudget::saveBeforeClosing()
{
    // With no budget open there is nothing to lose, whatever the save did.
    return saveBudget(!savedAlready && workSpaceActive, false) || !workSpaceActive;
}

void MainBudget::open()
{
    openBudget(QString());
}

void MainBudget::openBudget(const QString& given)
{
    // The save question comes first, as before; the budget shown goes only
    // once another has been read.
    openCanceled = false;
    if (isBudgetChanged() && askToSave() == SaveAnswer::Cancel)
        return;

    QString name = given;
    if (name.isEmpty())
        name = UserPrompter::chooseFile(budgetFileRequest(FileDialogKind::Open, this, tr("Choose a budget file")));
    // A file whose name is not UTF-8 is shown, and picked, by a name that
    // leads to no file: take the one it shows.
    name = LocalFileName::asListed(name);
    if (name.isEmpty())
        return;

    // A name that leads to no ordinary file gets no lock: it is refused
    // as the reading would refuse it.
    if (const QString why = BudgetDocument::notOrdinaryFile(name); !why.isEmpty()) {
        showWarning(tr("Open file"), tr("File %1 could not be opened.").arg(LocalFileName::shown(name)), why);
        return;
    }
    // One writer per document: another holder leaves the choice of reading
    // it only.
    DocumentHold hold;
    if (!DocumentHolding::holdToRead(keepingQuestions, name,
                                     documentLock && DocumentFiles::sameDocument(name, fileName), hold))
        return;

    BudgetDocument::Contents contents;
    QString problem;
    BudgetRecovery::FileStamp stamp = BudgetRecovery::FileStamp::of(name);
    if (!BudgetDocument::readFile(name, contents, &problem, &stamp.digest)) {
        showWarning(tr("Open file"), tr("File %1 could not be opened.").arg(LocalFileName::shown(name)),
                          problem);
        return;   // a new lock goes with hold; this window's own stays
    }
    windowMemory->noteBudget(LocalFileName::shown(name));   // found again as the dialog finds it
    lastBudgetFolder = QFileInfo(name).absolutePath();
    adoptReadBudget(std::move(contents), name, std::move(hold), stamp);
}

void MainBudget::adoptReadBudget(BudgetDocument::Contents contents, const QString& document, DocumentHold hold,
                                 const BudgetRecovery::FileStamp& stamp)
{
    std::unique_ptr<DocumentLock::Held> lock = hold.ownLock ? std::move(documentLock) : std::move(hold.lock);
    resetBudget();
    workSpaceActive = true;
    savedAlready = !document.isEmpty();
    fileName = document;
    saveFileName = document;
    documentLock = std::move(lock);
    readOnly = hold.readOnly;
    knownStamp = stamp;
    showBudgetDocument(std::move(contents));
    // No command of the budget before may act on this one.
    undoStack.clear();
    markBudgetUnchanged();
    showDocumentTitle();
    if (!hold.unprotected.isEmpty())
        keepingNotices.tellUnprotected(document, hold.unprotected);
}

void MainBudget::showBudgetDocument(BudgetDocument::Contents contents)
{
    budget.replaceBudget(std::move(contents));

    // Every month of an income, debt or expense gets its tab, all in one
    // insertion: the tabs end as entry-by-entry insertion would leave them,
    // and the entries on them.
    insertEntryMonthTabs();

    refillTables();
    refreshMonthlyTotals(AllTotals);
    refreshSavingsBalance();
    emptyProgressBars();
    showOpeningMonth();
    showBudgetDock();
    focusShownPage();   // the keyboard starts on the page shown
}

// An opened budget shows this month when it has entries in it, else the
// latest month that has some; without any, this month's empty page.
void MainBudget::showOpeningMonth()
{
    const QDate today = AppClock::today();
    int todaysTab = -1;
    for (int i = 0; i < mainBudgetTab.count(); ++i) {
        const auto* page = static_cast<const BudgetFrame*>(mainBudgetTab.widget(i));
        if (page->getMonth() == today.month() && page->getYear() == today.year())
            todaysTab = i;
    }
    // Tabs run newest first: the lowest index with entries is the latest.
    int latestTab = -1;
    bool todayHasEntries = false;
    const auto note = [&](int tab) {
        if (tab < 0)
            return;
        todayHasEntries = todayHasEntries || tab == todaysTab;
        if (latestTab < 0 || tab < latestTab)
            latestTab = tab;
    };
    for (const Income& entry : iList)
        note(entry.getTabIndex());
    for (const Debt& entry : dList)
        note(entry.getTabIndex());
    for (const Expense& entry : eList)
        note(entry.getTabIndex());

    int shown = todayHasEntries || latestTab < 0 ? todaysTab : latestTab;
    if (shown < 0)
        shown = 0;
    mainBudgetTab.setCurrentIndex(shown);
}

void MainBudget::showWarning(const QString& title, const QString& text, const QString& reason)
{
    UserPrompter::warn(this, title, text, reason);
}
