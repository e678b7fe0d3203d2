/*
 * Finds a phone number, an email address or a web address within a line of text, and checks
 * whether a web address fits a firm. Each finder scans for a start character, extends over the
 * characters the value may hold, trims what belongs to the surrounding text, and rejects values of
 * implausible length. found returns the value together with the trimmed text before and after it,
 * so callers can keep what surrounds it. topLevelDomain, isBareDomain and webAddressFits compare
 * hosts and names after reducing them to plain lowercase letters and digits.
 */
#include "recognition/extended/ContactChannels.h"

#include "recognition/extended/TextShapes.h"
#include "recognition/extended/Vocabulary.h"

namespace kolvara::extended {

namespace {

// Only ASCII digits count, since QChar::isDigit also accepts digits of other scripts.
bool isAsciiDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

bool isNumberChar(QChar c)
{
    const char16_t u = c.unicode();
    return isAsciiDigit(c) || u == u'+' || u == u'(' || u == u')' || u == u'/' || u == u'-' || u == u'.'
        || u == 0x2013 || isBlank(c);
}

// before and after are taken from the text the indices refer to, then trimmed of blanks.
Found found(QString value, QStringView text, qsizetype start, qsizetype end)
{
    return {std::move(value), trimBlanks(text.first(start)).toString(), trimBlanks(text.sliced(end)).toString()};
}

bool isMailLocalChar(QChar c)
{
    const char16_t u = c.unicode();
    // The local part allows ASCII letters and digits only, while the host allows any letter, so
    // umlaut hosts are kept.
    return (u < 128 && c.isLetterOrNumber()) || u == u'.' || u == u'_' || u == u'%' || u == u'+' || u == u'-';
}

bool isHostChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'.' || c == u'-';
}

// "name [at] firma [dot] de" and its relatives, written plainly.
QString plainEmailText(QStringView text)
{
    // The spaced spellings come first, so the spaces around them vanish with them. If "[at]" went
    // first, "name [at] firma" would become "name @ firma", and findEmail, stopping at the blank,
    // would find an empty local part.
    static const QStringView at[] = {u" [at] ", u" (at) ", u" {at} ", u"[at]", u"(at)", u"{at}", u"[ät]", u"(ät)",
                                     u" [ät] ", u" (ät) "};
    static const QStringView dot[] = {u" [dot] ", u" (dot) ", u"[dot]", u"(dot)", u" [punkt] ", u" (punkt) ",
                                      u"[punkt]", u"(punkt)"};
    QString s = text.toString();
    // Every spelling above is set in brackets; most texts hold none and are left as they are.
    if (indexOfChar(text, u'(') < 0 && indexOfChar(text, u'[') < 0 && indexOfChar(text, u'{') < 0)
        return s;
    const auto replaceAll = [&s](std::span<const QStringView> spellings, QChar plain) {
        for (QStringView spelling : spellings)
            s.replace(spelling.data(), spelling.size(), &plain, 1, Qt::CaseInsensitive);
    };
    // Replacement ignores letter case, so "[AT]" counts too.
    replaceAll(at, u'@');
    replaceAll(dot, u'.');
    return s;
}

}  // namespace

Found findPhoneNumber(QStringView text)
{
    qsizetype start = 0;
    // Only the first run that starts with a digit, '+' or '(' is tried. In "Raum 12, Tel. 030
    // 1234567" the run "12" has too few digits and nothing is returned.
    while (start < text.size() && !(isAsciiDigit(text[start]) || text[start] == u'+' || text[start] == u'('))
        ++start;
    if (start == text.size())
        return {};
    qsizetype end = start;
    while (end < text.size() && isNumberChar(text[end]))
        ++end;
    // Trailing blanks, dashes and slashes belong to what follows.
    while (end > start && !isAsciiDigit(text[end - 1]) && text[end - 1] != u')')
        --end;
    // Counted first, written only for a number that passes.
    const QStringView number = text.sliced(start, end - start);
    int digits = 0;
    qsizetype kept = 0;
    for (QChar c : number) {
        kept += isBlank(c) ? 0 : 1;
        digits += isAsciiDigit(c) ? 1 : 0;
    }
    // Needs 6 to 20 digits and at most 32 non-blank characters; blanks are dropped from the value
    // and en dashes become hyphens.
    if (digits < 6 || digits > 20 || kept > 32)
        return {};
    QString value(kept, Qt::Uninitialized);
    QChar* out = value.data();
    for (QChar c : number)
        if (!isBlank(c))
            *out++ = c == QChar(0x2013) ? QChar(u'-') : c;
    return found(std::move(value), text, start, end);
}

