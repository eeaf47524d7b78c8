#include "app_setup.h"

#include <QApplication>
#include <QFontDatabase>

namespace {

// What the toolkit reports when no desktop named a font.
bool desktopNamesAFont(const QFont& font)
{
    return !(font.family() == QLatin1String("Sans Serif") && font.pointSizeF() == 9.0);
}

constexpr qreal designedPointSize = 9.0 * 72.0 / 96.0;

}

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
