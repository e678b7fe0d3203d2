// Arbitrary bytes, decoded as a user's file, through the whole mode dispatch
// into the JSON line: once with standard and keyword recognition, once with
// extended recognition in front of them.

#include "recognition/ModeDispatch.h"
#include "app/cli/RecognitionJson.h"
#include "platform/TextDecoding.h"

#include <cstddef>
#include <cstdint>

using namespace kolvara;

namespace {

TGrundeinstellungen fuzzSettings(bool extended)
{
    TGrundeinstellungen settings;
    settings.Modus1 = settings.Modus2 = true;
    settings.Modus3 = extended;
    const char* keywords[] = {"Firma", "Herr", "Str", "PLZ", "Ort", "Land", "Tel", "Fax", "@", "www"};
    for (int n = 1; n <= 10; ++n)
        settings.keyword(n) = QString::fromUtf8(keywords[n - 1]);
    settings.Schwelle = "10";
    return settings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const TGrundeinstellungen settings[] = {fuzzSettings(false), fuzzSettings(true)};
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = decodeText(bytes).text;
    SilentHooks hooks;
    for (const TGrundeinstellungen& s : settings) {
        LineList lines(text);
        TAdresse adresse;
        const DispatchResult result = dispatchRecognition(lines, adresse, s, QStringLiteral("G"), hooks);
        if (recognitionJsonLine(QStringLiteral("fuzz"), result, lines, adresse).isEmpty())
            return -1;
    }
    return 0;
}
