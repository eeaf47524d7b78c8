/*
 * Serves the document tests from both sides of a round trip. A budget's contents go to the writer
 * through bytesOf and, separately, to referenceDocument, which builds the same tree with
 * QDomDocument so the two byte arrays can be compared. describe turns any contents into one text
 * line per entry, so two budgets compare as string lists and a mismatch names its field.
 * RandomBudget draws contents from one seeded engine, and expectedAfterReading predicts what a
 * reader must give back for them. The last four helpers set up hostile or constrained conditions,
 * and each guard class undoes its change in its destructor, so its lifetime bounds the altered
 * state.
 */
#ifndef DOCUMENT_SAMPLES_H
#define DOCUMENT_SAMPLES_H

// Budgets for the document tests: a readable account of six lists, the
// toolkit's own serialisation of the document tree (the layout the writer
// must reproduce byte for byte), and seeded random budgets with what
// reading their documents must give back.

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QStringList>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <random>
#include <string>

#include <csignal>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include "budget_document.h"
#include "document_bound.h"
#include "text_conversion.h"

namespace samples {

using BudgetDocument::Contents;

// The six lists go in the order the Source takes them; the trailing member is left null.
inline BudgetDocument::Source sourceOf(const Contents& c)
{
    return {c.iList, c.dList, c.eList, c.sList, c.itList, c.rList, nullptr};
}

// The real writer's output, which tests set against referenceDocument for the same contents.
inline QByteArray bytesOf(const Contents& c)
{
    return BudgetDocument::toBytes(sourceOf(c));
}

// ---- A readable account of the lists: every field the model holds ----

inline QString text(const std::string& s)
{
    // Quotes make empty and all-blank texts visible in a line. Reading the bytes as Latin-1 maps
    // every byte to one character, so no byte sequence can fail to convert.
    return QLatin1Char('\'') + QString::fromLatin1(s.data(), qsizetype(s.size())) + QLatin1Char('\'');
}

// Amounts print through the document's own amount format, so describe rounds exactly as a written
// document does.
inline QString number(double v)
{
    return BudgetDocument::getQStringForAmountSave(v);
}

// A float argument selects this overload, so tax and APR values print through the tax format, not
// the amount format.
inline QString number(float v)
{
    return BudgetDocument::getQStringForTaxSave(v);
}

// Day first, with no zero padding: a reminder due at 9:30 on 1 March 2011 reads "1/3/2011 9:30:0".
inline QString dateText(const Date& d, bool withTime = false)
{
    QString out = QStringLiteral("%1/%2/%3").arg(d.getDay()).arg(d.getMonth()).arg(d.getYear());
    if (withTime)
        out += QStringLiteral(" %1:%2:%3").arg(d.getHour()).arg(d.getMinute()).arg(d.getSecond());
    return out;
}

// "D12.5" for the floating form, "L1500000" for the whole-number form, with
// the net amounts of both forms.
template <typename Entry>
QString amountText(const Entry& e)
{
    // Any amount type other than "long" is shown in the floating form.
    const bool isLong = e.getAmountType() == "long";
    // The field of the form not in use is printed too, so a stray value left in it still shows as
    // a difference.
    return (isLong ? QStringLiteral("L") + QString::number(qlonglong(e.getLAmount()))
                   : QStringLiteral("D") + number(e.getAmount()))
           + QStringLiteral(" other=") + number(isLong ? e.getAmount() : e.getLAmount());
}

template <typename Entry>
QString netText(const Entry& e)
{
    // Both net fields are shown whichever form the entry uses.
    return QStringLiteral("net=") + number(e.getNetAmount()) + QLatin1Char('/') + number(e.getNetLAmount());
}

// Lists come out in a fixed order (incomes, debts, expenses, savings, items, reminders), each line
// led by a kind letter and the ID code. Each arg call fills the lowest-numbered marker still open,
// so the calls must follow the marker numbers.
inline QStringList describe(const Contents& c)
{
    QStringList out;
    // The nature is printed as its integer value, with the APR flag and taxable flag as 0 or 1.
    for (const Income& e : c.iList)
        out << QStringLiteral("I%1 %2 %3 n%4 %5 tax=%6 %7 %8 tab=%9 apr=%10/%11 taxable=%12")
                   .arg(e.getIDCode()).arg(dateText(e.getReceivedDate()), text(e.getName()))
                   .arg(int(e.getNature())).arg(amountText(e), number(e.getTax()), netText(e))
                   .arg(text(e.getAdditionalInfo())).arg(e.getTabIndex())
                   .arg(int(e.getHasAPR())).arg(number(e.getAPR())).arg(int(e.getIsTaxable()));
    // Debts add the month count and the penalty to the shared fields.
    for (const Debt& e : c.dList)
        out << QStringLiteral("D%1 %2 %3 p%4 %5 apr=%6/%7 %8 months=%9 %10 tab=%11 pen=%12")
                   .arg(e.getIDCode()).arg(dateText(e.getDueDate()), text(e.getName()))
                   .arg(int(e.getPriorityLevel())).arg(amountText(e)).arg(int(e.getHasAPR()))
                   .arg(number(e.getAPR()), netText(e)).arg(e.getNumberOfMonths())
                   .arg(text(e.getAdditionalInfo())).arg(e.getTabIndex()).arg(number(e.getPenalty()));
    // Expenses carry a penalty but no month count.
    for (const Expense& e : c.eList)
        out << QStringLiteral("E%1 %2 %3 p%4 %5 pen=%6 %7 %8 tab=%9 apr=%10/%11")
                   .arg(e.getIDCode()).arg(dateText(e.getDueDate()), text(e.getName()))
                   .arg(int(e.getPriorityLevel())).arg(amountText(e), number(e.getPenalty()), netText(e))
                   .arg(text(e.getAdditionalInfo())).arg(e.getTabIndex())
                   .arg(int(e.getHasAPR())).arg(number(e.getAPR()));
    // Savings have no tab index or net amounts; the description takes the place of additional
    // information.
    for (const Savings& e : c.sList)
        out << QStringLiteral("S%1 %2 %3 n%4 %5 apr=%6/%7 %8")
                   .arg(e.getIDCode()).arg(dateText(e.getDate()), text(e.getName()))
                   .arg(int(e.getNature())).arg(amountText(e)).arg(int(e.getHasAPR()))
                   .arg(number(e.getAPR()), text(e.getDescription()));
    for (const Items& e : c.itList)
        out << QStringLiteral("T%1 %2 %3 n=%4 price=%5")
                   .arg(e.getIDCode()).arg(text(e.getName()), text(e.getItemID()))
                   .arg(e.getNumber()).arg(number(e.getPrice()));
    // Only reminders print the time of day, and only they show the priority and the dealt-with
    // flag.
    for (const Reminder& e : c.rList)
        out << QStringLiteral("R%1 %2 %3 %4 p%5 dealt=%6")
                   .arg(e.getIDCode()).arg(dateText(e.getDueDate(), true), text(e.getSubject()),
                                           text(e.getMessage()))
                   .arg(int(e.getPriority())).arg(int(e.getIsReminderDealtWith()));
    // An empty budget gives an empty list.
    return out;
}

// ---- The toolkit's serialisation of the document tree ----

inline QByteArray referenceDocument(const Contents& c)
{
    using namespace BudgetDocument;
    // The tree is built in exactly the order the writer must emit elements; the order of
    // appendChild calls is the document order.
    QDomDocument doc;
    QDomElement zqf = doc.createElement(QStringLiteral("zqf"));
    doc.appendChild(zqf);
    // Creates a child and appends it at once, returning it so callers can nest further elements
    // under it.
    const auto element = [&doc](QDomNode parent, const char* tag) {
        QDomElement e = doc.createElement(QString::fromLatin1(tag));
        parent.appendChild(e);
        return e;
    };
    // An element holding a single text node, the form of every leaf in the document.
    const auto value = [&](QDomNode parent, const char* tag, const QString& t) {
        element(parent, tag).appendChild(doc.createTextNode(t));
    };
    // Two levels, e.g. nameItem holding name holding the text.
    const auto wrapped = [&](QDomNode entry, const char* wrapper, const char* tag, const QString& t) {
        value(element(entry, wrapper), tag, t);
    };
    // Ordinary entries store day, month and year only, in that order.
    const auto date = [&](QDomNode entry, const Date& d) {
        QDomElement item = element(entry, "dateItem");
        value(item, "day", getQStringForDaySave(d.getDay()));
        value(item, "month", getQStringForMonthSave(d.getMonth()));
        value(item, "year", getQStringForYearSave(d.getYear()));
    };
    // Only the amount type "double" takes the floating text; every other type is written from the
    // whole-number field.
    const auto amount = [](const auto& e) {
        return e.getAmountType() == "double" ? getQStringForAmountSave(e.getAmount())
                                             : getQStringForLAmountSave(long(e.getLAmount()));
    };
    // A whole-number entry's net in whole-number text while it is whole and
    // fits 32 bits; otherwise whole, cents and all.
    const auto net = [](const auto& e) {
        // Floating entries always write the floating net.
        if (e.getAmountType() == "double")
            return getQStringForNetAmountSave(e.getNetAmount());
        const double n = e.getNetLAmount();
        // Examples: a whole-number net of 1200000 is written as whole text; 3000000000 exceeds
        // INT_MAX and 12.5 is not whole, so both take the floating form.
        return n == std::trunc(n) && n >= INT_MIN && n <= INT_MAX ? getQStringForNetLAmountSave(long(n))
                                                                  : getQStringForNetAmountSave(n);
    };

    // All six list elements are created before any entry, so an empty budget still writes every
    // list, empty, in this order.
    QDomElement record = element(zqf, "fiscalRecord");
    QDomElement income = element(record, "income");
    QDomElement debt = element(record, "debt");
    QDomElement expense = element(record, "expense");
    QDomElement savings = element(record, "savings");
    QDomElement inventory = element(record, "inventory");
    QDomElement reminders = element(record, "reminders");
    // Incomes write the date first and the ID code last.
    for (const Income& e : c.iList) {
        QDomElement item = element(income, "incomeItem");
        date(item, e.getReceivedDate());
        wrapped(item, "nameItem", "name", getQStringForNameSave(e.getName()));
        wrapped(item, "natureItem", "nature", getQStringForNatureSave(e.getNature()));
        wrapped(item, "amountItem", "amount", amount(e));
        wrapped(item, "taxItem", "tax", getQStringForTaxSave(e.getTax()));
        wrapped(item, "netAmountItem", "netAmount", net(e));
        wrapped(item, "additionalInfoItem", "additionalInfo", getQStringForAdditionalInfoSave(e.getAdditionalInfo()));
        wrapped(item, "tabIndexItem", "tabIndex", getQStringForTabIndexSave(e.getTabIndex()));
        wrapped(item, "IDCodeItem", "IDCode", getQStringForIDCodeSave(e.getIDCode()));
    }
    // Debts put the ID code before additional information and the tab index last, unlike incomes.
    for (const Debt& e : c.dList) {
        QDomElement item = element(debt, "debtItem");
        date(item, e.getDueDate());
        wrapped(item, "nameItem", "name", getQStringForNameSave(e.getName()));
        wrapped(item, "priorityLevelItem", "priorityLevel", getQStringForPriorityLevelSave(e.getPriorityLevel()));
        wrapped(item, "amountItem", "amount", amount(e));
        wrapped(item, "APRItem", "APR", getQStringForAPRSave(e.getAPR()));
        wrapped(item, "netAmountItem", "netAmount", net(e));
        wrapped(item, "IDCodeItem", "IDCode", getQStringForIDCodeSave(e.getIDCode()));
        wrapped(item, "additionalInfoItem", "additionalInfo", getQStringForAdditionalInfoSave(e.getAdditionalInfo()));
        wrapped(item, "numberOfMonthsItem", "numberOfMonths", getQStringForNumberOfMonthsSave(e.getNumberOfMonths()));
        wrapped(item, "tabIndexItem", "tabIndex", getQStringForTabIndexSave(e.getTabIndex()));
    }
    // Expenses follow the debt order, with penalty in place of APR and no month count.
    for (const Expense& e : c.eList) {
        QDomElement item = element(expense, "expenseItem");
        date(item, e.getDueDate());
        wrapped(item, "nameItem", "name", getQStringForNameSave(e.getName()));
        wrapped(item, "priorityLevelItem", "priorityLevel", getQStringForPriorityLevelSave(e.getPriorityLevel()));
        wrapped(item, "amountItem", "amount", amount(e));
        wrapped(item, "penaltyItem", "penalty", getQStringForPenaltySave(e.getPenalty()));
        wrapped(item, "netAmountItem", "netAmount", net(e));
        wrapped(item, "IDCodeItem", "IDCode", getQStringForIDCodeSave(e.getIDCode()));
        wrapped(item, "additionalInfoItem", "additionalInfo", getQStringForAdditionalInfoSave(e.getAdditionalInfo()));
        wrapped(item, "tabIndexItem", "tabIndex", getQStringForTabIndexSave(e.getTabIndex()));
    }
    // Savings write the date after the amount rather than first.
    for (const Savings& e : c.sList) {
        QDomElement item = element(savings, "savingsItem");
        wrapped(item, "nameItem", "name", getQStringForNameSave(e.getName()));
        wrapped(item, "natureItem", "nature", getQStringForSavingsNatureSave(e.getNature()));
        wrapped(item, "APRItem", "APR", getQStringForAPRSave(e.getAPR()));
        wrapped(item, "amountItem", "amount", amount(e));
        date(item, e.getDate());
        wrapped(item, "descriptionItem", "description", getQStringForDescriptionSave(e.getDescription()));
        wrapped(item, "IDCodeItem", "IDCode", getQStringForIDCodeSave(e.getIDCode()));
    }
    // Inventory entries start with the ID code and have no date.
    for (const Items& e : c.itList) {
        QDomElement item = element(inventory, "inventoryItem");
        wrapped(item, "IDCodeItem", "IDCode", getQStringForIDCodeSave(e.getIDCode()));
        wrapped(item, "itemIDItem", "itemID", getQStringForItemIDSave(e.getItemID()));
        wrapped(item, "nameItem", "name", getQStringForNameSave(e.getName()));
        wrapped(item, "numberItem", "number", getQStringForNumberSave(e.getNumber()));
        wrapped(item, "priceItem", "price", getQStringForPriceSave(e.getPrice()));
    }
    // Reminders write no priority and no dealt-with flag, so neither survives a round trip.
    for (const Reminder& e : c.rList) {
        QDomElement item = element(reminders, "remindersItem");
        wrapped(item, "IDCodeItem", "IDCode", getQStringForIDCodeSave(e.getIDCode()));
        const Date d = e.getDueDate();
        // The reminder date runs from seconds up to years, the reverse of the ordinary date's
        // order of size.
        QDomElement when = element(item, "dateItem");
        value(when, "second", getQStringForSecondsSave(d.getSecond()));
        value(when, "minute", getQStringForMinutesSave(d.getMinute()));
        value(when, "hour", getQStringForHourSave(d.getHour()));
        value(when, "day", getQStringForDaySave(d.getDay()));
        value(when, "month", getQStringForMonthSave(d.getMonth()));
        value(when, "year", getQStringForYearSave(d.getYear()));
        wrapped(item, "subjectItem", "subject", getQStringForSubjectSave(e.getSubject()));
        wrapped(item, "messageItem", "message", getQStringForMessageSave(e.getMessage()));
    }
    // The indentation of four spaces per level is part of the layout the writer must match byte
    // for byte.
    return doc.toByteArray(4);
}

// ---- Seeded random budgets ----

class RandomBudget
{
public:
    // The same seed always yields the same sequence of draws, and so the same budgets.
    explicit RandomBudget(unsigned seed) : gen(seed) {}

