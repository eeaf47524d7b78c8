/*
 * Holds a date and time as six plain ints. Getters return each field and setters overwrite it
 * exactly as given.
 */
#include "date.h"

// Arguments run from year down to second. Values such as month 0 or day 40 are kept as passed.
Date::Date(int year, int month, int day, int hour, int minute, int second)
    : itsYear(year), itsMonth(month), itsDay(day), itsHour(hour), itsMinute(minute),
      itsSecond(second)
{
}

int Date::getYear() const { return itsYear; }
int Date::getMonth() const { return itsMonth; }
int Date::getDay() const { return itsDay; }
int Date::getHour() const { return itsHour; }
int Date::getMinute() const { return itsMinute; }
int Date::getSecond() const { return itsSecond; }

void Date::setYear(int year) { itsYear = year; }
void Date::setMonth(int month) { itsMonth = month; }
void Date::setDay(int day) { itsDay = day; }
void Date::setHour(int hour) { itsHour = hour; }
void Date::setMinute(int minute) { itsMinute = minute; }
void Date::setSecond(int second) { itsSecond = second; }
