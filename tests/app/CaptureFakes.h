#pragma once

// Stand-ins for the clipboard, the speaker and the windows that record what
// the capture cycle did with them, in order.

#include "app/capture/CapturePorts.h"

#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

namespace kolvara::test {

class FakeClipboard : public ClipboardAccess {
public:
    QString content;
    int clears = 0;
    // Like another program's clipboard on X11, the text arrives only when
    // the test answers.
    bool late = false;
    int requests = 0;
    TextArrived pending;

    QString text() override { return content; }
    void requestText(TextArrived arrived) override
    {
        ++requests;
        if (!late)
            return arrived(content);
        pending = std::move(arrived);
    }
    void answer() { std::exchange(pending, {})(content); }
    void clear() override
    {
        content.clear();
        ++clears;
    }
};

class RecordingSounds : public SoundOutput {
public:
    QStringList played;
    void tone(int hz, int ms) override { played << QStringLiteral("tone %1/%2").arg(hz).arg(ms); }
    void defaultSound() override { played << QStringLiteral("default"); }
};

class RecordingView : public CaptureView {
public:
    QStringList events;  // in the order they happened
    QString status;
    QString rateLabel;
    QString infoAnswer;
    QString captureText;

    void showCaptureText(const QString& text) override { captureText = text; }
    void setStatusText(const QString& text) override
    {
        status = text;
        events << "status: " + text;
    }
    void showOutcome(bool recognised) override { events << (recognised ? "window: TRUE" : "window: FALSE"); }
    void setRateLabel(const QString& text) override
    {
        rateLabel = text;
        events << "rate: " + text;
    }
    QString askInfo() override
    {
        events << "info prompt";
        return infoAnswer;
    }
    void showMessage(const QString& text) override { events << "message: " + text; }
    void reportError(const QString& text) override { events << "error: " + text; }
    void stopCapture(const QString& reason) override { events << "stopped: " + reason; }
};

// Keeps stored records in memory and numbers them; can be told to fail.
class MemorySink : public AddressSink {
public:
    std::vector<TAdresse> rows;
    std::function<void(const TAdresse&)> failWith;
    int storeAddress(TAdresse& adresse) override
    {
        if (failWith)
            failWith(adresse);
        rows.push_back(adresse);
        return int(rows.size());
    }
};

}  // namespace kolvara::test
