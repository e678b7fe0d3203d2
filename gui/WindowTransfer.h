#pragma once

#include "transfer/TransferButton.h"

#include <memory>

class QProgressDialog;
class QWidget;

namespace kolvara {

class LocalStore;
class TargetSystem;
class TfMain;

// The transfer button's side in the main window: the duplicate question and
// the final message as message boxes, a progress dialog while records are
// handled and the target is written, then "Tabelle löschen" with its own
// question. The target named in the settings file is reached anew at every
// press.
class WindowTransfer : public TransferWindow {
public:
    WindowTransfer(TfMain& main, LocalStore& store);
    ~WindowTransfer() override;
    WindowTransfer(const WindowTransfer&) = delete;
    WindowTransfer& operator=(const WindowTransfer&) = delete;

    // One press of the button.
    TransferOutcome run();
    // The program's end: the target is finished and closed. Rows of a
    // transfer that failed were discarded then, so nothing is written.
    void finishTarget();

    // TransferWindow
    bool transferDuplicate(const QString& question) override;
    void recordsHandled(int done, int total) override;
    void rowsWritten(int done, int total) override;
    bool captureOn() const override;
    void setCaptureOn(bool on) override;
    void showMessage(const QString& text) override;
    void showError(const QString& text) override;

private:
    void showProgress(const QString& label, int done, int total);
    void clearTable();

    TfMain& m_main;
    LocalStore& m_store;
    std::unique_ptr<TargetSystem> m_target;
    QProgressDialog* m_progress = nullptr;
};

}  // namespace kolvara
