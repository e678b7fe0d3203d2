// Trains the company chooser from labelled captures and writes the weights
// as a C++ source, run by the build:
//
//   train_company_chooser OUT.cpp CORPUS.jsonl...
//
// The file is rewritten only when its content changes.

#include "recognition/extended/learned/CompanyTraining.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

using namespace kolvara::extended;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "Aufruf: train_company_chooser AUSGABE.cpp KORPUS.jsonl...\n");
        return 2;
    }
    std::vector<CompanyTrainingCase> cases;
    QString error;
    if (!collectCompanyCases(args.sliced(2), cases, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const std::vector<float> weights = trainCompanyWeights(cases, companyTrainingRounds);
    const QByteArray source = companyWeightsSource(weights);
    QFile out(args[1]);
    if (out.open(QIODevice::ReadOnly) && out.readAll() == source)
        return 0;
    out.close();
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(source) != source.size()) {
        std::fprintf(stderr, "%s nicht schreibbar: %s\n", qPrintable(args[1]), qPrintable(out.errorString()));
        return 1;
    }
    std::printf("Firmenwahl: %d Fälle, %d im Training richtig\n", int(cases.size()), rightChoices(weights, cases));
    return 0;
}
