// Writes everything recognition gives for every capture of the named corpora
// (and of the benchmark's generated captures): the outcome and mode, every
// field and line index of the record, the lines as recognition left them and
// what it told its hooks, under several mode settings. Two runs of different
// builds compared byte for byte show whether a change altered any result,
// which is what a change made only for speed must never do.
//
//   dump_recognition [--generated N] CORPUS.jsonl ...  > dump.txt

#include "bench/recognition/CaptureSamples.h"
#include "bench/recognition/CorpusScore.h"
#include "recognition/ModeDispatch.h"
#include "store/AddressColumns.h"

#include <QCoreApplication>

#include <cstdio>

using namespace kolvara;

namespace {

// Records what recognition hands to the world around it.
class RecordingHooks : public RecognitionHooks {
public:
    QString log;
    void saveLastAddress(const LineList& lines) override { log += QStringLiteral("saved[") + lines.text() + QStringLiteral("]\n"); }
    void setStatusText(const QString& text) override { log += QStringLiteral("status[") + text + QStringLiteral("]\n"); }
    QString askInfo() override { return QStringLiteral("info"); }
    void storeAddress(TAdresse& adresse) override { log += QStringLiteral("stored[") + adresse.Firmenbez1 + QStringLiteral("]\n"); }
};

struct ModeSet {
    const char* name;
    bool modus1, modus2, modus3, askInfo;
};

TGrundeinstellungen settingsFor(const ModeSet& m)
{
    TGrundeinstellungen s;
    s.Modus1 = m.modus1;
    s.Modus2 = m.modus2;
    s.Modus3 = m.modus3;
    s.InfoUebernahme = m.askInfo;
    bench::setFormKeywords(s);
    return s;
}

QString dump(const QString& text, const ModeSet& m)
{
    LineList lines(text);
    TAdresse a;
    RecordingHooks hooks;
    const DispatchResult r = dispatchRecognition(lines, a, settingsFor(m), QStringLiteral("G1"), hooks);
    QString out = QString::asprintf("%s recognised=%d mode=%d\n", m.name, int(r.recognised), int(r.mode));
#define KOLVARA_NO_FIELD(...)
#define KOLVARA_DUMP_FIELD(column, kind, width, member) out += QStringLiteral(#member "=[") + a.member + QStringLiteral("]\n");
    KOLVARA_ADDRESS_COLUMNS(KOLVARA_NO_FIELD, KOLVARA_DUMP_FIELD)
#undef KOLVARA_DUMP_FIELD
#undef KOLVARA_NO_FIELD
    for (const IndexField& f : indexFields())
        out += QString::asprintf("%s=%d ", f.name, int(a.*f.member));
    out += QStringLiteral("\nlines[") + lines.text() + QStringLiteral("]\n") + hooks.log;
    return out;
}

void dumpCapture(const QString& title, const QString& text)
{
    static const ModeSet modes[] = {{"M3+M1", true, false, true, false},  {"M3+M1+M2", true, true, true, false},
                                    {"M3", false, false, true, true},     {"M1+M2", true, true, false, false},
                                    {"M1", true, false, false, true},     {"M2", false, true, false, false}};
    std::printf("#### %s\n", qPrintable(title));
    for (const ModeSet& m : modes)
        std::printf("%s", dump(text, m).toUtf8().constData());
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == u"--generated" && i + 1 < args.size()) {
            const QStringList generated = bench::generateCaptures(args[++i].toInt());
            for (qsizetype n = 0; n < generated.size(); ++n)
                dumpCapture(QStringLiteral("generated %1").arg(n), generated[n]);
            continue;
        }
        QString error;
        const std::vector<bench::LabelledCapture> corpus = bench::readCorpus(args[i], &error);
        if (corpus.empty()) {
            std::fprintf(stderr, "Korpus %s nicht lesbar: %s\n", qPrintable(args[i]), qPrintable(error));
            return 1;
        }
        for (const bench::LabelledCapture& c : corpus)
            dumpCapture(args[i] + u' ' + QString::number(c.id), c.text);
    }
    return 0;
}
