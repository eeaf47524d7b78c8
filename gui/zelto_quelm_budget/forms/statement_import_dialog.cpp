/*
 * Shows a statement's rows before import and reports the person's choices back as signals,
 * changing nothing itself. The controller fills it through setRows, setFaults, setColumns,
 * showReadingChoices, the two ask calls and setImportable, and hears back through readingChanged,
 * natureChosen, priorityChosen and rowsPicked. showQuestion alone decides whether Import is
 * enabled: the date and decimal boxes must both hold a choice and at least one row must be ticked.
 * Row selections reach the controller only after setRows, whose model brings the view its
 * selection model. The first show sizes the dialog once, to at most rowsWanted rows.
 */
#include "statement_import_dialog.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

#include "entry_words.h"
#include "label_text.h"
#include "local_format.h"
#include "window_place.h"

namespace {

// The most of a column's heading a column choice shows.
constexpr int longestHeading = 24;

} // namespace

StatementImportDialog::StatementImportDialog(QWidget* parent) : QDialog(parent)
{
    setupUi(this);
    buttonBox->button(QDialogButtonBox::Ok)->setText(tr("&Import"));
    // Rows of one height, measured once: a long statement scrolls at once.
    rowsView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    rowsView->verticalHeader()->hide();
    // The last column takes the rest of the width, so setRows leaves it out when it widens columns
    // for their headings.
    rowsView->horizontalHeader()->setStretchLastSection(true);
    rowsView->setWordWrap(false);
    questionLabel->hide();
    nameChoicesByTheirLabels(this);
    // Lets eventFilter see the view's keys before the view does, for the Space rule below.
    rowsView->installEventFilter(this);
    signsNoteLabel->hide();
    // The profile name can be typed only while keepProfileCheckBox is ticked; the toggled
    // connection keeps the two in step.
    profileNameLineEdit->setEnabled(false);
    connect(keepProfileCheckBox, &QCheckBox::toggled, profileNameLineEdit, &QLineEdit::setEnabled);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // activated comes only from the person, so askDateOrder clearing the box re-reads nothing;
    // showQuestion runs first so Import's state already matches the new choice when the file is
    // read again.
    connect(dateOrderComboBox, &QComboBox::activated, this, [this] {
        showQuestion();
        emit readingChanged();
    });
    connect(decimalComboBox, &QComboBox::activated, this, [this] {
        showQuestion();
        emit readingChanged();
    });
    connect(reverseSignsCheckBox, &QCheckBox::toggled, this, &StatementImportDialog::readingChanged);
    // A column picked by hand for any role reads the file again.
    for (int role = 0; role < ColumnRoles; ++role)
        connect(columnBox(ColumnRole(role)), &QComboBox::activated, this, &StatementImportDialog::readingChanged);
    // The chosen index goes out together with the rows selected at that moment.
    connect(natureComboBox, &QComboBox::activated, this,
            [this](int nature) { emit natureChosen(selectedRows(), nature); });
    connect(priorityComboBox, &QComboBox::activated, this,
            [this](int priority) { emit priorityChosen(selectedRows(), priority); });
    // Index -1 leaves both boxes blank.
    showChoices(-1, -1);   // no row picked yet
}