    // Both bounds are inclusive.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(gen); }
    // chance(0) is never true and chance(100) always is.
    bool chance(int percent) { return pick(1, 100) <= percent; }

    // Any 8-bit text but NUL: control characters, markup, UTF-8 of any
    // script, bytes that are no UTF-8 (Latin-1 letters held from before).
    std::string anyText()
    {
        // Pieces mix characters that markup must escape, line endings, multi-byte sequences and
        // lone high bytes.
        static const char* const pieces[] = {"Rent", "a & b", "<tag>", "]]>", "x\r\ny", "\t", " ",
                                             "\xe9t\xe9", "\x01\x1f", "\x7f\x85\xa0", "\"'", "caf\xe9",
                                             "Caf\xc3\xa9 \xd0\x9c\xd0\xb8\xd1\x88\xd0\xb0 \xe2\x82\xbd",
                                             "\xe6\x9d\xb1\xe4\xba\xac", "\xf0\x9f\x99\x82", "\xef\xbf\xbf"};
        // Texts made only of whitespace, to check that blanks survive.
        static const char* const blanks[] = {" ", "   ", " \n ", "\t", "\xa0", "\r\n"};
        // One text in ten is a single blank string.
        if (chance(10))
            return blanks[pick(0, int(std::size(blanks)) - 1)];
        std::string out;
        // Zero pieces gives the empty text.
        const int count = pick(0, 4);
        for (int i = 0; i < count; ++i) {
            // A random byte is drawn from 1 to 255, so no NUL is ever produced here.
            if (chance(30))
                out.push_back(char(pick(1, 255)));
            else
                out += pieces[pick(0, int(std::size(pieces)) - 1)];
        }
        // One text in twenty gets 100 to 1500 extra characters appended.
        if (chance(5))
            out.append(std::size_t(pick(100, 1500)), 'w');   // beyond the old buffers
        return out;
    }

