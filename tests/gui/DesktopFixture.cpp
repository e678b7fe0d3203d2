/*
 * Runs the desktop windows over a temporary data folder. SetUp points the folder at the temporary
 * directory and installs message and prompt handlers that record into `boxes`. start or
 * startWithSettingsFile prepares the folder and its settings file, then openWindows opens a
 * LocalStore and builds DesktopWindows over it and the fixture's recorders. The windows are built
 * over `*store`, so restart and TearDown reset the windows first.
 */
#include "tests/gui/DesktopFixture.h"

#include "app/startup/DataFolderSetup.h"
#include "gui/UserMessages.h"
#include "store/AddressTable.h"

#include <QApplication>
#include <QFile>
#include <QTest>

namespace kolvara::test {

void DesktopFixture::SetUp()
{
    folder = DataFolder(dir.path());
    setMessageHandler([this](QWidget*, MessageKind kind, const QString& text) {
        // For example, an Error with text "X" is recorded as "error: X". Every kind other than
        // Error and Question gets "info: ".
        const char* prefix = kind == MessageKind::Error ? "error: " : kind == MessageKind::Question ? "question: " : "info: ";
        boxes << QString::fromLatin1(prefix) + text;
        // Information and error boxes answer true; questions answer `questionAnswer`.
        return kind != MessageKind::Question || questionAnswer;
    });
    setTextPromptHandler([this](QWidget*, const QString& caption, const QString& prompt) {
        boxes << QStringLiteral("prompt: %1 %2").arg(caption, prompt);
        return promptAnswer;
    });
}

void DesktopFixture::TearDown()
{
    // The handlers capture `this`, so they are removed here along with the windows.
    windows.reset();
    setMessageHandler({});
    setTextPromptHandler({});
}

void DesktopFixture::start(const QByteArray& extraSettings)
{
    ASSERT_TRUE(setUpDataFolder(folder));
    const SettingsFile file(folder.file("Kolvara.ini"));
    // Each "Key=value" line is written with everything after the first '='. Lines with no '=', or
    // with '=' at position 0, are skipped. For example, "Datenquelle=Messe" writes Datenquelle as
    // Messe.
    for (const QByteArray& line : extraSettings.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            file.writeText(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
    }
    openWindows();
}

void DesktopFixture::startWithSettingsFile(const QByteArray& content)
{
    ASSERT_TRUE(setUpDataFolder(folder));
    QFile file(folder.file("Kolvara.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();
    openWindows();
}

void DesktopFixture::restart()
{
    windows.reset();
    store.reset();
    openWindows();
}

QByteArray DesktopFixture::settingsFileContent() const
{
    QFile file(folder.file("Kolvara.ini"));
    // A missing or unreadable file gives empty bytes, just as an empty file does.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void DesktopFixture::openWindows()
{
    store = std::make_unique<LocalStore>(folder);
    // As the program opens it: the order of a large table is learnt after
    // the windows show (a table smaller than a screenful is read whole).
    ASSERT_TRUE(store->open(AddressTable::Rows::AllLearntLater)) << store->messages().join(' ').toStdString();
    windows = std::make_unique<DesktopWindows>(*store, settings, adresse, clipboard, sounds, opener);
    windows->loadSettings();
    message = &windows->message;
    einstellungen = &windows->einstellungen;
    main = &windows->main;
    // This is set after loadSettings, so it holds whatever the settings file says.
    settings.MBoxAktiv = false;
    // Ticks come from the tests alone.
    main->setCaptureOn(false);
    main->show();
    QApplication::setActiveWindow(main);
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
}

void DesktopFixture::capture(const QString& text)
{
    clipboard.content = text;
    // The capture timer is off, so a single tick is run here by hand.
    main->captureTick();
}

void DesktopFixture::moveFocus(QWidget* to)
{
    QApplication::setActiveWindow(to->window());
    to->setFocus(Qt::TabFocusReason);
    // Lets the pending focus events, and the handlers they trigger, run before returning.
    QApplication::processEvents();
}

QString DesktopFixture::current(int column) const
{
    return store->table().value(column).toString();
}

}  // namespace kolvara::test
