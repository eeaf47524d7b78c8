#include "app_setup.h"

#include <QApplication>
#include <QHash>
#include <QPalette>
#include <QProxyStyle>

namespace {

class SharedIconStyle : public QProxyStyle
{
public:
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                       const QWidget* widget) const override
    {
        // An option can carry its own state and palette; only the plain
        // request is the same for every asker.
        if (option)
            return QProxyStyle::standardIcon(standardIcon, option, widget);
        // A new palette (a dark one, say) may draw other icons.
        const qint64 palette = QApplication::palette().cacheKey();
        if (palette != iconsPalette) {
            icons.clear();
            iconsPalette = palette;
        }
        auto found = icons.constFind(standardIcon);
        if (found == icons.constEnd())
            found = icons.insert(standardIcon, QProxyStyle::standardIcon(standardIcon, nullptr, widget));
        return *found;
    }

private:
    mutable QHash<int, QIcon> icons;
    mutable qint64 iconsPalette = 0;
};

} // namespace

QFont applicationFont()
{
    // DejaVu Sans comes with fontconfig on every Debian desktop. At 9 pixels
    // the longest labels ("Current Savings Balance:" in 121 pixels, "No. of
    // Months:" in 70) still fit with room to spare.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(9);
    return font;
}

void applyApplicationFont()
{
    QApplication::setFont(applicationFont());
}

void applyApplicationStyle()
{
    QApplication::setStyle(new SharedIconStyle);
}