    double anyDouble()
    {
        // Eight cases, each with equal chance.
        switch (pick(0, 7)) {
        // Cents between -1000.00 and 1000.00.
        case 0: return pick(-100000, 100000) / 100.0;
        case 1: return double(pick(1000000, 2147483647));                 // whole, long form on reading
        case 2: return pick(1000000, 2000000) + pick(1, 99) / 100.0;     // fractional millions
        // Not whole, so it stays in the floating form even though it lies past 999999.
        case 3: return 999999.5;
        // Up to 2^30 scaled by 2^-80 through 2^80: values far below a cent and far above any
        // whole-number range.
        case 4: return std::ldexp(double(pick(1, 1 << 30)), pick(-80, 80));
        // Zero and negative whole values, which never take the whole-number form on reading.
        case 5: return -double(pick(0, 2147483647));
        // Whole values from 1e16 to 1e19, beyond 32 bits.
        case 6: return 1e16 * pick(1, 1000);
        default: {
            // Any finite bit pattern.
            double v;
            do {
                // Each gen() call yields 32 bits, so two calls fill the 64-bit pattern.
                const std::uint64_t bits = (std::uint64_t(gen()) << 32) ^ gen();
                std::memcpy(&v, &bits, sizeof v);
            } while (!std::isfinite(v));
            return v;
        }
        }
    }

