#ifndef DOCUMENT_WINDOW_HELPERS_H
#define DOCUMENT_WINDOW_HELPERS_H

// What the tests of Save and Open in the window share: a prompter that
// answers as planned and keeps every question, and files read and written
// whole.

#include <QtTest>

#include <QFile>

#include "user_prompter.h"

// Answers every question and file dialog as planned, and keeps them.
struct Prompter
{
    QList<PromptRequest> asked;
    QList<QMessageBox::StandardButton> answers;
    QList<FileRequest> files;
    QStringList names;   // one per file dialog; none left: cancelled
    QList<RecoveryRequest> recoveries;
    QList<RecoveryAnswer> recoveryAnswers;   // none left: every budget kept for later

    void install()
    {
        UserPrompter::setMessageHandler([this](const PromptRequest& r) {
            asked << r;
            return answers.isEmpty() ? QMessageBox::Cancel : answers.takeFirst();
        });
        UserPrompter::setFileHandler([this](const FileRequest& r) {
            files << r;
            return names.isEmpty() ? QString() : names.takeFirst();
        });
        UserPrompter::setRecoveryHandler([this](const RecoveryRequest& r) {
            recoveries << r;
            return recoveryAnswers.isEmpty() ? RecoveryAnswer() : recoveryAnswers.takeFirst();
        });
    }
};

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

#endif
