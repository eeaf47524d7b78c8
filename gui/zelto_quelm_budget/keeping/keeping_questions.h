#ifndef KEEPING_QUESTIONS_H
#define KEEPING_QUESTIONS_H

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

// How the keeping asks the person and tells them what it could not do. It
// sits below the window: the window answers through its prompter, a test
// through a script.
class KeepingQuestions
{
public:
    virtual ~KeepingQuestions() = default;

    // What a question offers beside Cancel, which every question offers
    // and which is its default.
    enum class Answer { Cancel, ReadOnly, Proceed, SaveAs };

    // A warning with answers, each with the words of its button.
    struct Question
    {
        QString title;
        QString text;
        QString informativeText;
        QList<QPair<Answer, QString>> answers;
    };
    virtual Answer ask(const Question& question) = 0;

    // A warning with OK alone; reason under the text.
    virtual void warn(const QString& title, const QString& text, const QString& reason = QString()) = 0;

    // The budgets that sessions which ended without closing kept, offered
    // together, newest change first.
    struct Kept
    {
        QString document;   // the name it comes back under
        QDateTime changed;   // its last change
        bool readOnly = false;   // comes back read-only
    };
    // The one to restore in this window (-1: none) and those to discard, by
    // their place among kept; the others are offered again at the next start.
    struct Choice
    {
        int restore = -1;
        QList<int> discard;
    };
    virtual Choice chooseRecovery(const QList<Kept>& kept) = 0;
};

#endif