    float anyFloat()
    {
        // Four cases of equal chance.
        switch (pick(0, 3)) {
        case 0: return float(pick(0, 10000)) / 100.0f;
        case 1: return 19.99f;
        case 2: return std::ldexp(float(pick(1, 1 << 20)), pick(-60, 60));
        // A thousandth of any double, narrowed through narrowToFloat.
        default: return narrowToFloat(anyDouble() / 1e3);
        }
    }

    // Half the draws land in the range that reads back whole; the other half span the whole 32-bit
    // range.
    long anyLong() { return chance(50) ? long(pick(1000000, 2147483647)) : long(pick(INT32_MIN, INT32_MAX)); }
    // Codes, tab indices and month counts are mostly small, but three in ten span the whole int
    // range, zero and negatives included.
    int anyInt() { return chance(70) ? pick(-5, 40) : pick(INT32_MIN, INT32_MAX); }

    Date anyDate(bool withTime)
    {
        // Day 28 at most keeps these dates valid in every month.
        if (chance(80)) {
            return Date(pick(1990, 2030), pick(1, 12), pick(1, 28), withTime ? pick(0, 23) : 0,
                        withTime ? pick(0, 59) : 0, withTime ? pick(0, 59) : 0);
        }
        // The rest take arbitrary integers in every field, impossible dates among them.
        return Date(anyInt(), anyInt(), anyInt(), withTime ? anyInt() : 0, withTime ? anyInt() : 0,
                    withTime ? anyInt() : 0);
    }

