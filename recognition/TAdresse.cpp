/*
 * Resets the address record between recognition runs and lists its line index fields by name, so
 * output code can walk them through member pointers.
 */
#include "recognition/TAdresse.h"

namespace kolvara {

void TAdresse::reset()
{
    // Copied before the default assignment wipes every field, then written back, so everything
    // else, group mark 1 included, ends empty or zero.
    const QString keepGroup2 = AdrGrpZeichen2;
    const QString keepSource = Datenquelle;
    *this = TAdresse{};
    AdrGrpZeichen2 = keepGroup2;
    Datenquelle = keepSource;
}

const std::array<IndexField, 18>& indexFields()
{
    // Built once on first call; the 18 entries match the 18 index members one for one.
    static const std::array<IndexField, 18> fields{{
        {"ZFirmenbez1", &TAdresse::ZFirmenbez1},
        {"ZFirmenBez2", &TAdresse::ZFirmenBez2},
        {"ZFirmenBez3", &TAdresse::ZFirmenBez3},
        {"ZAnsprechpartner1", &TAdresse::ZAnsprechpartner1},
        {"ZAnrede_AP1", &TAdresse::ZAnrede_AP1},
        {"ZTitel_AP1", &TAdresse::ZTitel_AP1},
        {"ZAnsprechpartner2", &TAdresse::ZAnsprechpartner2},
        {"ZAnrede_AP2", &TAdresse::ZAnrede_AP2},
        {"ZTitel_AP2", &TAdresse::ZTitel_AP2},
        {"ZStrasse", &TAdresse::ZStrasse},
        {"Zplz", &TAdresse::Zplz},
        {"ZOrt", &TAdresse::ZOrt},
        {"ZLand", &TAdresse::ZLand},
        {"ZTelefon", &TAdresse::ZTelefon},
        {"ZFax", &TAdresse::ZFax},
        {"ZEmail", &TAdresse::ZEmail},
        {"ZInternet", &TAdresse::ZInternet},
        {"ZAnzahlGesamt", &TAdresse::ZAnzahlGesamt},
    }};
    return fields;
}

}  // namespace kolvara
