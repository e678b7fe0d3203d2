/*
 * Decides which piece of a capture names the firm, or that none does. describeCompanyCandidates
 * works out the per-capture facts once, then fills one candidate per eligible piece with hashed
 * feature indices. Slot 0 is always "no firm", and it is described only after the others, because
 * it needs their count and whether any held a legal form. Repetition features are appended last,
 * once every candidate text is known. A candidate's score is the sum of weights at its indices.
 * chooseCompanyPiece asks the thread's overriding decider or the built-in model, which keeps the
 * rules' choice unless the best candidate beats it by more than companyOverrideGap.
 */
#include "recognition/extended/CompanyChooser.h"

#include "recognition/extended/PersonShapes.h"
#include "recognition/extended/TextShapes.h"
#include "recognition/extended/learned/CompanyWeights.h"

#include <algorithm>

namespace kolvara::extended {

namespace {

// Kinds of feature; each is hashed with its value into the weight table.
enum class F : std::uint32_t {
    // The numeric value of each kind goes into the hash. Inserting or reordering kinds moves every
    // later feature to other slots, so weights trained under the old numbering would no longer
    // line up.
    Bias = 1,
    NoFirm,
    NoFirmRuled,
    NoFirmPerson,
    NoFirmLegalForm,
    NoFirmCandidates,
    Kind,
    Labelled,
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
    Continuation,
    NameLike,
    Greeting,
    Executive,
    HeadingText,
    WeakWord,
    InCity,
    GivenName,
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
    Repeated,
    Suffix,
    RoleAtFirm,
    CategoryList,
    Truncated,
    HostLike,
};

// Multiplies the kind by an odd constant and xors in the value. The shift-and-multiply rounds then
// spread every input bit over the result, so the low 12 bits kept by Features::add depend on both
// kind and value.
std::uint32_t mix(std::uint32_t kind, std::uint32_t value)
{
    std::uint32_t h = kind * 0x9E3779B1u ^ value;
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
}

// A word without the punctuation at its end.
QStringView bareWord(QStringView word)
{
    // Keeps at least one character, so a word made only of punctuation is returned as its first
    // character and never becomes empty.
    while (word.size() > 1 && !word.back().isLetterOrNumber())
        word.chop(1);
    return word;
}

// A word's hash with its letter case folded.
std::uint32_t wordHash(QStringView word)
{
    // FNV-1a over the case-folded UTF-16 units, so "GmbH" and "GMBH" land on the same feature.
    std::uint32_t h = 2166136261u;
    for (QChar c : word) {
        h ^= foldCase(c.unicode());
        h *= 16777619u;
    }
    return h;
}

// Returns how many of the ascending bounds the value reaches. For example, bucket(10, {4, 8, 13})
// passes 4 and 8 and stops at 13, giving 2. A value at or above every bound gets the bound count.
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

// Appends feature indices to a candidate without clearing it. Each index is the hash masked to
// companyFeatureSpace - 1, which works only because the space is a power of two. Once
// maxCompanyFeatures (64) are stored, further features are dropped silently, and features that
// collide share one weight.
class Features {
public:
    explicit Features(CompanyCandidate& candidate) : m_candidate(candidate) {}

