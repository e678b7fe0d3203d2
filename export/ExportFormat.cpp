/*
 * Lookups over kExportFormats: by enum value, by case-insensitive command-line key, and the
 * extension rule for a chosen save path.
 */
#include "export/ExportFormat.h"

#include <QFileInfo>

namespace kolvara {

const ExportFormatInfo& formatInfo(ExportFormat format)
{
    for (const ExportFormatInfo& info : kExportFormats) {
        if (info.format == format)
            return info;
    }
    // Every enumerator has an entry, so this line is reached only by a value outside the enum,
    // which falls back to CSV.
    return kExportFormats[0];
}

std::optional<ExportFormat> formatFromKey(QStringView key)
{
    for (const ExportFormatInfo& info : kExportFormats) {
        if (key.compare(QLatin1StringView(info.key), Qt::CaseInsensitive) == 0)
            return info.format;
    }
    return std::nullopt;
}

QString withDefaultExtension(const QString& path, ExportFormat format)
{
    const QString name = QFileInfo(path).fileName();
    // A path whose file name is empty, or which already has any suffix, is returned unchanged, so
    // "adressen.txt" keeps its extension.
    if (name.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    const QLatin1StringView extension(formatInfo(format).extension);
    // "adressen." has an empty extension: the dot is there already.
    return name.endsWith(u'.') ? path + extension.sliced(1) : path + extension;
}

}  // namespace kolvara
