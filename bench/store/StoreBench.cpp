// Speed and memory of the address store on real embedded databases:
// - one store (insert, post, apply) beside a bare INSERT + COMMIT of the same
//   row on the same database, the disk's floor; goal: within 3x of it, with
//   0 and with 100,000 rows in the table;
// - opening the table view with 100,000 and 1,000,000 rows and reading the
//   first screenful of rows, as the grid shows them at start; goals: under
//   1.5 s and 3 s, and under 200 MB; then a screenful at the end of the
//   table, as the navigator's "last" button asks for it.
#include "store/AddressColumns.h"
#include "store/AddressDatabase.h"
#include "store/AddressTable.h"
#include "firebird/FirebirdStatement.h"
#include "firebird/FirebirdTransaction.h"
#include "store/StoreAddress.h"

#include "bench/PeakMemory.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kolvara {
namespace {

using bench::kilobytesOf;
using bench::resetPeakMemory;

TAdresse sampleAddress(int n)
{
    TAdresse a;
    a.Firmenbez1 = QStringLiteral("Müller Maschinenbau GmbH & Co. KG %1").arg(n);
    a.FirmenBez2 = QStringLiteral("Niederlassung Süd");
    a.Ansprechpartner1 = QStringLiteral("Hans Beispiel");
    a.Anrede_AP1 = QStringLiteral("Herr ");
    a.Titel_AP1 = QStringLiteral("Dr. ");
    a.Strasse = QStringLiteral("Hauptstraße 12");
    a.plz = QStringLiteral("80331");
    a.Ort = QStringLiteral("München");
    a.Land = QStringLiteral("D");
    a.Telefon = QStringLiteral("+49 89 1234567");
    a.Fax = QStringLiteral("+49 89 1234568");
    a.Email = QStringLiteral("info@mueller-maschinenbau.de");
    a.Internet = QStringLiteral("www.mueller-maschinenbau.de");
    a.AdrGrpzeichen1 = QStringLiteral("Messe");
    a.AdrGrpZeichen2 = QStringLiteral("Süd");
    a.Info = QStringLiteral("Gegründet 1950, 120 Mitarbeiter, Sondermaschinen für die Automobilindustrie");
    a.Datenquelle = QStringLiteral("Katalog 2024");
    return a;
}

QString insertSql()
{
    QStringList names;
    QStringList marks;
    for (int c = 0; c < col::Count; ++c) {
        names << columnName(c);
        marks << QStringLiteral("?");
    }
    return QStringLiteral("INSERT INTO Addressen (%1) VALUES (%2)").arg(names.join(u','), marks.join(u','));
}

// The row a store writes, bound to a plain INSERT.
void bindSample(FirebirdStatement& insert, int number, const TAdresse& a)
{
    for (int c = 0; c < col::Count; ++c) {
        if (const auto field = columnInfo(c).field)
            insert.bindText(c, (a.*field).toUtf8());
        else
            insert.bindNull(c);
    }
    insert.bindInt(col::DATENSATZNR, number);
    insert.bindTimestamp(col::UEBERNAHMEDAT, QDateTime::currentDateTime());
}

// A data folder with a connected database holding `rows` sample rows.
struct Fixture {
    explicit Fixture(int rows)
    {
        database.connectLocal(folder.path() + u'/');
        insert = std::make_unique<FirebirdStatement>(database.attachment());
        FirebirdTransaction transaction(database.attachment(), FirebirdTransaction::Access::Write);
        insert->prepare(transaction, insertSql());
        const TAdresse sample = sampleAddress(0);
        for (int n = 1; n <= rows; ++n) {
            bindSample(*insert, n, sample);
            insert->execute(transaction);
        }
        transaction.commit();
        settings.writeInt(settingkeys::DatensatzNr, rows);
    }
    // One bare INSERT + COMMIT of a sample row.
    void bareInsert(int number, const TAdresse& sample)
    {
        FirebirdTransaction transaction(database.attachment(), FirebirdTransaction::Access::Write);
        bindSample(*insert, number, sample);
        insert->execute(transaction);
        transaction.commit();
    }

