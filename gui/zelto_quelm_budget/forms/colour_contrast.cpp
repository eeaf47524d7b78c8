#include "colour_contrast.h"

#include <QApplication>
#include <QEvent>

#include <algorithm>
#include <cmath>

namespace {

double channel(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The luminance from which black and white contrast alike: a reference
// lighter than this is met by a darker colour, a darker one by a lighter.
constexpr double evenLuminance = 0.179;

bool meets(const QColor& colour, const QList<QColor>& backgrounds, double ratio)
{
    return std::all_of(backgrounds.begin(), backgrounds.end(),
                       [&](const QColor& b) { return contrastRatio(colour, b) >= ratio; });
}

// Applies withReadableSelection to the application palette whenever it
// changes; setting the palette again sends one more change, which finds
// nothing left to do.
class SelectionKeeper : public QObject
{
public:
    using QObject::QObject;

    static void apply()
    {
        const QPalette current = QApplication::palette();
        const QPalette readable = withReadableSelection(current);
        if (readable != current)
            QApplication::setPalette(readable);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
            apply();
        return false;
    }
};

} // namespace

double relativeLuminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF())
           + 0.0722 * channel(rgb.blueF());
}

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor keepContrast(const QColor& colour, std::initializer_list<QColor> backgrounds, double ratio)
{
    return keepContrast(colour, QList<QColor>(backgrounds), ratio);
}

QColor keepContrast(const QColor& colour, const QList<QColor>& backgrounds, double ratio)
{
    if (backgrounds.isEmpty() || meets(colour, backgrounds, ratio))
        return colour;
    const bool darken = relativeLuminance(backgrounds.front()) > evenLuminance;
    const QColor hsl = colour.toHsl();
    const float hue = hsl.hslHueF();
    const float saturation = hsl.hslSaturationF();
    const float alpha = hsl.alphaF();
    float lightness = hsl.lightnessF();
    // Steps of 1%: the first that reaches the ratio keeps the most of the
    // colour.
    for (int step = 0; step < 100; ++step) {
        lightness = std::clamp(lightness + (darken ? -0.01f : 0.01f), 0.0f, 1.0f);
        // Eight bits a channel, as the colour is drawn.
        const QColor candidate = QColor::fromRgba(QColor::fromHslF(hue, saturation, lightness, alpha).rgba());
        if (meets(candidate, backgrounds, ratio))
            return candidate;
    }
    return darken ? QColor(Qt::black) : QColor(Qt::white);
}

QPalette withReadableSelection(QPalette palette)
{
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor text = palette.color(group, QPalette::HighlightedText);
        const QColor selection = palette.color(group, QPalette::Highlight);
        // 4.5:1 as drawn: antialiasing never draws the thin strokes of small
        // text at full strength, so the colours themselves keep a margin.
        const QColor readable = keepContrast(selection, {text}, 5.0);
        if (readable != selection)
            palette.setColor(group, QPalette::Highlight, readable);
    }
    return palette;
}

void keepSelectionReadable()
{
    static SelectionKeeper* keeper = nullptr;
    if (keeper || !qApp)
        return;
    keeper = new SelectionKeeper(qApp);
    qApp->installEventFilter(keeper);
    SelectionKeeper::apply();
}
