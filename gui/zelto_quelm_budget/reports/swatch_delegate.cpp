#include "swatch_delegate.h"

#include <QPainter>
#include <QPixmap>

#include "colour_contrast.h"

#include <algorithm>

namespace {

// Free pixels between a swatch and the edges of its row.
constexpr int swatchGap = 2;

} // namespace

QColor SwatchDelegate::outlineColour(const QPalette& palette)
{
    return keepContrast(palette.color(QPalette::Text), {palette.color(QPalette::Base)}, 3.0);
}

void SwatchDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const QVariant decoration = index.data(Qt::DecorationRole);
    if (decoration.typeId() != QMetaType::QColor || !decoration.value<QColor>().isValid())
        return;
    // Within its row, with room above and below: a swatch as tall as the
    // row, or taller, loses its outline's top and bottom and meets the
    // swatches of the rows around it.
    QSize size = option->decorationSize;
    if (const int room = option->rect.height() - 2 * swatchGap; option->rect.isValid() && size.height() > room)
        size = QSize(std::max(room, 4), std::max(room, 4));
    option->decorationSize = size;
    const qreal ratio = option->widget ? option->widget->devicePixelRatioF() : 1.0;
    QPixmap swatch(size * ratio);
    swatch.setDevicePixelRatio(ratio);
    swatch.fill(decoration.value<QColor>());
    QPainter painter(&swatch);
    painter.setPen(QPen(outlineColour(option->palette), 1));
    painter.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    painter.end();
    option->icon = QIcon(swatch);
    option->features |= QStyleOptionViewItem::HasDecoration;
}
