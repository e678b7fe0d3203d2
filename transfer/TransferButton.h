#pragma once

#include "transfer/AddressTransfer.h"

#include <QString>

#include <functional>

namespace kolvara {

class AddressTable;
class TargetSystem;

// What the transfer button needs from the main window besides the duplicate
// question and progress: the capture switch and message boxes.
class TransferWindow : public TransferQuestions {
public:
    virtual bool captureOn() const = 0;
    virtual void setCaptureOn(bool on) = 0;
    // An information box with the final message.
    virtual void showMessage(const QString& text) = 0;
    // An error box with why nothing was transferred.
    virtual void showError(const QString& text) = 0;
};

// Switches capture off for its lifetime and back as it was, also when the
// transfer ends with an exception.
class CapturePause {
public:
    explicit CapturePause(TransferWindow& window);
    ~CapturePause();
    CapturePause(const CapturePause&) = delete;
    CapturePause& operator=(const CapturePause&) = delete;

private:
    TransferWindow& m_window;
    bool m_wasOn;
};

// The transfer button: capture is off while the records are walked (no
// capture can change the table under the walk) and back as it was after.
// On success the final message is shown and then `clearTable` runs, which
// asks its own question ("Wollen Sie wirklich alle Datensätze löschen?");
// on failure the error is shown and clearing is not offered, since the
// records did not arrive. Returns the outcome for the caller's status line.
TransferOutcome runTransferButton(const AddressTable& table, TargetSystem& target, TransferWindow& window,
                                  const std::function<void()>& clearTable);

}  // namespace kolvara