bool StatementImportDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Space ticks or unticks the row the keyboard is on from any of its
    // cells, not only from the tick's own.
    if (watched == rowsView && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space
        && static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        // The tick lives in column 0 of the current row, whichever cell the keyboard is on.
        const QModelIndex tick = rowsView->currentIndex().siblingAtColumn(0);
        if (tick.isValid() && (tick.flags() & Qt::ItemIsUserCheckable)) {
            const bool ticked = tick.data(Qt::CheckStateRole).toInt() == Qt::Checked;
            // The tick is flipped through the model, and returning true keeps the view from also
            // acting on the Space; rows without a tick fall through to the base filter.
            rowsView->model()->setData(tick, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void StatementImportDialog::setRows(QAbstractItemModel* rows)
{
    // Setting the model also gives the view the selection model that the connection at the end of
    // this method needs.
    rowsView->setModel(rows);
    // Widths from the header and a typical cell, never from every row.
    const QFontMetrics metrics = rowsView->fontMetrics();
    // Each width comes from sample text in the view's font: five digits for the tick column, a
    // date with a two-digit day and month, a grouped amount with six whole digits and two
    // decimals, and eighteen widths of M.
    rowsView->setColumnWidth(0, metrics.horizontalAdvance(QStringLiteral("00000")) + 40);
    rowsView->setColumnWidth(1, metrics.horizontalAdvance(LocalFormat::shownDate(28, 12, 2026)) + 16);
    rowsView->setColumnWidth(
        2, metrics.horizontalAdvance(LocalFormat::shownFigure(QStringLiteral("-888888.88"), LocalFormat::Grouping::Grouped))
               + 16);
    rowsView->setColumnWidth(3, metrics.horizontalAdvance(QLatin1Char('M')) * 18);
    // What a row becomes, at its widest: an income of any nature, a debt or
    // an expense of any priority.
    const auto becomes = [](const char* text, const char* word) {
        return QCoreApplication::translate("Statement::ImportRowsModel", text)
            .arg(LocalFormat::shownMonth(12, 2026), shownEntryWord(word));
    };
    int widestBecomes = 0;
    // Each income nature is measured, and then each priority as an expense and as a debt.
    for (const char* nature : {"SALARY", "DIVIDEND", "STOCK_SALE", "IOU", "DIP", "OTHER"})
        widestBecomes = std::max(widestBecomes, metrics.horizontalAdvance(becomes("Income in %1, %2", nature)));
    for (const char* priority : {"HIGH", "MEDIUM", "LOW", "NONE"})
        for (const char* text : {"Expense in %1, %2", "Debt in %1, %2"})
            widestBecomes = std::max(widestBecomes, metrics.horizontalAdvance(becomes(text, priority)));
    rowsView->setColumnWidth(4, widestBecomes + 16);
    // A heading longer than its column's typical cell widens it.
    for (int column = 0; column + 1 < rows->columnCount(); ++column)
        rowsView->setColumnWidth(column, std::max(rowsView->columnWidth(column),
                                                  rowsView->horizontalHeader()->sectionSizeHint(column)));
    // One row height, the font height plus 8, for every row.
    rowsView->verticalHeader()->setDefaultSectionSize(metrics.height() + 8);
    connect(rowsView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { emit rowsPicked(selectedRows()); });
}

void StatementImportDialog::showChoices(int nature, int priority)
{
    natureComboBox->setCurrentIndex(nature);
    priorityComboBox->setCurrentIndex(priority);
}

QSize StatementImportDialog::openingSize(const QRect& available)
{
    // Capped at rowsWanted; with no model yet, zero rows are asked for.
    const int rows = rowsView->model() ? std::min(rowsView->model()->rowCount(), rowsWanted) : 0;
    return sizeShowingTable(this, rowsView, rows, available);
}

void StatementImportDialog::showEvent(QShowEvent* event)
{
    // itsSized makes the sizing happen only on the first show, so a later show keeps the size the
    // person gave it.
    if (!itsSized) {
        itsSized = true;
        // Without a screen the dialog keeps the size of its form.
        if (const QScreen* shown = screen())
            resize(openingSize(shown->availableGeometry()));
    }
    QDialog::showEvent(event);
}

void StatementImportDialog::setFaults(const QStringList& faults)
{
    // One fault per line; the label and the text box are hidden when the list is empty.
    faultsTextEdit->setPlainText(faults.join(QLatin1Char('\n')));
    faultsLabel->setVisible(!faults.isEmpty());
    faultsTextEdit->setVisible(!faults.isEmpty());
}

void StatementImportDialog::showReadingChoices(bool dateAndDecimal, bool csv)
{
    // The date and decimal choices follow the first flag; the card option, the column choices and
    // the profile fields follow csv.
    readingBox->setVisible(dateAndDecimal);
    reverseSignsCheckBox->setVisible(csv);
    keepProfileCheckBox->setVisible(csv);
    for (int role = 0; role < ColumnRoles; ++role) {
        columnBox(ColumnRole(role))->setVisible(csv);
        columnLabel(ColumnRole(role))->setVisible(csv);
    }
    profileNameLineEdit->setVisible(csv);
}

QComboBox* StatementImportDialog::columnBox(ColumnRole role) const
{
    // The order here must follow ColumnRole, and role must be below ColumnRoles.
    QComboBox* const boxes[] = {dateColumnComboBox,  amountColumnComboBox, debitColumnComboBox,
                                creditColumnComboBox, payeeColumnComboBox,  idColumnComboBox,
                                markColumnComboBox};
    return boxes[role];
}

QLabel* StatementImportDialog::columnLabel(ColumnRole role) const
{
    QLabel* const labels[] = {dateColumnLabel,  amountColumnLabel, debitColumnLabel,
                              creditColumnLabel, payeeColumnLabel,  idColumnLabel,
                              markColumnLabel};
    return labels[role];
}

void StatementImportDialog::setColumns(const QStringList& headings, const QList<int>& chosen)
{
    for (int role = 0; role < ColumnRoles; ++role) {
        QComboBox* box = columnBox(ColumnRole(role));
        box->clear();
        // "(none)" comes first and carries -1, which chosenColumn then returns.
        box->addItem(tr("(none)"), -1);
        for (int column = 0; column < headings.size(); ++column) {
            const QString heading = headings[column].trimmed();
            // A bank's long heading is cut with "…", the whole of it in the
            // tool tip: the choices stay side by side within the dialog.
            const QString shown = heading.size() > longestHeading
                                      ? heading.left(longestHeading - 1) + QChar(0x2026)
                                      : heading;
            // The label counts from 1, while the item data holds the zero-based column; a blank
            // heading is shown by number alone.
            box->addItem(heading.isEmpty() ? tr("column %1").arg(column + 1) : tr("%1: %2").arg(column + 1).arg(shown),
                         column);
            // The tool tip is set only on a heading that was cut.
            if (shown != heading)
                box->setItemData(box->count() - 1, heading, Qt::ToolTipRole);
        }
        // A role missing from chosen, or a column that no longer exists, finds no item, and max
        // turns that -1 into item 0, "(none)"; chosen {0, 3} puts Date on item 1 and Amount on
        // item 4.
        box->setCurrentIndex(std::max(0, box->findData(chosen.value(role, -1))));
    }
}

int StatementImportDialog::chosenColumn(ColumnRole role) const
{
    return columnBox(role)->currentData().toInt();
}

void StatementImportDialog::askDateOrder(bool ask)
{
    // Clearing the box makes showQuestion ask and keeps Import disabled; with ask false, the
    // current choice stands.
    if (ask)
        dateOrderComboBox->setCurrentIndex(-1);
    showQuestion();
}

void StatementImportDialog::askDecimalSeparator(bool ask)
{
    if (ask)
        decimalComboBox->setCurrentIndex(-1);
    showQuestion();
}

void StatementImportDialog::noteMostAboveZero(bool note)
{
    signsNoteLabel->setText(note ? tr("Most rows are above zero, and nothing in the file says whether they are "
                                      "payments or purchases: tick this for a card statement that lists its "
                                      "purchases above zero.")
                                 : QString());
    // isHidden, unlike isVisible, answers before the dialog is shown, so the note follows the card
    // option from the start.
    signsNoteLabel->setVisible(note && !reverseSignsCheckBox->isHidden());
}

void StatementImportDialog::setImportable(int ticked)
{
    // The count of ticked rows; Import needs at least one.
    itsTicked = ticked;
    showQuestion();
}

QList<int> StatementImportDialog::selectedRows() const
{
    QList<int> rows;
    // Before setRows the view has no selection model, so the list is empty.
    if (rowsView->selectionModel()) {
        for (const QModelIndex& index : rowsView->selectionModel()->selectedRows())
            rows << index.row();
    }
    return rows;
}

void StatementImportDialog::showQuestion()
{
    QStringList questions;
    // Index -1 means the question is still unanswered.
    if (dateOrderComboBox->currentIndex() < 0)
        questions << tr("Every date could be read as day/month or as month/day: say which under Dates.");
    if (decimalComboBox->currentIndex() < 0)
        questions << tr("Every amount could be read with \".\" or with \",\" as its decimal separator: "
                        "say which under Decimal separator.");
    questionLabel->setText(questions.join(QLatin1Char('\n')));
    questionLabel->setVisible(!questions.isEmpty());
    // For example, with both questions answered but itsTicked at 0, Import stays disabled.
    buttonBox->button(QDialogButtonBox::Ok)->setEnabled(questions.isEmpty() && itsTicked > 0);
}