    // Each kind draws its own count from 0 to maxPerKind, and four entries in ten use the
    // whole-number form.
    Contents budget(int maxPerKind)
    {
        Contents c;
        for (int i = pick(0, maxPerKind); i > 0; --i) {
            // Nature values are drawn by integer, 0 to 5.
            const Nature nature = Nature(pick(0, 5));
            // Incomes never carry an APR here.
            if (chance(40))
                addLIncome(anyText(), anyLong(), false, 0.0f, anyDate(false), nature, anyFloat(), anyText(),
                           anyInt(), c.iList);
            else
                addIncome(anyText(), anyDouble(), false, 0.0f, anyDate(false), nature, anyFloat(), anyText(),
                          anyInt(), c.iList);
        }
        for (int i = pick(0, maxPerKind); i > 0; --i) {
            const PriorityLevel p = PriorityLevel(pick(0, 3));
            // Debts always carry the APR flag, with an arbitrary rate.
            if (chance(40))
                addLDebt(anyText(), anyLong(), true, anyFloat(), p, anyDate(false), anyText(), anyInt(), anyInt(),
                         c.dList);
            else
                addDebt(anyText(), anyDouble(), true, anyFloat(), p, anyDate(false), anyText(), anyInt(), anyInt(),
                        c.dList);
        }
        for (int i = pick(0, maxPerKind); i > 0; --i) {
            const PriorityLevel p = PriorityLevel(pick(0, 3));
            // The penalty is an arbitrary double, as the amount is.
            if (chance(40))
                addLExpense(anyText(), anyLong(), p, anyDouble(), anyDate(false), anyText(), anyInt(), c.eList);
            else
                addExpense(anyText(), anyDouble(), p, anyDouble(), anyDate(false), anyText(), anyInt(), c.eList);
        }
        for (int i = pick(0, maxPerKind); i > 0; --i) {
            const SavingsNature n = SavingsNature(pick(0, 1));
            if (chance(40))
                addLSavings(anyText(), anyLong(), anyFloat(), n, anyDate(false), anyText(), c.sList);
            else
                addSavings(anyText(), anyDouble(), anyFloat(), n, anyDate(false), anyText(), c.sList);
        }
        // Items always use a floating price and an arbitrary count.
        for (int i = pick(0, maxPerKind); i > 0; --i)
            addItem(anyText(), anyDouble(), anyInt(), anyText(), c.itList);
        // The priority drawn here is not written, so expectedAfterReading does not follow it.
        for (int i = pick(0, maxPerKind); i > 0; --i)
            addReminder(anyDate(true), anyText(), anyText(), PriorityLevel(pick(0, 3)), c.rList);
        // Codes as a budget may hold them after cuts and pastes.
        for (Income& e : c.iList)
            e.setIDCode(anyInt());
        for (Items& e : c.itList)
            e.setIDCode(anyInt());
        // Every value comes from one engine in call order, so reordering any draw changes the
        // budgets produced for every seed.
        return c;
    }

private:
    std::mt19937 gen;
};

// ---- What reading a written budget gives back ----

// What a text becomes on its way through a document: it ends at its first
// NUL and loses the characters XML cannot hold (control characters, U+FFFE,
// U+FFFF); a byte that is no UTF-8 comes back as its Latin-1 character, in
// UTF-8. Blanks stay.
inline std::string afterDocument(const std::string& s)
{
    // The NUL cut and the filtering work on characters of the converted text, not on raw bytes,
    // before converting back.
    QString text = fromModelText(s);
    if (const qsizetype nul = text.indexOf(QChar(0)); nul >= 0)
        text.truncate(nul);
    QString out;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        // Tab, line feed, carriage return and every code unit from 0x20 up are kept, except U+FFFE
        // and U+FFFF, so characters from 0x7F to 0x9F survive. The two halves of a character above
        // U+FFFF are both at least 0x20 and stay together.
        if ((c >= 0x20 || c == '\t' || c == '\n' || c == '\r') && c != 0xFFFE && c != 0xFFFF)
            out.append(ch);
    }
    return toModelText(out);
}

