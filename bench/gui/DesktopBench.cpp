// Start-up, memory, capture and scrolling of the desktop window over a table
// of N rows, on a real embedded database (offscreen platform unless
// QT_QPA_PLATFORM says otherwise). One table size per run, so the memory
// figures are this size's own; scripts/bench-desktop.sh runs the sizes.
// The filled data folder of each size is built once and kept in
// ~/.cache/kolvara-bench/desktop-ROWS/ (a "complete" file marks it whole);
// every run works on a copy of it, since the captures add rows.
// Goals: main window shown under 0.5 s at 1,000,000 and at 10,000,000 rows
// (the order of the rows is learnt afterwards, while the window is in use);
// resident memory under 150 MB when shown; one capture's tick (without the
// outcome window's second) under 50 ms, while the order is being learnt and
// after; the grid scrolls through all rows without stalls. Also measured:
// how long learning the order takes with the event loop otherwise idle, and
// the memory it leaves.
// With --folder DIR the run works in DIR instead, copying the cached folder
// there only when DIR holds no database yet, and leaves it: a second run on
// the same DIR is a second start of the window on the same database, which
// finds the row count the first one left and shows it at once.
// Usage: bench_desktop ROWS [--fill-only | --folder DIR]

#include "app/startup/DataFolderSetup.h"
#include "bench/CachedFolder.h"
#include "app/startup/LocalStore.h"
#include "firebird/FirebirdStatement.h"
#include "firebird/FirebirdTransaction.h"
#include "gui/AddressBrowser.h"
#include "gui/DesktopWindows.h"
#include "platform/SystemDesktopOpener.h"
#include "platform/LocalTimeZone.h"
#include "settings/SettingsKeys.h"
#include "store/AddressDatabase.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace kolvara;

namespace {

class BenchClipboard : public ClipboardAccess {
public:
    QString content;
    QString text() override { return content; }
    void clear() override { content.clear(); }
};

class Silence : public SoundOutput {
public:
    void tone(int, int) override {}
    void defaultSound() override {}
};

void fillRange(AddressDatabase& database, int first, int last)
{
    FirebirdTransaction transaction(database.attachment(), FirebirdTransaction::Access::Write);
    FirebirdStatement block(database.attachment());
    block.prepare(transaction, QStringLiteral(
        "EXECUTE BLOCK AS DECLARE i INTEGER = %1; BEGIN WHILE (i <= %2) DO BEGIN "
        "INSERT INTO Addressen (DATENSATZNR, FIRMENBEZ1, FIRMENBEZ2, ANSPRECHPARTNER1, ANREDE_AP1, TITEL_AP1, "
        "STRASSE, PLZ, ORT, LAND, TELEFON, FAX, EMAIL, INTERNET, ADRGRPZEICHEN1, DATENQUELLE, INFO, UEBERNAHMEDAT) "
        "VALUES (:i, 'Müller Maschinenbau GmbH & Co. KG ' || :i, 'Niederlassung Süd', 'Hans Beispiel', 'Herr ', "
        "'Dr. ', 'Hauptstraße 12', '80331', 'München', 'D', '+49 89 1234567', '+49 89 1234568', "
        "'info@mueller-maschinenbau.de', 'www.mueller-maschinenbau.de', 'Messe', 'Katalog 2024', "
        "'Gegründet 1950, 120 Mitarbeiter', CURRENT_TIMESTAMP); i = i + 1; END END").arg(first).arg(last));
    block.execute(transaction);
    transaction.commit();
}

// Fills the table in the engine itself: loops of inserts in blocks of a
// million rows, each committed on its own so no transaction grows huge.
void fill(const DataFolder& folder, int rows)
{
    AddressDatabase database;
    database.connectLocal(folder.path());
    constexpr int chunk = 1000000;
    for (int first = 1; first <= rows; first += chunk) {
        fillRange(database, first, std::min(rows, first + chunk - 1));
        std::printf("  %d von %d Zeilen angelegt\n", std::min(rows, first + chunk - 1), rows);
        std::fflush(stdout);
    }
    database.close();
}

// The data folder with the table of this size, built on first use.
QString cachedFolder(int rows)
{
    return bench::cachedFolder(QStringLiteral("desktop-%1").arg(rows), [rows](const QString& folder) {
        const DataFolder data(folder);
        setUpDataFolder(data);
        QElapsedTimer timer;
        timer.start();
        std::printf("Lege %d Zeilen einmalig in %s an\n", rows, qPrintable(folder));
        std::fflush(stdout);
        fill(data, rows);
        SettingsFile(data.file(SettingsFile::fileName())).writeInt(settingkeys::DatensatzNr, rows);
        std::printf("angelegt in %.1f s\n", timer.nsecsElapsed() / 1e9);
    });
}

long statusKilobytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toLong();
    }
    return 0;
}