// "373 30 30": Liechtenstein's seven digits without a trunk zero, in groups of three, two and two.
bool isLiechtensteinNumber(QStringView t)
{
    // Exactly nine characters, with spaces at positions 3 and 6 and ASCII digits elsewhere.
    if (t.size() != 9 || t[3] != u' ' || t[6] != u' ')
        return false;
    for (qsizetype i : {0, 1, 2, 4, 5, 7, 8})
        if (!t[i].isDigit() || t[i].unicode() > 127)
            return false;
    return t.front() != u'0';
}

bool isPhoneShape(QStringView text)
{
    text = trimBlanks(text);
    if (text.isEmpty())
        return false;
    if (isLiechtensteinNumber(text))
        return true;
    const QChar first = text.front();
    // A phone number must start with '+', '0' or "(0", and findPhoneNumber must take the whole
    // trimmed text. "030 1234567" passes; "Tel. 030 1234567" does not.
    const bool plausibleStart = first == u'+' || first == u'0' || (first == u'(' && text.size() > 1 && text[1] == u'0');
    if (!plausibleStart)
        return false;
    const Found number = findPhoneNumber(text);
    return !number.value.isEmpty() && number.before.isEmpty() && number.after.isEmpty();
}

Found findEmail(QStringView original)
{
    // The bracketed spellings are rewritten only when no plain '@' is present. If they are
    // rewritten, before and after come from the rewritten text.
    const bool plain = original.contains(u'@');
    const QString rewritten = plain ? QString() : plainEmailText(original);
    const QStringView text = plain ? original : QStringView(rewritten);
    const qsizetype at = text.indexOf(u'@');
    // No '@', or one at the very start, means no address.
    if (at <= 0)
        return {};
    qsizetype start = at;
    while (start > 0 && isMailLocalChar(text[start - 1]))
        --start;
    qsizetype end = at + 1;
    while (end < text.size() && isHostChar(text[end]))
        ++end;
    while (end > at + 1 && (text[end - 1] == u'.' || text[end - 1] == u'-'))
        --end;
    while (start < at && text[start] == u'.')
        ++start;
    const QStringView local = text.sliced(start, at - start);
    const QStringView host = text.sliced(at + 1, end - at - 1);
    const qsizetype lastDot = lastIndexOfChar(host, u'.');
    // Rejects an empty local part, a host without a dot after its first character, a final label
    // shorter than two characters, and a whole address over 100 characters.
    if (local.isEmpty() || lastDot <= 0 || host.size() - lastDot - 1 < 2 || end - start > 100)
        return {};
    Found result = found(text.sliced(start, end - start).toString(), text, start, end);
    if (result.before.endsWith(u"mailto:", Qt::CaseInsensitive))
        result.before.chop(7);
    result.before = trimBlanks(result.before).toString();
    return result;
}

namespace {

// Where the first "https://", "http://" or "www." begins, in any letter case.
qsizetype webStart(QStringView text)
{
    // Without a dot there can be no address, so the scan is skipped.
    if (indexOfChar(text, u'.') < 0)
        return -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = foldCase(text[i].unicode());
        const QStringView rest = text.sliced(i);
        if (c == u'h' && (startsWithNoCase(rest, u"https://") || startsWithNoCase(rest, u"http://")))
            return i;
        if (c == u'w' && startsWithNoCase(rest, u"www."))
            return i;
    }
    return -1;
}

bool isBareDomain(QStringView token)
{
    const QStringView tld = topLevelDomain(token);
    if (tld.isEmpty() || !isKnownTopLevelDomain(tld) || token.contains(u'@'))
        return false;
    const QStringView host = token.first(token.indexOf(u'/') < 0 ? token.size() : token.indexOf(u'/'));
    // The host must be longer than the top-level domain plus two and start with a letter or digit.
    // For "firma.de", 8 is greater than 4.
    return host.size() > tld.size() + 2 && host.front().isLetterOrNumber();
}

}  // namespace

