#include "savings_apr.h"

#include <QDate>
#include <QMutexLocker>

#include <cmath>
#include <utility>

#include "app_clock.h"
#include "race_checker.h"

namespace {
const unsigned long passPeriodMs = 5000;

// Whole months from the entry's month to today's, years included.
long long monthsSince(const Date& date, const QDate& today)
{
    return 12LL * (static_cast<long long>(today.year()) - date.getYear())
           + (static_cast<long long>(today.month()) - date.getMonth());
}

// amount + APR * (months / 12) * amount / 100, the quotient in single
// precision and the rest in double, in this order.
double withInterest(double amount, float APR, float differenceInMonths)
{
    const float q = differenceInMonths / 12.0f;
    return static_cast<double>(APR) * q * amount / 100.0 + amount;
}
}

SavingsAPR::SavingsAPR(SavingsList* list, ListLock* listLock)
    : QThread(nullptr), itsSavingsList(list), itsListLock(listLock)
{
}

SavingsAPR::~SavingsAPR()
{
}

void SavingsAPR::checkAndDealWithSavingsAndAPR(SavingsList& list)
{
    // One reading of the clock for the whole pass, taken before the lock:
    // reading it for every entry would keep the GUI thread waiting many
    // times longer.
    const QDate today = AppClock::today();

    QMutexLocker locker(itsListLock);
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

        Savings replacement("", 0.0, 0.0f, BANK, Date(0, 0, 0, 0, 0, 0), "");
        replacement.setName(entry.getName());
        if (floating) {
            replacement.setAmount(withInterest(entry.getAmount(), entry.getAPR(), differenceInMonths));
        } else {
            // A whole number past 32 bits keeps its full value in the
            // floating form.
            const double whole =
                std::trunc(withInterest(entry.getLAmount(), entry.getAPR(), differenceInMonths));
            if (fitsWhole32(whole))
                replacement.setLAmount(static_cast<long>(whole));
            else
                replacement.setAmount(whole);
        }
        replacement.setAPR(entry.getAPR());
        replacement.setNature(entry.getNature());
        replacement.setDate(Date(today.year(), today.month(), today.day(), 0, 0, 0));
        replacement.setDescription(entry.getDescription());
        replacement.setIDCode(entry.getIDCode());

        // In place: the entry keeps its position, like an edit.
        list[i] = std::move(replacement);
    }
}

void SavingsAPR::requestStop()
{
    itsStop.request();
}

void SavingsAPR::run()
{
    while (!itsStop.requested()) {
        checkAndDealWithSavingsAndAPR(*itsSavingsList);
        itsStop.sleepFor(passPeriodMs);
    }
    RaceChecker::handOver(this);   // to the owner, whose wait() orders it
}
