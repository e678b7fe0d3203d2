// Pictures of the five windows as the user sees them, for a look by eye:
// the windows over a real database in a temporary data folder, filled by
// real captures. Run it through scripts/screenshots.sh.
// Usage: window_screenshots OUTPUT_FOLDER

#include "app/startup/DataFolderSetup.h"
#include "app/startup/LocalStore.h"
#include "gui/AddressBrowser.h"
#include "gui/DesktopWindows.h"
#include "settings/SettingsKeys.h"
#include "platform/SystemDesktopOpener.h"
#include "tests/app/CaptureFakes.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace kolvara;

namespace {

// Four address blocks that stand in for clipboard contents, fed to the capture one after another;
// each holds a company, street, postal code and city, and some add phone, fax, mail or web lines,
// so the pictures show filled rows.
const char* const captures[] = {
    "Musterfirma GmbH\nHerr Dr. Hans Beispiel\nHauptstr. 5\n10115 Berlin\nTel. 030 1234567\nFax 030 1234568\n"
    "info@musterfirma.de\nwww.musterfirma.de",
    "Bäckerei Schröder & Söhne KG\nAm Marktplatz 12\n80331 München\nTelefon: 089 987654\nwww.baeckerei-schroeder.de",
    "Ingenieurbüro Weißenfels\nFrau Prof. Erika Mustermann\nLange Straße 101\n04109 Leipzig\nkontakt@weissenfels.de",
    "Nordlicht Logistik AG\nHafenweg 3\n20457 Hamburg\nTel.: +49 40 5550100",
};

// Runs a local event loop for `ms` milliseconds (300 by default), so pending show, layout and
// paint events are handled before anything is grabbed.
void settle(int ms = 300)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Shows and raises the window and lets it settle, so the grab pictures a laid-out window. It then
// saves the grab as `folder`/`name`.png, prints the path after a German success or failure word,
// and returns whether the save worked.
bool save(QWidget& window, const QString& folder, const QString& name)
{
    window.show();
    window.raise();
    settle();
    const QString path = folder + u'/' + name + QStringLiteral(".png");
    const bool saved = window.grab().save(path);
    std::printf("%s %s\n", saved ? "geschrieben:" : "FEHLER:", qPrintable(path));
    return saved;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Exactly one argument, the output folder, is accepted. Otherwise the program exits with 2,
    // which keeps it apart from the 1 used for setup failures.
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: window_screenshots AUSGABEORDNER\n");
        return 2;
    }
    // The folder is made absolute so the printed paths are complete, and `mkpath` creates it along
    // with any missing parents.
    const QString output = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(output);
    // The temporary folder and the database set up in it are deleted when `dir` goes out of scope
    // at the end of `main`.
    QTemporaryDir dir;
    const DataFolder folder(dir.path());
    QString error;
    if (!setUpDataFolder(folder, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    LocalStore store(folder);
    if (!store.open()) {
        std::fprintf(stderr, "%s\n", qPrintable(store.messages().join(u' ')));
        return 1;
    }
    test::FakeClipboard clipboard;
    test::RecordingSounds sounds;
    SystemDesktopOpener opener;
    TGrundeinstellungen settings;
    TAdresse adresse;
    // These keys are written before `loadSettings`, so the windows open with a group mark, a data
    // source and the transfer button switched on.
    store.settingsFile().writeText(settingkeys::AdrGrpZeichen1, u"Messe");
    store.settingsFile().writeText(settingkeys::Datenquelle, u"Branchenbuch");
    store.settingsFile().writeText(settingkeys::ButtonUebertrag, u"ON");
    DesktopWindows windows(store, settings, adresse, clipboard, sounds, opener);
    windows.loadSettings();
    TfMain& main = windows.main;
    settings.MBoxAktiv = false;
    main.setCaptureOn(false);
    main.setCaptureOn(true);
    for (const char* text : captures) {
        clipboard.content = QString::fromUtf8(text);
        main.captureTick();
    }
    // The first text is offered once more after the other three, so the same address reaches the
    // capture a second time.
    clipboard.content = QString::fromUtf8(captures[0]);
    main.captureTick();
    // The first row becomes the current one, which gives the record view a record to show.
    store.table().setCurrentIndex(0);

    // `ok` gathers every result with `&=`. One failed picture makes the exit code 1, but all
    // remaining pictures are still attempted.
    bool ok = save(main, output, QStringLiteral("hauptfenster"));
    // Clicking `CB_AktDS` changes the main window's view for the second picture, and the second
    // click turns it back before the next window.
    main.browser->CB_AktDS->click();
    ok &= save(main, output, QStringLiteral("einzelner-datensatz"));
    main.browser->CB_AktDS->click();
    ok &= save(windows.einstellungen, output, QStringLiteral("einstellungen"));
    windows.einstellungen.hide();
    ok &= save(windows.help, output, QStringLiteral("hilfe"));
    windows.help.hide();
    // As an opening shows it: every column ticked.
    for (QCheckBox* box : windows.exportDialog.columnBoxes)
        box->setChecked(true);
    ok &= save(windows.exportDialog, output, QStringLiteral("export"));
    windows.exportDialog.hide();
    // The message window is pictured twice, once for each outcome.
    windows.message.setOutcome(true);
    ok &= save(windows.message, output, QStringLiteral("meldung-erfolg"));
    windows.message.setOutcome(false);
    ok &= save(windows.message, output, QStringLiteral("meldung-fehlschlag"));
    windows.message.hide();
    main.shutDown();
    return ok ? 0 : 1;
}
