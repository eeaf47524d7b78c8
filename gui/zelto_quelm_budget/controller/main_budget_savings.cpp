// MainBudget: the undo bodies and the edit dialog of savings entries.
#include "main_budget.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMutexLocker>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>

#include "dialog_protocol.h"
#include "edited_savings_dialog.h"
#include "entry_access.h"
#include "entry_fields.h"
#include "number_field.h"
#include "savings_dialog.h"
#include "savings_dock.h"
#include "text_box.h"
#include "text_conversion.h"

// The savings page: the undo and redo bodies of its commands and editing an
// account. sList is shared with the interest worker: every step on it holds
// listLock, and no widget is written while it is held.

// ---- Editing ----

void MainBudget::editSelectedSavings()
{
    QTableWidget* table = sd->savingsTable;
    if (!rowPickedInFocus(table, "savings"))
        return;
    const std::optional<Savings> entry = lockedEntryAtRow(sList, table->currentRow(), listLock);
    if (!entry)
        return;

    EditedSavingsDialog* dialog = replaceDialog(esvDialog, this);
    fillText(dialog->nameLineEdit, entry->getName());
    dialog->natureComboBox->setCurrentIndex(static_cast<int>(entry->getNature()));
    fillNumberField(dialog->amountLineEdit, amountFieldText(*entry));
    fillNumberField(dialog->APRLineEdit, roundTripText(entry->getAPR()));
    fillDate(dialog->dueDateEdit, entry->getDate());
    dialog->descriptionTextEdit->setPlainText(fromModelText(entry->getDescription()));
    savingsAsFilled = entry;
    showModal(dialog);
    IDCode = entry->getIDCode();
    connectOk(dialog, this, &MainBudget::insertEditedSavingsDialogValues);
    connect(dialog->cancelButton, &QPushButton::clicked, this,
            &MainBudget::closeEditedSavingsDialog);
}

void MainBudget::insertEditedSavingsDialogValues()
{
    EditedSavingsDialog* dialog = esvDialog;
    if (!dialog || !savingsAsFilled)
        return;
    const Savings& filled = *savingsAsFilled;
    const QString nameText = dialog->nameLineEdit->text();
    const QString descriptionText = typedText(dialog->descriptionTextEdit);
    const QDate calendar = dialog->dueDateEdit->date();
    const bool dateKept = dateLeftAsFilled(dialog->dueDateEdit);
    const EditedAmount amount = readEditedAmount(dialog->amountLineEdit, amountFieldText(filled));

    // The entry as it is now: a field left as filled keeps its value,
    // interest credited while the dialog was open included.
    const std::optional<Savings> stored = lockedFirstWithCode(sList, IDCode, listLock);
    closeDialog(dialog);
    if (!stored) {
        // Gone meanwhile: the page shows the list as it is.
        refreshSavingsInPlace();
        return;
    }
    const Savings edited = editedCopy(*stored, [&](SavingsList& list, int code) {
        const std::string name = editedText(nameText, filled.getName(), stored->getName());
        const SavingsNature nature =
            editedChoice(dialog->natureComboBox, filled.getNature(), stored->getNature(), savingsNatureAt);
        const float APR = editedRate(dialog->APRLineEdit, filled.getAPR(), stored->getAPR());
        const Date date = dateKept ? stored->getDate() : modelDate(calendar);
        const std::string description =
            editedPlainText(descriptionText, filled.getDescription(), stored->getDescription());
        if (editedWhole(amount, *stored))
            editLSavings(name, editedLAmount(amount, *stored), APR, nature, date, description, list, code);
        else
            editSavings(name, editedAmount(amount, *stored), APR, nature, date, description, list, code);
    });
    changeEntry(*stored, edited);
}

void MainBudget::closeEditedSavingsDialog()
{
    closeDialog(esvDialog);
}
