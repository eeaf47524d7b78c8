#ifndef PROMPTER_QUESTIONS_H
#define PROMPTER_QUESTIONS_H

#include "keeping_questions.h"

class QWidget;

// The keeping's questions put to the person by the prompter, over the
// window.
class PrompterQuestions : public KeepingQuestions
{
public:
    explicit PrompterQuestions(QWidget* window) : itsWindow(window) {}

    Answer ask(const Question& question) override;
    void warn(const QString& title, const QString& text, const QString& reason) override;
    Choice chooseRecovery(const QList<Kept>& kept) override;

private:
    QWidget* itsWindow;
};

#endif
