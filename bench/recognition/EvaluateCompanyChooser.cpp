// Tells whether the learned company chooser carries over to captures it was
// not trained on: trains on some corpora, then scores others once with the
// rules' choice and once with the learned one.
//
//   evaluate_company_chooser --train A.jsonl [--train B.jsonl...] TEST.jsonl... [--show N] [--layouts]
//
// --show prints the first N captures whose firm the rules or the learned chooser get wrong.
// Also prints how long the chooser takes per capture (describing the candidates and scoring them).

#include "bench/recognition/CorpusScore.h"
#include "recognition/extended/learned/CompanyTraining.h"

#include <QCoreApplication>

#include <chrono>

#include <cstdio>

using namespace kolvara;

namespace {

// Keeps only the lines of the score table that start with "ALL", or every non-empty line when
// layouts is set. Without --layouts a table with an "ALL" row and one row per layout shrinks to
// the "ALL" row alone.
QString summary(const bench::CorpusScore& score, bool layouts)
{
    const QString table = score.table();
    QString out;
    for (const QString& line : table.split(u'\n'))
        if (line.startsWith(u"ALL") || (layouts && !line.isEmpty()))
            out += line + u'\n';
    return out;
}

// Chooses with the given weights and keeps the time the chooser's own work takes.
class TimedDecider final : public extended::CompanyDecider {
public:
    // The weights are taken by value and moved in, so each decider holds its own copy for the
    // whole scoring pass.
    explicit TimedDecider(std::vector<float> weights) : m_weights(std::move(weights)) {}
    int decide(const extended::Pieces& pieces, const extended::CompanyContext& context,
               const extended::CompanyCandidates& candidates) override
    {
        // The chooser's work is repeated 20 times and the elapsed time divided by 20, so each call
        // adds a mean time per capture. Each repeat rebuilds the candidate list from the pieces,
        // so the time covers describing the candidates as well as scoring them. The list passed in
        // is used only to bound the result.
        constexpr int repeats = 20;
        int chosen = 0;
        const auto start = std::chrono::steady_clock::now();
        for (int r = 0; r < repeats; ++r) {
            extended::CompanyCandidates again;
            extended::describeCompanyCandidates(pieces, context, again);
            // The rules' pick for the same candidates is worked out and handed over together with
            // the weights.
            chosen = extended::learnedOrRuled(m_weights, again, extended::ruledCandidate(context, again));
        }
        nanoseconds += double(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                  std::chrono::steady_clock::now() - start).count()) / repeats;
        ++captures;
        // An index not below candidates.count falls back to 0, so the caller never gets an index
        // past the list it passed in.
        return chosen < candidates.count ? chosen : 0;
    }
    // The sum of the per-capture means over all calls. main divides it by captures and by 1000 to
    // get µs per capture.
    double nanoseconds = 0;
    int captures = 0;

private:
    std::vector<float> m_weights;
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList train, test;
    int show = 0;
    bool layouts = false;
    const QStringList args = app.arguments();
    // --train and --show take the next argument only when there is one. Anything else, including a
    // trailing --train, is taken as a test corpus path.
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == u"--train" && i + 1 < args.size())
            train << args[++i];
        else if (args[i] == u"--show" && i + 1 < args.size())
            show = args[++i].toInt();
        else if (args[i] == u"--layouts")
            layouts = true;
        else
            test << args[i];
    }
    std::vector<extended::CompanyTrainingCase> cases;
    QString trainError;
    // When the training corpora cannot be read, the error is printed and the program exits with 1
    // before any training.
    if (!extended::collectCompanyCases(train, cases, &trainError)) {
        std::fprintf(stderr, "%s\n", qPrintable(trainError));
        return 1;
    }
    const std::vector<float> weights = extended::trainCompanyWeights(cases, extended::companyTrainingRounds);
    // Reports how many of the training cases the trained weights themselves choose right.
    std::printf("trained on %d cases, %d right in training\n", int(cases.size()), extended::rightChoices(weights, cases));
    TGrundeinstellungen settings;
    // Both scoring runs below use these settings, with Modus1 and Modus3 switched on.
    settings.Modus1 = true;
    settings.Modus3 = true;
    for (const QString& path : test) {
        QString error;
        const auto corpus = bench::readCorpus(path, &error);
        // An empty corpus counts as unreadable. The program stops with 1, and later test paths are
        // not scored.
        if (corpus.empty()) {
            std::fprintf(stderr, "Korpus %s nicht lesbar: %s\n", qPrintable(path), qPrintable(error));
            return 1;
        }
        const auto testCases = extended::collectCompanyCases(path, &error);
        int rulesRight = 0, learnedRight = 0, shown = 0;
        for (const auto& c : testCases) {
            const int chosen = extended::learnedChoice(weights, c);
            // c.ruled and chosen index into c.right, which tells for each candidate whether it is
            // the wanted firm.
            const bool rulesOk = c.right[std::size_t(c.ruled)], learnedOk = c.right[std::size_t(chosen)];
            rulesRight += rulesOk ? 1 : 0;
            learnedRight += learnedOk ? 1 : 0;
            // Only cases where at least one chooser is wrong count toward show. With show at 0
            // nothing is printed. BETTER means only the learned choice is right, WORSE means only
            // the rules are right, and BOTH means neither is.
            if (!(rulesOk && learnedOk) && shown++ < show)
                std::fprintf(stderr, "%s: want [%s] rules [%s] learned [%s]\n",
                             learnedOk ? "BETTER" : rulesOk ? "WORSE " : "BOTH  ",
                             qPrintable(c.texts[c.target]), qPrintable(c.texts[c.ruled]), qPrintable(c.texts[chosen]));
        }
        std::printf("firm among the candidates in %d captures: rules choose %d right, learned %d\n",
                    int(testCases.size()), rulesRight, learnedRight);
        extended::RulesDecider rules;
        TimedDecider learned(weights);
        // The whole corpus is scored twice, once with each decider installed through the scope
        // object for that pass.
        for (extended::CompanyDecider* decider : {static_cast<extended::CompanyDecider*>(&rules),
                                                  static_cast<extended::CompanyDecider*>(&learned)}) {
            extended::ScopedCompanyDecider scope(*decider);
            // An empty layout filter and 0 shown results, so the table covers every layout and
            // prints no examples.
            const bench::CorpusScore score = bench::scoreCorpus(corpus, settings, QString(), 0);
            std::printf("== %s, %s\n%s", decider == &rules ? "rules  " : "learned", qPrintable(path),
                        qPrintable(summary(score, layouts)));
        }
        // std::max keeps the divisor at least 1 when the learned decider was never called.
        std::printf("chooser: %.2f µs per capture\n", learned.nanoseconds / 1000 / std::max(learned.captures, 1));
    }
    return 0;
}
