#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace kolvara {

// The address record every recognition step writes into. Field names and
// their uneven capitalisation are the vocabulary users see in the database
// and the exports; keep them exactly.
struct TAdresse {
    // Texts; empty means "not found".
    QString Firmenbez1;
    QString FirmenBez2;
    QString FirmenBez3;
    QString Ansprechpartner1;
    QString Anrede_AP1;
    QString Titel_AP1;
    QString Ansprechpartner2;
    QString Anrede_AP2;
    QString Titel_AP2;
    QString Strasse;
    QString plz;
    QString Ort;
    QString Land;
    QString Telefon;
    QString Fax;
    QString Email;
    QString Internet;
    QString AdrGrpzeichen1;
    QString AdrGrpZeichen2;
    QString Info;
    QString Datenquelle;

    // Line indices into the working line list; 0 also means "not found".
    std::int32_t ZFirmenbez1 = 0;
    std::int32_t ZFirmenBez2 = 0;
    std::int32_t ZFirmenBez3 = 0;
    std::int32_t ZAnsprechpartner1 = 0;
    std::int32_t ZAnrede_AP1 = 0;
    std::int32_t ZTitel_AP1 = 0;
    std::int32_t ZAnsprechpartner2 = 0;
    std::int32_t ZAnrede_AP2 = 0;
    std::int32_t ZTitel_AP2 = 0;
    std::int32_t ZStrasse = 0;
    std::int32_t Zplz = 0;
    std::int32_t ZOrt = 0;
    std::int32_t ZLand = 0;
    std::int32_t ZTelefon = 0;
    std::int32_t ZFax = 0;
    std::int32_t ZEmail = 0;
    std::int32_t ZInternet = 0;
    std::int32_t ZAnzahlGesamt = 0;

    // Clears what a recognition run fills. The group mark 2 and the data
    // source keep the values last taken from the settings.
    void reset();

    bool operator==(const TAdresse&) const = default;
};

// The line index fields (the text fields and the columns they go into are
// listed with the table's columns, store/AddressColumns.h).
struct IndexField {
    const char* name;
    std::int32_t TAdresse::*member;
};

// All line index fields in record order, for output by name.
const std::array<IndexField, 18>& indexFields();

}  // namespace kolvara
