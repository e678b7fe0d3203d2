#pragma once

// The narrow interfaces through which the capture cycle reaches the
// clipboard, the speaker, the windows and the database, so that the cycle
// runs the same with the real ones, on the command line and in tests. The
// clipboard's and the speaker's belong to the platform layer.

#include "platform/ClipboardAccess.h"
#include "platform/SoundOutput.h"
#include "recognition/TAdresse.h"

#include <QString>

#include <optional>
#include <stdexcept>

namespace kolvara {

class CaptureView {
public:
    virtual ~CaptureView() = default;
    // The capture box.
    virtual void showCaptureText(const QString& text) = 0;
    virtual void setStatusText(const QString& text) = 0;
    // The outcome window; returns when it has closed again (about a second).
    virtual void showOutcome(bool recognised) = 0;
    // The recognition-rate label.
    virtual void setRateLabel(const QString& text) = 0;
    // The info prompt; an empty text when cancelled.
    virtual QString askInfo() = 0;
    // A message box with a fixed sentence.
    virtual void showMessage(const QString& text) = 0;
    // The general error report: an error nothing else caught.
    virtual void reportError(const QString& text) = 0;
    // Switches capture off and says why, in the status bar and an error
    // report: a failure that the next tick would meet again (a full disk,
    // the database file gone), which the user has to mend first.
    virtual void stopCapture(const QString& reason) = 0;
};

// A failure of a capture with a German reason, meant for the status bar.
class CaptureFailure : public std::runtime_error {
public:
    explicit CaptureFailure(const QString& reason) : std::runtime_error(reason.toStdString()), m_reason(reason) {}
    const QString& reason() const noexcept { return m_reason; }

private:
    QString m_reason;
};

// A failure that stops capture (see CaptureView::stopCapture); the text
// stays on the clipboard.
class CaptureStopped : public CaptureFailure {
public:
    using CaptureFailure::CaptureFailure;
};

// A capture that cannot be stored, for a reason that trying again would not
// mend (the table is not open, a value does not fit its column). The reason
// is a German sentence saying the address was not stored and why.
class CaptureNotStored : public CaptureFailure {
public:
    using CaptureFailure::CaptureFailure;
};

class AddressSink {
public:
    virtual ~AddressSink() = default;
    // Stores the record as a new row and returns its record number. Throws
    // CaptureNotStored, or another exception for a failure worth retrying.
    virtual int storeAddress(TAdresse& adresse) = 0;
    // The recognition-rate text when the last storeAddress() counted the
    // capture as recognised already (together with its number, in one write
    // of the settings file), once; nothing when the caller is to count it.
    virtual std::optional<QString> takeCountedRate() { return std::nullopt; }
};

}  // namespace kolvara
