#pragma once

#include <QString>

#include <array>

namespace kolvara {

// The settings record, filled once at start-up from the settings file.
struct TGrundeinstellungen {
    // KW[0] holds key KW1 ... KW[9] holds KW10; the eleventh element is unused.
    std::array<QString, 11> KW;
    bool InfoUebernahme = false;
    bool KeineDoubletten = false;
    bool Modus1 = false;
    bool Modus2 = false;
    // Extended recognition, tried before the other two modes.
    bool Modus3 = false;
    bool TonAktiv = false;
    bool MBoxAktiv = false;
    // The outcome window takes the keyboard focus (key MBoxFokus).
    bool MBoxFokus = true;
    QString Schwelle;
    QString PathNotDetected;

    // Keyword n, counting from 1 (1..10).
    const QString& keyword(int n) const { return KW[static_cast<std::size_t>(n - 1)]; }
    QString& keyword(int n) { return KW[static_cast<std::size_t>(n - 1)]; }
};

}  // namespace kolvara
