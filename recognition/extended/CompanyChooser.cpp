#include "recognition/extended/CompanyChooser.h"

#include "recognition/extended/LineClassifier.h"
#include "recognition/extended/PersonShapes.h"
#include "recognition/extended/TextShapes.h"
#include "recognition/extended/learned/CompanyWeights.h"

#include <algorithm>

namespace kolvara::extended {

namespace {

// Kinds of feature; each is hashed with its value into the weight table.
enum class F : std::uint32_t {
    Bias = 1,
    NoFirm,
    NoFirmRuled,
    NoFirmPerson,
    NoFirmLegalForm,
    NoFirmCandidates,
    Kind,
    Labelled,
    Ruled,
    Side,
    LineDistance,
    SameLineAsStreet,
    RankFromTop,
    RankFromStreet,
    LineFromTop,
    PiecesOnLine,
    Column,
    Length,
    Words,
    Shape,
    LegalForm,
    LegalFormLast,
    BusinessWord,
    Continuation,
    NameLike,
    Greeting,
    Executive,
    HeadingText,
    NoiseText,
    WeakWord,
    CategoryInTown,
    HasCity,
    EndsInCity,
    FirstWord,
    LastWord,
    Word,
    PreviousKind,
    PreviousHint,
    PreviousGreeting,
    NextKind,
    NextContinues,
    CutFromLeft,
    DomainWord,
    CaptureLines,
    LowerWords,
    RuledAnd = 0x100,  // added to every kind of feature of the candidate the rules chose
};

std::uint32_t mix(std::uint32_t kind, std::uint32_t value)
{
    std::uint32_t h = 2166136261u;
    for (std::uint32_t part : {kind, value}) {
        for (int b = 0; b < 4; ++b) {
            h ^= (part >> (8 * b)) & 0xFFu;
            h *= 16777619u;
        }
    }
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h;
}

// A word's hash with its letter case folded.
std::uint32_t wordHash(QStringView word)
{
    std::uint32_t h = 2166136261u;
    for (QChar c : word) {
        h ^= foldCase(c.unicode());
        h *= 16777619u;
    }
    return h;
}

int bucket(int value, std::initializer_list<int> bounds)
{
    int b = 0;
    for (int bound : bounds) {
        if (value < bound)
            return b;
        ++b;
    }
    return b;
}

class Features {
public:
    Features(CompanyCandidate& candidate, bool ruled) : m_candidate(candidate), m_ruled(ruled) {}

