/*
 * Tells a screen reader about a reminder calendar's day grid as a table of 42 day cells, and adds
 * keys that pick a day. makeDaysReadable names the calendar and installs the factory once. It
 * drops any plain interface already made for the inner day view, so that calendarFactory makes a
 * CalendarDaysAccessible in its place, then adds the key filter and sends a Focus event at each
 * keyboard move. The table makes its DayAccessible children on demand and registers each place
 * once in dayIds. Each day reads its cell and date afresh through calendarDayCell and
 * calendarDayDate, so it stays right when the month shown changes.
 */
#include "calendar_accessible.h"

#include <QAbstractItemModel>
#include <QKeyEvent>
#include <QPointer>
#include <QTableView>

#include <algorithm>

#include "zelto_calenderwidget.h"

namespace {

constexpr int daysShown = 42;   // six weeks

// The first QTableView found anywhere under the calendar, or null; every day lookup goes through
// it, so without one each day is invalid.
QTableView* daysOf(const ZeltoCalendarWidget* calendar)
{
    return calendar->findChild<QTableView*>();
}

// One day cell, by its place among the 42 days shown; its date is read
// afresh, so it follows the month shown.
class DayAccessible : public QAccessibleInterface
{
public:
    DayAccessible(ZeltoCalendarWidget* calendar, int place) : itsCalendar(calendar), itsPlace(place) {}

    // text, rect and state check this first; window and parent only check that the calendar still
    // lives.
    bool isValid() const override { return itsCalendar && daysOf(itsCalendar); }
    // A day is a cell and not a widget: it is reached only through its registered Id, which the
    // table keeps in dayIds.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return itsCalendar ? itsCalendar->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        return itsCalendar ? QAccessible::queryAccessibleInterface(daysOf(itsCalendar)) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return QString();
        // An empty cell gives an invalid date, and so an empty name.
        return calendarDayText(itsCalendar, calendarDayDate(itsCalendar, itsPlace));
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        QTableView* days = daysOf(itsCalendar);
        // visualRect is in viewport coordinates; the toolkit wants screen ones, so the top left is
        // mapped to global and the size kept.
        const QRect local = days->visualRect(calendarDayCell(itsCalendar, itsPlace));
        return QRect(days->viewport()->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::Role role() const override { return QAccessible::Cell; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        // Selected and focused are both found by comparing dates with the calendar's selected
        // date; focused also needs the keyboard on the day view.
        const bool picked = calendarDayDate(itsCalendar, itsPlace) == itsCalendar->selectedDate();
        state.focusable = true;
        state.selectable = true;
        state.selected = picked;
        state.focused = picked && daysOf(itsCalendar)->hasFocus();
        return state;
    }

    int place() const { return itsPlace; }

private:
    // Turns null when the calendar is deleted, which isValid tests.
    QPointer<ZeltoCalendarWidget> itsCalendar;
    const int itsPlace;
};

// Return, Enter and Space on a day of the inner view: the calendar's click.
// Space goes no further: the toolkit's calendar would take it as the start
// of a typed date and open its date box over the days.
class DayKeys : public QObject
{
public:
    // Parented to the day view, so the filter goes when the view does.
    DayKeys(QTableView* days, ZeltoCalendarWidget* calendar) : QObject(days), days(days), calendar(calendar)
    {
        days->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != days || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is ignored, so keypad Enter counts as plain; Shift or any other modifier
        // passes the key on untouched.
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (plain && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space)) {
            // Arrow keys move the selection, so the selected date is the day the keyboard is on.
            emit calendar->clicked(calendar->selectedDate());
            // Return and Enter still reach the view after the click; Space stops here.
            return key->key() == Qt::Key_Space;
        }
        return false;
    }

private:
    QTableView* const days;
    ZeltoCalendarWidget* const calendar;
};

// Asked for every object that needs an interface; it answers only for the day view class inside a
// QCalendarWidget and returns null for everything else, so the toolkit's default applies there.
QAccessibleInterface* calendarFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String("QCalendarView") || !object || !object->isWidgetType())
        return nullptr;
    auto* days = static_cast<QTableView*>(object);
    auto* calendar = qobject_cast<ZeltoCalendarWidget*>(days->parentWidget());
    // Walks up to the first ZeltoCalendarWidget ancestor; a day view inside a plain
    // QCalendarWidget finds none and keeps the default interface.
    for (QWidget* up = days->parentWidget(); up && !calendar; up = up->parentWidget())
        calendar = qobject_cast<ZeltoCalendarWidget*>(up);
    return calendar ? new CalendarDaysAccessible(days, calendar) : nullptr;
}

} // namespace

CalendarDaysAccessible::CalendarDaysAccessible(QTableView* days, ZeltoCalendarWidget* calendar)
    : QAccessibleWidget(days, QAccessible::Table), calendar(calendar)
{
}

// Registered interfaces stay in the toolkit's cache until deleted by Id, so the table removes each
// day that child() made.
CalendarDaysAccessible::~CalendarDaysAccessible()
{
    for (QAccessible::Id id : std::as_const(dayIds))
        QAccessible::deleteAccessibleInterface(id);
}

QString CalendarDaysAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return calendar->accessibleName();
    return QAccessibleWidget::text(t);
}

int CalendarDaysAccessible::childCount() const
{
    // Always 42, whatever the month: the cells before and after the month count as days too.
    return daysShown;
}

