#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace kolvara {

enum class ExportFormat { Csv, Excel, Xml, VCard };

struct ExportFormatInfo {
    ExportFormat format;
    // The caption of the format choice.
    const char* caption;
    // The name of the format on the command line.
    const char* key;
    // Added to a chosen file name without extension.
    const char* extension;
    // The save dialog's filter.
    const char* filter;
    // Whether the user picks the columns; otherwise all are written.
    bool choosesColumns;
};

inline constexpr ExportFormatInfo kExportFormats[] = {
    {ExportFormat::Csv, "CSV", "csv", ".csv", "csv-Dateien (*.csv)", true},
    {ExportFormat::Excel, "Excel", "xlsx", ".xlsx", "Excel-Dateien (*.xlsx)", true},
    {ExportFormat::Xml, "XML", "xml", ".xml", "xml-Dateien (*.xml)", false},
    {ExportFormat::VCard, "vCard", "vcf", ".vcf", "vCard-Dateien (*.vcf)", false},
};

const ExportFormatInfo& formatInfo(ExportFormat format);
// The format of a command-line name ("csv", "xlsx", "xml", "vcf").
std::optional<ExportFormat> formatFromKey(QStringView key);

// The chosen path, with the format's extension appended when its file name
// has none ("adressen" becomes "adressen.csv"; "adressen.txt" stays).
QString withDefaultExtension(const QString& path, ExportFormat format);

}  // namespace kolvara
