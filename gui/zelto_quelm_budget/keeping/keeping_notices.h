#ifndef KEEPING_NOTICES_H
#define KEEPING_NOTICES_H

#include <QCoreApplication>
#include <QString>

class KeepingQuestions;

// A recovery file, a lock or a backup that cannot be written never stops the
// work: the person is told once per kind, for the window's life, what is not
// protected and why.
class KeepingNotices
{
    Q_DECLARE_TR_FUNCTIONS(KeepingNotices)

public:
    explicit KeepingNotices(KeepingQuestions& questions) : itsQuestions(questions) {}

    enum Fault { RecoveryFault = 1, LockFault = 2, BackupFault = 4 };
    void tellOnce(Fault fault, const QString& text, const QString& reason);

    // Told once the document is open or saved: a failed Save says enough.
    void tellUnprotected(const QString& name, const QString& reason);
    // Told only when the Save itself succeeded.
    void tellNoBackup(const QString& name, const QString& reason);

private:
    KeepingQuestions& itsQuestions;
    int itsTold = 0;
};

#endif
