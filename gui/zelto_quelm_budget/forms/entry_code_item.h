#ifndef ENTRY_CODE_ITEM_H
#define ENTRY_CODE_ITEM_H

#include <QTableWidgetItem>

// The ID code cell of an entry table: the code's decimal text, made when
// it is read. Removing or re-inserting an entry moves the codes of every
// entry behind it by one, thousands of rows in a long month; setCode
// changes one without telling the model, so the caller tells the view
// once for the whole range it changed.
//
// Text set through setData makes it a plain text cell from then on.
class EntryCodeItem : public QTableWidgetItem
{
public:
    static constexpr int Kind = QTableWidgetItem::UserType + 1;

    explicit EntryCodeItem(int code);

    QTableWidgetItem* clone() const override;
    QVariant data(int role) const override;
    void setData(int role, const QVariant& value) override;

    // Quietly: no model signal.
    void setCode(int code);

private:
    int itsCode;
    bool holdsCode = true;
};

#endif // ENTRY_CODE_ITEM_H
