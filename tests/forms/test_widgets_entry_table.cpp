// The entry tables' row labels and ID code cells: the header measures each
// label once, yet is as wide as the toolkit's own would be; a code cell
// reads as the text cell it replaces, to sorting and screen readers alike.
#include <QtTest>

#include <QAccessible>
#include <QHeaderView>
#include <QStyleFactory>
#include <QTableWidget>

#include <memory>

#include "entry_code_item.h"
#include "row_label_header.h"

namespace {

// The vertical header's size hint, which follows the widest row label; the test compares it
// between the two tables after each step.
QSize hintOf(const QTableWidget& table)
{
    return table.verticalHeader()->sizeHint();
}

// Column 0 of every row, as a screen reader reads it.
QStringList spoken(QTableWidget& table)
{
    QStringList cells;
    // The table's accessible interface gives cell access by row and column; the Name text of each
    // cell is what a screen reader announces.
    QAccessibleTableInterface* cellsOf = QAccessible::queryAccessibleInterface(&table)->tableInterface();
    for (int row = 0; row < table.rowCount(); ++row)
        cells << cellsOf->cellAt(row, 0)->text(QAccessible::Name);
    return cells;
}

QStringList rowHeaders(QTableWidget& table)
{
    QStringList names;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&table);
    // Only children with the RowHeader role are kept, so the list holds one name per visible row
    // label and its size counts them.
    for (int i = 0; i < iface->childCount(); ++i) {
        if (QAccessibleInterface* child = iface->child(i); child->role() == QAccessible::RowHeader)
            names << child->text(QAccessible::Name);
    }
    return names;
}

// Item texts in the current row order, so the list shows the order that sorting leaves.
QStringList column(const QTableWidget& table)
{
    QStringList cells;
    for (int row = 0; row < table.rowCount(); ++row)
        cells << table.item(row, 0)->text();
    return cells;
}

} // namespace

