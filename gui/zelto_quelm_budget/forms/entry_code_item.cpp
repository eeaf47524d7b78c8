#include "entry_code_item.h"

EntryCodeItem::EntryCodeItem(int code)
    : QTableWidgetItem(Kind), itsCode(code)
{
}

QTableWidgetItem* EntryCodeItem::clone() const
{
    // The toolkit's copy leaves the item's type behind; its assignment
    // takes everything else.
    auto* copy = new EntryCodeItem(itsCode);
    static_cast<QTableWidgetItem&>(*copy) = *this;
    copy->holdsCode = holdsCode;
    return copy;
}

QVariant EntryCodeItem::data(int role) const
{
    // A string, as a text cell holds: sorting and every reader see the
    // same value as before.
    if (holdsCode && (role == Qt::DisplayRole || role == Qt::EditRole))
        return QString::number(itsCode);
    return QTableWidgetItem::data(role);
}

void EntryCodeItem::setData(int role, const QVariant& value)
{
    if (holdsCode && (role == Qt::DisplayRole || role == Qt::EditRole)) {
        holdsCode = false;
        // Whatever text was held before the code stands no more, so the
        // new text is always told as a change.
        QTableWidgetItem::setData(role, QVariant());
    }
    QTableWidgetItem::setData(role, value);
}

void EntryCodeItem::setCode(int code)
{
    itsCode = code;
    holdsCode = true;
}
