/*
 * Helpers that drive the savings, inventory and reminders pages through their widgets, then turn
 * the stored entries into exact text for comparison. Each add helper clicks the page's Add button,
 * fetches the dialog afterwards, fills it and clicks OK; the input structs give defaults that the
 * small factories partly override. The describe, textsOf, namesOf and heldAmount helpers print
 * doubles to 17 significant digits, so a difference in the last bit still shows. calendarMismatch
 * checks each calendar's reminder dates, in order, against the reminder list's days.
 */
#ifndef TEST_PAGES_PROBE_H
#define TEST_PAGES_PROBE_H

// Driving the savings, inventory and reminders pages the way a user does:
// their Add buttons, typed fields, OK clicks and table clicks.

#include "test_entries_probe.h"

#include <QDateTimeEdit>
#include <QPlainTextEdit>
#include <QTextBrowser>

#include <optional>

// Types text into a field in place of what it held.
inline void type(QLineEdit* field, const QString& text)
{
    // Selecting everything first makes the keys replace the old text; an empty text types no key,
    // so Delete clears the selection instead.
    field->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, text);
}

inline void click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// A new, open budget with the page shown.
inline MainBudget* openBudget(MainWin& w)
{
    MainBudget* m = P::mb(w);
    P::newBudget(m);
    return m;
}

// Amounts are kept as text so the dialog's own parsing is what gets tested.
struct SavingsInput
{
    QString name = QStringLiteral("bank");
    int nature = 1;   // BANK
    QString amount = QStringLiteral("500");
    QString APR = QStringLiteral("0");
    QDate date = QDate(2012, 3, 15);
    QString description;
};

inline void addSavings(MainWin& w, const SavingsInput& in)
{
    MainBudget* m = P::mb(w);
    click(P::sd(m)->addButton);
    // Fetched only after Add is clicked, since the click is what shows the dialog being filled.
    SavingsDialog* d = P::svDialog(m);
    type(d->nameLineEdit, in.name);
    d->natureComboBox->setCurrentIndex(in.nature);
    type(d->amountLineEdit, in.amount);
    type(d->APRLineEdit, in.APR);
    d->dueDateEdit->setDate(in.date);
    d->descriptionTextEdit->setPlainText(in.description);
    // Whether OK was accepted is not checked here; callers look at the list or at the still-open
    // dialog.
    click(d->okButton);
}

// Only name and amount change; nature stays BANK, APR "0", the date 2012-03-15 and the description
// empty.
inline SavingsInput savings(const char* name, const char* amount)
{
    SavingsInput in;
    in.name = name;
    in.amount = amount;
    return in;
}

struct ItemInput
{
    QString name = QStringLiteral("chair");
    QString itemID = QStringLiteral("C-1");
    QString number = QStringLiteral("4");
    QString price = QStringLiteral("12.5");
};

inline void addItem(MainWin& w, const ItemInput& in)
{
    MainBudget* m = P::mb(w);
    click(P::id(m)->addButton);
    ItemDialog* d = P::itDialog(m);
    type(d->nameLineEdit, in.name);
    type(d->IDCodeLineEdit, in.itemID);
    type(d->amountLineEdit, in.number);
    type(d->priceLineEdit, in.price);
    click(d->okButton);
}

struct ReminderInput
{
    QString subject = QStringLiteral("call");
    QDateTime due = QDateTime(QDate(2012, 3, 20), QTime(14, 30, 45));
    QString message = QStringLiteral("the bank");
};

inline void addReminder(MainWin& w, const ReminderInput& in)
{
    MainBudget* m = P::mb(w);
    click(P::rd(m)->addButton);
    ReminderDialog* d = P::rmDialog(m);
    type(d->subjectLineEdit, in.subject);
    d->dateTimeEdit->setDateTime(in.due);
    d->messageTextEdit->setPlainText(in.message);
    click(d->okButton);
}

inline ReminderInput reminder(const char* subject, QDate day)
{
    ReminderInput in;
    in.subject = subject;
    // The time is fixed at 9:00:00, so reminders built with the same day differ only by subject.
    in.due = QDateTime(day, QTime(9, 0, 0));
    return in;
}

