#ifndef SWATCH_DELEGATE_H
#define SWATCH_DELEGATE_H

#include <QStyledItemDelegate>

// Draws a colour decoration as a swatch with an outline that stands out
// from the view's background at 3:1 or more, light or dark, so a pale
// slice colour still shows where its swatch is.
class SwatchDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The outline's colour on a palette.
    static QColor outlineColour(const QPalette& palette);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

#endif
