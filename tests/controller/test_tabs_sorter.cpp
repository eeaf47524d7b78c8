// The month tab sorter: newest first.
#include <QtTest>

#include <string>
#include <vector>

#include "budget_tab_item.h"
#include "merge_sort_budget.h"

// Registers the vector of tab items as a metatype, which QTest::addColumn and QFETCH need in order
// to carry it as a data column.
Q_DECLARE_METATYPE(std::vector<BudgetTabItem>)

namespace {

// The title is built as "month/year" with no zero padding, so item(9, 2011, 0) is titled "9/2011".
BudgetTabItem item(int month, int year, int tabIndex)
{
    return BudgetTabItem(std::to_string(month) + "/" + std::to_string(year), month, year, tabIndex);
}

// Each item is rendered as "title@tabIndex", so a single comparison checks both the order after
// sorting and the tab index each item was given.
QStringList order(const MergeSortBudget& sorter)
{
    QStringList titles;
    for (const BudgetTabItem& it : sorter.data)
        titles << QString::fromStdString(it.getTabTitle()) + "@" + QString::number(it.getTabIndex());
    return titles;
}

} // namespace

class TestTabsSorter : public QObject
{
    Q_OBJECT

private slots:
    void sortsNewestFirst_data()
    {
        QTest::addColumn<std::vector<BudgetTabItem>>("items");
        QTest::addColumn<QStringList>("expected");

        // Compared as text, "10/2011" sorts before "9/2011", so a descending text sort would put 9
        // first; the expected 10 first shows that months are compared as numbers.
        QTest::newRow("months compare as numbers")
            << std::vector<BudgetTabItem>{item(9, 2011, 0), item(10, 2011, 1)}
            << QStringList{"10/2011@0", "9/2011@1"};
        QTest::newRow("year before month")
            << std::vector<BudgetTabItem>{item(3, 2011, 0), item(1, 2012, 1), item(12, 2011, 2)}
            << QStringList{"1/2012@0", "12/2011@1", "3/2011@2"};
        // The input indexes 7 and 9 come out as 0 and 1, so sorting rewrites every index to the
        // item's new position even when nothing moves.
        QTest::newRow("already ordered, indexes rewritten")
            << std::vector<BudgetTabItem>{item(5, 2012, 7), item(4, 2012, 9)}
            << QStringList{"5/2012@0", "4/2012@1"};
        QTest::newRow("reverse of twelve months")
            << std::vector<BudgetTabItem>{item(1, 2013, 0), item(2, 2013, 1), item(3, 2013, 2),
                                          item(4, 2013, 3), item(5, 2013, 4), item(6, 2013, 5),
                                          item(7, 2013, 6), item(8, 2013, 7), item(9, 2013, 8),
                                          item(10, 2013, 9), item(11, 2013, 10), item(12, 2013, 11)}
            << QStringList{"12/2013@0", "11/2013@1", "10/2013@2", "9/2013@3", "8/2013@4", "7/2013@5",
                           "6/2013@6", "5/2013@7", "4/2013@8", "3/2013@9", "2/2013@10", "1/2013@11"};
        // An empty input sorts to an empty list without failing.
        QTest::newRow("empty") << std::vector<BudgetTabItem>{} << QStringList{};
    }

    void sortsNewestFirst()
    {
        QFETCH(std::vector<BudgetTabItem>, items);
        QFETCH(QStringList, expected);
        // The sorter reorders its own data in place, and order() reads that data afterwards.
        MergeSortBudget sorter(items);
        sorter.sort();
        QCOMPARE(order(sorter), expected);
    }

    void singleItemIsUntouched()
    {
        MergeSortBudget sorter({item(6, 2011, 4)});
        sorter.sort();
        QCOMPARE(order(sorter), QStringList{"6/2011@4"});
    }

    // With month and year equal, the item that was second in the input comes out first.
    void equalMonthsTakeTheRightHandItemFirst()
    {
        // Titles tell the two same-month items apart.
        MergeSortBudget sorter({BudgetTabItem("left", 3, 2011, 0), BudgetTabItem("right", 3, 2011, 1)});
        sorter.sort();
        QCOMPARE(QString::fromStdString(sorter.data[0].getTabTitle()), QString("right"));
        QCOMPARE(QString::fromStdString(sorter.data[1].getTabTitle()), QString("left"));
    }

    void sortedTabIndex()
    {
        MergeSortBudget sorter({item(3, 2011, 0), item(1, 2012, 1), item(12, 2011, 2)});
        sorter.sort();
        QCOMPARE(sorter.getSortedTabIndex(1, 2012), 0);
        QCOMPARE(sorter.getSortedTabIndex(12, 2011), 1);
        QCOMPARE(sorter.getSortedTabIndex(3, 2011), 2);
        // A month that no item has gives 0, which is the same answer as the newest tab.
        QCOMPARE(sorter.getSortedTabIndex(5, 2011), 0);   // no such month

        // The last match wins.
        MergeSortBudget twice({BudgetTabItem("a", 4, 2011, 0), BudgetTabItem("b", 4, 2011, 1)});
        twice.sort();
        // Both items are 4/2011, at positions 0 and 1; the lookup returns 1, the later match.
        QCOMPARE(twice.getSortedTabIndex(4, 2011), 1);
    }

    void tabItemHoldsItsValues()
    {
        BudgetTabItem it("12/2011", 12, 2011, 3);
        // Changing the copy's index leaves the original's index at 3.
        BudgetTabItem copy = it;
        copy.setTabIndex(5);
        QCOMPARE(QString::fromStdString(it.getTabTitle()), QString("12/2011"));
        QCOMPARE(it.getMonth(), 12);
        QCOMPARE(it.getYear(), 2011);
        QCOMPARE(it.getTabIndex(), 3);
        QCOMPARE(copy.getTabIndex(), 5);
    }
};

// The sorter needs no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestTabsSorter)
#include "test_tabs_sorter.moc"
