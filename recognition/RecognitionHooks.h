#pragma once

#include "recognition/LineList.h"
#include "recognition/TAdresse.h"

#include <QString>

#include <optional>

namespace kolvara {

// What a recognition run needs from the world around it: the database, the
// user, the status bar and the file of the last prepared capture. The capture
// cycle plugs in the real ones; the command line and tests plug in others.
class RecognitionHooks {
public:
    virtual ~RecognitionHooks() = default;

    // Saves the prepared lines ("LastAddress.txt").
    virtual void saveLastAddress(const LineList& lines) = 0;
    virtual void setStatusText(const QString& text) = 0;
    // Asks the user for an info text; an empty text when cancelled.
    virtual QString askInfo() = 0;
    // Stores the accepted address as a new record. May throw on failure.
    virtual void storeAddress(TAdresse& adresse) = 0;
};

// Hooks that do nothing: recognition only, nothing stored or shown.
class SilentHooks : public RecognitionHooks {
public:
    void saveLastAddress(const LineList&) override {}
    void setStatusText(const QString&) override {}
    QString askInfo() override { return {}; }
    void storeAddress(TAdresse&) override {}
};

}  // namespace kolvara
