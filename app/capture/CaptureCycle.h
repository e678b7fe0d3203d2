#pragma once

#include "app/capture/CapturePorts.h"
#include "platform/DataFolder.h"
#include "recognition/LineList.h"
#include "recognition/ModeDispatch.h"
#include "recognition/TAdresse.h"
#include "settings/TGrundeinstellungen.h"

#include <QDateTime>

#include <functional>
#include <memory>
#include <optional>

namespace kolvara {

// What the owner of the cycle (the desktop's main window, a test) shares
// with it.
struct CaptureContext {
    TGrundeinstellungen& settings;
    TAdresse& adresse;
    // The text of the group-mark field, taken into every standard run.
    std::function<QString()> adrGrpZeichen1 = [] { return QString(); };
    // "Nur AP ermitteln": the capture names only a contact person.
    std::function<bool()> contactOnly = [] { return false; };
    // Contact-only capture into the current record.
    std::function<void(const LineList&)> captureContactOnly = [](const LineList&) {};
    std::function<DataFolder()> dataFolder;
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
};

struct CapturePorts {
    ClipboardAccess& clipboard;
    SoundOutput& sounds;
    CaptureView& view;
    AddressSink& sink;
};

// One tick of the capture timer: ask for the clipboard text; once it is
// there, recognise it, store or keep it, tell the user, empty the
// clipboard. A tick while the text is still awaited or still being captured
// (an outcome window or prompt open) does nothing, so nothing is asked for
// twice nor stored twice.
class CaptureCycle {
public:
    CaptureCycle(CaptureContext context, CapturePorts ports) : m_context(std::move(context)), m_ports(ports) {}

    void tick();
    // The text is awaited or being captured.
    bool isBusy() const { return m_state != State::Idle; }
    // Capture was switched off: a text still awaited is not captured.
    void abandonRead();

private:
    enum class State { Idle, Reading, Capturing };

    void capture(const QString& text);
    // countedRate: the rate text when storing counted the capture already.
    void reportRecognised(const std::optional<QString>& countedRate);
    void reportNotRecognised();
    void reportNotStored(const QString& reason);
    // Keeps a text that could not be stored; false when that failed too.
    bool keepNotStored(const QString& reason);
    void keepTooLong(const QString& text);
    QString saveUnrecognised();
    QString saveUnrecognised(const QString& text);
    void updateRate(bool recognised);

    CaptureContext m_context;
    CapturePorts m_ports;
    State m_state = State::Idle;
    int m_request = 0;
    // Answers that come after the cycle is gone find it expired.
    std::shared_ptr<int> m_alive = std::make_shared<int>();
    LineList m_lines;
    // Why the counters of this capture could not be written; told once the
    // clipboard is empty.
    QString m_rateFailure;
};

}  // namespace kolvara
