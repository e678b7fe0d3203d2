#include "recognition/StandardRecognition.h"

#include "recognition/PhoneFaxRecognition.h"
#include "recognition/PostalRecognition.h"
#include "recognition/TextOps.h"
#include "recognition/TextPreparation.h"
#include "recognition/WebEmailRecognition.h"

namespace kolvara {

namespace {

// Removing these from the whole text equals removing them line by line, since
// none holds a line break; the whole-text round trip only drops a trailing
// empty line, which is mirrored here.
void removeNoiseWords(LineList& lines)
{
    static const QString noise[] = {QStringLiteral("Adresse"), QStringLiteral("gratis anrufen"),
                                    QStringLiteral("<br>")};
    for (QString& line : lines.lines()) {
        for (const QString& word : noise) {
            // The first two characters of each word fold only from themselves
            // and their ASCII capitals: a cheap test before the folding search.
            if (text::keywordTest(line, QStringView(word).first(2)) && line.contains(word, Qt::CaseInsensitive))
                line.remove(word, Qt::CaseInsensitive);
        }
    }
    if (lines.count() > 0 && lines.lines().constLast().isEmpty())
        lines.lines().removeLast();
}

void setCompanyLines(const LineList& lines, int n, TAdresse& adresse)
{
    QString* texts[] = {&adresse.Firmenbez1, &adresse.FirmenBez2, &adresse.FirmenBez3};
    std::int32_t* indices[] = {&adresse.ZFirmenbez1, &adresse.ZFirmenBez2, &adresse.ZFirmenBez3};
    for (int i = 0; i < 3; ++i) {
        *texts[i] = i < n ? lines.get(i) : QString();
        *indices[i] = i < n ? i : 0;
    }
}

}  // namespace

void prepareForStandardRecognition(LineList& lines, TAdresse& adresse)
{
    removeNoiseWords(lines);
    separatorSplit(lines, u',');
    separatorSplit(lines, QChar(0x00B7));
    lineCleanup(lines);
    collectCompanyFacts(lines, adresse);
}

bool applyCompanyLineRule(const LineList& lines, TAdresse& adresse)
{
    int n = 0;
    if (adresse.ZStrasse >= 1)
        n = parseContactLine(lines, adresse.ZStrasse - 1, adresse) ? adresse.ZStrasse - 1 : adresse.ZStrasse;
    if (n < 1 || n > 3)
        return false;
    setCompanyLines(lines, n, adresse);
    return true;
}

bool runStandardRecognition(LineList& lines, TAdresse& adresse, const StandardRecognitionInput& input,
                            RecognitionHooks& hooks)
{
    adresse.reset();
    adresse.ZAnzahlGesamt = lines.count();
    adresse.AdrGrpzeichen1 = input.adrGrpZeichen1;
    prepareForStandardRecognition(lines, adresse);
    hooks.saveLastAddress(lines);

    recogniseEmail(lines, adresse);
    recogniseWebAddress(lines, adresse);
    recogniseFax(lines, adresse);
    recogniseTelephone(lines, adresse);
    recognisePostcodeLine(lines, adresse);
    if (adresse.Land.isEmpty())
        countryFromDiallingCode(adresse.Telefon, adresse);
    if (adresse.ZOrt > 0)
        recogniseStreet(lines, adresse.ZOrt - 1, adresse);

    if (!applyCompanyLineRule(lines, adresse)) {
        hooks.setStatusText(QStringLiteral("Fehler Zeile Firmenname"));
        return false;
    }
    if (input.infoUebernahme)
        adresse.Info = hooks.askInfo();
    hooks.storeAddress(adresse);
    return true;
}

}  // namespace kolvara
