#pragma once

#include <QElapsedTimer>
#include <QString>

#include <functional>

namespace kolvara {

class AddressDatabase;
class AddressTable;

// Gets a shared database back after its server went away (restarted, network
// gone): the attachment then fails on every call until it is replaced, so
// the program attaches anew, at once when the loss is noticed and then on
// the next capture or file, waiting a little longer after every failed try
// so that a server that is down is not asked for each capture.
class ConnectionRecovery {
public:
    // afterReattach runs when a new attachment is in use (statements of
    // its own to prepare anew, numbering to look at again); it may throw
    // StoreError, and then the attachment counts as not back.
    ConnectionRecovery(AddressDatabase& database, AddressTable& table, std::function<void()> afterReattach = {});

    // After a failure: whether the connection is gone. Asks the server once.
    bool connectionLost();
    // Attaches anew now; false when the server is still away (the back-off
    // grows then).
    bool recover();
    // Attaches anew, trying again for up to waitMs while the server is away
    // (restarting); false when it is not back by then.
    bool recoverWithin(int waitMs);
    // Before storing: true when the connection is in use, or was lost and
    // is back after a new attach, tried only once the back-off has passed.
    bool ready();
    // While the connection is away: a German line for the status bar.
    QString statusText() const;
    bool isAway() const { return m_away; }

    // Back-off between tries, milliseconds: the first and the longest.
    static constexpr int kFirstWaitMs = 1000;
    static constexpr int kLongestWaitMs = 30000;
    // How long recoverWithin() is given for a server that restarts, and the
    // pause between its tries.
    static constexpr int kRestartWaitMs = 15000;
    static constexpr int kRestartTryMs = 250;

private:
    AddressDatabase& m_database;
    AddressTable& m_table;
    std::function<void()> m_afterReattach;
    bool m_away = false;
    int m_waitMs = 0;
    QString m_reason;
    QElapsedTimer m_sinceTry;
};

}  // namespace kolvara
