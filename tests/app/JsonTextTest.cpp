#include "app/cli/JsonText.h"

#include <QString>

#include <gtest/gtest.h>

using kolvara::json::appendString;

TEST(JsonText, EscapesWhatJsonRequiresAndKeepsTheRest)
{
    struct Case { QString text; QByteArray json; };
    const Case cases[] = {
        {"plain", "\"plain\""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {"\r\n\t\b\f", "\"\\r\\n\\t\\b\\f\""},
        {QString(QChar(0)) + QChar(0x1F), "\"\\u0000\\u001f\""},
        {"Straße ·", "\"Stra\xc3\x9f" "e \xc2\xb7\""},
        {QString::fromUcs4(U"\U0001F600"), "\"\xf0\x9f\x98\x80\""},
        {QString(QChar(0xD800)) + "x" + QChar(0xDFFF), "\"\\ud800x\\udfff\""},
    };
    for (const Case& c : cases) {
        QByteArray out;
        appendString(out, c.text);
        EXPECT_EQ(out, c.json) << c.json.toStdString();
    }
}
