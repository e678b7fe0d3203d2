/*
 * Pauses capture around transferAddresses through a scoped CapturePause, then shows the outcome:
 * an error box on failure, or the message followed by clearTable on success.
 */
#include "transfer/TransferButton.h"

#include "transfer/TargetSystem.h"

namespace kolvara {

CapturePause::CapturePause(TransferWindow& window) : m_window(window), m_wasOn(window.captureOn())
{
    if (m_wasOn)
        m_window.setCaptureOn(false);
}

CapturePause::~CapturePause()
{
    if (m_wasOn)
        m_window.setCaptureOn(true);
}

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
