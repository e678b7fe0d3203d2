// Arbitrary bytes, decoded as a user's file, through the whole mode dispatch
// with both modes on and into the JSON line.

#include "recognition/ModeDispatch.h"
#include "app/cli/RecognitionJson.h"
#include "platform/TextDecoding.h"

#include <cstddef>
#include <cstdint>

using namespace kolvara;

namespace {

TGrundeinstellungen fuzzSettings()
{
    TGrundeinstellungen settings;
    settings.Modus1 = settings.Modus2 = true;
    const char* keywords[] = {"Firma", "Herr", "Str", "PLZ", "Ort", "Land", "Tel", "Fax", "@", "www"};
    for (int n = 1; n <= 10; ++n)
        settings.keyword(n) = QString::fromUtf8(keywords[n - 1]);
    settings.Schwelle = "10";
    return settings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const TGrundeinstellungen settings = fuzzSettings();
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    LineList lines(decodeText(bytes).text);
    TAdresse adresse;
    SilentHooks hooks;
    const DispatchResult result = dispatchRecognition(lines, adresse, settings, QStringLiteral("G"), hooks);
    const QByteArray json = recognitionJsonLine(QStringLiteral("fuzz"), result, lines, adresse);
    return json.isEmpty() ? -1 : 0;
}
