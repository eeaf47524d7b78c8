/*
 * Runs the dialog that lists kept budgets, each row holding a choice of Restore, Discard or
 * KeepForLater. setKept fills the list and presets the first row to Restore and the rest to
 * KeepForLater. The three buttons mark the current row through mark, which leaves at most one
 * Restore, and answer reads the choices back. Each choice lives as an int under the user role in
 * the fourth column, beside its shown text. showChoiceButtons disables the button for the choice
 * the current row already has.
 */
#include "recovery_dialog.h"

#include <QHeaderView>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

#include "local_format.h"

namespace {

// choiceAt and setChoice must agree on this column and role.
constexpr int choiceColumn = 3;
constexpr int choiceRole = Qt::UserRole;

} // namespace

RecoveryDialog::RecoveryDialog(QWidget* parent) : QDialog(parent)
{
    setupUi(this);
    // The names and times whole; the choice takes the room left.
    keptList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    keptList->header()->setStretchLastSection(true);
    connect(restoreButton, &QPushButton::clicked, this, [this] { mark(Restore); });
    connect(discardButton, &QPushButton::clicked, this, [this] { mark(Discard); });
    connect(keepButton, &QPushButton::clicked, this, [this] { mark(KeepForLater); });
    connect(keptList, &QTreeWidget::currentItemChanged, this, &RecoveryDialog::showChoiceButtons);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Enter takes the choices as they stand, whatever button has the focus.
    for (QPushButton* button : {restoreButton, discardButton, keepButton})
        button->setAutoDefault(false);
    buttonBox->button(QDialogButtonBox::Ok)->setDefault(true);
}

void RecoveryDialog::setKept(const QList<KeptBudget>& kept)
{
    keptList->clear();
    for (const KeptBudget& one : kept) {
        auto* row = new QTreeWidgetItem(keptList);
        row->setText(0, one.document);
        row->setToolTip(0, one.document);
        row->setText(1, LocalFormat::shownMoment(one.changed));
        row->setText(2, one.readOnly ? tr("Read-only") : tr("Unsaved changes"));
    }
    // The presets run once every row exists, and only row 0 starts as Restore.
    for (int i = 0; i < keptList->topLevelItemCount(); ++i)
        setChoice(i, i == 0 ? Restore : KeepForLater);
    if (keptList->topLevelItemCount() > 0)
        keptList->setCurrentItem(keptList->topLevelItem(0));
    keptList->setFocus();
    showChoiceButtons();
}

// A long path, a larger font or a language of longer words needs more than
// the designed width: the dialog opens wide enough to show every column
// whole, as far as its screen allows.
void RecoveryDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (layout())
        layout()->activate();
    const QHeaderView* header = keptList->header();
    const QAbstractItemView* view = keptList;   // the widest cell, through the public door
    int needed = 0;
    for (int column = 0; column < header->count(); ++column)
        needed += std::max(header->sectionSizeHint(column), view->sizeHintForColumn(column));
    // Extra width is the columns' needs less the viewport, plus a scroll bar's width so they still
    // fit if one shows. For example, needed 700, viewport 600 and bar 15 give 115.
    const int more = needed - keptList->maximumViewportSize().width() + keptList->verticalScrollBar()->sizeHint().width();
    if (more <= 0 || !screen())
        return;
    // The dialog stays 16 pixels inside the screen's available width and never shrinks below its
    // current width.
    const int most = screen()->availableGeometry().width() - 16;
    resize(std::max(width(), std::min(width() + more, most)), height());
}

RecoveryDialog::Choice RecoveryDialog::choiceAt(int row) const
{
    // Precondition: row must be a valid top-level index. The stored int is cast back to the enum.
    return Choice(keptList->topLevelItem(row)->data(choiceColumn, choiceRole).toInt());
}

RecoveryAnswer RecoveryDialog::answer() const
{
    RecoveryAnswer answer;
    for (int i = 0; i < keptList->topLevelItemCount(); ++i) {
        // answer.restore takes the last Restore row; mark leaves at most one.
        if (choiceAt(i) == Restore)
            answer.restore = i;
        else if (choiceAt(i) == Discard)
            answer.discard << i;
    }
    return answer;
}

void RecoveryDialog::mark(Choice choice)
{
    const int row = keptList->indexOfTopLevelItem(keptList->currentItem());
    // With no current row, the click does nothing.
    if (row < 0)
        return;
    // Any earlier Restore is first demoted to KeepForLater, so only one row is ever restored.
    if (choice == Restore) {
        for (int i = 0; i < keptList->topLevelItemCount(); ++i)
            if (choiceAt(i) == Restore)
                setChoice(i, KeepForLater);
    }
    setChoice(row, choice);
    showChoiceButtons();
    keptList->setFocus();   // the next row is a key away
}

void RecoveryDialog::setChoice(int row, Choice choice)
{
    QTreeWidgetItem* item = keptList->topLevelItem(row);
    item->setData(choiceColumn, choiceRole, int(choice));
    switch (choice) {
    case Restore:
        item->setText(choiceColumn, tr("Restore in this window"));
        break;
    case Discard:
        item->setText(choiceColumn, tr("Discard"));
        break;
    case KeepForLater:
        item->setText(choiceColumn, tr("Keep for later"));
        break;
    }
}

void RecoveryDialog::showChoiceButtons()
{
    const int row = keptList->indexOfTopLevelItem(keptList->currentItem());
    // Without a current row all three buttons are off; otherwise only the row's own choice is off.
    restoreButton->setEnabled(row >= 0 && choiceAt(row) != Restore);
    discardButton->setEnabled(row >= 0 && choiceAt(row) != Discard);
    keepButton->setEnabled(row >= 0 && choiceAt(row) != KeepForLater);
}