    QTemporaryDir folder;
    AddressDatabase database;
    std::unique_ptr<FirebirdStatement> insert;
    SettingsFile settings{folder.path() + QStringLiteral("/Kolvara.ini")};
};

// Closed before main returns: at exit the client library may already be
// gone.
std::map<int, std::unique_ptr<Fixture>>& fixtures()
{
    static std::map<int, std::unique_ptr<Fixture>> all;
    return all;
}

Fixture& fixture(int rows)
{
    auto& f = fixtures()[rows];
    if (!f)
        f = std::make_unique<Fixture>(rows);
    return *f;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

double elapsedMs(const std::chrono::steady_clock::time_point& start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

constexpr int kScreenful = 50;

// Registered first, so that the peak memory is not that of the stores.
void BM_OpenTable(benchmark::State& state)
{
    Fixture& f = fixture(static_cast<int>(state.range(0)));
    double peakMb = 0;
    double deltaMb = 0;
    double lastScreenfulMs = 0;
    int rows = 0;
    for (auto _ : state) {
        AddressTable table;
        resetPeakMemory();
        const long before = kilobytesOf("VmRSS");
        const auto start = std::chrono::steady_clock::now();
        table.open(f.database);
        for (int i = 0; i < std::min(kScreenful, table.rowCount()); ++i)
            benchmark::DoNotOptimize(table.row(i).text(col::FIRMENBEZ1));
        state.SetIterationTime(elapsedMs(start) / 1000.0);
        const auto last = std::chrono::steady_clock::now();
        for (int i = std::max(0, table.rowCount() - kScreenful); i < table.rowCount(); ++i)
            benchmark::DoNotOptimize(table.row(i).text(col::FIRMENBEZ1));
        lastScreenfulMs = std::max(lastScreenfulMs, elapsedMs(last));
        const long peak = kilobytesOf("VmHWM");
        peakMb = std::max(peakMb, peak / 1024.0);
        deltaMb = std::max(deltaMb, (peak - before) / 1024.0);
        rows = table.rowCount();
    }
    state.counters["rows"] = rows;
    state.counters["peak_rss_MB"] = peakMb;
    state.counters["peak_rss_growth_MB"] = deltaMb;
    state.counters["last_screenful_ms"] = lastScreenfulMs;
}
BENCHMARK(BM_OpenTable)->Arg(100000)->Arg(1000000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// One store through the table view (insert, post, apply) interleaved with a
// bare INSERT + COMMIT, so both meet the same disk; and the whole store
// operation with its reads and writes of the settings file.
void BM_Store(benchmark::State& state)
{
    Fixture& f = fixture(static_cast<int>(state.range(0)));
    AddressTable table;
    int counter = static_cast<int>(state.range(0)) + 1000000;
    table.setNumberingRule([&counter] { return ++counter; });
    table.open(f.database);
    const TAdresse sample = sampleAddress(1);
    AddressTable settingsTable;
    settingsTable.setNumberingRule([&f] { return takeNextRecordNumber(f.settings); });
    settingsTable.open(f.database);

    std::vector<double> store;
    std::vector<double> bare;
    std::vector<double> full;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        table.insert();
        for (int c = 0; c < col::Count; ++c) {
            if (const auto field = columnInfo(c).field)
                table.setValue(c, sample.*field);
        }
        table.setValue(col::UEBERNAHMEDAT, QDateTime::currentDateTime());
        table.post();
        table.applyUpdates(0);
        store.push_back(elapsedMs(start));

        start = std::chrono::steady_clock::now();
        f.bareInsert(counter, sample);
        bare.push_back(elapsedMs(start));

        start = std::chrono::steady_clock::now();
        storeAddress(settingsTable, sample);
        full.push_back(elapsedMs(start));
    }
    const double storeMs = median(store);
    const double bareMs = median(bare);
    state.counters["store_median_ms"] = storeMs;
    state.counters["bare_insert_commit_median_ms"] = bareMs;
    state.counters["store_to_floor"] = bareMs > 0 ? storeMs / bareMs : 0;
    state.counters["store_with_settings_file_median_ms"] = median(full);
    state.counters["rows_in_view"] = table.rowCount();
}
BENCHMARK(BM_Store)->Arg(0)->Arg(100000)->Iterations(300)->Unit(benchmark::kMillisecond);


}  // namespace
}  // namespace kolvara

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir lockFolder;
    if (qEnvironmentVariableIsEmpty("FIREBIRD_LOCK"))
        qputenv("FIREBIRD_LOCK", QFile::encodeName(lockFolder.path()));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    kolvara::fixtures().clear();
    return 0;
}
