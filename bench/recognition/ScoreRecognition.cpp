// Scores recognition against a labelled corpus of captures (one JSON object a
// line: layout, address true/false, text, fields) and prints per layout the
// share of addresses accepted, the share with every field right, the share
// of non-addresses wrongly accepted and the accuracy of each field, once with
// the settings of a new install and once with standard and keyword
// recognition alone.
//
//   score_recognition [CORPUS.jsonl] [--show N] [--layout NAME]
//
// --show prints the first N wrong results of each run to standard error.

#include "bench/recognition/CorpusScore.h"
#include "recognition/ModeDispatch.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

using namespace kolvara;

namespace {

TGrundeinstellungen newInstallSettings(bool extended)
{
    TGrundeinstellungen s;
    s.Modus1 = true;
    s.Modus3 = extended;
    // A user who turned keyword recognition on with keywords for labelled forms.
    s.Modus2 = !extended;
    bench::setFormKeywords(s);
    return s;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString path = QStringLiteral(KOLVARA_CORPUS_FILE);
    int show = 0;
    QString onlyLayout;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == u"--show" && i + 1 < args.size())
            show = args[++i].toInt();
        else if (args[i] == u"--layout" && i + 1 < args.size())
            onlyLayout = args[++i];
        else
            path = args[i];
    }
    QString error;
    const std::vector<bench::LabelledCapture> corpus = bench::readCorpus(path, &error);
    if (corpus.empty()) {
        std::fprintf(stderr, "Korpus %s nicht lesbar: %s\n", qPrintable(path), qPrintable(error));
        return 1;
    }
    const struct {
        const char* title;
        bool extended;
    } runs[] = {{"Modus3 on (new install: Modus3, then Modus1)", true},
                {"Modus1+2 alone (Modus3 off)", false}};
    for (const auto& run : runs) {
        const bench::CorpusScore score =
            bench::scoreCorpus(corpus, newInstallSettings(run.extended), onlyLayout, show);
        std::printf("== %s, %s\n%s\n", run.title, qPrintable(path), qPrintable(score.table()));
    }
    return 0;
}
