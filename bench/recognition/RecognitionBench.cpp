// Captures recognised per second on one core, and whether memory grows with
// the number of captures.

#include "bench/recognition/CaptureSamples.h"
#include "recognition/ModeDispatch.h"
#include "platform/TextDecoding.h"

#include <benchmark/benchmark.h>

#include <fstream>

using namespace kolvara;

namespace {

long residentKilobytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4;
}

TGrundeinstellungen benchSettings(bool keywordMode)
{
    TGrundeinstellungen settings;
    settings.Modus1 = true;
    settings.Modus2 = keywordMode;
    const char* keywords[] = {"Firma:", "Kontakt:", "Straße:", "PLZ:", "Ort:", "Land:", "Tel.", "Fax", "E-Mail:",
                              "Internet:"};
    for (int n = 1; n <= 10; ++n)
        settings.keyword(n) = QString::fromUtf8(keywords[n - 1]);
    settings.Schwelle = "85";
    return settings;
}

void recogniseCaptures(benchmark::State& state, bool keywordMode)
{
    const QStringList captures = bench::generateCaptures(1000);
    const TGrundeinstellungen settings = benchSettings(keywordMode);
    SilentHooks hooks;
    TAdresse adresse;
    qsizetype i = 0;
    long recognised = 0;
    const long before = residentKilobytes();
    for (auto _ : state) {
        LineList lines(captures[i]);
        recognised += dispatchRecognition(lines, adresse, settings, {}, hooks).recognised ? 1 : 0;
        benchmark::DoNotOptimize(adresse);
        i = (i + 1) % captures.size();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["captures/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["recognised%"] = 100.0 * double(recognised) / double(state.iterations());
    state.counters["rss_growth_kB"] = double(residentKilobytes() - before);
}

}  // namespace

// Decoding a saved capture, as `kolvara recognise` and `import` do per file.
void decodeSavedCaptures(benchmark::State& state)
{
    const QByteArray utf8 = "Müller GmbH\r\nHauptstraße 5\r\n12345 Köln\r\nTel. 0221 123456\r\n";
    const QByteArray cp1252 = "M\xFCller GmbH\r\nHauptstra\xDF" "e 5\r\n12345 K\xF6ln\r\nTel. 0221 123456\r\n";
    bool odd = false;
    for (auto _ : state) {
        benchmark::DoNotOptimize(decodeText((odd = !odd) ? utf8 : cp1252));
    }
    state.counters["files/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(decodeSavedCaptures);

BENCHMARK_CAPTURE(recogniseCaptures, standard, false)->MinTime(2.0);
BENCHMARK_CAPTURE(recogniseCaptures, standard_then_keyword, true)->MinTime(2.0);

BENCHMARK_MAIN();
