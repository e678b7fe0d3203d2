/*
 * Finds the e-mail and web address lines by scanning every prepared line; for each field the last
 * qualifying line wins, its text cut from a label by labelCut and stripped of a scheme.
 */
#include "recognition/WebEmailRecognition.h"

#include "recognition/TextOps.h"

namespace kolvara {

using namespace text;

QString labelCut(const QString& line)
{
    qsizetype p = positionOf(u" ", line);
    if (p == 0)
        p = positionOf(u":", line);
    if (p == 0)
        return line;
    const QStringView before = QStringView(line).first(p - 1);
    const QStringView after = QStringView(line).sliced(p);
    if (after.size() > before.size())
        return after.toString();
    if (after.size() < before.size())
        return before.toString();
    return {};
}

void recogniseEmail(const LineList& lines, TAdresse& adresse)
{
    adresse.Email.clear();
    adresse.ZEmail = 0;
    for (int i = 0; i < lines.count(); ++i) {
        const QString& line = lines.lines()[i];
        if (positionOf(u"@", line) == 0 || positionOf(u".", line) == 0)
            continue;
        adresse.Email = removeFirstOccurrence(trimmed(labelCut(line)), u"mailto:");
        adresse.ZEmail = i;
    }
}

void recogniseWebAddress(const LineList& lines, TAdresse& adresse)
{
    // Unlike recogniseEmail, nothing is cleared first, so without a qualifying line the fields
    // keep earlier values.
    for (int i = 0; i < lines.count(); ++i) {
        const QString& line = lines.lines()[i];
        if (!keywordTest(line, u"www."))
            continue;
        if (!keywordTest(line, u".de") && !keywordTest(line, u".com") && !keywordTest(line, u".net"))
            continue;
        QString address = removeFirstOccurrence(trimmed(labelCut(line)), u"http://");
        adresse.Internet = removeFirstOccurrence(address, u"//");
        adresse.ZInternet = i;
    }
}

}  // namespace kolvara
