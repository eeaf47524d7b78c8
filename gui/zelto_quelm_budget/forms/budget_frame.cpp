#include "budget_frame.h"

#include <QResizeEvent>
#include <QTimer>

#include "local_format.h"
#include "page_layout.h"
#include "row_label_header.h"

namespace {

// A screen reader hears the month with the page and each of its tables,
// not a bare "Income" on every month.
void nameForMonth(BudgetFrame* page)
{
    if (page->getMonth() < 1 || page->getYear() < 1)
        return;
    // As the month's tab is titled.
    const QString month = LocalFormat::shownMonth(page->getMonth(), page->getYear());
    page->setAccessibleName(BudgetFrame::tr("Budget of %1").arg(month));
    if (!page->isFormBuilt())
        return;
    page->incomeTable_2->setAccessibleName(BudgetFrame::tr("Income of %1").arg(month));
    page->debtTable_2->setAccessibleName(BudgetFrame::tr("Debt of %1").arg(month));
    page->expensesTable_2->setAccessibleName(BudgetFrame::tr("Expenses of %1").arg(month));
}

} // namespace

BudgetFrame::BudgetFrame(QWidget* parent, FormBuild build)
    : QFrame(parent), Ui::BudgetFrame()
{
    if (build == FormBuild::Now)
        buildForm();
}

void BudgetFrame::buildForm()
{
    if (formBuilt)
        return;
    formBuilt = true;

    // A size that a layout gave the page before its form existed stays.
    const bool sized = testAttribute(Qt::WA_Resized);
    const QSize given = size();

    setupUi(this);
    for (QTableWidget* table : {incomeTable_2, debtTable_2, expensesTable_2}) {
        RowLabelHeader::install(table);
        QAbstractItemModel* cells = table->model();
        connect(cells, &QAbstractItemModel::dataChanged, this, &BudgetFrame::spreadTablesSoon);
        connect(cells, &QAbstractItemModel::rowsInserted, this, &BudgetFrame::spreadTablesSoon);
        connect(cells, &QAbstractItemModel::rowsRemoved, this, &BudgetFrame::spreadTablesSoon);
        connect(cells, &QAbstractItemModel::modelReset, this, &BudgetFrame::spreadTablesSoon);
    }
    nameForMonth(this);

    // One narrower and one taller than the form: a page at form size is
    // laid out with dx = 1.
    originalWidth = width() - 1;
    originalHeight = height() + 1;

    // The columns the form leaves alone keep the toolkit's default width.
    incomeDateColumnWidth = 60;
    incomeNameColumnWidth = 106;
    incomeNatureColumnWidth = 70;
    incomeAmountColumnWidth = incomeTable_2->columnWidth(3);
    incomeTaxColumnWidth = 52;
    incomeNetAmountColumnWidth = incomeTable_2->columnWidth(5);
    incomeIDCodeColumnWidth = 60;

    debtDateColumnWidth = 60;
    debtNameColumnWidth = 98;
    debtPriorityLevelColumnWidth = debtTable_2->columnWidth(2);
    debtAmountColumnWidth = 85;
    debtAPRColumnWidth = 60;
    debtNetAmountColumnWidth = 85;
    debtIDCodeColumnWidth = 60;

    expensesDateColumnWidth = 60;
    expensesNameColumnWidth = 98;
    expensesPriorityLevelColumnWidth = expensesTable_2->columnWidth(2);
    expensesAmountColumnWidth = 85;
    expensesAPRColumnWidth = 60;
    expensesNetAmountColumnWidth = 85;
    expensesIDCodeColumnWidth = 60;

    if (sized)
        resize(given);
}

bool BudgetFrame::isFormBuilt() const
{
    return formBuilt;
}

void BudgetFrame::setVisible(bool visible)
{
    // Built before it shows, so the form's widgets show with the page.
    if (visible)
        buildForm();
    QFrame::setVisible(visible);
}

BudgetFrame::~BudgetFrame()
{
    // The tables die with the QWidget part, after this class's own part is
    // gone: their models' last signals must not reach it.
    if (formBuilt)
        for (QTableWidget* table : {incomeTable_2, debtTable_2, expensesTable_2})
            table->model()->disconnect(this);
}

int BudgetFrame::getMonth() const
{
    return itsMonth;
}

int BudgetFrame::getYear() const
{
    return itsYear;
}

void BudgetFrame::setMonth(int month)
{
    itsMonth = month;
    nameForMonth(this);
}

void BudgetFrame::setYear(int year)
{
    itsYear = year;
    nameForMonth(this);
}


void BudgetFrame::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    spreadTables();
}

// A page filled cell by cell is laid out once, after the filling.
void BudgetFrame::spreadTablesSoon()
{
    if (spreadPending)
        return;
    spreadPending = true;
    QTimer::singleShot(0, this, [this] {
        spreadPending = false;
        spreadTables();
    });
}

void BudgetFrame::spreadTables()
{
    if (!formBuilt)
        return;

    // The form's layout places the tables; their columns share the width
    // the page gained.
    const int dx = width() - originalWidth;

    PageLayout::spreadColumns(incomeTable_2, dx,
                              {incomeDateColumnWidth, incomeNameColumnWidth, incomeNatureColumnWidth,
                               incomeAmountColumnWidth, incomeTaxColumnWidth,
                               incomeNetAmountColumnWidth, incomeIDCodeColumnWidth});
    PageLayout::spreadColumns(debtTable_2, dx,
                              {debtDateColumnWidth, debtNameColumnWidth, debtPriorityLevelColumnWidth,
                               debtAmountColumnWidth, debtAPRColumnWidth, debtNetAmountColumnWidth,
                               debtIDCodeColumnWidth});
    PageLayout::spreadColumns(expensesTable_2, dx,
                              {expensesDateColumnWidth, expensesNameColumnWidth,
                               expensesPriorityLevelColumnWidth, expensesAmountColumnWidth,
                               expensesAPRColumnWidth, expensesNetAmountColumnWidth,
                               expensesIDCodeColumnWidth});
}