// The amount as read: the whole-number form for whole values above 999999
// that fit 32 bits, the floating form with the full value otherwise.
template <typename Entry>
bool readsWhole(const Entry& e, double* value)
{
    *value = e.getAmountType() == "double" ? e.getAmount() : e.getLAmount();
    // Examples: 1000000.0 reads whole; 999999.5 is not whole and 2147483648.0 is too large, so
    // both read back floating. The value is stored for the caller in every case.
    return *value > 999999.0 && *value <= 2147483647.0 && *value == std::trunc(*value);
}

// Follows the writer field by field: texts pass through afterDocument, whole values switch form by
// readsWhole, and only what the document stores is carried over. ID codes and identities are not
// copied from the input.
inline Contents expectedAfterReading(const Contents& c)
{
    Contents out;
    // Set by each readsWhole call just before use.
    double v = 0;
    for (const Income& e : c.iList) {
        if (readsWhole(e, &v))
            addLIncome(afterDocument(e.getName()), long(v), false, 0.0f, e.getReceivedDate(), e.getNature(),
                       e.getTax(), afterDocument(e.getAdditionalInfo()), e.getTabIndex(), out.iList);
        else
            addIncome(afterDocument(e.getName()), v, false, 0.0f, e.getReceivedDate(), e.getNature(), e.getTax(),
                      afterDocument(e.getAdditionalInfo()), e.getTabIndex(), out.iList);
    }
    for (const Debt& e : c.dList) {
        // A month count below 1 reads back as 12; a count of 0 or -5 both give 12.
        const int months = e.getNumberOfMonths() < 1 ? 12 : e.getNumberOfMonths();
        if (readsWhole(e, &v))
            addLDebt(afterDocument(e.getName()), long(v), true, e.getAPR(), e.getPriorityLevel(), e.getDueDate(),
                     afterDocument(e.getAdditionalInfo()), months, e.getTabIndex(), out.dList);
        else
            addDebt(afterDocument(e.getName()), v, true, e.getAPR(), e.getPriorityLevel(), e.getDueDate(),
                    afterDocument(e.getAdditionalInfo()), months, e.getTabIndex(), out.dList);
    }
    for (const Expense& e : c.eList) {
        if (readsWhole(e, &v))
            addLExpense(afterDocument(e.getName()), long(v), e.getPriorityLevel(), e.getPenalty(), e.getDueDate(),
                        afterDocument(e.getAdditionalInfo()), e.getTabIndex(), out.eList);
        else
            addExpense(afterDocument(e.getName()), v, e.getPriorityLevel(), e.getPenalty(), e.getDueDate(),
                       afterDocument(e.getAdditionalInfo()), e.getTabIndex(), out.eList);
    }
    for (const Savings& e : c.sList) {
        if (readsWhole(e, &v))
            addLSavings(afterDocument(e.getName()), long(v), e.getAPR(), e.getNature(), e.getDate(),
                        afterDocument(e.getDescription()), out.sList);
        else
            addSavings(afterDocument(e.getName()), v, e.getAPR(), e.getNature(), e.getDate(),
                       afterDocument(e.getDescription()), out.sList);
    }
    // Items keep price and count unchanged; only their texts are filtered.
    for (const Items& e : c.itList)
        addItem(afterDocument(e.getName()), e.getPrice(), e.getNumber(), afterDocument(e.getItemID()), out.itList);
    // Reminders come back HIGH whatever their priority, since the document holds no priority.
    for (const Reminder& e : c.rList)
        addReminder(e.getDueDate(), afterDocument(e.getSubject()), afterDocument(e.getMessage()), HIGH, out.rList);
    return out;
}

