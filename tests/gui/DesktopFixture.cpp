#include "tests/gui/DesktopFixture.h"

#include "app/startup/DataFolderSetup.h"
#include "gui/UserMessages.h"
#include "settings/SettingsLoad.h"
#include "store/AddressTable.h"

#include <QApplication>
#include <QTest>

namespace kolvara::test {

void DesktopFixture::SetUp()
{
    folder = DataFolder(dir.path());
    setMessageHandler([this](QWidget*, MessageKind kind, const QString& text) {
        const char* prefix = kind == MessageKind::Error ? "error: " : kind == MessageKind::Question ? "question: " : "info: ";
        boxes << QString::fromLatin1(prefix) + text;
        return true;
    });
    setTextPromptHandler([this](QWidget*, const QString& caption, const QString& prompt) {
        boxes << QStringLiteral("prompt: %1 %2").arg(caption, prompt);
        return promptAnswer;
    });
}

void DesktopFixture::TearDown()
{
    main.reset();
    setMessageHandler({});
    setTextPromptHandler({});
}

void DesktopFixture::start(const QByteArray& extraSettings)
{
    ASSERT_TRUE(setUpDataFolder(folder));
    const SettingsFile file(folder.file("Kolvara.ini"));
    for (const QByteArray& line : extraSettings.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            file.writeText(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
    }
    store = std::make_unique<LocalStore>(folder);
    ASSERT_TRUE(store->open()) << store->messages().join(' ').toStdString();
    message = std::make_unique<TfMessage>();
    einstellungen = std::make_unique<TfEinstellungen>(store->settingsFile(), settings, folder);
    help = std::make_unique<TfHelp>();
    exportDialog = std::make_unique<TfExport>();
    main = std::make_unique<TfMain>(
        TfMainParts{*store, settings, adresse, clipboard, sounds, *message, *einstellungen, *help, *exportDialog});
    const LoadedSettings loaded = loadSettings(store->settingsFile());
    settings = loaded.record;
    main->showSettings(loaded);
    einstellungen->showSettings(loaded.record);
    settings.MBoxAktiv = false;
    // Ticks come from the tests alone.
    main->setCaptureOn(false);
    main->show();
    QApplication::setActiveWindow(main.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
}

void DesktopFixture::capture(const QString& text)
{
    clipboard.content = text;
    main->captureTick();
}

void DesktopFixture::moveFocus(QWidget* to)
{
    QApplication::setActiveWindow(to->window());
    to->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}

QString DesktopFixture::current(int column) const
{
    return store->table().value(column).toString();
}

}  // namespace kolvara::test
