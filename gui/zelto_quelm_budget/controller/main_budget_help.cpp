// MainBudget: the manual, About, Donate, reminder notices and calendar clicks.
#include "main_budget.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QUrl>

#include "about_dialog.h"
#include "app_paths.h"
#include "budget_dock.h"
#include "check_reminders.h"
#include "dialog_protocol.h"
#include "donate_dialog.h"
#include "inventory_dock.h"
#include "reminders_dock.h"
#include "savings_dock.h"
#include "text_conversion.h"
#include "user_prompter.h"
#include "zelto_calenderwidget.h"

namespace {

// Where the donation page address is kept; empty until someone sets it.
const char* const settingsOrganization = "ZeltoQuelm";
const char* const settingsApplication = "ZeltoQuelm Budget";
const char* const donationAddressKey = "donation/address";

// Only a web page is handed to the desktop, never a file or a program.
bool isWebAddress(const QUrl& address)
{
    const QString scheme = address.scheme().toLower();
    return address.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !address.host().isEmpty();
}

// Selects the reminder row of every mark on the calendar's selected day;
// true when any matched. Mark i belongs to row i.
bool selectRemindersOfSelectedDay(const ZeltoCalendarWidget* calendar, QTableWidget* remindersTable)
{
    const QDate selected = calendar->selectedDate();
    bool matched = false;
    for (std::size_t i = 0; i < calendar->reminderDate.size(); ++i) {
        if (calendar->reminderDate[i] == selected) {
            remindersTable->selectRow(static_cast<int>(i));
            matched = true;
        }
    }
    return matched;
}

}

void MainBudget::openManual()
{
    const QString manualPath = QFileInfo(AppPaths::current().manual()).absoluteFilePath();
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(manualPath)))
        showWarning(tr("Manual"),
                          tr("The manual %1 could not be opened.")
                              .arg(QDir::toNativeSeparators(manualPath)),
                          tr("The desktop has no program that opens it."));
}

void MainBudget::popAboutMessageBox()
{
    showModal(replaceDialog(aDialog, this));
    connect(aDialog->okButton, &QPushButton::clicked, this, &MainBudget::closeAboutDialog);
}

void MainBudget::closeAboutDialog()
{
    closeDialog(aDialog);
}

void MainBudget::popDonateMessageBox()
{
    showModal(replaceDialog(donDialog, this));
    connect(donDialog->donateButton, &QPushButton::clicked, this, &MainBudget::runDonate);
    connect(donDialog->cancelButton, &QPushButton::clicked, this, &MainBudget::closeDonateDialog);
}

void MainBudget::runDonate()
{
    QSettings settings(QString::fromLatin1(settingsOrganization),
                       QString::fromLatin1(settingsApplication));
    const QUrl address(settings.value(QString::fromLatin1(donationAddressKey)).toString().trimmed(),
                       QUrl::StrictMode);
    bool failed = false;
    if (isWebAddress(address))
        failed = !QDesktopServices::openUrl(address);
    closeDonateDialog();
    if (failed)
        showWarning(tr("Donate"),
                          tr("The donation page %1 could not be opened.").arg(address.toString()),
                          tr("The desktop has no web browser that opens it."));
}

void MainBudget::closeDonateDialog()
{
    closeDialog(donDialog);
}

void MainBudget::popZeltoMessageBox(const QByteArray& subject, const QByteArray& message)
{
    // The texts came with the notification: no lock is needed, and none is
    // held while the box waits for the user.
    const QString subjectShown = fromModelText(convertStringToChar(subject.toStdString()));
    const QString messageShown = fromModelText(convertStringToChar(message.toStdString()));

    PromptRequest request;
    request.parent = nullptr;
    request.title = tr("Reminder");
    request.text = subjectShown;
    request.informativeText = messageShown;
    request.textFormat = Qt::PlainText;   // the texts may come from someone else's document
    request.icon = QMessageBox::NoIcon;
    request.windowIconPath = AppPaths::current().programIcon();
    request.buttons = QMessageBox::Ok;
    UserPrompter::ask(request);

    // The worker goes on with the next due reminder.
    if (cr)
        cr->boxClosed();
}

void MainBudget::selectClickedReminderBudget()
{
    if (selectRemindersOfSelectedDay(bd->calendar, rd->remindersTable))
        viewReminders();
}

void MainBudget::selectClickedReminderSavings()
{
    if (selectRemindersOfSelectedDay(sd->calendar, rd->remindersTable))
        viewReminders();
}

void MainBudget::selectClickedReminderInventory()
{
    if (selectRemindersOfSelectedDay(id->calendar, rd->remindersTable))
        viewReminders();
}

void MainBudget::selectClickedReminderReminders()
{
    if (selectRemindersOfSelectedDay(rd->calendar, rd->remindersTable))
        viewReminders();
}
