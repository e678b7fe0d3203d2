#pragma once

// The desktop's windows over a real database and settings file in a
// temporary data folder, with the clipboard, the speaker, the desktop's
// opener and the message boxes replaced by recorders.

#include "app/startup/LocalStore.h"
#include "gui/DesktopWindows.h"
#include "tests/TempDir.h"
#include "tests/app/CaptureFakes.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

class QWidget;

namespace kolvara::test {

inline const QString sampleAddress =
    QStringLiteral("Musterfirma GmbH\nHauptstr. 5\n10115 Berlin\nTel. 030 1234567\nwww.musterfirma.de");

// Records what the windows asked the desktop to open; opens nothing and
// answers `succeeds`.
class RecordingOpener : public DesktopOpener {
public:
    QStringList opened;  // "web: ..." and "folder: ..."
    bool succeeds = true;
    bool openWebAddress(const QString& text) override
    {
        opened << QStringLiteral("web: ") + text;
        return succeeds;
    }
    bool openFolder(const QString& path) override
    {
        opened << QStringLiteral("folder: ") + path;
        return succeeds;
    }
};

class DesktopFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the windows; extraSettings ("Key=value" lines) are written into
    // the default settings file first. The outcome window and the capture
    // timer are switched off: the tests run the ticks.
    void start(const QByteArray& extraSettings = {});
    // Starts the windows over a settings file holding exactly `content`.
    void startWithSettingsFile(const QByteArray& content);

    // Ends the program as "Beenden" does and starts it again on the same
    // data folder.
    void restart();
    // One capture of text through the main window.
    void capture(const QString& text);
    // Gives the focus to `to`, taking it from whatever had it, as a click
    // or the tab key would.
    static void moveFocus(QWidget* to);
    // The settings file's bytes.
    QByteArray settingsFileContent() const;
    // A column of the current row.
    QString current(int column) const;

    TempDir dir;
    DataFolder folder;
    std::unique_ptr<LocalStore> store;
    FakeClipboard clipboard;
    RecordingSounds sounds;
    RecordingOpener opener;
    TGrundeinstellungen settings;
    TAdresse adresse;
    std::unique_ptr<DesktopWindows> windows;
    TfMessage* message = nullptr;
    TfEinstellungen* einstellungen = nullptr;
    TfMain* main = nullptr;
    // Message boxes and prompts, in order: "error: ...", "info: ...",
    // "question: ...", "prompt: ...".
    QStringList boxes;
    QString promptAnswer;
    // What the recorder answers to questions.
    bool questionAnswer = true;

private:
    void openWindows();
};

}  // namespace kolvara::test
