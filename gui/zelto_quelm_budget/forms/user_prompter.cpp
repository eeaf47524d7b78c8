#include "user_prompter.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPrintDialog>

#include <algorithm>

#include "app_paths.h"
#include "local_file_name.h"
#include "recovery_dialog.h"
#include "window_place.h"

namespace {
UserPrompter::MessageHandler messageHandler;
UserPrompter::FileHandler fileHandler;
UserPrompter::PrintHandler printHandler;
UserPrompter::RecoveryHandler recoveryHandler;
}

int UserPrompter::titleWidth(const QString& title)
{
    // The window manager draws the title in its own font, commonly bold,
    // beside the window's icon and its close, minimize and maximize buttons.
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) + 6 * metrics.height() + 2 * metrics.averageCharWidth();
}

void UserPrompter::keepTitleWhole(QMessageBox& box)
{
    // A message box sizes itself by its texts alone; a row as wide as the
    // title keeps the title bar from cutting it.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    grid->addItem(new QSpacerItem(titleWidth(box.windowTitle()), 0, QSizePolicy::Fixed, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

PromptRequest PromptRequest::warning(QWidget* parent, const QString& title, const QString& text,
                                     const QString& reason)
{
    PromptRequest request;
    request.parent = parent;
    request.title = title;
    request.text = text;
    request.informativeText = reason;
    request.textFormat = Qt::PlainText;
    request.icon = QMessageBox::Warning;
    request.windowIconPath = AppPaths::current().programIcon();
    request.buttons = QMessageBox::Ok;
    request.defaultButton = QMessageBox::Ok;
    return request;
}

void UserPrompter::warn(QWidget* parent, const QString& title, const QString& text, const QString& reason)
{
    ask(PromptRequest::warning(parent, title, text, reason));
}

QMessageBox::StandardButton UserPrompter::ask(const PromptRequest& request)
{
    if (messageHandler)
        return messageHandler(request);

    QMessageBox box(request.icon, request.title, request.text, request.buttons, request.parent);
    box.setTextFormat(request.textFormat);
    if (!request.informativeText.isEmpty()) {
        box.setInformativeText(request.informativeText);
        // The informative label has no format setter of its own.
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
            label->setTextFormat(request.textFormat);
    }
    if (!request.windowIconPath.isEmpty())
        box.setWindowIcon(QIcon(request.windowIconPath));
    if (request.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(request.defaultButton);
    keepTitleWhole(box);
    for (const auto& [button, text] : request.buttonTexts) {
        if (QAbstractButton* shown = box.button(button))
            shown->setText(text);
    }
    // A question without a shown parent opens over the window worked in.
    placeOverItsWindow(&box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

namespace {

// What the toolkit's dialog does with a default suffix: a file name with no
// "." at all gets it.
QString withDefaultSuffix(const QString& name, const QString& suffix)
{
    if (name.isEmpty() || suffix.isEmpty() || QFileInfo(name).fileName().contains(QLatin1Char('.')))
        return name;
    return name + QLatin1Char('.') + suffix;
}

// The toolkit's own Open dialog shows a file whose name is not UTF-8 by a
// name that leads to no file, and refuses it as missing: such a pick is
// let through, for the caller finds the file it shows.
class BudgetFileDialog final : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const QStringList picked = selectedFiles();
        const bool shownOnly = acceptMode() == AcceptOpen && !picked.isEmpty() && std::all_of(picked.begin(), picked.end(), [](const QString& name) {
            return !QFileInfo::exists(name) && LocalFileName::asListed(name) != name;
        });
        if (shownOnly)
            QDialog::accept();
        else
            QFileDialog::accept();
    }
};

} // namespace

QString UserPrompter::chooseFile(const FileRequest& request)
{
    if (fileHandler)
        return withDefaultSuffix(fileHandler(request), request.defaultSuffix);
    BudgetFileDialog dialog(request.parent, request.caption, request.directory, request.filter);
    if (request.kind == FileDialogKind::Open) {
        dialog.setFileMode(QFileDialog::ExistingFile);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    }
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return withDefaultSuffix(dialog.selectedFiles().constFirst(), request.defaultSuffix);
}

bool UserPrompter::choosePrinter(const PrintRequest& request)
{
    if (printHandler)
        return printHandler(request);
    QPrintDialog dialog(request.printer, request.parent);
    dialog.setWindowTitle(request.title);
    return dialog.exec() == QDialog::Accepted;
}

RecoveryAnswer UserPrompter::chooseRecovery(const RecoveryRequest& request)
{
    if (recoveryHandler)
        return recoveryHandler(request);
    RecoveryDialog dialog(request.parent);
    dialog.setKept(request.kept);
    placeOverItsWindow(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return RecoveryAnswer();   // every budget waits for the next start
    return dialog.answer();
}

void UserPrompter::setMessageHandler(MessageHandler handler)
{
    messageHandler = std::move(handler);
}

void UserPrompter::setFileHandler(FileHandler handler)
{
    fileHandler = std::move(handler);
}

void UserPrompter::setPrintHandler(PrintHandler handler)
{
    printHandler = std::move(handler);
}

void UserPrompter::setRecoveryHandler(RecoveryHandler handler)
{
    recoveryHandler = std::move(handler);
}

void UserPrompter::useRealDialogs()
{
    recoveryHandler = nullptr;
    messageHandler = nullptr;
    fileHandler = nullptr;
    printHandler = nullptr;
}
