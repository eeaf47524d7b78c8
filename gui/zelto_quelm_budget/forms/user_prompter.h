#ifndef USER_PROMPTER_H
#define USER_PROMPTER_H

#include <QDateTime>
#include <QList>
#include <QMessageBox>
#include <QString>

#include <functional>

class QPrinter;
class QWidget;

// One modal question or notice to the user, as the window wants it shown.
struct PromptRequest
{
    QWidget* parent = nullptr;
    QString title;
    QString text;
    QString informativeText;
    Qt::TextFormat textFormat = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString windowIconPath;   // empty: the application's icon
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    // Buttons that say what they do rather than their standard word.
    QList<QPair<QMessageBox::StandardButton, QString>> buttonTexts;

    // A warning as the window gives them: plain text (names and reasons are
    // never markup), the program's icon, one OK; a question adds its buttons.
    static PromptRequest warning(QWidget* parent, const QString& title, const QString& text,
                                 const QString& reason = QString());
};

// The budgets that sessions which ended without closing kept, offered
// together, newest change first.
struct KeptBudget
{
    QString document;   // the name it comes back under
    QDateTime changed;   // its last change
    bool readOnly = false;   // comes back read-only
};

struct RecoveryRequest
{
    QWidget* parent = nullptr;
    QList<KeptBudget> kept;
};

// What the person chose: the one budget to restore in this window (-1:
// none) and those to discard, by their place in the request; the others
// are offered again at the next start.
struct RecoveryAnswer
{
    int restore = -1;
    QList<int> discard;
};

enum class FileDialogKind { Open, Save };

struct FileRequest
{
    FileDialogKind kind = FileDialogKind::Open;
    QWidget* parent = nullptr;
    QString caption;
    QString directory;
    QString filter;
    // Added to a name typed without any suffix, as the toolkit's dialogs do.
    QString defaultSuffix;
};

// The print dialog for one printer; accepting it sets the printer up.
struct PrintRequest
{
    QPrinter* printer = nullptr;
    QWidget* parent = nullptr;
    QString title;
};

// Every question to the user goes through here, so tests can answer them.
class UserPrompter
{
public:
    using MessageHandler = std::function<QMessageBox::StandardButton(const PromptRequest&)>;
    using FileHandler = std::function<QString(const FileRequest&)>;
    using PrintHandler = std::function<bool(const PrintRequest&)>;
    using RecoveryHandler = std::function<RecoveryAnswer(const RecoveryRequest&)>;

    // Shows a modal message box and returns the button the user chose.
    static QMessageBox::StandardButton ask(const PromptRequest& request);
    // Shows PromptRequest::warning.
    static void warn(QWidget* parent, const QString& title, const QString& text, const QString& reason = QString());
    // Shows a modal file dialog; an empty result means none was chosen.
    // A name without a suffix gets the request's default suffix, whoever
    // answered.
    static QString chooseFile(const FileRequest& request);
    // Shows a modal print dialog; true when the user chose to print.
    static bool choosePrinter(const PrintRequest& request);
    // Shows the recovery dialog for the kept budgets.
    static RecoveryAnswer chooseRecovery(const RecoveryRequest& request);

    static void setMessageHandler(MessageHandler handler);
    static void setFileHandler(FileHandler handler);
    static void setPrintHandler(PrintHandler handler);
    static void setRecoveryHandler(RecoveryHandler handler);
    static void useRealDialogs();

    // The width a message box needs for its title bar to show the whole
    // title; ask() keeps every box at least that wide.
    static int titleWidth(const QString& title);
    static void keepTitleWhole(QMessageBox& box);
};

#endif
