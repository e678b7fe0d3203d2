/*
 * Opens the help dialog modally, with a zero-delay timer clicking its close button so exec()
 * returns, then checks the title, the button text and that the guide holds each listed heading and
 * term. The dialog must be hidden afterwards.
 */
#include "gui/TfHelp.h"

#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

namespace kolvara {
namespace {

TEST(TfHelp, ShowsTheGuideWithAllItsSections)
{
    TfHelp help;
    EXPECT_EQ(help.windowTitle(), "Hilfe");
    EXPECT_EQ(help.Btn_Beenden->text(), "Schließen");
    // Queued before exec(), so it fires inside the dialog's own loop.
    QTimer::singleShot(0, &help, [&] { help.Btn_Beenden->click(); });
    help.exec();
    const QString text = help.RichEdit1->toPlainText();
    for (const char* heading : {"Kolvara - Funktionsweise", "Funktionsweise", "Tipp",
                                "Einstellungsmöglichkeiten Hauptformular",
                                "Weitere Einstellungsmöglichkeiten - Taste Einstellungen", "Nur AP ermitteln",
                                "Doublettensuche", "UEBERNAHMEDAT", "NotDetected", "Modus3: Erweiterte Erkennung",
                                "Strg+Y", "vCard", "Datensätze übertr.", "Datenordner", "~/.local/share/kolvara/",
                                "leert die Zwischenablage", "F1", "Meldungsfenster übernimmt die Tastatur"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(heading))) << heading;
    EXPECT_FALSE(help.isVisible());
}

}  // namespace
}  // namespace kolvara
