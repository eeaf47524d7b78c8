#ifndef RECOVERY_FOLDER_H
#define RECOVERY_FOLDER_H

#include <QLockFile>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "budget_recovery.h"

// The folder of recovery files: the program's alone. Only the program's own
// files are offered, read or written: regular files of its user named as a
// session names them (<pid>-<ms>.zqr). Everything else is left alone and
// named.
namespace RecoveryFolder {

// Makes the folder when missing and keeps it its owner's alone; false,
// with the system's reason, when it cannot be made or narrowed.
bool prepare(const QString& folder, QString* problem);

// The name a session gives its file: digits, "-", digits, ".zqr".
bool isSessionFileName(const QString& name);

// A kept budget of a session that ended, its lock held while it is
// offered so no second start offers it too.
struct Kept
{
    QString path;
    BudgetRecovery::Header header;
    std::shared_ptr<QLockFile> lock;
};

struct Survey
{
    std::vector<Kept> kept;   // newest change first
    QString unlistable;       // why the folder cannot be listed; empty when it could
    bool linked = false;      // a link stands in the folder's place: not followed
    QStringList notKept;      // read and found to hold no kept budget: deleted
    QStringList strangers;    // links and other entries not the program's: left alone
    QStringList unreadable;   // cannot be read now ("name: reason"): kept for a later start
};

// What the folder holds for a start: the locks of ended sessions that kept
// nothing swept, every session file checked before it is offered, and one
// whose budget a Save then wrote removed.
Survey survey(const QString& folder);

} // namespace RecoveryFolder

#endif