QAccessibleInterface* CalendarDaysAccessible::child(int index) const
{
    if (index < 0 || index >= daysShown)
        return nullptr;
    // A place asked for again returns the interface already registered, so each place has one
    // interface for each table.
    if (const auto found = dayIds.constFind(index); found != dayIds.cend())
        return QAccessible::accessibleInterface(*found);
    auto* day = new DayAccessible(calendar, index);
    dayIds.insert(index, QAccessible::registerAccessibleInterface(day));
    return day;
}

int CalendarDaysAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* day = dynamic_cast<const DayAccessible*>(child);
    return day ? day->place() : -1;
}

int CalendarDaysAccessible::childOfDate(QDate date) const
{
    for (int place = 0; place < daysShown; ++place) {
        if (calendarDayDate(calendar, place) == date)
            return place;
    }
    return -1;
}

QAccessibleInterface* CalendarDaysAccessible::focusChild() const
{
    // There is no focus child unless the view holds the focus; when the selected date is not
    // shown, child(-1) gives null.
    if (!widget()->hasFocus())
        return nullptr;
    return child(childOfDate(calendar->selectedDate()));
}

QAccessibleInterface* CalendarDaysAccessible::childAt(int x, int y) const
{
    auto* days = static_cast<QTableView*>(widget());
    // The point is mapped into the viewport, and the index found there is matched against each
    // place's cell, so headers or points off the grid give null.
    const QModelIndex at = days->indexAt(days->viewport()->mapFromGlobal(QPoint(x, y)));
    for (int place = 0; place < daysShown; ++place) {
        if (calendarDayCell(calendar, place) == at)
            return child(place);
    }
    return nullptr;
}

QModelIndex calendarDayCell(const ZeltoCalendarWidget* calendar, int place)
{
    const QTableView* days = daysOf(calendar);
    if (!days || place < 0 || place >= daysShown)
        return QModelIndex();
    // The model holds a weekday header row and a week-number column only when they are shown:
    // place 9 with both is row 1+1=2, column 1+2=3; with neither it is row 1, column 2.
    const int headerRows = calendar->horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader ? 0 : 1;
    const int headerColumns = calendar->verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1;
    return days->model()->index(headerRows + place / 7, headerColumns + place % 7);
}

QDate calendarDayDate(const ZeltoCalendarWidget* calendar, int place)
{
    // The cell shows the day number; an empty cell or a missing one reads as 0 and gives an
    // invalid date.
    const int day = calendarDayCell(calendar, place).data().toInt();
    if (day < 1)
        return QDate();
    // The first weeks may end the month before, the last ones begin the next.
    QDate month(calendar->yearShown(), calendar->monthShown(), 1);
    const int week = place / 7;
    // With March shown, place 2 reading 27 is the 27th of February, and place 38 (week 5) reading
    // 6 is the 6th of April.
    if (week < 2 && day > 20)
        month = month.addMonths(-1);
    else if (week >= 4 && day < 15)
        month = month.addMonths(1);
    return QDate(month.year(), month.month(), day);
}

QString calendarDayText(const ZeltoCalendarWidget* calendar, QDate date)
{
    if (!date.isValid())
        return QString();
    // Every matching entry counts, so two reminders on one date count as two.
    const auto due = std::count(calendar->reminderDate.cbegin(), calendar->reminderDate.cend(), date);
    const QString day = calendar->locale().toString(date, QLocale::LongFormat);
    if (due == 0)
        return day;
    // %n picks the plural form for the count; %1 takes the date.
    return ZeltoCalendarWidget::tr("%1, %n reminders are due", nullptr, static_cast<int>(due)).arg(day);
}

void makeDaysReadable(ZeltoCalendarWidget* calendar)
{
    // Named first: both the day view and the table copy this name.
    calendar->setAccessibleName(ZeltoCalendarWidget::tr("Reminder calendar"));
    CalendarDaysAccessible::install();
    QTableView* days = daysOf(calendar);
    // A calendar with no day view keeps only its name: it gets no keys and no focus events.
    if (!days)
        return;
    days->setAccessibleName(calendar->accessibleName());
    // While a screen reader listens, the toolkit makes the day view's plain
    // table interface as the calendar is built, before it is a reminder
    // calendar, and keeps it: the reader would hear bare day numbers under
    // headers "1" to "8". That one goes, and the days' own takes its place.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(days);
    // Deleted only when it is not already ours; the next query then goes through the factory.
    if (made && !dynamic_cast<CalendarDaysAccessible*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    new DayKeys(days, calendar);
    // The day the keyboard moves to is told to a screen reader.
    QObject::connect(calendar, &QCalendarWidget::selectionChanged, days, [calendar, days] {
        // Nothing is sent while the view lacks focus or no assistive client is listening.
        if (!days->hasFocus() || !QAccessible::isActive())
            return;
        auto* table = dynamic_cast<CalendarDaysAccessible*>(QAccessible::queryAccessibleInterface(days));
        const int child = table ? table->childOfDate(calendar->selectedDate()) : -1;
        if (child < 0)
            return;
        // The Focus event names the child place, which tells the reader which cell the keyboard is
        // on.
        QAccessibleEvent focus(days, QAccessible::Focus);
        focus.setChild(child);
        QAccessible::updateAccessibility(&focus);
    });
}

void CalendarDaysAccessible::install()
{
    // A function-local flag: one factory for the whole process, however many calendars call this.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(calendarFactory);
}