// ---- Documents a reader must refuse at once ----

// A budget whose one income's name uses an entity of entityLength
// characters, declared in the document type, `uses` times: a few bytes per
// use, entityLength characters each once expanded.
inline QByteArray entityDocument(int entityLength, int uses)
{
    // A few bytes per reference expand greatly: entityLength 1000 and uses 1000 give 3000 bytes of
    // references expanding to 1,000,000 characters.
    return "<!DOCTYPE zqf [\n<!ENTITY e \"" + QByteArray(entityLength, 'w') + "\">\n]>\n"
           "<zqf>\n    <fiscalRecord>\n        <income>\n            <incomeItem>\n"
           "                <dateItem>\n                    <day>1</day>\n                    <month>3</month>\n"
           "                    <year>2011</year>\n                </dateItem>\n"
           "                <nameItem>\n                    <name>"
           + QByteArray("&e;").repeated(uses)
           + "</name>\n                </nameItem>\n            </incomeItem>\n        </income>\n"
             "    </fiscalRecord>\n</zqf>\n";
}

// A named pipe with a writer that never closes it: a reader that opens it
// waits for ever for the rest.
class EndlessPipe
{
public:
    explicit EndlessPipe(const QString& path)
    {
        // The path in the file system's encoding.
        const QByteArray name = QFile::encodeName(path);
        // Open for reading and writing, it needs no reader to open.
        if (mkfifo(name.constData(), 0600) == 0)
            itsWriter = ::open(name.constData(), O_RDWR | O_CLOEXEC);
        // The writer supplies the opening of a document, so a reader gets a start and then blocks.
        // A short write closes the descriptor and leaves the object invalid, as a failed mkfifo
        // does when the path already exists.
        if (itsWriter >= 0 && ::write(itsWriter, "<zqf>", 5) != 5) {
            ::close(itsWriter);
            itsWriter = -1;
        }
    }
    // Only the descriptor is closed; the pipe itself stays in the file system.
    ~EndlessPipe()
    {
        if (itsWriter >= 0)
            ::close(itsWriter);
    }
    // No copies, so only one owner ever closes the descriptor.
    EndlessPipe(const EndlessPipe&) = delete;
    EndlessPipe& operator=(const EndlessPipe&) = delete;