    void add(F kind, std::uint32_t value = 0)
    {
        if (m_candidate.count < maxCompanyFeatures)
            m_candidate.features[m_candidate.count++] = std::uint16_t(mix(std::uint32_t(kind), value) & (companyFeatureSpace - 1));
    }
    void flag(F kind, bool on, std::uint32_t value = 0)
    {
        if (on)
            add(kind, value);
    }

private:
    CompanyCandidate& m_candidate;
};

bool isCandidateKind(PieceClass kind)
{
    // Only these kinds of piece can stand for the firm; a piece of any other kind is never a
    // candidate.
    return kind == PieceClass::Company || kind == PieceClass::Text || kind == PieceClass::Noise
        || kind == PieceClass::Person || kind == PieceClass::Role;
}

// Up to this length any line may be the name; a longer one only when the
// rules took it as one (no sentence, not wider than the columns, or ending in
// its legal form), so that a screenful of text is never made a firm.
constexpr qsizetype longestCandidate = 120;

// The street and postcode pieces are excluded, and so is any piece whose hint names something
// other than a company. The rules' own choice passes the length and trailing-colon tests
// regardless.
bool isCandidate(const Pieces& pieces, int j, const CompanyContext& context)
{
    const Piece& p = pieces[std::size_t(j)];
    if (j == context.street || j == context.postcode || !isCandidateKind(p.kind))
        return false;
    if (p.text.size() > longestCandidate && j != context.ruled)
        return false;
    // "anbei die neue Rechnungsanschrift:": a line that introduces what follows it.
    if (p.kind == PieceClass::Noise && p.text.endsWith(u':') && j != context.ruled)
        return false;
    return p.hint == Hint::None || p.hint == Hint::Company;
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
    const qsizetype dot = lastIndexOfChar(host, u'.');
    if (dot > 0)
        host = host.first(dot);
    return host.sliced(lastIndexOfChar(host, u'.') + 1);
}

// The part must not be empty, because front() is read. sharesDomain ensures this by requiring
// three characters.
bool containsNoCase(QStringView text, QStringView part)
{
    // Only where the first letter folds alike is the rest compared.
    const char16_t first = foldCase(part.front().unicode());
    for (qsizetype i = 0; i + part.size() <= text.size(); ++i)
        if (foldCase(text[i].unicode()) == first && startsWithNoCase(text.sliced(i), part))
            return true;
    return false;
}

// Whether a word of four letters or more is part of the domain, or the domain part of the word.
bool sharesDomain(QStringView word, QStringView domain)
{
    // With the domain "musterbau", the word "Musterbau" matches by the first test and
    // "musterbaugmbh" by the second. A three-letter word can match only a domain of three letters
    // or fewer. An empty domain (no email or web) never matches.
    if (domain.size() < 3 || word.size() < 3)
        return false;
    return (word.size() >= 4 && word.size() <= domain.size() && containsNoCase(domain, word))
        || (word.size() >= domain.size() && containsNoCase(word, domain));
}

// What is the same for every candidate of a capture, worked out once.
struct CaptureFacts {
    const Pieces& pieces;
    const CompanyContext& context;
    QStringView emailDomain;
    QStringView webDomain;
    int streetLine = 0;
    int lines = 0;
    int onLine[64] = {};
};

// Capitals, digits and punctuation of a text, in one pass.
void addShape(Features& f, QStringView t)
{
    int upper = 0, letters = 0;
    bool digit = false, colon = false, mark = false, paren = false, amp = false, slash = false, quote = false,
         at = false, symbol = false, crumb = false, comma = false, dash = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        // ASCII is sorted by range and switch. Other letters are counted through QChar, so "Ä"
        // counts as a capital.
        if (c < 128) {
            if (c >= u'0' && c <= u'9')
                digit = true;
            else if (c >= u'A' && c <= u'Z')
                ++letters, ++upper;
            else if (c >= u'a' && c <= u'z')
                ++letters;
            else
                switch (c) {
                case u':': colon = true; break;
                case u'!': case u'?': mark = true; break;
                case u'(': paren = true; break;
                case u'&': amp = true; break;
                case u'/': slash = true; break;
                case u'"': quote = true; break;
                case u'@': at = true; break;
                case u'#': case u'*': case u'[': symbol = true; break;
                case u'>': crumb = true; break;
                // A comma counts only when a space follows, so "1,5" does not set it. Likewise a
                // hyphen counts only between spaces, while an en dash counts anywhere.
                case u',': comma = comma || (i + 1 < t.size() && t[i + 1] == u' '); break;
                case u'-': dash = dash || (i > 0 && t[i - 1] == u' ' && i + 1 < t.size() && t[i + 1] == u' '); break;
                default: break;
                }
        } else if (QChar(c).isLetter()) {
            ++letters;
            upper += QChar(c).isUpper() ? 1 : 0;
        } else if (c == 0x203A || c == 0x00BB || c == 0x2192) {
            crumb = true;  // "Startseite › Kontakt"
        } else if (c == 0x201E || c == 0x201C) {
            quote = true;
        } else if (c == 0x2013) {
            dash = true;
        } else {
            symbol = true;  // stars, icons, emoji
        }
    }
    // Empty text gives a null QChar, which is neither upper, lower nor digit and is not a letter
    // or number, so only flag 5 is set.
    const QChar first = t.isEmpty() ? QChar() : t.front();
    f.flag(F::Shape, letters > 1 && upper == letters, 1);
    f.flag(F::Shape, first.isUpper(), 2);
    f.flag(F::Shape, first.isLower(), 3);
    f.flag(F::Shape, first.isDigit(), 4);
    f.flag(F::Shape, !first.isLetterOrNumber(), 5);
    f.flag(F::Shape, digit, 6);
    f.flag(F::Shape, t.endsWith(u':'), 7);
    f.flag(F::Shape, colon, 8);
    f.flag(F::Shape, t.endsWith(u'.'), 9);
    f.flag(F::Shape, mark, 10);
    f.flag(F::Shape, paren, 11);
    f.flag(F::Shape, amp, 12);
    f.flag(F::Shape, slash, 13);
    f.flag(F::Shape, quote, 14);
    f.flag(F::Shape, at, 15);
    f.flag(F::Shape, dash, 16);
    f.flag(F::Shape, comma, 17);
    // A leading running number such as "1." or "12.".
    f.flag(F::Shape, t.size() > 2 && t[0].isDigit() && (t[1] == u'.' || (t[1].isDigit() && t[2] == u'.')), 19);
    f.flag(F::Shape, symbol, 20);
    f.flag(F::Shape, crumb, 21);
    f.add(F::Length, std::uint32_t(bucket(int(t.size()), {4, 8, 13, 20, 30, 45, 61, 90})));
    if (letters > 0)
        f.add(F::Shape, 30 + std::uint32_t(bucket(upper * 10 / letters, {1, 2, 4, 7})));
}

// "Schule, Werbeagentur", "Kirche, Steuerberatung": a directory's categories,
// short parts of one or two words after each comma.
bool isCategoryList(QStringView t, int words)
{
    // Counts ", " from the first comma onward. Then there must be at most two words per part and
    // no digit. "Schule, Werbeagentur" has one comma and two words, so it is a list, while
    // "Hauptstraße 5, Berlin" is not because of its digit.
    qsizetype commas = 0;
    for (qsizetype i = indexOfChar(t, u','); i >= 0 && i + 1 < t.size(); ++i)
        commas += t[i] == u',' && t[i + 1] == u' ' ? 1 : 0;
    return commas > 0 && words <= 2 * (commas + 1) && !hasDigit(t);
}

// The words: each by itself, the first and the last, headings, places and the firm's domain.
void addWords(Features& f, QStringView t, const CaptureFacts& facts)
{
    Uncleared<QStringView, 12> room;
    QStringView* const words = room.items;
    // splitWords is given room for 12 words, and n is the number it filled.
    const int n = splitWords(t, words, 12);
    f.add(F::Words, std::uint32_t(std::min(n, 7)));
    int lower = 0, headings = 0;
    bool email = false, web = false, roleAt = false, host = false;
    for (int w = 0; w < n; ++w) {
        const QStringView word = bareWord(words[w]);
        // Every word gets a feature of its own, so each trained word weight applies wherever that
        // word appears in a candidate.
        f.add(F::Word, wordHash(word));
        // The end of a long word carries over to names never seen whole:
        // "Landesberufsschule", "Bezirkshauptmannschaft", "Ärztekammer".
        if (w < 6 && word.size() >= 6)
            f.add(F::Suffix, wordHash(word.last(4)));
        // "Leiter Einkauf @ Musterbau GmbH", "Referentin bei Musterbau GmbH".
        roleAt = roleAt || (w > 0 && w + 1 < n && (word == u"@" || word == u"bei" || word == u"at"));
        // "vrbankmitte.de", "www.musterbau.de › kontakt".
        host = host || (word.size() > 4 && indexOfChar(word, u'.') >= 0 && word.back() != u'.' && !word.front().isDigit());
        lower += word.front().isLower() ? 1 : 0;
        // Headings and buttons are short.
        headings += n <= 5 && isHeadingWord(word) ? 1 : 0;
        email = email || sharesDomain(word, facts.emailDomain);
        web = web || sharesDomain(word, facts.webDomain);
        // Added once per word that equals the city, so a city written twice adds the feature
        // twice.
        f.flag(F::HasCity, word == facts.context.city);
        f.flag(F::InCity, w + 1 < n && word == u"in" && bareWord(words[w + 1]) == facts.context.city);
    }
    if (n > 0) {
        f.add(F::FirstWord, wordHash(bareWord(words[0])));
        f.add(F::LastWord, wordHash(bareWord(words[n - 1])));
        // A single word is weak only when it has no hyphen, so "Müller-Bau" alone is not flagged.
        f.flag(F::WeakWord, n == 1 && indexOfChar(words[0], u'-') < 0);
        f.flag(F::GivenName, isGivenName(words[0]));
        // Value 1 when the city is the whole text, 2 when it ends a longer one.
        f.flag(F::EndsInCity, bareWord(words[n - 1]) == facts.context.city, n == 1 ? 1 : 2);
    }
    f.add(F::LowerWords, std::uint32_t(bucket(lower, {1, 2, 3})));
    // 0 when no word is a heading word, 2 when all are, 1 when some are. Because headings is
    // counted only for five words or fewer, longer texts always get 0.
    f.add(F::HeadingText, std::uint32_t(headings == 0 ? 0 : headings == n ? 2 : 1));
    f.flag(F::DomainWord, email, 1);
    f.flag(F::DomainWord, web, 2);
    f.flag(F::DomainWord, email && web, 3);
    f.flag(F::RoleAtFirm, roleAt);
    f.flag(F::HostLike, host);
    f.flag(F::CategoryList, isCategoryList(t, n));
    f.flag(F::Truncated, endsWithExact(t, u"...") || t.endsWith(u'\u2026'));
}

void addNeighbours(Features& f, const Pieces& pieces, int j)
{
    const Piece& p = pieces[std::size_t(j)];
    if (j > 0) {
        const Piece& prev = pieces[std::size_t(j - 1)];
        // Kind times two plus one when the neighbour shares the candidate's line; 99 stands for no
        // neighbour at the edge of the capture.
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

void addPlace(Features& f, const CaptureFacts& facts, int j, int rankFromTop, int rankFromStreet)
{
    const Piece& p = facts.pieces[std::size_t(j)];
    const bool before = j < facts.context.street;
    f.add(F::Side, before ? 1 : 2);
    const int distance = before ? facts.streetLine - p.line : p.line - facts.streetLine;
    // After-side distances are offset by 16 so they never share a value with before-side ones.
    f.add(F::LineDistance, (before ? 0 : 16) + std::uint32_t(bucket(distance, {1, 2, 3, 4, 6, 9})));
    f.flag(F::SameLineAsStreet, p.line == facts.streetLine);
    if (before) {
        // Ranks are given only above the street; both are capped at 4.
        f.add(F::RankFromTop, std::uint32_t(std::min(rankFromTop, 4)));
        f.add(F::RankFromStreet, std::uint32_t(std::min(rankFromStreet, 4)));
    }
    f.add(F::LineFromTop, std::uint32_t(std::min(p.line, 5)));
    f.add(F::PiecesOnLine, std::uint32_t(std::min(facts.onLine[std::min(p.line, 63)], 5)));
    f.add(F::Column, std::uint32_t(std::min(p.column, 3)));
}

// Returns whether the piece holds a legal form.
bool describePiece(CompanyCandidate& c, const CaptureFacts& facts, int j, int rankFromTop, int rankFromStreet)
{
    const Piece& p = facts.pieces[std::size_t(j)];
    const QStringView t = p.text;
    // count is reset here because the item may hold features from an earlier capture. The order of
    // the adds below decides what is lost first once the 64-feature cap is reached.
    c.piece = j;
    c.count = 0;
    Features f(c);
    f.add(F::Bias);
    f.add(F::Kind, std::uint32_t(p.kind));
    f.flag(F::Labelled, p.hint == Hint::Company);
    addPlace(f, facts, j, rankFromTop, rankFromStreet);
    addShape(f, t);
    addWords(f, t, facts);
    const bool legalForm = hasLegalForm(t);
    f.flag(F::LegalForm, legalForm);
    // Whether the last word carries the legal form, as in "Musterbau GmbH".
    f.flag(F::LegalFormLast, legalForm && hasLegalForm(t.sliced(lastIndexOfChar(t, u' ') + 1)));
    f.flag(F::Continuation, p.continuation);
    f.flag(F::NameLike, p.nameLike);
    f.flag(F::Greeting, p.greeting);
    f.flag(F::Executive, p.executive);
    addNeighbours(f, facts.pieces, j);
    return legalForm;
}

void describeNoFirm(CompanyCandidate& c, const CaptureFacts& facts, int candidates, bool legalForm)
{
    // piece -1 makes chooseCompanyPiece return -1 when this candidate wins.
    c.piece = -1;
    c.count = 0;
    Features f(c);
    f.add(F::NoFirm);
    // 1 when the rules found no firm.
    f.add(F::NoFirmRuled, facts.context.ruled < 0 ? 1 : 0);
    f.add(F::NoFirmCandidates, std::uint32_t(std::min(candidates, 4)));
    bool person = false;
    for (const Piece& p : facts.pieces)
        person = person || p.kind == PieceClass::Person;
    f.add(F::NoFirmPerson, person ? 1 : 0);
    f.add(F::NoFirmLegalForm, legalForm ? 1 : 0);
    f.add(F::CaptureLines, std::uint32_t(bucket(facts.lines, {2, 3, 5, 8, 12})));
}

// Each thread starts with no override. ScopedCompanyDecider saves and restores the previous value,
// so scopes nest.
thread_local CompanyDecider* overridden = nullptr;

class BuiltInModel final : public CompanyDecider {
public:
    int decide(const Pieces&, const CompanyContext& context, const CompanyCandidates& candidates) override
    {
        // Ignores the pieces and decides from the features alone, with the rules' candidate as
        // fallback.
        return learnedOrRuled(builtInCompanyWeights(), candidates, ruledCandidate(context, candidates));
    }
};

// A name stands again inside another line ("Sachbearbeiter @ Musterbau GmbH",
// "Musterbau GmbH in Berlin") or twice, as a title and its text.
void addRepetitions(CompanyCandidates& out, const Pieces& pieces)
{
    // Starts at 1 so "no firm", which has no text, is skipped. Texts shorter than four characters
    // take no part on either side. Comparisons are exact, and the features are appended after
    // those of describePiece, still under the 64-feature cap.
    for (int a = 1; a < out.count; ++a) {
        CompanyCandidate& c = out.items[a];
        const QString& text = pieces[std::size_t(c.piece)].text;
        bool inside = false, around = false, twice = false;
        for (int b = 1; b < out.count && text.size() >= 4; ++b) {
            const QString& other = pieces[std::size_t(out.items[b].piece)].text;
            if (b == a || other.size() < 4)
                continue;
            if (other.size() == text.size())
                twice = twice || other == text;
            else if (other.size() > text.size())
                inside = inside || containsExact(other, text);
            else
                around = around || containsExact(text, other);
        }
        Features f(c);
        f.flag(F::Repeated, twice, 1);
        f.flag(F::Repeated, inside, 2);
        f.flag(F::Repeated, around, 3);
    }
}

}  // namespace

// The first pass counts pieces per line, the number of lines, and how many candidates lie above
// the street.
void describeCompanyCandidates(const Pieces& pieces, const CompanyContext& context, CompanyCandidates& out)
{
    CaptureFacts facts{pieces, context, domainName(context.email), domainName(context.web)};
    facts.streetLine = context.street >= 0 ? pieces[std::size_t(context.street)].line : 0;
    int above = 0;
    for (int j = 0; j < int(pieces.size()); ++j) {
        const int line = pieces[std::size_t(j)].line;
        ++facts.onLine[std::min(line, 63)];
        facts.lines = std::max(facts.lines, line + 1);
        above += j < context.street && isCandidate(pieces, j, context) ? 1 : 0;
    }
    // Slot 0 is kept for "no firm" and filled after the loop.
    out.count = 1;
    int rank = 0;
    bool legalForm = false;
    // items holds maxCompanyCandidates + 1 entries, so at most 24 pieces become candidates and
    // later ones are ignored. above still counts all of them.
    for (int j = 0; j < int(pieces.size()) && out.count <= maxCompanyCandidates; ++j) {
        if (!isCandidate(pieces, j, context))
            continue;
        // rankFromStreet counts the candidates between this one and the street. With three
        // candidates above the street, the first gets ranks 0 and 2 and the last gets 2 and 0.
        legalForm = describePiece(out.items[out.count++], facts, j, rank, above - rank - 1) || legalForm;
        rank += j < context.street ? 1 : 0;
    }
    describeNoFirm(out.items[0], facts, out.count - 1, legalForm);
    addRepetitions(out, pieces);
}

// Feature indices run up to companyFeatureSpace - 1 and are not checked, so weights must have at
// least that many entries.
float scoreCandidate(std::span<const float> weights, const CompanyCandidate& candidate)
{
    float sum = 0;
    for (int k = 0; k < candidate.count; ++k)
        sum += weights[candidate.features[k]];
    return sum;
}

namespace {

// Every candidate's score into `scores`, each worked out once; returns the
// best-scoring candidate, the earlier one on a tie.
int scoreAll(std::span<const float> weights, const CompanyCandidates& candidates, float* scores)
{
    int best = 0;
    // ("No firm" is always scored, even in an empty list.)
    for (int k = 0; k < std::max(candidates.count, 1); ++k) {
        scores[k] = scoreCandidate(weights, candidates.items[k]);
        // Strict ">" keeps the earlier candidate on a tie, so "no firm" wins when all scores are
        // equal.
        if (k == 0 || scores[k] > scores[best])
            best = k;
    }
    return best;
}

}  // namespace

int ruledCandidate(const CompanyContext& context, const CompanyCandidates& candidates)
{
    // Starts at 1. A ruled piece of -1, or one that did not become a candidate, maps to 0, "no
    // firm".
    for (int k = 1; k < candidates.count; ++k)
        if (candidates.items[k].piece == context.ruled)
            return k;
    return 0;
}

int learnedOrRuled(std::span<const float> weights, const CompanyCandidates& candidates, int ruled)
{
    float scores[maxCompanyCandidates + 1];
    const int best = scoreAll(weights, candidates, scores);
    // If the best scores 25 and the ruled choice 12, the gap of 13 exceeds 10 and the best wins.
    // At 20 against 12 the rules' choice stands. An equal gap of exactly 10 also keeps the rules'
    // choice.
    return scores[best] - scores[ruled] > companyOverrideGap ? best : ruled;
}

int bestCandidate(std::span<const float> weights, const CompanyCandidates& candidates)
{
    float scores[maxCompanyCandidates + 1];
    return scoreAll(weights, candidates, scores);
}

// Only a pointer is kept, so the decider must outlive this scope. Scopes must end in reverse order
// of creation for the restore to be right.
ScopedCompanyDecider::ScopedCompanyDecider(CompanyDecider& decider) : m_previous(overridden)
{
    overridden = &decider;
}

ScopedCompanyDecider::~ScopedCompanyDecider() { overridden = m_previous; }

int chooseCompanyPiece(const Pieces& pieces, const CompanyContext& context)
{
    // One built-in model is shared by every thread; it holds no state.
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
    // The decider must return an index below candidates.count; slot 0 yields -1.
    return candidates.items[decider->decide(pieces, context, candidates)].piece;
}

}  // namespace kolvara::extended