// Clicks a row of a page table the way a user does: the row becomes
// current and the table's click handler runs.
inline void clickRow(QTableWidget* table, int row)
{
    // The row must be current before the signal, because the handler reads the current row;
    // item(row, 0) is null if that cell has no item.
    table->setCurrentCell(row, 0);
    emit table->itemClicked(table->item(row, 0));
}

inline QString latin1(const std::string& s)
{
    // The explicit length keeps every byte, including embedded nulls and high bytes such as 0xa0,
    // one character each.
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

inline QString exact(double v)
{
    // 17 digits tell any two doubles apart: 1234567.89 prints as 1234567.8899999999.
    return QString::number(v, 'g', 17);
}

// Every stored value of an entry, exactly.
inline QString describe(const Savings& e)
{
    const Date d = e.getDate();
    // Field 6 is the date, unpadded, as 2011-3-5 0:0:0; tests cut it out with section(" | ", 6,
    // 6).
    return QStringList({latin1(e.getName()), latin1(e.getAmountType()), exact(e.getAmount()),
                        exact(e.getLAmount()), exact(e.getAPR()), QString::number(e.getNature()),
                        QString("%1-%2-%3 %4:%5:%6")
                            .arg(d.getYear()).arg(d.getMonth()).arg(d.getDay())
                            .arg(d.getHour()).arg(d.getMinute()).arg(d.getSecond()),
                        latin1(e.getDescription()), QString::number(e.getIDCode())})
        .join(" | ");
}

inline QString describe(const Items& e)
{
    return QStringList({latin1(e.getName()), exact(e.getPrice()), QString::number(e.getNumber()),
                        latin1(e.getItemID()), QString::number(e.getIDCode())})
        .join(" | ");
}

inline QString describe(const Reminder& e)
{
    const Date d = e.getDueDate();
    return QStringList({latin1(e.getSubject()), latin1(e.getMessage()),
                        QString("%1-%2-%3 %4:%5:%6")
                            .arg(d.getYear()).arg(d.getMonth()).arg(d.getDay())
                            .arg(d.getHour()).arg(d.getMinute()).arg(d.getSecond()),
                        QString::number(e.getPriority()),
                        QString::number(e.getIsReminderDealtWith()),
                        QString::number(e.getIDCode())})
        .join(" | ");
}

// One text per entry, in list order.
template <typename List, typename Text>
QStringList textsOf(const List& list, Text text)
{
    QStringList out;
    for (const auto& e : list)
        out << text(e);
    return out;
}

template <typename List>
QStringList describeAll(const List& list)
{
    return textsOf(list, [](const auto& e) { return describe(e); });
}

template <typename List>
QStringList namesOf(const List& list)
{
    return textsOf(list, [](const auto& e) {
        // For example "A:1": name, then the entry's ID code.
        return latin1(e.getName()) + ':' + QString::number(e.getIDCode());
    });
}

// The amount in the form the entry holds it.
template <typename Entry>
QString heldAmount(const Entry& e)
{
    // A "long" entry reports its whole-number field, any other its double field; " other field
    // set" flags a non-zero unused field, so 1000000 held whole gives "long 1000000".
    const bool whole = e.getAmountType() == "long";
    return latin1(e.getAmountType()) + ' ' + exact(whole ? e.getLAmount() : e.getAmount())
           + (((whole ? e.getAmount() : e.getLAmount()) == 0.0) ? "" : " other field set");
}

// The days every calendar frames, which must be the reminders' days in
// list order on all four.
inline QList<QDate> reminderDays(MainBudget* m)
{
    QList<QDate> days;
    for (const Reminder& r : P::rList(m))
        days << QDate(r.getDueDate().getYear(), r.getDueDate().getMonth(), r.getDueDate().getDay());
    return days;
}

inline QString calendarMismatch(MainBudget* m)
{
    const QList<QDate> expected = reminderDays(m);
    for (ZeltoCalendarWidget* calendar : P::calendars(m)) {
        // Copied into a list so that order and repeats count in the comparison, not just
        // membership.
        const QList<QDate> shown(calendar->reminderDate.begin(), calendar->reminderDate.end());
        if (shown != expected) {
            QStringList texts;
            for (const QDate& d : shown)
                texts << d.toString(Qt::ISODate);
            // Names the first differing calendar by its parent's object name with its ISO dates;
            // an empty result means every calendar matched.
            return calendar->parentWidget()->objectName() + ": " + texts.join(',');
        }
    }
    return QString();
}

#endif
