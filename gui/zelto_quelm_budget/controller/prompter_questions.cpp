/*
 * Puts the keeping's questions to the person through UserPrompter, over the window. ask maps each
 * offered answer to a standard button and shows a warning box with those buttons and Cancel. It
 * then maps the pressed button back to an answer. warn passes straight through, and chooseRecovery
 * copies each kept budget into the prompter's request and returns its restore and discard lists.
 */
#include "prompter_questions.h"

#include "user_prompter.h"

namespace {

// The standard buttons the answers take, for their place and role in the
// box.
QMessageBox::StandardButton buttonOf(KeepingQuestions::Answer answer)
{
    // ReadOnly takes Open, Proceed takes Yes and SaveAs takes No; Cancel and any other value fall
    // through to Cancel.
    switch (answer) {
    case KeepingQuestions::Answer::ReadOnly:
        return QMessageBox::Open;
    case KeepingQuestions::Answer::Proceed:
        return QMessageBox::Yes;
    case KeepingQuestions::Answer::SaveAs:
        return QMessageBox::No;
    case KeepingQuestions::Answer::Cancel:
        break;
    }
    return QMessageBox::Cancel;
}

} // namespace

KeepingQuestions::Answer PrompterQuestions::ask(const Question& question)
{
    PromptRequest request =
        PromptRequest::warning(itsWindow, question.title, question.text, question.informativeText);
    // Cancel is always offered and is the default button, whatever answers the question lists.
    request.buttons = QMessageBox::Cancel;
    request.defaultButton = QMessageBox::Cancel;
    for (const auto& [answer, words] : question.answers) {
        request.buttons |= buttonOf(answer);
        request.buttonTexts << qMakePair(buttonOf(answer), words);
    }
    const QMessageBox::StandardButton chosen = UserPrompter::ask(request);
    // If two answers share a button, the first one listed wins; a button that matches none comes
    // back as Cancel.
    for (const auto& offered : question.answers) {
        if (buttonOf(offered.first) == chosen)
            return offered.first;
    }
    return Answer::Cancel;
}

void PrompterQuestions::warn(const QString& title, const QString& text, const QString& reason)
{
    UserPrompter::warn(itsWindow, title, text, reason);
}

KeepingQuestions::Choice PrompterQuestions::chooseRecovery(const QList<Kept>& kept)
{
    RecoveryRequest request;
    request.parent = itsWindow;
    for (const Kept& one : kept)
        request.kept << KeptBudget{one.document, one.changed, one.readOnly};
    const RecoveryAnswer answer = UserPrompter::chooseRecovery(request);
    return Choice{answer.restore, answer.discard};
}
