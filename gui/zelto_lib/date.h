#ifndef ZELTO_DATE_H
#define ZELTO_DATE_H

#include "zelto_export.h"

// A calendar date and time of day, stored exactly as given: no field is
// range-checked or normalised, so callers compare dates field by field.
class ZELTO_EXPORT Date
{
public:
    Date(int year, int month, int day, int hour, int minute, int second);

    int getYear() const;
    int getMonth() const;
    int getDay() const;
    int getHour() const;
    int getMinute() const;
    int getSecond() const;

    void setYear(int year);
    void setMonth(int month);
    void setDay(int day);
    void setHour(int hour);
    void setMinute(int minute);
    void setSecond(int second);

private:
    int itsYear;
    int itsMonth;
    int itsDay;
    int itsHour;
    int itsMinute;
    int itsSecond;
};

#endif
