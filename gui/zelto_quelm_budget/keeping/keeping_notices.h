#ifndef KEEPING_NOTICES_H
#define KEEPING_NOTICES_H

#include <QCoreApplication>
#include <QString>

class QWidget;

// A recovery file, a lock or a backup that cannot be written never stops the
// work: the person is told once per kind, for the window's life, what is not
// protected and why.
class KeepingNotices
{
    Q_DECLARE_TR_FUNCTIONS(KeepingNotices)

public:
    explicit KeepingNotices(QWidget* window) : itsWindow(window) {}

    enum Fault { RecoveryFault = 1, LockFault = 2, BackupFault = 4 };
    void tellOnce(Fault fault, const QString& text, const QString& reason);

    // Told once the document is open or saved: a failed Save says enough.
    void tellUnprotected(const QString& name, const QString& reason);
    // Told only when the Save itself succeeded.
    void tellNoBackup(const QString& name, const QString& reason);

private:
    QWidget* itsWindow;
    int itsTold = 0;
};

#endif
