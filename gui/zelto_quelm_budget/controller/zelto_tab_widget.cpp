#include "zelto_tab_widget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHoverEvent>
#include <QStyle>
#include <QTabBar>

#include <algorithm>

// While a batch lasts the tab bar is off screen, so a new title only marks
// its layout stale, and every tab but the current and the last one is
// hidden from it, so the layout that each insertion and removal still runs
// passes over the tabs without measuring them. At the end every tab shows
// again and the bar lays them all out once.
class ZeltoTabWidget::Batch
{
public:
    explicit Batch(ZeltoTabWidget& tabs)
        : tabs(tabs), bar(*tabs.tabBar()), barShown(bar.isVisible()), barFocused(bar.hasFocus())
    {
        if (barShown)
            bar.hide();
        // The current and the last tab stay, and the others go outward from
        // the current one, so the bar's searches for its first and last
        // visible tab stay short.
        const int current = bar.currentIndex();
        for (int i = current + 1; i < bar.count() - 1; ++i)
            bar.setTabVisible(i, false);
        for (int i = current - 1; i >= 0; --i)
            bar.setTabVisible(i, false);
    }

    ~Batch()
    {
        // Only the hidden ones: showing a visible tab would mark the bar's
        // layout as up to date.
        for (int i = 0; i < bar.count(); ++i) {
            if (!bar.isTabVisible(i))
                bar.setTabVisible(i, true);
        }
        if (barShown)
            bar.show();
        // The tab widget places its bar and pages again, now, as each
        // single change would have had it do.
        QEvent layoutRequest(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(&tabs, &layoutRequest);
        if (barFocused)
            bar.setFocus();
    }

    // A tab inserted meanwhile stays in the layout until the next one comes
    // in front of it: hiding the first visible tab would send the bar
    // looking for the next one across all the hidden ones.
    void inserted(int index)
    {
        if (newest >= 0) {
            const int former = newest + (newest >= index ? 1 : 0);
            if (former != bar.currentIndex())
                bar.setTabVisible(former, false);
        }
        newest = index;
    }

    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

private:
    ZeltoTabWidget& tabs;
    QTabBar& bar;
    const bool barShown;
    const bool barFocused;
    int newest = -1;
};

// Each insertion asks the bar which tab is under the pointer, trying every
// tab in turn until one holds the pointer's last place. With that place in
// the first tab, where each new tab goes, the search ends there. The bar
// forgets the place when the insertions are done.
class ZeltoTabWidget::PointerAtFront
{
public:
    explicit PointerAtFront(QTabBar& bar)
        : bar(bar)
    {
        const QPoint inFirstTab = QStyle::visualPos(bar.layoutDirection(), bar.rect(), QPoint(1, 1));
        QHoverEvent enter(QEvent::HoverEnter, inFirstTab, bar.mapToGlobal(inFirstTab), QPointF(-1, -1));
        QCoreApplication::sendEvent(&bar, &enter);
    }

    ~PointerAtFront()
    {
        QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), QPointF(-1, -1));
        QCoreApplication::sendEvent(&bar, &leave);
    }

    PointerAtFront(const PointerAtFront&) = delete;
    PointerAtFront& operator=(const PointerAtFront&) = delete;

private:
    QTabBar& bar;
};

ZeltoTabWidget::ZeltoTabWidget(QWidget* parent)
    : QTabWidget(parent)
{
}

void ZeltoTabWidget::insertTabsAtFront(const QList<QWidget*>& pages, const QStringList& titles)
{
    Batch batch(*this);
    const PointerAtFront pointer(*tabBar());
    for (qsizetype i = 0; i < pages.size(); ++i) {
        insertTab(0, pages[i], titles.value(i));
        batch.inserted(0);
    }
}

void ZeltoTabWidget::setTabTexts(const QStringList& titles)
{
    Batch batch(*this);
    QTabBar* bar = tabBar();
    // The bar's own call: the tab widget's would lay itself out each time.
    for (int i = 0; i < std::min(int(titles.size()), count()); ++i) {
        if (bar->tabText(i) != titles[i])
            bar->setTabText(i, titles[i]);
    }
}

void ZeltoTabWidget::removeTabs(int first, int count)
{
    Batch batch(*this);
    // From the back, so the tabs after them move as little as possible.
    for (int index = first + count - 1; index >= first; --index)
        removeTab(index);
}
