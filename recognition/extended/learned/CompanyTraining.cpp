#include "recognition/extended/learned/CompanyTraining.h"

#include "recognition/extended/CompanyChooser.h"
#include "recognition/extended/ExtendedRecognition.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace kolvara::extended {

namespace {

// How far the right candidate must score above every wrong one before a case teaches nothing more.
// A wide margin spreads the weight over many features instead of the few
// that separate the training parts best; it carries over to other hands.
constexpr std::int64_t margin = 20;

// Keeps what the chooser was shown and answers with the rules' choice, so
// the capture runs on as without a model.
class Recorder final : public CompanyDecider {
public:
    int decide(const Pieces& pieces, const CompanyContext& context, const CompanyCandidates& candidates) override
    {
        seen = true;
        features.clear();
        texts.clear();
        for (int k = 0; k < candidates.count; ++k) {
            const CompanyCandidate& c = candidates.items[k];
            features.emplace_back(c.features, c.features + c.count);
            texts.push_back(c.piece < 0 ? QString() : pieces[std::size_t(c.piece)].text);
        }
        ruled = ruledCandidate(context, candidates);
        return ruled;
    }
    bool seen = false;
    int ruled = 0;
    std::vector<std::vector<std::uint32_t>> features;
    QStringList texts;
};

// "11. Musterkasse AG" in a numbered list of hits.
QString withoutListNumber(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && i < 3 && text[i].isDigit())
        ++i;
    if (i > 0 && i + 1 < text.size() && text[i] == u'.' && text[i + 1] == u' ')
        return text.sliced(i + 2);
    return text;
}

}  // namespace

int WeightsDecider::decide(const Pieces&, const CompanyContext& context, const CompanyCandidates& candidates)
{
    return learnedOrRuled(m_weights, candidates, ruledCandidate(context, candidates));
}

int RulesDecider::decide(const Pieces&, const CompanyContext& context, const CompanyCandidates& candidates)
{
    return ruledCandidate(context, candidates);
}

int companyTarget(const QStringList& candidateTexts, const QString& truth)
{
    const QString want = truth.simplified();
    if (want.isEmpty())
        return 0;
    const int n = int(candidateTexts.size());
    for (int k = 1; k < n; ++k)
        if (candidateTexts[k] == want)
            return k;
    for (int k = 1; k < n; ++k)
        if (withoutListNumber(candidateTexts[k]) == want)
            return k;
    for (int k = 1; k < n; ++k)
        if (candidateTexts[k].startsWith(want + u' '))
            return k;
    for (int k = 1; k < n; ++k)
        if (candidateTexts[k].size() >= 4 && want.startsWith(candidateTexts[k]))
            return k;
    return -1;
}

std::vector<CompanyTrainingCase> collectCompanyCases(const QString& corpusPath, QString* error)
{
    std::vector<CompanyTrainingCase> cases;
    QFile file(corpusPath);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return cases;
    }
    Recorder recorder;
    ScopedCompanyDecider scope(recorder);
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty())
            continue;
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        if (!o.value("address").toBool())
            continue;
        recorder.seen = false;
        TAdresse adresse;
        recogniseExtended(LineList(o.value("text").toString()), adresse);
        if (!recorder.seen)
            continue;
        const int target = companyTarget(recorder.texts, o.value("fields").toObject().value("Firmenbez1").toString());
        if (target < 0)
            continue;
        // The name may stand twice, as a search hit repeats its title: either is right.
        std::vector<bool> right(recorder.texts.size());
        for (qsizetype k = 0; k < recorder.texts.size(); ++k)
            right[std::size_t(k)] = k == target || (target > 0 && recorder.texts[k] == recorder.texts[target]);
        cases.push_back({std::move(recorder.features), target, std::move(right), recorder.ruled, recorder.texts});
    }
    if (cases.empty())
        *error = QStringLiteral("keine Fälle mit einer Firma gefunden");
    return cases;
}

