#ifndef ZELTO_TAB_WIDGET_H
#define ZELTO_TAB_WIDGET_H

#include <QList>
#include <QStringList>
#include <QTabWidget>

// The month tab widget: one month page per tab.
//
// The toolkit's tab bar measures and places every tab again on each
// insertion or removal, and on each new title while it is on screen, so a
// document of thousands of months would cost the square of their number one
// tab at a time. The calls below change many tabs at once: meanwhile the
// tab bar keeps every tab but the current and the last one out of its
// layout, and lays them all out once at the end.
class ZeltoTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit ZeltoTabWidget(QWidget* parent = nullptr);

    // Inserts each page at index 0 in turn, under its title, so the last
    // page ends leftmost. The tabs already there keep their pages.
    void insertTabsAtFront(const QList<QWidget*>& pages, const QStringList& titles);

    // Tab i takes titles[i], for every title given.
    void setTabTexts(const QStringList& titles);

    // Removes count tabs from index first on; the pages stay the caller's.
    // The current tab must come before them: a removal in front of the
    // current tab moves its index, which the bar answers with a layout.
    void removeTabs(int first, int count);

private:
    class Batch;
    class PointerAtFront;
};

#endif
