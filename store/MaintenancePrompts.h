#pragma once

#include <QString>

namespace kolvara {

// What the table maintenance asks and tells the user. The main window
// answers with message boxes and a progress dialog; the command line and
// tests answer on their own terms.
class MaintenancePrompts {
public:
    virtual ~MaintenancePrompts() = default;

    // A confirmation with the buttons Yes and No; true only for Yes.
    virtual bool confirm(const QString& question) = 0;
    virtual void inform(const QString& message) = 0;
    virtual void reportError(const QString& message) = 0;
    // The default system sound, before a message about a failure.
    virtual void beep() {}
    // Long work: step done of total. Shown only when it lasts more than a
    // moment.
    virtual void progress(int done, int total)
    {
        Q_UNUSED(done);
        Q_UNUSED(total);
    }
};

}  // namespace kolvara
