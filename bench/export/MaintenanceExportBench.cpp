// Speed and memory of export and table maintenance with 100,000 rows on real
// embedded databases. Each export reads its rows from the table view, from
// the database directly, or from memory (the writer's share alone). Goals: CSV under 1 s, XML under 2 s, workbook under
// 10 s, vCard under 2 s, each export's peak memory under 300 MB (the open
// table view included); duplicate removal with 10,000 groups of 2 to 5
// copies under 10 s; clearing under 3 s.
#include "export/DatabaseRowSource.h"
#include "export/FileExport.h"
#include "export/RowSource.h"
#include "firebird/FirebirdTransaction.h"
#include "store/AddressDatabase.h"
#include "store/AddressTable.h"
#include "store/DuplicateRemoval.h"
#include "store/MaintenancePrompts.h"
#include "store/TableClearing.h"

#include "bench/PeakMemory.h"
#include "platform/LocalTimeZone.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <memory>
#include <vector>

namespace kolvara {
namespace {

using bench::kilobytesOf;
using bench::resetPeakMemory;

constexpr int kRows = 100000;
constexpr int kGroups = 10000;

// Rows 1 to total; the first ones in groups of 2 to 5 equal records.
QString fillStatement(int total, int groups)
{
    const QString values = QStringLiteral(
        "(:I, %1, 'Niederlassung Süd', 'Hans Beispiel', 'Herr', 'Dr.', 'Hauptstraße 12', '80331', 'München', "
        "'D', '+49 89 1234567', '+49 89 1234568', 'info@firma-' || :I || '.de', 'www.firma.de', 'Messe', 'Süd', "
        "'Gegründet 1950, 120 Mitarbeiter; Sondermaschinen für die Automobilindustrie', 'Katalog 2024', "
        "CURRENT_TIMESTAMP)");
    const QString insert = QStringLiteral(
        "INSERT INTO Addressen (DATENSATZNR, FIRMENBEZ1, FIRMENBEZ2, ANSPRECHPARTNER1, ANREDE_AP1, TITEL_AP1, "
        "STRASSE, PLZ, ORT, LAND, TELEFON, FAX, EMAIL, INTERNET, ADRGRPZEICHEN1, ADRGRPZEICHEN2, INFO, "
        "DATENQUELLE, UEBERNAHMEDAT) VALUES ");
    // Group copies share everything compared, e-mail included.
    QString grouped = insert + values.arg(QStringLiteral("'Gruppenfirma ' || :G"));
    grouped.replace(QStringLiteral("'info@firma-' || :I"), QStringLiteral("'info@gruppe-' || :G"));
    return QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE G INTEGER = 0; DECLARE C INTEGER; "
                          "BEGIN "
                          "WHILE (G < %1) DO BEGIN C = 0; "
                          "WHILE (C < 2 + MOD(G, 4)) DO BEGIN I = I + 1; %2; C = C + 1; END G = G + 1; END "
                          "WHILE (I < %3) DO BEGIN I = I + 1; %4; END "
                          "END")
        .arg(groups)
        .arg(grouped)
        .arg(total)
        .arg(insert + values.arg(QStringLiteral("'Einzelfirma ' || :I")));
}

struct Fixture {
    explicit Fixture(int groups)
    {
        database.connectLocal(folder.path() + u'/');
        FirebirdTransaction transaction(database.attachment(), FirebirdTransaction::Access::Write);
        transaction.executeImmediate(fillStatement(kRows, groups));
        transaction.commit();
        table.open(database);
    }
    QTemporaryDir folder;
    AddressDatabase database;
    AddressTable table;
};

class SilentPrompts : public MaintenancePrompts {
public:
    bool confirm(const QString&) override { return true; }
    void inform(const QString&) override {}
    void reportError(const QString& message) override { qWarning("%s", qPrintable(message)); }
};

Fixture& exportFixture()
{
    static Fixture fixture(0);
    return fixture;
}

// Rows already in memory: the writer's own share of an export.
RowList rowsInMemory(const RowSource& from)
{
    std::vector<AddressRow> rows;
    from.forEachRow([&rows](const AddressRow& row) { rows.push_back(row); });
    return RowList(std::move(rows));
}

const RowSource& exportSource(Fixture& f, int64_t kind)
{
    static const DatabaseRowSource database(f.database.attachment());
    static const TableRowSource view(f.table);
    if (kind == 0)
        return view;
    if (kind == 1)
        return database;
    // Made only when first asked for, so the other figures leave it out.
    static const RowList memory = rowsInMemory(database);
    return memory;
}

void BM_Export(benchmark::State& state)
{
    const auto format = static_cast<ExportFormat>(state.range(0));
    Fixture& f = exportFixture();
    const RowSource& source = exportSource(f, state.range(1));
    const char* sources[] = {"view", "database", "memory"};
    state.SetLabel(QStringLiteral("%1 from the %2")
                       .arg(QLatin1StringView(formatInfo(format).caption), QLatin1StringView(sources[state.range(1)]))
                       .toStdString());
    ExportRequest request;
    request.format = format;
    request.path = f.folder.filePath(QStringLiteral("export") + QLatin1StringView(formatInfo(format).extension));
    ExportResult result;
    double peakMb = 0;
    for (auto _ : state) {
        resetPeakMemory();
        result = exportToFile(request, source);
        peakMb = kilobytesOf("VmHWM") / 1024.0;
    }
    if (result.outcome != ExportResult::Outcome::Written)
        state.SkipWithError(result.message.toUtf8().constData());
    state.counters["rows"] = static_cast<double>(result.rows);
    state.counters["file_MB"] = QFileInfo(request.path).size() / 1048576.0;
    state.counters["peak_rss_MB"] = peakMb;
}
BENCHMARK(BM_Export)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1, 2}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_DuplicateRemoval(benchmark::State& state)
{
    Fixture f(kGroups);
    SilentPrompts prompts;
    DuplicateRemovalResult result;
    for (auto _ : state)
        result = removeDuplicates(f.database, f.table, prompts);
    state.counters["deleted"] = result.deleted;
    state.counters["passes"] = result.passes;
    state.counters["rows_left"] = f.table.rowCount();
}
BENCHMARK(BM_DuplicateRemoval)->Iterations(1)->Unit(benchmark::kMillisecond);

// The listing of kolvara duplicates: one read of the table, grouped.
void BM_FindDuplicateGroups(benchmark::State& state)
{
    Fixture f(kGroups);
    std::size_t groups = 0;
    for (auto _ : state)
        groups = findDuplicateGroups(f.database.attachment()).size();
    state.counters["groups"] = static_cast<double>(groups);
}
BENCHMARK(BM_FindDuplicateGroups)->Iterations(1)->Unit(benchmark::kMillisecond);

// The time is the user's wait: until the view is empty. The deleted rows'
// old versions are collected on a thread of its own after that; the counter
// says when that ended, counted from the start of the clearing.
void BM_ClearTable(benchmark::State& state)
{
    Fixture f(0);
    QString failure;
    double collectedMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        failure = deleteAllAddresses(f.database, f.table);
        state.PauseTiming();
        f.database.waitForBackgroundWork();
        collectedMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.ResumeTiming();
    }
    if (!failure.isEmpty())
        state.SkipWithError(failure.toUtf8().constData());
    state.counters["rows_left"] = f.table.rowCount();
    state.counters["collected_after_ms"] = collectedMs;
}
BENCHMARK(BM_ClearTable)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kolvara

int main(int argc, char** argv)
{
    kolvara::readLocalTimeZoneOnce();  // as the program does
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
