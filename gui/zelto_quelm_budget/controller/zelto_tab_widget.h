#ifndef ZELTO_TAB_WIDGET_H
#define ZELTO_TAB_WIDGET_H

#include <QTabWidget>

// The month tab widget: one month page per tab.
class ZeltoTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit ZeltoTabWidget(QWidget* parent = nullptr) : QTabWidget(parent) {}
};

#endif