bool collectCompanyCases(const QStringList& corpusPaths, std::vector<CompanyTrainingCase>& cases, QString* error)
{
    for (const QString& path : corpusPaths) {
        QString reason;
        const std::vector<CompanyTrainingCase> more = collectCompanyCases(path, &reason);
        if (more.empty()) {
            *error = QStringLiteral("Korpus %1 nicht lesbar: %2").arg(path, reason);
            return false;
        }
        cases.insert(cases.end(), more.begin(), more.end());
    }
    return true;
}

std::vector<float> trainCompanyWeights(const std::vector<CompanyTrainingCase>& cases, int rounds)
{
    std::vector<std::int64_t> w(companyFeatureSpace, 0), u(companyFeatureSpace, 0);
    std::int64_t step = 1;
    auto scoreOf = [&](const std::vector<std::uint32_t>& features) {
        std::int64_t s = 0;
        for (std::uint32_t f : features)
            s += w[f];
        return s;
    };
    for (int round = 0; round < rounds; ++round) {
        for (const CompanyTrainingCase& c : cases) {
            // The best-scoring right candidate is the one to learn towards.
            int right = -1;
            std::int64_t rightScore = 0;
            for (int k = 0; k < int(c.candidates.size()); ++k) {
                const std::int64_t s = c.right[std::size_t(k)] ? scoreOf(c.candidates[std::size_t(k)]) : 0;
                if (c.right[std::size_t(k)] && (right < 0 || s > rightScore)) {
                    right = k;
                    rightScore = s;
                }
            }
            // Every wrong candidate too close to the right one teaches.
            for (int k = 0; k < int(c.candidates.size()); ++k) {
                if (c.right[std::size_t(k)] || rightScore - scoreOf(c.candidates[std::size_t(k)]) >= margin)
                    continue;
                for (std::uint32_t f : c.candidates[std::size_t(right)]) {
                    ++w[f];
                    u[f] += step;
                }
                for (std::uint32_t f : c.candidates[std::size_t(k)]) {
                    --w[f];
                    u[f] -= step;
                }
            }
            ++step;
        }
    }
    std::vector<float> averaged(companyFeatureSpace);
    for (std::size_t f = 0; f < averaged.size(); ++f)
        averaged[f] = float(double(w[f]) - double(u[f]) / double(step));
    return averaged;
}

int learnedChoice(const std::vector<float>& weights, const CompanyTrainingCase& c)
{
    CompanyCandidates candidates;
    candidates.count = int(std::min<std::size_t>(c.candidates.size(), maxCompanyCandidates + 1));
    for (int k = 0; k < candidates.count; ++k) {
        const auto& features = c.candidates[std::size_t(k)];
        candidates.items[k].count = int(features.size());
        std::copy(features.begin(), features.end(), candidates.items[k].features);
    }
    return learnedOrRuled(weights, candidates, c.ruled);
}

int rightChoices(const std::vector<float>& weights, const std::vector<CompanyTrainingCase>& cases)
{
    int right = 0;
    for (const CompanyTrainingCase& c : cases)
        right += c.right[std::size_t(learnedChoice(weights, c))] ? 1 : 0;
    return right;
}

QByteArray companyWeightsSource(const std::vector<float>& weights)
{
    QByteArray out;
    out += "// Generated by train_company_chooser from the labelled captures; do not edit.\n"
           "#include \"recognition/extended/learned/CompanyWeights.h\"\n\n"
           "namespace kolvara::extended {\n\nnamespace {\n\nconst float weights[] = {\n";
    for (std::size_t f = 0; f < weights.size(); ++f) {
        // Six significant digits are plenty and read back to the same choices.
        const float v = weights[f];
        out += v == 0 ? QByteArray("0") : QByteArray::number(double(v), 'g', 6);
        out += (f % 16 == 15) ? ",\n" : ",";
    }
    out += "};\n\n}  // namespace\n\nstd::span<const float> builtInCompanyWeights() { return weights; }\n\n"
           "}  // namespace kolvara::extended\n";
    return out;
}

}  // namespace kolvara::extended
