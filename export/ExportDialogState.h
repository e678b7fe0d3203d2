#pragma once

#include "export/FileExport.h"
#include "store/AddressColumns.h"

#include <array>

namespace kolvara {

// The texts of the export dialog and of the main window's button.
namespace exporttexts {
inline constexpr const char* kMainWindowButton = "Adress-Export";
inline constexpr const char* kCaption = "Export";
inline constexpr const char* kColumnsHeading = "Bitte markieren Sie die zu exportierenden Felder:";
inline constexpr const char* kFormatHeading = "Exportformat";
inline constexpr const char* kExportButton = "Export";
inline constexpr const char* kCloseButton = "Schließen";
}  // namespace exporttexts

// What the export dialog shows and keeps, without widgets: the format
// chosen last stays while the program runs, the column ticks start afresh
// (all ticked) at every opening.
class ExportDialogState {
public:
    ExportDialogState() { open(); }

    // At every opening of the dialog.
    void open() { m_ticked.fill(true); }

    ExportFormat format() const { return m_format; }
    void setFormat(ExportFormat format) { m_format = format; }
    // The column list is shown for the formats whose columns the user picks.
    bool showsColumns() const { return formatInfo(m_format).choosesColumns; }
    QString fileFilter() const { return QString::fromUtf8(formatInfo(m_format).filter); }

    bool isTicked(int column) const { return m_ticked.at(static_cast<std::size_t>(column)); }
    void setTicked(int column, bool ticked) { m_ticked.at(static_cast<std::size_t>(column)) = ticked; }
    QList<int> tickedColumns() const;

    // The export of the name chosen in the save dialog, its extension added
    // when it has none.
    ExportRequest request(const QString& chosenPath) const;

private:
    ExportFormat m_format = ExportFormat::Csv;
    std::array<bool, col::Count> m_ticked{};
};

// What the dialog tells the user after an export: "Daten wurden
// gespeichert!", the reason it failed, or nothing when it was cancelled.
QString exportOutcomeMessage(const ExportResult& result);

}  // namespace kolvara