Found findWebAddress(QStringView text, bool bare)
{
    qsizetype start = webStart(text);
    if (start < 0 && !bare)
        return {};
    if (start < 0) {
        const QStringView t = trimBlanks(text);
        if (indexOfChar(t, u' ') >= 0 || !isBareDomain(t))
            return {};
        start = text.indexOf(t);
    }
    qsizetype end = start;
    while (end < text.size() && !isBlank(text[end]) && text[end] != u'|' && text[end] != u',')
        ++end;
    QStringView address = text.sliced(start, end - start);
    while (!address.isEmpty() && (address.back() == u'/' || address.back() == u'.' || address.back() == u';'
                                  || address.back() == u')'))
        address.chop(1);
    if (address.startsWith(u"https://", Qt::CaseInsensitive))
        address = address.sliced(8);
    else if (address.startsWith(u"http://", Qt::CaseInsensitive))
        address = address.sliced(7);
    if (address.size() < 4 || address.size() > 200 || address.contains(u'@') || !address.contains(u'.'))
        return {};
    return found(address.toString(), text, start, end);
}

QStringView topLevelDomain(QStringView address)
{
    qsizetype hostEnd = address.indexOf(u'/');
    if (hostEnd < 0)
        hostEnd = address.size();
    const QStringView host = address.first(hostEnd);
    const qsizetype dot = lastIndexOfChar(host, u'.');
    if (dot < 0 || dot + 1 >= host.size())
        return {};
    const QStringView tld = host.sliced(dot + 1);
    for (QChar c : tld)
        if (!c.isLetter())
            return {};
    return tld;
}

namespace {

// Small letters only, umlauts written out as a domain spells them ("Müller" → "mueller").
QString domainSpelling(QStringView text)
{
    // "Müller & Söhne" becomes "muellersoehne": umlauts and ß are written out, and everything that
    // is not a letter or digit is dropped.
    QString out;
    out.reserve(text.size() + 8);
    for (QChar c : text) {
        const QChar l = c.toLower();
        switch (l.unicode()) {
        case u'ä': out += u"ae"; break;
        case u'ö': out += u"oe"; break;
        case u'ü': out += u"ue"; break;
        case u'ß': out += u"ss"; break;
        default:
            if (l.isLetterOrNumber())
                out += l;
        }
    }
    return out;
}

QStringView hostOf(QStringView address)
{
    const qsizetype at = address.indexOf(u'@');
    if (at >= 0)
        address = address.sliced(at + 1);
    const qsizetype slash = address.indexOf(u'/');
    if (slash >= 0)
        address = address.first(slash);
    if (address.startsWith(u"www.", Qt::CaseInsensitive))
        address = address.sliced(4);
    const qsizetype dot = lastIndexOfChar(address, u'.');
    return dot > 0 ? address.first(dot) : address;
}

}  // namespace

bool webAddressFits(QStringView address, QStringView firmName, QStringView email)
{
    const QString name = domainSpelling(firmName);
    const QString mailHost = domainSpelling(hostOf(email));
    // With neither a firm name nor a mail host to compare against, any address fits.
    if (name.isEmpty() && mailHost.isEmpty())
        return true;
    // The words of the host: "firmen-info24.example" → "firmen", "info".
    const QStringView host = hostOf(address);
    qsizetype start = 0;
    // The loop runs one past the end so the last word is also handled. Digits, hyphens and dots
    // split words, and words shorter than three letters after spelling are skipped.
    for (qsizetype i = 0; i <= host.size(); ++i) {
        if (i < host.size() && host[i].isLetter())
            continue;
        const QString word = domainSpelling(host.sliced(start, i - start));
        start = i + 1;
        if (word.size() < 3)
            continue;
        // For the firm "Müller Bau GmbH" and the host "mueller-bau", the word "mueller" lies
        // inside "muellerbaugmbh", so the address fits.
        if (name.contains(word) || mailHost.contains(word))
            return true;
    }
    // "www.kirchewoltwiesche.de" of "Kirchengemeinde Woltwiesche": a long word of the name inside the host.
    const QString hostSpelling = domainSpelling(host);
    for (QStringView word : QStringView(firmName).tokenize(u' ', Qt::SkipEmptyParts))
        if (word.size() >= 6 && hostSpelling.contains(domainSpelling(word)))
            return true;
    return false;
}

}  // namespace kolvara::extended
