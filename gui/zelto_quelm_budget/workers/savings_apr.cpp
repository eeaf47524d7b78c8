#include "savings_apr.h"

#include <QDate>
#include <QMutexLocker>

#include <charconv>
#include <cmath>
#include <utility>

#include "app_clock.h"
#include "race_checker.h"
#include "text_conversion.h"

namespace {
const unsigned long passPeriodMs = 5000;

// Whole months from the entry's month to today's, years included.
long long monthsSince(const Date& date, const QDate& today)
{
    return 12LL * (static_cast<long long>(today.year()) - date.getYear())
           + (static_cast<long long>(today.month()) - date.getMonth());
}

// amount + APR * (months / 12) * amount / 100, the quotient in single
// precision and the rest in double, in this order: the whole-number rule.
double withInterest(double amount, float APR, float differenceInMonths)
{
    const float q = differenceInMonths / 12.0f;
    return static_cast<double>(APR) * q * amount / 100.0 + amount;
}

// The rate as it was typed: the shortest decimal text of the stored float,
// read back (6 % is 6, not the float's 6.0000000238...). Accounts mostly
// share a few rates, so a pass remembers the last one it read.
class TypedRate
{
public:
    double of(float APR)
    {
        if (APR != itsAPR || !itsKnown) {
            char text[32];
            const char* end = std::to_chars(text, text + sizeof text, APR).ptr;
            std::from_chars(text, end, itsRate);
            itsAPR = APR;
            itsKnown = true;
        }
        return itsRate;
    }

private:
    float itsAPR = 0.0f;
    double itsRate = 0.0;
    bool itsKnown = false;
};

// Money is counted in cents: a floating account earns its interest rounded
// to the cent. An amount in whole cents, as typed, gets the nearest double
// to the decimal sum, so 1000 at 6 % for a month is exactly 1005.
double withCentInterest(double amount, double rate, long long months)
{
    const double interestCents = std::round(amount * rate * static_cast<double>(months) / 12.0);
    const double amountCents = std::round(amount * 100.0);
    if (amountCents / 100.0 == amount)
        return (amountCents + interestCents) / 100.0;
    return amount + interestCents / 100.0;
}
}

SavingsAPR::SavingsAPR(SavingsList* list, ListLock* listLock)
    : QThread(nullptr), itsSavingsList(list), itsListLock(listLock)
{
    qRegisterMetaType<SavingsChanges>();   // crosses to the GUI thread queued
}

SavingsAPR::~SavingsAPR()
{
}

bool SavingsAPR::checkAndDealWithSavingsAndAPR(SavingsList& list)
{
    // One reading of the clock for the whole pass, taken before the lock:
    // reading it for every entry would keep the GUI thread waiting many
    // times longer.
    const QDate today = AppClock::today();
    TypedRate typedRate;

    QMutexLocker locker(itsListLock);
    itsCredits.clear();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Savings& entry = list[i];

        // Interest once a month has passed and today's day has reached the
        // entry's day.
        const Date date = entry.getDate();
        const long long months = monthsSince(date, today);
        if (months < 1 || today.day() < date.getDay())
            continue;
        const float differenceInMonths = static_cast<float>(months);
        const bool floating = entry.getAmountType() == "double";

        const double newAmount =
            floating ? withCentInterest(entry.getAmount(), typedRate.of(entry.getAPR()), months)
                     : std::trunc(withInterest(entry.getLAmount(), entry.getAPR(), differenceInMonths));
        // An account whose interest would take it past the amounts the
        // budget holds is not credited: it stays as it is, date and all, so
        // nothing is made up or lost, and a later pass tries again.
        if (!withinAmountRange(newAmount)) {
            itsOutOfRangeIdentities << entry.getIdentity();
            itsOutOfRangeNames << fromModelText(entry.getName());
            continue;
        }
        // A pass that would credit nothing (a rate of 0, less than a cent
        // so far) is only a look: the account keeps its date, and so earns
        // those months at a later pass, and the budget is not changed.
        const double amountNow = floating ? entry.getAmount() : static_cast<double>(entry.getLAmount());
        if (newAmount == amountNow)
            continue;

        Savings replacement("", 0.0, 0.0f, BANK, Date(0, 0, 0, 0, 0, 0), "");
        replacement.setName(entry.getName());
        // A whole number past 32 bits keeps its full value in the floating
        // form.
        if (!floating && fitsWhole32(newAmount))
            replacement.setLAmount(static_cast<long>(newAmount));
        else
            replacement.setAmount(newAmount);
        replacement.setAPR(entry.getAPR());
        replacement.setNature(entry.getNature());
        replacement.setDate(Date(today.year(), today.month(), today.day(), 0, 0, 0));
        replacement.setOpened(entry.getOpened());
        replacement.setDescription(entry.getDescription());
        replacement.setIDCode(entry.getIDCode());
        replacement.setIdentity(entry.getIdentity());

        // In place: the entry keeps its position and identity, like an edit.
        itsCredits.push_back({entry, replacement});
        list[i] = std::move(replacement);
    }
    return !itsCredits.empty();
}

void SavingsAPR::requestStop()
{
    itsStop.request();
}

void SavingsAPR::run()
{
    while (!itsStop.requested()) {
        const bool credited = checkAndDealWithSavingsAndAPR(*itsSavingsList);
        // Told before the credit, so whoever sees the credit has been told.
        if (!itsOutOfRangeIdentities.isEmpty()) {
            emit savingsOutOfRange(itsOutOfRangeIdentities, itsOutOfRangeNames);
            itsOutOfRangeIdentities.clear();
            itsOutOfRangeNames.clear();
        }
        if (credited)
            emit savingsCredited(itsCredits);
        itsStop.sleepFor(passPeriodMs);
    }
    RaceChecker::handOver(this);   // to the owner, whose wait() orders it
}
