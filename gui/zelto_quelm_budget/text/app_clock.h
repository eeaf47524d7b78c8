#ifndef APP_CLOCK_H
#define APP_CLOCK_H

#include <QDate>
#include <QDateTime>

// The one source of "now" for the windows and the workers. Tests fix it.
class AppClock
{
public:
    static QDateTime now();
    static QDate today();

    static void setNow(const QDateTime& fixed);  // every later read returns this
    static void useSystemTime();                 // back to the real clock
};

#endif
