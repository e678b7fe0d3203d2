#include "transfer/TransferButton.h"

#include "transfer/TargetSystem.h"

namespace kolvara {

namespace {

// Switches capture off for its lifetime and back as it was, also when the
// transfer ends with an exception.
class CapturePause {
public:
    explicit CapturePause(TransferWindow& window) : m_window(window), m_wasOn(window.captureOn())
    {
        if (m_wasOn)
            m_window.setCaptureOn(false);
    }
    ~CapturePause()
    {
        if (m_wasOn)
            m_window.setCaptureOn(true);
    }
    CapturePause(const CapturePause&) = delete;
    CapturePause& operator=(const CapturePause&) = delete;

private:
    TransferWindow& m_window;
    bool m_wasOn;
};

}  // namespace

TransferOutcome runTransferButton(const AddressTable& table, TargetSystem& target, TransferWindow& window,
                                  const std::function<void()>& clearTable)
{
    TransferOutcome outcome;
    {
        const CapturePause pause(window);
        outcome = transferAddresses(table, target, window);
    }
    if (!outcome.succeeded) {
        window.showError(outcome.message);
        return outcome;
    }
    window.showMessage(outcome.message);
    if (clearTable)
        clearTable();
    return outcome;
}

}  // namespace kolvara