class TestWidgetsEntryTable : public QObject
{
    Q_OBJECT

private slots:
    void rowLabelsAsWideAsTheToolkitMakesThem()
    {
        // The same rows in a table with the toolkit's header beside one with
        // ours, through every change that moves the labels' width.
        QWidget window;
        // Both tables are children of the window, which deletes them when it goes out of scope.
        auto* plain = new QTableWidget(0, 2, &window);
        auto* ours = new QTableWidget(0, 2, &window);
        plain->move(0, 0);
        ours->move(0, 300);
        // The header that install puts in place must keep the toolkit header's clickable and
        // highlight settings, as the next two checks require.
        RowLabelHeader::install(ours);
        QCOMPARE(ours->verticalHeader()->sectionsClickable(), plain->verticalHeader()->sectionsClickable());
        QCOMPARE(ours->verticalHeader()->highlightSections(), plain->verticalHeader()->highlightSections());
        window.resize(400, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The default labels are 1-based row numbers, so these steps cross digit counts: 9 rows
        // end at "9", a tenth adds "10", 99 to 100 adds a third digit, 1001 a fourth. Hiding, own
        // labels, fonts and style change the width in other ways.
        const QList<std::pair<const char*, std::function<void(QTableWidget&)>>> steps = {
            {"nine rows", [](QTableWidget& t) { t.setRowCount(9); }},
            {"a tenth row", [](QTableWidget& t) { t.insertRow(4); }},
            {"back to nine", [](QTableWidget& t) { t.removeRow(0); }},
            {"ninety-nine, one at a time", [](QTableWidget& t) { while (t.rowCount() < 99) t.insertRow(t.rowCount()); }},
            {"a hundredth in the middle", [](QTableWidget& t) { t.insertRow(50); }},
            {"back to ninety-nine", [](QTableWidget& t) { t.removeRow(50); }},
            {"a thousand and one", [](QTableWidget& t) { t.setRowCount(1001); }},
            {"a row hidden", [](QTableWidget& t) { t.setRowHidden(1000, true); }},
            {"a label of its own", [](QTableWidget& t) { t.setVerticalHeaderItem(3, new QTableWidgetItem("Wider label")); }},
            {"a label in a font of its own", [](QTableWidget& t) {
                 auto* label = new QTableWidgetItem("7");
                 QFont big = t.font();
                 // Only this label's item gets the tripled size; the table's font is unchanged, so
                 // the header must measure this label in its own font.
                 big.setPointSize(big.pointSize() * 3);
                 label->setFont(big);
                 t.setVerticalHeaderItem(6, label);
             }},
            {"labels of their own gone", [](QTableWidget& t) {
                 // takeVerticalHeaderItem hands the item back to the caller, who deletes it; rows
                 // 3 and 6 then show their numbers again.
                 delete t.takeVerticalHeaderItem(3);
                 delete t.takeVerticalHeaderItem(6);
             }},
            {"a larger font", [](QTableWidget& t) {
                 QFont larger = t.font();
                 larger.setPointSize(larger.pointSize() * 2);
                 t.setFont(larger);
             }},
            {"another style", [](QTableWidget& t) {
                 // A static style outlives every call, and setStyle does not take ownership, so
                 // both headers draw with the one instance for the rest of the run.
                 static const std::unique_ptr<QStyle> windows(QStyleFactory::create("Windows"));
                 t.verticalHeader()->setStyle(windows.get());
             }},
            {"down to one row", [](QTableWidget& t) { t.setRowCount(1); }},
        };
        for (const auto& [name, step] : steps) {
            step(*plain);
            step(*ours);
            // Pending layout work runs first, so hints and widths are compared after both headers
            // have settled; the step's name labels a failure.
            QCoreApplication::processEvents();
            QVERIFY2(hintOf(*ours) == hintOf(*plain), name);
            QVERIFY2(ours->verticalHeader()->width() == plain->verticalHeader()->width(), name);
        }

        // A screen reader reads the same row headers.
        plain->setRowCount(12);
        // Twelve rows give the accessibility checks a known count to compare.
        ours->setRowCount(12);
        QCOMPARE(rowHeaders(*ours), rowHeaders(*plain));
        QCOMPARE(rowHeaders(*ours).size(), 12);
        QCOMPARE(ours->verticalHeader()->focusPolicy(), plain->verticalHeader()->focusPolicy());
    }

    void codeCellReadsAsItsText()
    {
        // Codes whose texts sort otherwise than their numbers.
        const QList<int> codes = {9, 100, 10, 2};
        // The text items are the reference; the table below holds EntryCodeItem cells with the
        // same codes.
        QTableWidget texts(int(codes.size()), 1);
        QTableWidget ours(int(codes.size()), 1);
        for (int row = 0; row < codes.size(); ++row) {
            texts.setItem(row, 0, new QTableWidgetItem(QString::number(codes[row])));
            ours.setItem(row, 0, new EntryCodeItem(codes[row]));
        }
        // Both the display and the edit role must hold a QString equal to the text item's value,
        // not a number.
        for (const int role : {Qt::DisplayRole, Qt::EditRole}) {
            QCOMPARE(ours.item(0, 0)->data(role), texts.item(0, 0)->data(role));
            QCOMPARE(ours.item(0, 0)->data(role).typeId(), QMetaType::QString);
        }
        QCOMPARE(spoken(ours), spoken(texts));
        // Sorting is by text, so "10" < "100" < "2" < "9"; sorting by number would give 2, 9, 10,
        // 100.
        texts.sortItems(0);
        ours.sortItems(0);
        QCOMPARE(column(ours), column(texts));
        QCOMPARE(column(ours), (QStringList{"10", "100", "2", "9"}));

        // A new code is quiet; the caller tells the view.
        QSignalSpy changes(ours.model(), &QAbstractItemModel::dataChanged);
        // After the sort, row 1 holds code 100, so this cast points at an EntryCodeItem.
        auto* cell = static_cast<EntryCodeItem*>(ours.item(1, 0));
        // setCode emits no dataChanged, yet text() already returns the new number.
        cell->setCode(101);
        QCOMPARE(changes.size(), 0);
        QCOMPARE(cell->text(), QStringLiteral("101"));
        // clone must keep the item type and the current text; the unique_ptr frees the copy.
        const std::unique_ptr<QTableWidgetItem> copy(cell->clone());
        QCOMPARE(copy->type(), EntryCodeItem::Kind);
        QCOMPARE(copy->text(), QStringLiteral("101"));

        // Text set on it is told and shown, even the text it once held.
        cell->setData(Qt::DisplayRole, QStringLiteral("x"));
        // Text set through setData replaces the shown code.
        QCOMPARE(cell->text(), QStringLiteral("x"));
        cell->setCode(5);
        // The spy is cleared after setCode, so only the setData below is counted. It sets "x", the
        // text the cell held before the code changed, and must still be shown and signalled.
        changes.clear();
        cell->setData(Qt::EditRole, QStringLiteral("x"));
        QCOMPARE(cell->text(), QStringLiteral("x"));
        QVERIFY(!changes.isEmpty());
    }
};

QTEST_MAIN(TestWidgetsEntryTable)
#include "test_widgets_entry_table.moc"
