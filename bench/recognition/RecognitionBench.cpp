// Captures recognised per second on one core, and whether memory grows with
// the number of captures.

#include "bench/recognition/CaptureSamples.h"
#include "bench/recognition/CorpusScore.h"
#include "recognition/ModeDispatch.h"
#include "platform/TextDecoding.h"

#include <benchmark/benchmark.h>

#include <fstream>

using namespace kolvara;

namespace {

// Reads the second field of /proc/self/statm, the resident page count, and counts each page as 4
// kB. It yields 0 when the file cannot be read.
long residentKilobytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4;
}

enum class Modes { Standard, StandardThenKeyword, ExtendedFirst, ExtendedOnly };

// Standard turns on Modus1 only. StandardThenKeyword turns on Modus1 and Modus2. ExtendedFirst
// turns on Modus1 and Modus3. ExtendedOnly turns on Modus3 only.
TGrundeinstellungen benchSettings(Modes modes)
{
    TGrundeinstellungen settings;
    settings.Modus1 = modes != Modes::ExtendedOnly;
    settings.Modus2 = modes == Modes::StandardThenKeyword;
    settings.Modus3 = modes == Modes::ExtendedFirst || modes == Modes::ExtendedOnly;
    const char* keywords[] = {"Firma:", "Kontakt:", "Straße:", "PLZ:", "Ort:", "Land:", "Tel.", "Fax", "E-Mail:",
                              "Internet:"};
    // keyword() is numbered from 1, so keyword n gets array entry n - 1.
    for (int n = 1; n <= 10; ++n)
        settings.keyword(n) = QString::fromUtf8(keywords[n - 1]);
    settings.Schwelle = "85";
    return settings;
}

// The labelled corpus: captures of many layouts as people copy them.
QStringList corpusCaptures()
{
    QString error;
    QStringList texts;
    // The read error is ignored. An unreadable corpus gives an empty list, which recogniseCaptures
    // reports as skipped.
    for (const bench::LabelledCapture& c : bench::readCorpus(QStringLiteral(KOLVARA_CORPUS_FILE), &error))
        texts.append(c.text);
    return texts;
}

void recogniseCaptures(benchmark::State& state, Modes modes, bool corpus)
{
    // Without the corpus, 1000 generated captures are used.
    const QStringList captures = corpus ? corpusCaptures() : bench::generateCaptures(1000);
    if (captures.isEmpty()) {
        state.SkipWithError("no captures");
        return;
    }
    const TGrundeinstellungen settings = benchSettings(modes);
    SilentHooks hooks;
    TAdresse adresse;
    // i cycles through the captures in order. The same record and settings are reused on every
    // iteration.
    qsizetype i = 0;
    long recognised = 0;
    // Resident memory is read before and after the timed loop, and the difference becomes
    // rss_growth_kB.
    const long before = residentKilobytes();
    for (auto _ : state) {
        LineList lines(captures[i]);
        recognised += dispatchRecognition(lines, adresse, settings, {}, hooks).recognised ? 1 : 0;
        benchmark::DoNotOptimize(adresse);
        // Wraps to 0 after the last capture, so any iteration count works with any number of
        // captures.
        i = (i + 1) % captures.size();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["captures/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    // The share of iterations whose dispatch reported a recognised address, in percent.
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
        // odd flips on each iteration, so the two byte arrays alternate, starting with utf8.
        benchmark::DoNotOptimize(decodeText((odd = !odd) ? utf8 : cp1252));
    }
    state.counters["files/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(decodeSavedCaptures);

// Each variant runs for at least 2 seconds. The last argument chooses the labelled corpus (true)
// or generated captures (false).
BENCHMARK_CAPTURE(recogniseCaptures, standard, Modes::Standard, false)->MinTime(2.0);
BENCHMARK_CAPTURE(recogniseCaptures, standard_then_keyword, Modes::StandardThenKeyword, false)->MinTime(2.0);
BENCHMARK_CAPTURE(recogniseCaptures, extended_then_standard, Modes::ExtendedFirst, false)->MinTime(2.0);
BENCHMARK_CAPTURE(recogniseCaptures, corpus_standard, Modes::Standard, true)->MinTime(2.0);
BENCHMARK_CAPTURE(recogniseCaptures, corpus_extended_only, Modes::ExtendedOnly, true)->MinTime(2.0);
BENCHMARK_CAPTURE(recogniseCaptures, corpus_extended_then_standard, Modes::ExtendedFirst, true)->MinTime(2.0);

// Supplies main, which runs every benchmark registered above.
BENCHMARK_MAIN();