    bool isValid() const { return itsWriter >= 0; }

private:
    int itsWriter = -1;
};

// Lets the process write files of at most so many bytes while it lives: a
// write past it fails as on a disk that is full ("File too large"), and the
// signal the system sends for it is ignored meanwhile.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // The previous limit and handler are kept for the destructor.
        getrlimit(RLIMIT_FSIZE, &itsBefore);
        // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
        // process.
        itsSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = itsBefore;
        // Only the soft limit changes; the hard limit stays as before, and the soft limit cannot
        // be raised above it.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit is restored before the handler, so no write over the old limit meets the
        // default action.
        setrlimit(RLIMIT_FSIZE, &itsBefore);
        std::signal(SIGXFSZ, itsSignal);
    }
    // Copies would restore the limit twice.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit itsBefore{};
    void (*itsSignal)(int) = SIG_DFL;
};

// Lowers the document size bound while it lives, so a test reaches it with
// a budget of some kilobytes.
class LoweredDocumentBound
{
public:
    // Leaving scope returns the bound through useLargest, whatever value it held before.
    explicit LoweredDocumentBound(qint64 bytes) { DocumentBound::lowerTo(bytes); }
    ~LoweredDocumentBound() { DocumentBound::useLargest(); }
    // Copies would reset the bound while another guard still relies on it.
    LoweredDocumentBound(const LoweredDocumentBound&) = delete;
    LoweredDocumentBound& operator=(const LoweredDocumentBound&) = delete;
};

} // namespace samples

#endif
