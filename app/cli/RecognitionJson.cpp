/*
 * Builds the JSON line for one recognition: the fixed keys source, recognised, mode and lines,
 * then a record object whose keys come from the address column table followed by the index field
 * table. Text values go through json::appendString; index fields are written as bare numbers.
 */
#include "app/cli/RecognitionJson.h"

#include "app/cli/JsonText.h"
#include "store/AddressColumns.h"

namespace kolvara {

namespace {

// Returns the JSON text with its quotes, or the bare literal null for None, so the caller appends
// it unchanged.
const char* modeName(RecognitionMode mode)
{
    switch (mode) {
    case RecognitionMode::Standard: return "\"standard\"";
    case RecognitionMode::Keyword: return "\"keyword\"";
    case RecognitionMode::Extended: return "\"extended\"";
    case RecognitionMode::None: break;
    }
    return "null";
}

void appendRecord(QByteArray& out, const TAdresse& adresse)
{
    out += '{';
    bool first = true;
    for (const ColumnInfo& column : addressColumns()) {
        // Columns without a field member are skipped; first decides whether a comma goes before
        // the key.
        if (!column.field)
            continue;
        out += first ? "\"" : ",\"";
        first = false;
        out += column.fieldName;
        out += "\":";
        json::appendString(out, adresse.*column.field);
    }
    // Each index field is written after a comma, as it follows the text columns.
    for (const IndexField& field : indexFields()) {
        out += ",\"";
        out += field.name;
        out += "\":";
        out += QByteArray::number(adresse.*field.member);
    }
    out += '}';
}

}  // namespace

QByteArray recognitionJsonLine(const QString& source, const DispatchResult& result, const LineList& lines,
                               const TAdresse& adresse)
{
    QByteArray out;
    out.reserve(1024);
    out += "{\"source\":";
    json::appendString(out, source);
    out += ",\"recognised\":";
    out += result.recognised ? "true" : "false";
    out += ",\"mode\":";
    out += modeName(result.mode);
    out += ",\"lines\":[";
    for (int i = 0; i < lines.count(); ++i) {
        if (i)
            out += ',';
        json::appendString(out, lines.lines()[i]);
    }
    out += "],\"record\":";
    appendRecord(out, adresse);
    out += "}\n";
    return out;
}

}  // namespace kolvara
