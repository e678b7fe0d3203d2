#include "gui/WindowTransfer.h"

#include "app/startup/LocalStore.h"
#include "gui/AllRowsWait.h"
#include "gui/TfMain.h"
#include "gui/UserMessages.h"
#include "gui/WindowPrompts.h"
#include "store/TableClearing.h"
#include "transfer/TargetParameters.h"
#include "transfer/TargetSystem.h"
#include "transfer/TransferLock.h"

#include <QProgressDialog>

namespace kolvara {

WindowTransfer::WindowTransfer(TfMain& main, LocalStore& store) : m_main(main), m_store(store) {}

WindowTransfer::~WindowTransfer()
{
    finishTarget();
}

TransferOutcome WindowTransfer::run()
{
    // Capture stays off until the final message and the question before
    // clearing are answered, not only while the records are walked: a record
    // captured while those boxes are open was never handed over and must not
    // be cleared with the rest.
    const CapturePause pause(*this);
    // Likewise no row stored elsewhere comes into the view while it is
    // walked and until it is cleared.
    const AddressTable::FollowingPause following(m_store.table());
    QString refusal;
    const std::unique_ptr<TransferLock> lock = TransferLock::take(m_store.database(), &refusal);
    if (!lock) {
        showError(refusal);
        return TransferOutcome{false, {}, refusal};
    }
    // Rows another workstation's transfer cleared meanwhile must not go
    // over as empty records: what goes is what the table holds now.
    if (m_store.database().isShared())
        m_store.table().reload();
    // Every row goes over, not only those whose order the view knows yet.
    if (!waitForAllRows(&m_main, m_store.table()))
        return TransferOutcome{false, {}, QStringLiteral("Die Datensätze konnten nicht alle gelesen werden.")};
    finishTarget();
    m_target = std::make_unique<TargetSystem>(
        targetParameters(m_store.dataFolder(), m_store.settingsFile().readAll()));
    QProgressDialog progress(&m_main);
    progress.setWindowTitle(QStringLiteral("Datensätze übertragen"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setCancelButton(nullptr);
    progress.setAutoReset(false);
    progress.setMinimumDuration(500);
    progress.reset();
    m_progress = &progress;
    const TransferOutcome outcome
        = runTransferButton(m_store.table(), *m_target, *this, [this] { clearTable(); });
    m_progress = nullptr;
    return outcome;
}

void WindowTransfer::finishTarget()
{
    if (m_target)
        m_target->finish();
    m_target.reset();
}

bool WindowTransfer::transferDuplicate(const QString& question)
{
    return showUserMessage(&m_main, MessageKind::Question, question);
}

void WindowTransfer::recordsHandled(int done, int total)
{
    showProgress(QStringLiteral("Datensätze werden geprüft …"), done, total);
}

void WindowTransfer::rowsWritten(int done, int total)
{
    showProgress(QStringLiteral("Datensätze werden in das Zielsystem geschrieben …"), done, total);
}

void WindowTransfer::showProgress(const QString& label, int done, int total)
{
    if (!m_progress)
        return;
    if (m_progress->labelText() != label)
        m_progress->setLabelText(label);
    m_progress->setMaximum(total);
    m_progress->setValue(done);
    // A finished step closes the dialog, so that a question or message box
    // after it does not appear behind it.
    if (done >= total)
        m_progress->reset();
}

bool WindowTransfer::captureOn() const
{
    return m_main.isCaptureOn();
}

void WindowTransfer::setCaptureOn(bool on)
{
    m_main.setCaptureOn(on);
}

void WindowTransfer::showMessage(const QString& text)
{
    showUserMessage(&m_main, MessageKind::Information, text);
}

void WindowTransfer::showError(const QString& text)
{
    showUserMessage(&m_main, MessageKind::Error, text);
}

void WindowTransfer::clearTable()
{
    WindowPrompts prompts(&m_main);
    clearAddressTable(m_store.database(), m_store.table(), prompts);
}

}  // namespace kolvara
