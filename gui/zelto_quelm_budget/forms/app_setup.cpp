#include "app_setup.h"

#include <QApplication>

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