double elapsedMs(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char* argv[])
{
    kolvara::readLocalTimeZoneOnce();  // as the program does
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    QApplication app(argc, argv);
    const int rows = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    if (argc > 2 && QByteArray(argv[2]) == "--fill-only") {
        cachedFolder(rows);
        return 0;
    }
    QTemporaryDir temporary;
    const bool ownFolder = argc > 3 && QByteArray(argv[2]) == "--folder";
    const QString dir = ownFolder ? QDir(QString::fromLocal8Bit(argv[3])).absolutePath() : temporary.path();
    const DataFolder folder(dir);
    QElapsedTimer timer;
    timer.start();
    if (ownFolder && QFileInfo::exists(localDatabasePath(folder))) {
        std::printf("Zeilen: %d (Datenordner %s vom letzten Lauf)\n", rows, qPrintable(dir));
    } else {
        QDir().mkpath(dir);
        bench::copyCachedFiles(cachedFolder(rows), dir + u'/');
        std::printf("Zeilen: %d (Kopie aus dem Zwischenspeicher in %.1f s)\n", rows, elapsedMs(timer) / 1000);
    }
    const long kilobytesBefore = statusKilobytes("VmRSS");

    // Start-up as the program does it: database and table, windows, settings
    // load, the main window shown and painted.
    timer.restart();
    QElapsedTimer sinceStart;
    sinceStart.start();
    LocalStore store(folder);
    if (!store.open(AddressTable::Rows::AllLearntLater)) {
        std::fprintf(stderr, "%s\n", qPrintable(store.messages().join(u' ')));
        return 1;
    }
    const double openMs = elapsedMs(timer);
    const int countAtOpen = store.table().expectedRowCount();
    BenchClipboard clipboard;
    Silence sounds;
    SystemDesktopOpener opener;
    TGrundeinstellungen settings;
    TAdresse adresse;
    DesktopWindows windows(store, settings, adresse, clipboard, sounds, opener);
    windows.loadSettings();
    TfMain& main = windows.main;
    main.show();
    QApplication::processEvents();
    main.repaint();
    const double startMs = elapsedMs(timer);
    std::printf("Start bis Hauptfenster gezeigt: %.0f ms (davon Tabelle öffnen %.0f ms)\n", startMs, openMs);
    if (countAtOpen >= 0)
        std::printf("Anzahl der Zeilen (%d) bekannt beim Öffnen der Tabelle, %.0f ms nach dem Start\n", countAtOpen,
                    openMs);
    std::printf("Speicher: %.0f MB belegt (%.0f MB durch Tabelle und Fenster)\n", statusKilobytes("VmRSS") / 1024.0,
                (statusKilobytes("VmRSS") - kilobytesBefore) / 1024.0);

    // Ticks: a recognised capture each, without the outcome window; first
    // while the order is still being learnt, then after.
    settings.MBoxAktiv = false;
    main.setCaptureOn(false);
    int captured = 0;
    const auto measureTicks = [&](const char* when) {
        std::vector<double> ticks;
        for (int i = 0; i < 15; ++i) {
            clipboard.content
                = QStringLiteral("Musterfirma GmbH\nHauptstr. %1\n10115 Berlin\nTel. 030 1234567").arg(++captured);
            timer.restart();
            main.captureTick();
            ticks.push_back(elapsedMs(timer));
            QApplication::processEvents();
        }
        std::sort(ticks.begin(), ticks.end());
        std::printf("Takt einer Erfassung %s: Median %.1f ms, höchstens %.1f ms\n", when, ticks[ticks.size() / 2],
                    ticks.back());
    };
    AddressTable& table = store.table();
    measureTicks(table.isLearning() ? "(Reihenfolge wird noch gelernt)" : "");

    // The count beside the navigator: how long after the start the rows
    // there will be are known (at the latest, when known before the ticks
    // ended).
    const bool countedBefore = table.expectedRowCount() >= 0;
    double countedAfterMs = countedBefore ? elapsedMs(sinceStart) : -1;
    int counted = table.expectedRowCount();
    timer.restart();
    while (table.isLearning()) {
        QApplication::processEvents();
        if (counted < 0 && table.expectedRowCount() >= 0) {
            counted = table.expectedRowCount();
            countedAfterMs = elapsedMs(sinceStart);
        }
    }
    if (counted >= 0)
        std::printf("Anzahl der Zeilen (%d) bekannt %.1f s nach dem Start%s\n", counted, countedAfterMs / 1000,
                    countedBefore ? " (spätestens)" : "");
    std::printf("Reihenfolge aller %d Zeilen gelernt nach %.1f s; Speicher %.0f MB\n", table.rowCount(),
                elapsedMs(timer) / 1000, statusKilobytes("VmRSS") / 1024.0);
    measureTicks("(danach)");

    // Scrolling: page by page through the grid, the slowest page counts.
    QTableView* grid = main.browser->DBGridEh1;
    QScrollBar* bar = grid->verticalScrollBar();
    bar->setValue(0);
    double slowest = 0;
    int pages = 0;
    QElapsedTimer total;
    total.start();
    const int step = std::max(1, bar->maximum() / 200);
    for (int value = 0; value <= bar->maximum(); value += step, ++pages) {
        timer.restart();
        bar->setValue(value);
        grid->viewport()->repaint();
        slowest = std::max(slowest, elapsedMs(timer));
    }
    std::printf("Blättern: %d Sprünge über alle Zeilen in %.0f ms, langsamster %.1f ms\n", pages, elapsedMs(total),
                slowest);
    std::printf("Speicher am Ende: %.0f MB, Spitze %.0f MB\n", statusKilobytes("VmRSS") / 1024.0,
                statusKilobytes("VmHWM") / 1024.0);
    main.shutDown();
    return 0;
}
