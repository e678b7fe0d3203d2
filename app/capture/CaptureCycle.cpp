/*
 * Drives one capture per timer tick: tick asks the clipboard for its text, the callback checks
 * that the answer is still wanted, and capture either keeps an over-long text, hands a
 * contact-only capture to the context, or runs recognition through CaptureHooks and reports the
 * outcome. The state goes from Idle to Reading to Capturing and back to Idle, and m_request ties
 * each answer to the tick that asked for it. The clipboard is emptied only after the text has gone
 * into the table, a contact record or a file, so a failure that leaves it there meets the next
 * tick again unless capture was stopped.
 */
#include "app/capture/CaptureCycle.h"

#include "app/capture/CaptureHooks.h"
#include "app/capture/CaptureLimit.h"
#include "app/capture/RecognitionRate.h"
#include "settings/SettingsFile.h"
#include "app/capture/UnrecognisedCapture.h"

namespace kolvara {

namespace {

const QString recognisedStatus = QStringLiteral("Adresse wurde erfolgreich übernommen!");
const QString notRecognisedStatus = QStringLiteral("Adresse konnte nicht erkannt werden");
const QString contactStatus = QStringLiteral("Ansprechpartner wurde übernommen!");

}  // namespace

void CaptureCycle::tick()
{
    if (isBusy())
        return;
    // Cleared before the read, so the box shows no earlier text while the answer is awaited.
    m_lines.clear();
    m_ports.view.showCaptureText({});
    m_state = State::Reading;
    // Each read gets a new number; an answer whose number is no longer the current one belongs to
    // a read that was abandoned.
    const int request = ++m_request;
    // The answer may come at once or later, from the event loop.
    m_ports.clipboard.requestText([this, alive = std::weak_ptr<int>(m_alive), request](const QString& text) {
        // The answer is dropped when the cycle is destroyed (m_alive dies with it, so the weak
        // pointer expires), when abandonRead or a later tick changed the number, or when the cycle
        // is no longer reading.
        if (alive.expired() || request != m_request || m_state != State::Reading)
            return;
        m_state = State::Capturing;
        // Puts the state back to Idle on every way out of capture, an exception included, so a
        // tick that comes while an outcome window or prompt is still open finds the cycle busy.
        struct Done {
            State& state;
            ~Done() { state = State::Idle; }
        } done{m_state};
        capture(text);
    });
}

void CaptureCycle::abandonRead()
{
    if (m_state != State::Reading)
        return;
    // Bumping the number makes the pending answer fail the check in the callback even if a later
    // tick has started a new read by then.
    ++m_request;
    m_state = State::Idle;
}

void CaptureCycle::capture(const QString& text)
{
    // Nothing to capture; the guard in tick's callback still returns the state to Idle.
    if (text.isEmpty())
        return;
    // Checked before setText, so the over-long text is never split into lines.
    if (isTooLongForAnAddress(text)) {
        keepTooLong(text);
        return;
    }
    m_lines.setText(text);
    m_ports.view.showCaptureText(text);
    try {
        if (m_context.contactOnly()) {
            m_context.captureContactOnly(m_lines);
            m_ports.view.setStatusText(contactStatus);
            m_ports.view.showOutcome(true);
        } else {
            CaptureHooks hooks(m_context.dataFolder(), &m_ports.view, m_ports.sink);
            const DispatchResult result = dispatchRecognition(m_lines, m_context.adresse, m_context.settings,
                                                              m_context.adrGrpZeichen1(), hooks);
            // Shown again because recognition may have changed the lines.
            m_ports.view.showCaptureText(m_lines.text());
            // When storing already counted the capture, the rate text comes from the sink and
            // updateRate is skipped, so the capture is not counted twice.
            result.recognised ? reportRecognised(hooks.countedRate()) : reportNotRecognised();
        }
    } catch (const CaptureNotStored& notStored) {
        // A text kept as a file falls through to empty the clipboard; if keeping it failed, the
        // clipboard keeps the text.
        if (!keepNotStored(notStored.reason()))
            return;
    } catch (const FileWriteError& e) {
        // The clipboard keeps the text; capturing again would only fail again.
        m_ports.view.stopCapture(e.message());
        return;
    } catch (const CaptureStopped& e) {
        m_ports.view.stopCapture(e.reason());
        return;
    } catch (const std::exception& e) {
        // The clipboard keeps the text: the next tick tries again.
        m_ports.view.reportError(QString::fromStdString(e.what()));
        return;
    }
    // Reached only when the text is stored or kept, so the next tick does not capture it again.
    m_ports.clipboard.clear();
    // A rate failure stops capture only now, after the clipboard is empty, and is cleared so it is
    // told once.
    if (!m_rateFailure.isEmpty())
        m_ports.view.stopCapture(std::exchange(m_rateFailure, QString()));
}

bool CaptureCycle::keepNotStored(const QString& reason)
{
    try {
        // Counts nothing in the rate; on failure it returns false so capture returns before the
        // clipboard is emptied.
        reportNotStored(reason);
        return true;
    } catch (const FileWriteError& e) {
        m_ports.view.stopCapture(e.message());
    } catch (const std::exception& e) {
        m_ports.view.reportError(QString::fromStdString(e.what()));
    }
    return false;
}

void CaptureCycle::reportRecognised(const std::optional<QString>& countedRate)
{
    m_ports.view.setStatusText(recognisedStatus);
    m_ports.view.showOutcome(true);
    if (countedRate)
        m_ports.view.setRateLabel(recognitionRateLabel(*countedRate));
    else
        updateRate(true);
    // The tone is played only with TonAktiv set; the default sound always follows.
    if (m_context.settings.TonAktiv)
        m_ports.sounds.tone(850, 150);
    m_ports.sounds.defaultSound();
}

void CaptureCycle::reportNotRecognised()
{
    m_ports.view.setStatusText(notRecognisedStatus);
    m_ports.view.showOutcome(false);
    if (m_context.settings.TonAktiv)
        m_ports.sounds.tone(100, 200);
    // Saved before counting: if saving throws, the capture is not counted, and the error reaches
    // capture's handlers with the text still on the clipboard.
    saveUnrecognised();
    updateRate(false);
}

// The address was recognised but could not go into the table: it is kept as
// a file, and the status bar says why.
void CaptureCycle::reportNotStored(const QString& reason)
{
    // The text as recognition left it, which is also what goes into the file.
    m_ports.view.showCaptureText(m_lines.text());
    if (m_context.settings.TonAktiv)
        m_ports.sounds.tone(100, 200);
    const QString path = saveUnrecognised();
    m_ports.view.setStatusText(QStringLiteral("%1 Der Text liegt in %2").arg(reason, path));
}

// A text far too long for an address is kept as it is, without recognition,
// and does not count in the recognition rate.
void CaptureCycle::keepTooLong(const QString& text)
{
    // Neither path counts in the rate; on a failure the clipboard is not emptied.
    try {
        const QString path = saveUnrecognised(text);
        m_ports.view.setStatusText(
            QStringLiteral("Der Text ist %1; er liegt unverändert in %2").arg(tooLongForAnAddress(), path));
    } catch (const FileWriteError& e) {
        m_ports.view.stopCapture(e.message());
        return;
    } catch (const std::exception& e) {
        m_ports.view.reportError(QString::fromStdString(e.what()));
        return;
    }
    if (m_context.settings.TonAktiv)
        m_ports.sounds.tone(100, 200);
    m_ports.clipboard.clear();
}

QString CaptureCycle::saveUnrecognised()
{
    return saveUnrecognised(m_lines.text());
}

QString CaptureCycle::saveUnrecognised(const QString& text)
{
    const QString folder = unrecognisedCaptureFolder(m_context.dataFolder(), m_context.settings.PathNotDetected);
    // No data folder, so no folder to keep the text in: the message box is shown and the
    // runtime_error reaches the callers' std::exception handlers, which leave the text on the
    // clipboard.
    if (folder.isEmpty()) {
        const QString message = QStringLiteral("Pfad 'NotDetected' wurde nicht gefunden!");
        m_ports.view.showMessage(message);
        throw std::runtime_error(message.toStdString());
    }
    // The file name comes from the context's clock, so a test can choose it.
    return writeUnrecognisedCapture(folder, text, m_context.now());
}

void CaptureCycle::updateRate(bool recognised)
{
    // Read from the data folder afresh on each count.
    const SettingsFile settings = SettingsFile::inFolder(m_context.dataFolder());
    try {
        m_ports.view.setRateLabel(recognitionRateLabel(updateRecognitionRate(settings, recognised)));
    } catch (const FileWriteError& e) {
        // The text is stored or kept already, so the clipboard is emptied all
        // the same; only this capture is missing from the rate.
        m_rateFailure = e.message();
    }
}

}  // namespace kolvara
