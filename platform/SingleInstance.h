#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace kolvara {

// The lock that lets only one desktop instance run per user. It is held for
// the life of the object; a lock left behind by an instance that died is
// taken over.
class SingleInstance {
public:
    // The lock file in the user's runtime folder (XDG_RUNTIME_DIR, else the
    // temporary folder).
    static QString defaultLockPath();

    explicit SingleInstance(const QString& lockPath = defaultLockPath());

    // True when this process holds the lock; false when another live
    // instance has it.
    bool acquire();

private:
    QLockFile m_lock;
};

}  // namespace kolvara
