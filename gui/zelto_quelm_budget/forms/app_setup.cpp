#include "app_setup.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHash>
#include <QPalette>
#include <QProxyStyle>

namespace {

// What the toolkit reports when no desktop named a font.
bool desktopNamesAFont(const QFont& font)
{
    return !(font.family() == QLatin1String("Sans Serif") && font.pointSizeF() == 9.0);
}

constexpr qreal designedPointSize = 9.0 * 72.0 / 96.0;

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

QFont applicationFont(const QFont& desktopFont)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    if (!desktopNamesAFont(desktopFont))
        font.setPointSizeF(designedPointSize);
    else if (desktopFont.pixelSize() > 0)
        font.setPixelSize(desktopFont.pixelSize());
    else
        font.setPointSizeF(desktopFont.pointSizeF());
    return font;
}

QFont applicationFont()
{
    return applicationFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
}

void applyApplicationFont()
{
    QApplication::setFont(applicationFont());
}

void applyApplicationStyle()
{
    QApplication::setStyle(new SharedIconStyle);
}
