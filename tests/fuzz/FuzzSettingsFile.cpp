// Arbitrary bytes as a settings file: decoding, reading every key, and a
// write must neither crash nor lose what could be read before.

#include "settings/IniDocument.h"
#include "platform/TextDecoding.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace kolvara;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const DecodedText decoded = decodeText(bytes);
    IniDocument document = IniDocument::parse(decoded.text);
    const auto before = document.entries(u"KOLVARA");
    for (const auto& [key, value] : before) {
        parseIniInt(value);
        parseIniBool(value);
    }
    document.setValue(u"KOLVARA", u"DatensatzNr", u"42\r\nModus1=1");
    // Writing one key keeps every other key of the section as it was.
    const IniDocument reread = IniDocument::parse(decodeText(encodeText(document.toString(), decoded.encoding)).text);
    for (const auto& [key, value] : before) {
        if (key.compare(u"DatensatzNr", Qt::CaseInsensitive) == 0)
            continue;
        if (reread.value(u"KOLVARA", key) != value)
            std::abort();
    }
    if (reread.value(u"KOLVARA", u"DatensatzNr") != QStringLiteral("42Modus1=1"))
        std::abort();
    return 0;
}
