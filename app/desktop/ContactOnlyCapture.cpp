/*
 * Sets contact person 1 of the current row from the first copied line through the table's edit,
 * setValue, post and applyUpdates steps; every failure along the way becomes CaptureNotStored, so
 * the caller keeps the text.
 */
#include "app/desktop/ContactOnlyCapture.h"

#include "app/capture/CapturePorts.h"
#include "recognition/PostalRecognition.h"
#include "store/AddressColumns.h"
#include "store/AddressTable.h"
#include "store/StoreError.h"

namespace kolvara {

void captureContactOnly(AddressTable& table, const LineList& lines, TAdresse& adresse)
{
    // Cleared first so that a line parseContactLine cannot split leaves no earlier salutation,
    // title or name in adresse.
    adresse.Anrede_AP1.clear();
    adresse.Titel_AP1.clear();
    adresse.Ansprechpartner1.clear();
    if (!table.isOpen())
        throw CaptureNotStored(
            QStringLiteral("Der Ansprechpartner wurde nicht gespeichert: die Tabelle '%1' ist nicht geöffnet.")
                .arg(kAddressTable));
    const LineList firstLine(lines.get(0));
    // A store error while editing cancels the edit, so the row is not left half changed, before it
    // is thrown again as CaptureNotStored.
    try {
        table.edit();
        if (parseContactLine(firstLine, 0, adresse)) {
            table.setValue(col::ANREDE_AP1, adresse.Anrede_AP1);
            table.setValue(col::TITEL_AP1, adresse.Titel_AP1);
            table.setValue(col::ANSPRECHPARTNER1, adresse.Ansprechpartner1);
        } else {
            table.setValue(col::ANSPRECHPARTNER1, lines.get(0));
        }
    } catch (const StoreError& e) {
        table.cancel();
        throw CaptureNotStored(e.message());
    }
    ApplyResult result = table.post();
    // Changes that post left pending are written with applyUpdates; a failed count from whichever
    // step ran last throws with all its errors joined.
    if (table.pendingCount() > 0)
        result = table.applyUpdates(-1);
    if (result.failed > 0)
        throw CaptureNotStored(QStringLiteral("Der Ansprechpartner wurde nicht gespeichert: %1")
                                   .arg(result.errors.join(QStringLiteral(" "))));
}

}  // namespace kolvara