    void add(F kind, std::uint32_t value = 0)
    {
        put(std::uint32_t(kind), value);
        if (m_ruled)
            put(std::uint32_t(kind) + std::uint32_t(F::RuledAnd), value);
    }
    void flag(F kind, bool on, std::uint32_t value = 0)
    {
        if (on)
            add(kind, value);
    }

private:
    void put(std::uint32_t kind, std::uint32_t value)
    {
        if (m_candidate.count < maxCompanyFeatures)
            m_candidate.features[m_candidate.count++] = mix(kind, value) & (companyFeatureSpace - 1);
    }
    CompanyCandidate& m_candidate;
    bool m_ruled;
};

bool isCandidateKind(PieceClass kind)
{
    return kind == PieceClass::Company || kind == PieceClass::Text || kind == PieceClass::Noise
        || kind == PieceClass::Person || kind == PieceClass::Role;
}

bool isCandidate(const Pieces& pieces, int j, const CompanyContext& context)
{
    const Piece& p = pieces[std::size_t(j)];
    if (j == context.street || j == context.postcode || !isCandidateKind(p.kind))
        return false;
    return p.hint == Hint::None || p.hint == Hint::Company;
}

// Bits of the way a text is written: capitals, digits, punctuation.
void addShape(Features& f, QStringView t)
{
    int upper = 0, letters = 0;
    for (QChar c : t) {
        if (c.isLetter()) {
            ++letters;
            upper += c.isUpper() ? 1 : 0;
        }
    }
    f.flag(F::Shape, letters > 1 && upper == letters, 1);
    f.flag(F::Shape, !t.isEmpty() && t.front().isUpper(), 2);
    f.flag(F::Shape, !t.isEmpty() && t.front().isLower(), 3);
    f.flag(F::Shape, !t.isEmpty() && t.front().isDigit(), 4);
    f.flag(F::Shape, !t.isEmpty() && !t.front().isLetterOrNumber(), 5);
    f.flag(F::Shape, hasDigit(t), 6);
    f.flag(F::Shape, t.endsWith(u':'), 7);
    f.flag(F::Shape, t.contains(u':'), 8);
    f.flag(F::Shape, t.endsWith(u'.'), 9);
    f.flag(F::Shape, t.contains(u'!') || t.contains(u'?'), 10);
    f.flag(F::Shape, t.contains(u'('), 11);
    f.flag(F::Shape, t.contains(u'&'), 12);
    f.flag(F::Shape, t.contains(u'/'), 13);
    f.flag(F::Shape, t.contains(u'"') || t.contains(QChar(0x201E)) || t.contains(QChar(0x201C)), 14);
    f.flag(F::Shape, t.contains(u'@'), 15);
    f.flag(F::Shape, t.contains(u" - ") || t.contains(u" \u2013 "), 16);
    f.flag(F::Shape, t.contains(u','), 17);
    f.flag(F::Shape, t.contains(u" in "), 18);
    f.flag(F::Shape, t.size() > 2 && t[0].isDigit() && (t[1] == u'.' || (t[1].isDigit() && t[2] == u'.')), 19);
    f.flag(F::Shape, t.contains(u'#') || t.contains(u'*') || t.contains(u'[') || t.contains(u'\u2605'), 20);
    f.add(F::Length, std::uint32_t(bucket(int(t.size()), {4, 8, 13, 20, 30, 45, 61, 90})));
    if (letters > 0)
        f.add(F::Shape, 30 + std::uint32_t(bucket(upper * 10 / letters, {1, 2, 4, 7})));
}

void addWords(Features& f, QStringView t)
{
    QStringView words[12];
    const int n = splitWords(t, words, 12);
    f.add(F::Words, std::uint32_t(std::min(n, 7)));
    int lower = 0;
    for (int w = 0; w < n; ++w) {
        f.add(F::Word, wordHash(words[w]));
        lower += !words[w].isEmpty() && words[w].front().isLower() ? 1 : 0;
    }
    if (n > 0) {
        f.add(F::FirstWord, wordHash(words[0]));
        f.add(F::LastWord, wordHash(words[n - 1]));
        f.flag(F::WeakWord, n == 1 && !words[0].contains(u'-'));
        f.flag(F::LegalFormLast, hasLegalForm(words[n - 1]));
    }
    f.add(F::LowerWords, std::uint32_t(bucket(lower, {1, 2, 3})));
}

// The firm's own domain, "musterbau" of "info@musterbau.de" or "www.musterbau.de".
QStringView domainName(QStringView address)
{
    const qsizetype at = address.indexOf(u'@');
    QStringView host = at >= 0 ? address.sliced(at + 1) : address;
    for (QStringView scheme : {QStringView(u"https://"), QStringView(u"http://")})
        if (startsWithNoCase(host, scheme))
            host = host.sliced(scheme.size());
    host = host.first(host.indexOf(u'/') < 0 ? host.size() : host.indexOf(u'/'));
    if (startsWithNoCase(host, u"www."))
        host = host.sliced(4);
    const qsizetype dot = host.lastIndexOf(u'.');
    if (dot > 0)
        host = host.first(dot);
    return host.sliced(host.lastIndexOf(u'.') + 1);
}

// Whether a word of the text of four letters or more is part of the domain, or the domain part of a word.
bool sharesDomain(QStringView text, QStringView domain)
{
    if (domain.size() < 3)
        return false;
    QStringView words[12];
    const int n = splitWords(text, words, 12);
    for (int w = 0; w < n; ++w) {
        QStringView word = words[w];
        while (!word.isEmpty() && !word.back().isLetterOrNumber())
            word.chop(1);
        if (word.size() >= 4 && domain.contains(word, Qt::CaseInsensitive))
            return true;
        if (word.size() >= domain.size() && word.contains(domain, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

void addNeighbours(Features& f, const Pieces& pieces, int j)
{
    const Piece& p = pieces[std::size_t(j)];
    if (j > 0) {
        const Piece& prev = pieces[std::size_t(j - 1)];
        f.add(F::PreviousKind, std::uint32_t(prev.kind) * 2 + (prev.line == p.line ? 1 : 0));
        f.add(F::PreviousHint, std::uint32_t(prev.hint));
        f.flag(F::PreviousGreeting, prev.greeting);
    } else {
        f.add(F::PreviousKind, 99);
    }
    if (j + 1 < int(pieces.size())) {
        const Piece& next = pieces[std::size_t(j + 1)];
        f.add(F::NextKind, std::uint32_t(next.kind) * 2 + (next.line == p.line ? 1 : 0));
        f.flag(F::NextContinues, next.continuation);
    } else {
        f.add(F::NextKind, 99);
    }
    f.flag(F::CutFromLeft, !p.softSeparator.isNull());
}

void addPlace(Features& f, const Pieces& pieces, int j, const CompanyContext& context, int rankFromTop,
              int rankFromStreet)
{
    const Piece& p = pieces[std::size_t(j)];
    const int streetLine = context.street >= 0 ? pieces[std::size_t(context.street)].line : 0;
    const bool before = j < context.street;
    f.add(F::Side, before ? 1 : 2);
    const int distance = before ? streetLine - p.line : p.line - streetLine;
    f.add(F::LineDistance, (before ? 0 : 16) + std::uint32_t(bucket(distance, {1, 2, 3, 4, 6, 9})));
    f.flag(F::SameLineAsStreet, p.line == streetLine);
    if (before) {
        f.add(F::RankFromTop, std::uint32_t(std::min(rankFromTop, 4)));
        f.add(F::RankFromStreet, std::uint32_t(std::min(rankFromStreet, 4)));
    }
    f.add(F::LineFromTop, std::uint32_t(std::min(p.line, 5)));
    int onLine = 0;
    for (const Piece& other : pieces)
        onLine += other.line == p.line ? 1 : 0;
    f.add(F::PiecesOnLine, std::uint32_t(std::min(onLine, 5)));
    f.add(F::Column, std::uint32_t(std::min(p.column, 3)));
}

void describePiece(CompanyCandidate& c, const Pieces& pieces, int j, const CompanyContext& context, int rankFromTop,
                   int rankFromStreet)
{
    const Piece& p = pieces[std::size_t(j)];
    const QStringView t = p.text;
    c.piece = j;
    c.count = 0;
    Features f(c, j == context.ruled);
    f.add(F::Bias);
    f.add(F::Ruled, j == context.ruled ? 1 : 0);
    f.add(F::Kind, std::uint32_t(p.kind));
    f.flag(F::Labelled, p.hint == Hint::Company);
    addPlace(f, pieces, j, context, rankFromTop, rankFromStreet);
    addShape(f, t);
    addWords(f, t);
    f.flag(F::LegalForm, hasLegalForm(t));
    f.flag(F::BusinessWord, looksLikeCompany(t));
    f.flag(F::Continuation, p.continuation);
    f.flag(F::NameLike, p.nameLike);
    f.flag(F::Greeting, p.greeting);
    f.flag(F::Executive, p.executive);
    f.flag(F::HeadingText, isHeadingText(t));
    f.flag(F::NoiseText, isNoiseText(t));
    if (!context.city.isEmpty()) {
        f.flag(F::HasCity, t.contains(context.city));
        f.flag(F::EndsInCity, t.size() > context.city.size() && t.endsWith(context.city));
        f.flag(F::CategoryInTown, t.endsWith(QStringLiteral(" in ") + context.city) && t.count(u' ') == 2);
    }
    addNeighbours(f, pieces, j);
    f.flag(F::DomainWord, sharesDomain(t, domainName(context.email)), 1);
    f.flag(F::DomainWord, sharesDomain(t, domainName(context.web)), 2);
}

void describeNoFirm(CompanyCandidate& c, const Pieces& pieces, const CompanyContext& context, int candidates)
{
    c.piece = -1;
    c.count = 0;
    Features f(c, context.ruled < 0);
    f.add(F::NoFirm);
    f.add(F::NoFirmRuled, context.ruled < 0 ? 1 : 0);
    f.add(F::NoFirmCandidates, std::uint32_t(std::min(candidates, 4)));
    bool person = false, legalForm = false;
    for (const Piece& p : pieces) {
        person = person || p.kind == PieceClass::Person;
        legalForm = legalForm || (isCandidateKind(p.kind) && hasLegalForm(p.text));
    }
    f.add(F::NoFirmPerson, person ? 1 : 0);
    f.add(F::NoFirmLegalForm, legalForm ? 1 : 0);
    int lines = 0;
    for (const Piece& p : pieces)
        lines = std::max(lines, p.line + 1);
    f.add(F::CaptureLines, std::uint32_t(bucket(lines, {2, 3, 5, 8, 12})));
}

thread_local CompanyDecider* overridden = nullptr;

class BuiltInModel final : public CompanyDecider {
public:
    int decide(const Pieces&, const CompanyContext&, const CompanyCandidates& candidates) override
    {
        return bestCandidate(builtInCompanyWeights(), candidates);
    }
};

}  // namespace

void describeCompanyCandidates(const Pieces& pieces, const CompanyContext& context, CompanyCandidates& out)
{
    out.count = 1;
    int above = 0;
    for (int j = 0; j < context.street; ++j)
        above += isCandidate(pieces, j, context) ? 1 : 0;
    int rank = 0;
    for (int j = 0; j < int(pieces.size()) && out.count <= maxCompanyCandidates; ++j) {
        if (!isCandidate(pieces, j, context))
            continue;
        const bool before = j < context.street;
        describePiece(out.items[out.count++], pieces, j, context, rank, above - rank - 1);
        rank += before ? 1 : 0;
    }
    describeNoFirm(out.items[0], pieces, context, out.count - 1);
}

float scoreCandidate(std::span<const float> weights, const CompanyCandidate& candidate)
{
    float sum = 0;
    for (int k = 0; k < candidate.count; ++k)
        sum += weights[candidate.features[k]];
    return sum;
}

int bestCandidate(std::span<const float> weights, const CompanyCandidates& candidates)
{
    int best = 0;
    float bestScore = 0;
    for (int k = 0; k < candidates.count; ++k) {
        const float s = scoreCandidate(weights, candidates.items[k]);
        if (k == 0 || s > bestScore) {
            best = k;
            bestScore = s;
        }
    }
    return best;
}

ScopedCompanyDecider::ScopedCompanyDecider(CompanyDecider& decider) : m_previous(overridden)
{
    overridden = &decider;
}

ScopedCompanyDecider::~ScopedCompanyDecider() { overridden = m_previous; }

int chooseCompanyPiece(const Pieces& pieces, const CompanyContext& context)
{
    static BuiltInModel builtIn;
    CompanyDecider* decider = overridden;
    if (!decider) {
        // A build without trained weights keeps the rule-based choice.
        if (builtInCompanyWeights().empty())
            return context.ruled;
        decider = &builtIn;
    }
    CompanyCandidates candidates;
    describeCompanyCandidates(pieces, context, candidates);
    return candidates.items[decider->decide(pieces, context, candidates)].piece;
}

}  // namespace kolvara::extended
