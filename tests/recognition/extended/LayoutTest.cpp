/*
 * Runs recogniseExtended over whole captures of many kinds and checks the verdict, every scored
 * field and, in the last test, the line indices. AddressLayout takes a LayoutCase whose Fields map
 * holds only the non-empty expectations. field() turns each of fourteen names into a TAdresse
 * member, so one loop compares all of them, and any name a case leaves out must come out empty.
 * Each instantiated suite feeds one family of layouts through that same test, many built by with()
 * from one shared five-field record. NoAddress checks refusal verdicts instead.
 */
#include "tests/QtPrinters.h"
#include "recognition/extended/ExtendedRecognition.h"

#include <gtest/gtest.h>

#include <map>

using namespace kolvara;
using extended::Verdict;

namespace {

// The fields a case names; every other scored field must come out empty.
using Fields = std::map<std::string, const char*>;

// Maps a field name to its TAdresse member through a pointer to member, so one loop can reach
// fourteen QString fields by name. std::map::at throws for an unknown name, so a misspelt name
// ends the test with an exception instead of comparing the wrong member.
QString& field(TAdresse& a, const std::string& name)
{
    // Built once, on the first call, as a function-local static. Its keys are the names listed in
    // EveryFieldRight, and only fields listed there are ever compared.
    static const std::map<std::string, QString TAdresse::*> members{
        {"Firmenbez1", &TAdresse::Firmenbez1}, {"FirmenBez2", &TAdresse::FirmenBez2},
        {"FirmenBez3", &TAdresse::FirmenBez3}, {"Anrede_AP1", &TAdresse::Anrede_AP1},
        {"Titel_AP1", &TAdresse::Titel_AP1},   {"Ansprechpartner1", &TAdresse::Ansprechpartner1},
        {"Strasse", &TAdresse::Strasse},       {"plz", &TAdresse::plz},
        {"Ort", &TAdresse::Ort},               {"Land", &TAdresse::Land},
        {"Telefon", &TAdresse::Telefon},       {"Fax", &TAdresse::Fax},
        {"Email", &TAdresse::Email},           {"Internet", &TAdresse::Internet}};
    // a.*member yields the field itself, so the caller reads the live value of this address.
    return a.*members.at(name);
}

// One capture and the fields its recognition must fill. Cases built with with() share the base
// record and add or replace only what differs.
struct LayoutCase {
    const char* layout;
    // UTF-8 text, decoded with QString::fromUtf8 and handed whole to LineList. Escaped bytes
    // inside some captures are therefore read as UTF-8 sequences.
    const char* text;
    // Only non-empty expectations; a field absent from the map must come out as an empty string.
    Fields fields;
};

// Holds no state of its own. Every suite below instantiates it with its own LayoutCase values, and
// GoogleTest numbers the tests per suite prefix.
class AddressLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(AddressLayout, EveryFieldRight)
{
    const LayoutCase& c = GetParam();
    // A fresh address per run keeps values from earlier cases out of the comparison.
    TAdresse a;
    // When the verdict is not Accepted the test stops here, because fourteen field mismatches
    // would only repeat that failure. The capture text is printed with the failure.
    ASSERT_EQ(recogniseExtended(LineList(QString::fromUtf8(c.text)), a), Verdict::Accepted) << c.text;
    // The fixed list of scored fields. Fields keys outside it are never read, so every expectation
    // must use one of these exact spellings.
    for (const char* name : {"Firmenbez1", "FirmenBez2", "FirmenBez3", "Anrede_AP1", "Titel_AP1", "Ansprechpartner1",
                             "Strasse", "plz", "Ort", "Land", "Telefon", "Fax", "Email", "Internet"}) {
        // A missing key means the field must be empty, so a case cannot leave a field unchecked by
        // omitting it.
        const auto it = c.fields.find(name);
        // The message names the field and repeats the capture, since many rows share one test name
        // and differ only by index.
        EXPECT_EQ(field(a, name), QString::fromUtf8(it == c.fields.end() ? "" : it->second)) << name << "\n" << c.text;
    }
}

// Whole pages of common kinds. Phone and fax values lose their blanks but keep slash, dash and
// leading plus: a number written with a slash and inner blanks keeps the slash and the dash. An
// e-mail with the at-word in brackets comes back with a real at sign. A country letter with a dash
// before the postcode is stripped from plz and decides Land. A five-digit postcode gives D without
// a country line. A salutation in its dative form is stored in its base form. A Swiss row with
// only firm, street and place still gives CH.
INSTANTIATE_TEST_SUITE_P(Layouts, AddressLayout, ::testing::Values(
    LayoutCase{"imprint",
               "Startseite\nLeistungen\nImpressum\n\nAngaben gemäß § 5 TMG\n\nSchreinerei Holzwurm GmbH\n"
               "Am Sägewerk 12\n79098 Freiburg im Breisgau\n\nVertreten durch:\nMarkus Holzwurm\n\nKontakt\n"
               "Telefon: 0761 / 456 78-0\nE-Mail: info[at]holzwurm-freiburg.de\n\nRegistereintrag\n"
               "Registergericht: Amtsgericht Freiburg\nRegisternummer: HRB 701234\n",
               {{"Firmenbez1", "Schreinerei Holzwurm GmbH"}, {"Ansprechpartner1", "Markus Holzwurm"},
                {"Strasse", "Am Sägewerk 12"}, {"plz", "79098"},
                {"Ort", "Freiburg im Breisgau"}, {"Land", "D"}, {"Telefon", "0761/45678-0"},
                {"Email", "info@holzwurm-freiburg.de"}}},
    LayoutCase{"signature",
               "Hallo Herr Berger,\n\nanbei die Unterlagen.\n\nViele Grüße\n\nSophie Wagner\nLeiterin Einkauf\n\n"
               "Wagner & Söhne Metallbau GmbH\nIndustriestraße 7 | 33602 Bielefeld\n"
               "T +49 521 998877-12 | M +49 171 2233445\ns.wagner@wagner-metallbau.de | www.wagner-metallbau.de\n"
               "Geschäftsführer: Thomas Wagner | Amtsgericht Bielefeld HRB 4711\n",
               {{"Firmenbez1", "Wagner & Söhne Metallbau GmbH"}, {"Ansprechpartner1", "Sophie Wagner"},
                {"Strasse", "Industriestraße 7"}, {"plz", "33602"}, {"Ort", "Bielefeld"}, {"Land", "D"},
                {"Telefon", "+49521998877-12"}, {"Email", "s.wagner@wagner-metallbau.de"},
                {"Internet", "www.wagner-metallbau.de"}}},
    LayoutCase{"placecard",
               "Café Sonnenschein\n4,7 ★★★★★ (212)\nCafé · €€\nAdresse: Marktplatz 3, 97070 Würzburg\n"
               "Öffnungszeiten: Geöffnet ⋅ Schließt um 18:00\nTelefon: 0931 123456\nWebsite: cafe-sonnenschein.de\n",
               {{"Firmenbez1", "Café Sonnenschein"}, {"Strasse", "Marktplatz 3"}, {"plz", "97070"}, {"Ort", "Würzburg"},
                {"Land", "D"}, {"Telefon", "0931123456"}, {"Internet", "cafe-sonnenschein.de"}}},
    LayoutCase{"directory",
               "3.\nElektro Kaiser e.K.\nElektroinstallation\nBerliner Allee 15, 40212 Düsseldorf\n1,2 km\n"
               "0211 3344556\nJetzt geschlossen\nWebsite\nE-Mail\n",
               {{"Firmenbez1", "Elektro Kaiser e.K."}, {"Strasse", "Berliner Allee 15"}, {"plz", "40212"},
                {"Ort", "Düsseldorf"}, {"Land", "D"}, {"Telefon", "02113344556"}}},
    LayoutCase{"letterhead",
               "Seite 1 von 2\nHanse Logistik GmbH          Telefon: 040 123456-0\n"
               "Kaiserkai 12                 Telefax: 040 123456-99\n"
               "20457 Hamburg                www.hanse-logistik.de\n"
               "Geschäftsführung: Jan Petersen · Amtsgericht Hamburg HRB 98765 · USt-IdNr. DE123456789\n",
               {{"Firmenbez1", "Hanse Logistik GmbH"}, {"Strasse", "Kaiserkai 12"}, {"plz", "20457"},
                {"Ort", "Hamburg"}, {"Land", "D"}, {"Telefon", "040123456-0"}, {"Fax", "040123456-99"},
                {"Internet", "www.hanse-logistik.de"}}},
    LayoutCase{"form",
               "Lieferantendaten\nFirma: Brandt Verpackungen GmbH\nAnsprechpartner: Herr Dipl.-Ing. Uwe Brandt\n"
               "Straße: Gewerbering 4\nPLZ: 04109\nOrt: Leipzig\nTelefon: 0341 778899\n"
               "E-Mail: einkauf@brandt-verpackungen.de\n",
               {{"Firmenbez1", "Brandt Verpackungen GmbH"}, {"Anrede_AP1", "Herr"}, {"Titel_AP1", "Dipl.-Ing."},
                {"Ansprechpartner1", "Uwe Brandt"}, {"Strasse", "Gewerbering 4"}, {"plz", "04109"},
                {"Ort", "Leipzig"}, {"Land", "D"}, {"Telefon", "0341778899"},
                {"Email", "einkauf@brandt-verpackungen.de"}}},
    LayoutCase{"plain",
               "Musterfirma GmbH\nNiederlassung Süd\nFrau Dr. Erika Beispiel\nHauptstr. 5\nD-70173 Stuttgart\n"
               "Tel. 0711 123456\nFax 0711 123457\n",
               {{"Firmenbez1", "Musterfirma GmbH"}, {"FirmenBez2", "Niederlassung Süd"}, {"Anrede_AP1", "Frau"},
                {"Titel_AP1", "Dr."}, {"Ansprechpartner1", "Erika Beispiel"}, {"Strasse", "Hauptstr. 5"},
                {"plz", "70173"}, {"Ort", "Stuttgart"}, {"Land", "D"}, {"Telefon", "0711123456"},
                {"Fax", "0711123457"}}},
    LayoutCase{"austria",
               "Alpenblick Tourismus GmbH\nMariahilfer Straße 12/3/4\n1060 Wien\nÖsterreich\nTel.: +43 1 5123456\n",
               {{"Firmenbez1", "Alpenblick Tourismus GmbH"}, {"Strasse", "Mariahilfer Straße 12/3/4"},
                {"plz", "1060"}, {"Ort", "Wien"}, {"Land", "A"}, {"Telefon", "+4315123456"}}},
    LayoutCase{"switzerland",
               "Berger Treuhand AG\nBahnhofstrasse 10\n8001 Zürich\nTelefon +41 44 211 22 33\ninfo@berger-treuhand.ch\n",
               {{"Firmenbez1", "Berger Treuhand AG"}, {"Strasse", "Bahnhofstrasse 10"}, {"plz", "8001"},
                {"Ort", "Zürich"}, {"Land", "CH"}, {"Telefon", "+41442112233"}, {"Email", "info@berger-treuhand.ch"}}},
    LayoutCase{"switzerland",
               "Berger Treuhand AG\nBahnhofstrasse 10\n8001 Zürich\n",
               {{"Firmenbez1", "Berger Treuhand AG"}, {"Strasse", "Bahnhofstrasse 10"}, {"plz", "8001"},
                {"Ort", "Zürich"}, {"Land", "CH"}}},
    LayoutCase{"switzerland",
               "Berger Treuhand AG\nSeestrasse 10\n8800 Thalwil\n",
               {{"Firmenbez1", "Berger Treuhand AG"}, {"Strasse", "Seestrasse 10"}, {"plz", "8800"},
                {"Ort", "Thalwil"}, {"Land", "CH"}}},
    LayoutCase{"austria",
               "Tischlerei Moser\nHauptstraße 3\n4810 Gmunden-Ort\n",
               {{"Firmenbez1", "Tischlerei Moser"}, {"Strasse", "Hauptstraße 3"}, {"plz", "4810"},
                {"Ort", "Gmunden-Ort"}, {"Land", "A"}}},
    LayoutCase{"private letter",
               "Herrn\nDr. Hans Beispiel\nLindenweg 3\n01067 Dresden\n",
               {{"Anrede_AP1", "Herr"}, {"Titel_AP1", "Dr."}, {"Ansprechpartner1", "Hans Beispiel"},
                {"Strasse", "Lindenweg 3"}, {"plz", "01067"}, {"Ort", "Dresden"}, {"Land", "D"}}},
    LayoutCase{"form",
               "Name: Kraus Logistik GmbH\nKontakt: info@kraus-logistik.de\nAdresse: Hafenstraße 2, 28217 Bremen\n",
               {{"Firmenbez1", "Kraus Logistik GmbH"}, {"Strasse", "Hafenstraße 2"}, {"plz", "28217"},
                {"Ort", "Bremen"}, {"Land", "D"}, {"Email", "info@kraus-logistik.de"}}},
    LayoutCase{"mail with headers",
               "Von: Peter Lang <p.lang@lang-it.de>\nGesendet: Montag, 3. März 2026 10:12\nAn: info@kunde.de\n"
               "Betreff: Angebot\n\nHallo zusammen,\nanbei das Angebot.\nGruß\nPeter Lang\n"
               "Lang IT-Service GmbH | Friedrichstraße 123 | 10117 Berlin\nT +49 30 2345678 | M +49 170 1234567\n",
               {{"Firmenbez1", "Lang IT-Service GmbH"}, {"Ansprechpartner1", "Peter Lang"},
                {"Strasse", "Friedrichstraße 123"}, {"plz", "10117"}, {"Ort", "Berlin"}, {"Land", "D"},
                {"Telefon", "+49302345678"}}},
    LayoutCase{"delivery note",
               "Bitte senden Sie die Ware an:\nLager Nord\nMusterfirma GmbH\nLagerstraße 10\n28197 Bremen\n",
               {{"Firmenbez1", "Musterfirma GmbH"}, {"Strasse", "Lagerstraße 10"}, {"plz", "28197"},
                {"Ort", "Bremen"}, {"Land", "D"}}},
    LayoutCase{"liechtenstein",
               "Rhein Treuhand Anstalt\nStädtle 5\nFL-9490 Vaduz\n",
               {{"Firmenbez1", "Rhein Treuhand Anstalt"}, {"Strasse", "Städtle 5"}, {"plz", "9490"}, {"Ort", "Vaduz"},
                {"Land", "FL"}}}));

// Captures with a format of their own, and shapes people copy from web pages,
// mail programs and chats. Every case is the same firm, so a wrong field
// shows at once which shape broke.
const Fields musterbau{{"Firmenbez1", "Musterbau GmbH"}, {"Strasse", "Hauptstraße 5"}, {"plz", "10117"},
                       {"Ort", "Berlin"}, {"Land", "D"}};

// Starts from the five-field base record and lets each given entry add a field or overwrite one. A
// Telefon entry yields six expected fields, while a Firmenbez1 entry still yields five with the
// name replaced.
Fields with(Fields more)
{
    // A copy, so the shared base record stays the same for every later case.
    Fields all = musterbau;
    for (const auto& [name, value] : more)
        all[name] = value;
    return all;
}

// Structured exports and copied snippets that all describe the base firm. For vCards, the N parts
// give family name, given name and salutation, stored given name first. Folded lines are joined
// before parsing, ORG's second part becomes FirmenBez2, and a work number wins over a cell number.
// A tel: value keeps its dashes, and a URL loses its scheme. For tab, semicolon and comma rows, a
// header row is skipped and a running or customer number cell is ignored. A street and its number
// in separate cells are joined, and a quoted family-comma-given cell is turned round.
INSTANTIATE_TEST_SUITE_P(Formats, AddressLayout, ::testing::Values(
    LayoutCase{"invoice: the sender's line above the window is not the addressee",
               "Rechnung\nKundennr.: 66382\n\nNordlicht Bürobedarf GmbH · Hafenstraße 3 · 24103 Kiel\n\n"
               "Musterbau GmbH\nHauptstraße 5\n10117 Berlin\n\nPos.\tMenge\tBezeichnung\n",
               musterbau},
    LayoutCase{"delivery note: the sender's line with its label, the addressee's post box",
               "Abs.: Nordlicht Bürobedarf GmbH, Hafenstraße 3, 24103 Kiel\n\nMusterbau GmbH\nPostfach 12 34\n"
               "10117 Berlin\n",
               with({{"Strasse", "Postfach 12 34"}})},
    LayoutCase{"vcard 3.0",
               "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Muster;Max;;Herr;\r\nFN:Max Muster\r\nORG:Musterbau GmbH\r\n"
               "TITLE:Geschäftsführer\r\nADR;TYPE=WORK:;;Hauptstraße 5;Berlin;;10117;Deutschland\r\n"
               "TEL;TYPE=WORK,VOICE:030 123456\r\nTEL;TYPE=WORK,FAX:030 123457\r\nEMAIL;TYPE=INTERNET:max@musterbau.de\r\n"
               "URL:https://www.musterbau.de\r\nEND:VCARD\r\n",
               with({{"Anrede_AP1", "Herr"}, {"Ansprechpartner1", "Max Muster"}, {"Telefon", "030123456"},
                     {"Fax", "030123457"}, {"Email", "max@musterbau.de"}, {"Internet", "www.musterbau.de"}})},
    LayoutCase{"vcard 4.0: a quoted label with colons, folded inside its quotes",
               "BEGIN:VCARD\nVERSION:4.0\nFN:Musterbau GmbH\nORG:Musterbau GmbH\n"
               "ADR;TYPE=work;LABEL=\"Hauptstraße 5\\n10117 Berlin\\nDeutsch\n land\":;;Hauptstraße 5;Berlin;;10117;"
               "Deutschland\nTEL;TYPE=\"work,voice\";VALUE=uri:tel:030-123456\nEND:VCARD\n",
               with({{"Telefon", "030-123456"}})},
    LayoutCase{"vcard 2.1, department, quoted-printable",
               "BEGIN:VCARD\nVERSION:2.1\nN:Muster;Max\nORG:Musterbau GmbH;Vertrieb\n"
               "ADR;WORK;ENCODING=QUOTED-PRINTABLE:;;Hauptstra=C3=9Fe 5;Berlin;;10117;Germany\n"
               "TEL;CELL:+49 171 1234567\nTEL;WORK;VOICE:+49 30 123456\nEND:VCARD\n",
               with({{"FirmenBez2", "Vertrieb"}, {"Ansprechpartner1", "Max Muster"}, {"Telefon", "+4930123456"}})},
    LayoutCase{"vcard 4.0, folded line",
               "BEGIN:VCARD\nVERSION:4.0\nN:Muster;Max;;Dr.;\nORG:Musterbau GmbH\n"
               "ADR;TYPE=work:;;Hauptstr\n aße 5;Berlin;;10117;Deutschland\n"
               "TEL;VALUE=uri;TYPE=\"voice,work\":tel:+49-30-123456\nEND:VCARD\n",
               with({{"Titel_AP1", "Dr."}, {"Ansprechpartner1", "Max Muster"}, {"Telefon", "+49-30-123456"}})},
    LayoutCase{"tab row", "Musterbau GmbH\tHauptstraße 5\t10117\tBerlin\t030 123456\tinfo@musterbau.de\n",
               with({{"Telefon", "030123456"}, {"Email", "info@musterbau.de"}})},
    LayoutCase{"tab row: the firm's cell between street and place",
               "Hauptstraße 5\tMusterbau GmbH\t10117 Berlin\t\taktiv\tFrau Eva Muster\n",
               with({{"Anrede_AP1", "Frau"}, {"Ansprechpartner1", "Eva Muster"}})},
    LayoutCase{"tab row, number in a cell of its own", "Musterbau GmbH\tHauptstraße\t5\t10117\tBerlin\tDeutschland\n",
               musterbau},
    LayoutCase{"tab rows under a header", "Firma\tStraße\tPLZ\tOrt\tTelefon\nMusterbau GmbH\tHauptstraße 5\t10117\tBerlin\t030 123456\n",
               with({{"Telefon", "030123456"}})},
    LayoutCase{"semicolon row", "\"Musterbau GmbH\";\"Hauptstraße 5\";10117;Berlin;030 123456\n",
               with({{"Telefon", "030123456"}})},
    LayoutCase{"comma row, cells quoted only where needed, a number's extension after a dash",
               "Firma,Straße,PLZ,Ort,Telefon,Fax\nMusterbau GmbH,Hauptstraße 5,10117,Berlin,030 - 123456-0,\n",
               with({{"Telefon", "030-123456-0"}})},
    LayoutCase{"comma row without a header, empty cells",
               "Musterbau GmbH,,Hauptstraße 5,10117 Berlin,\"info@musterbau.de\",,\n",
               with({{"Email", "info@musterbau.de"}})},
    LayoutCase{"comma row of quoted cells, comma inside a cell",
               "\"Musterbau GmbH\",\"Muster, Max\",\"Hauptstraße 5\",\"10117 Berlin\",\"030 123456\"\n",
               with({{"Ansprechpartner1", "Max Muster"}, {"Telefon", "030123456"}})},
    LayoutCase{"tab row: running number, contact in cells, street after the place, phone and fax",
               "18572\tMusterbau GmbH\tFrau\tDr.\tEva\tLehmann\tDE\t10117\tBerlin\tHauptstraße 5\t030 123456\t"
               "030 123457\tDatenschutz@musterbau.de\n",
               with({{"Anrede_AP1", "Frau"}, {"Titel_AP1", "Dr."}, {"Ansprechpartner1", "Eva Lehmann"},
                     {"Telefon", "030123456"}, {"Fax", "030123457"}, {"Email", "Datenschutz@musterbau.de"}})},
    LayoutCase{"tab row: four digits before the place are its postcode, not the number of the firm's cell before them",
               "Frau\tEva\tMuster\tPraxis am Ring\t1010\tWien\tMustergasse 5\t01 234567\n",
               {{"Firmenbez1", "Praxis am Ring"}, {"Anrede_AP1", "Frau"}, {"Ansprechpartner1", "Eva Muster"},
                {"Strasse", "Mustergasse 5"}, {"plz", "1010"}, {"Ort", "Wien"}, {"Land", "A"}, {"Telefon", "01234567"}}},
    LayoutCase{"tab row: family name before given name, country code", "Musterbau GmbH\tMuster\tMax\tHauptstraße 5\t10117\tBerlin\tD\n",
               with({{"Ansprechpartner1", "Max Muster"}})},
    LayoutCase{"header with a running number and 'Name' for the firm",
               "ID\tName\tAnsprechpartner\tStraße\tPLZ Ort\n77297\tMusterbau – Bau & Plan GmbH\tMax Muster\tHauptstraße 5\t10117 Berlin\n",
               with({{"Firmenbez1", "Musterbau – Bau & Plan GmbH"}, {"Ansprechpartner1", "Max Muster"}})},
    LayoutCase{"header with a running number: the row's number stays in its column",
               "#\tFirma\tStraße\tPLZ\tOrt\tTelefon\n17.\tMusterbau GmbH\tHauptstraße 5\t10117\tBerlin\t030 123456\n",
               with({{"Telefon", "030123456"}})},
    LayoutCase{"sentences", "Musterbau GmbH, Hauptstraße 5, 10117 Berlin. Tel. 030 123456.\n",
               with({{"Telefon", "030123456"}})},
    LayoutCase{"firm at a sentence's end",
               "Moin,\ndie Unterlagen gehen bitte an die Musterbau GmbH, Hauptstraße 5, 10117 Berlin. Danke!\n", musterbau},
    LayoutCase{"one line with middle dots", "Musterbau GmbH · Hauptstraße 5 · D - 10117 Berlin · Tel. 030 123456\n",
               with({{"Telefon", "030123456"}})},
    LayoutCase{"chat", "[11:40] Jan: bitte anlegen? Musterbau GmbH, Hauptstraße 5, 10117 Berlin \xF0\x9F\x91\x8D\n"
                       "Du  11:42\n",
               musterbau},
    LayoutCase{"chat: sender and time before the text, filler words, where in the house",
               "[9:39] Jan: so, hier:\nKathi, 17:17: hier die adresse für die lieferung: Musterbau GmbH\n"
               "Hauptstraße 5 (3. Hinterhof)\n10117 Berlin\n",
               with({{"Strasse", "Hauptstraße 5 (3. Hinterhof)"}})},
    LayoutCase{"chat: the name after the word for the address, one written small",
               "Chef  19:40\ndie neue Anschrift musterbau GmbH, Hauptstraße 5, 10117 Berlin \xF0\x9F\x99\x8F\n",
               with({{"Firmenbez1", "musterbau GmbH"}})},
    LayoutCase{"chat: a filler word before a firm written small",
               "[5.04.24, 13:20:58] Uwe: Moment… musterbau GmbH, Hauptstraße 5, 10117 Berlin\n",
               with({{"Firmenbez1", "musterbau GmbH"}})},
    LayoutCase{"chat: whom the address is for behind the place",
               "Klar: Musterbau GmbH, Hauptstraße 5, 10117 Berlin an Frau Eva Muster \xF0\x9F\x91\x8D\n",
               with({{"Anrede_AP1", "Frau"}, {"Ansprechpartner1", "Eva Muster"}})},
    LayoutCase{"quoted in a forwarded mail",
               "Hallo,\n-------- Weitergeleitete Nachricht --------\nUnsere neue Anschrift:\n> Musterbau GmbH\n"
               "> Hauptstraße 5\n> 10117 Berlin\n",
               musterbau}));

// Labelled forms and mail-program cards. A label's value may follow its colon or a tab, or stand
// on the next line. Required-field stars, spaced or glued to the label, are ignored. A street
// field and a separate number field are joined with one blank, so a street ending in a door word
// and a number under its own label become one Strasse value. A family name written before the
// given name, with a title behind, is reordered, and the title goes to Titel_AP1. A bracketed
// qualifier after a site is dropped, and a place may stand above its postcode.
INSTANTIATE_TEST_SUITE_P(Forms, AddressLayout, ::testing::Values(
    LayoutCase{"separate fields with colons",
               "Firma: Musterbau GmbH\nAnrede: Herr\nVorname: Max\nNachname: Muster\nStraße: Hauptstraße\nNr.: 5\n"
               "PLZ, Ort: 10117 Berlin\nTelefon: 030 123456\n",
               with({{"Anrede_AP1", "Herr"}, {"Ansprechpartner1", "Max Muster"}, {"Telefon", "030123456"}})},
    LayoutCase{"a form's English labels with colons",
               "Company: Musterbau GmbH\nSalutation: Herr\nFirst name: Max\nLast name: Muster\nStreet: Hauptstraße 5\n"
               "ZIP code: 10117\nCity: Berlin\n",
               with({{"Anrede_AP1", "Herr"}, {"Ansprechpartner1", "Max Muster"}})},
    LayoutCase{"a form's English labels above their values",
               "Company\nMusterbau GmbH\nStreet\nHauptstraße 5\nZIP code\n10117\nCity\nBerlin\n", musterbau},
    LayoutCase{"an Austrian door's word in the street field, its number in the next",
               "Mitgliedsdaten\nFirma\nMusterbau GmbH\nStraße\nHauptstraße 5/Top\nNr.\n3\nPLZ\n1010\nOrt\nWien\n",
               {{"Firmenbez1", "Musterbau GmbH"}, {"Strasse", "Hauptstraße 5/Top 3"}, {"plz", "1010"}, {"Ort", "Wien"},
                {"Land", "A"}}},
    LayoutCase{"a door number that is no house number under its label",
               "Firma\nMusterbau GmbH\nStraße\nHauptstraße 6/3/Top\nHausnummer\n3.06.B\nPLZ\n1010\nOrt\nWien\n",
               {{"Firmenbez1", "Musterbau GmbH"}, {"Strasse", "Hauptstraße 6/3/Top 3.06.B"}, {"plz", "1010"},
                {"Ort", "Wien"}, {"Land", "A"}}},
    LayoutCase{"value on the line below its label",
               "Firma *\nMusterbau GmbH\nAnrede\n\nStraße *\nHauptstraße\nHausnummer\n5\nPLZ\n10117\nOrt\nBerlin\n"
               "Telefon\n030 123456\nFax\n030 123457\n",
               with({{"Telefon", "030123456"}, {"Fax", "030123457"}})},
    LayoutCase{"salutation under its label, two labels for one field, street read like a name",
               "Firma / Organisation:\nMusterbau GmbH\nAnrede:\nFrau\nVorname:\nEva\nNachname:\nLehmann\n"
               "Straße:\nSiegfried Marcus Straße\nHausnr.:\n2\nPLZ\tOrt\n10117\tBerlin\n",
               with({{"Anrede_AP1", "Frau"}, {"Ansprechpartner1", "Eva Lehmann"}, {"Strasse", "Siegfried Marcus Straße 2"}})},
    LayoutCase{"value after a tab, last name first",
               "Firma:\tMusterbau GmbH\nNachname:\tMuster\nVorname:\tMax\nStraße:\tHauptstraße 5\nPLZ/Ort:\t10117 Berlin\n",
               with({{"Ansprechpartner1", "Max Muster"}})},
    LayoutCase{"mail program's card",
               "Anzeigename: Max Muster\nFirma: Musterbau GmbH\nDienstlich: 030 123456\n"
               "Adresse (dienstlich): Hauptstraße 5, 10117 Berlin\nE-Mail: Max.Muster@musterbau.de\n",
               with({{"Ansprechpartner1", "Max Muster"}, {"Telefon", "030123456"}, {"Email", "Max.Muster@musterbau.de"}})},
    LayoutCase{"mail program's card with qualifiers and sections",
               "Muster, Max\n\nArbeit\t030 123456\nFax Arbeit\t030 123457\nArbeit\tHauptstraße 5\n\t10117 Berlin\n"
               "Organisation\nPosition\tLeiter Einkauf\nFirma\tMusterbau GmbH\n",
               with({{"Ansprechpartner1", "Max Muster"}, {"Telefon", "030123456"}, {"Fax", "030123457"}})},
    LayoutCase{"required-field stars, the street's name apart from its number, a Swiss post office",
               "Institution *: Muster AG\nAnrede:\nVorname:\nNachname:\nStraße *: Max-Muster-Straße\nNr. *: 1\n"
               "PLZ *: 3000\nStadt *: Bern 9\nLand: Schweiz\n",
               {{"Firmenbez1", "Muster AG"}, {"Strasse", "Max-Muster-Straße 1"}, {"plz", "3000"}, {"Ort", "Bern 9"},
                {"Land", "CH"}}},
    LayoutCase{"required-field stars glued to their labels",
               "Firmenname*: Musterbau GmbH\nAnrede: Herr\nVorname*: Max\nNachname*: Muster\nStraße*: Hauptstraße\n"
               "Hausnummer*: 5\nPLZ*: 10117\nStadt*: Berlin\n",
               with({{"Anrede_AP1", "Herr"}, {"Ansprechpartner1", "Max Muster"}})},
    LayoutCase{"tab row: a customer number before the firm, the postcode behind the street",
               "Max Muster\t1831\tMusterbau GmbH\tHauptstraße 5\t10117 Berlin\t030 123456\n",
               with({{"Ansprechpartner1", "Max Muster"}, {"Telefon", "030123456"}})},
    LayoutCase{"tab row: a firm of two capitalised words before given and family name",
               "Stadtbibliothek Mitte\t\tMax\tMuster\tHauptstraße 5\t10117\tBerlin\tinfo@sbm.de\n",
               with({{"Firmenbez1", "Stadtbibliothek Mitte"}, {"Ansprechpartner1", "Max Muster"}, {"Email", "info@sbm.de"}})},
    LayoutCase{"table header, the house number a range in its own column",
               "Firma;Strasse;Hausnummer;PLZ;Ort\nMusterbau GmbH;Hauptstraße;48 – 50;10117;Berlin\n",
               with({{"Strasse", "Hauptstraße 48 – 50"}})},
    LayoutCase{"quoted cells: street and number apart before the postcode",
               "\"Musterbau GmbH\";\"Frau\";\"Eva\";\"Lehmann\";\"Alt-Moabit\";\"95\";\"10559\";\"Berlin\"\n",
               {{"Firmenbez1", "Musterbau GmbH"}, {"Anrede_AP1", "Frau"}, {"Ansprechpartner1", "Eva Lehmann"},
                {"Strasse", "Alt-Moabit 95"}, {"plz", "10559"}, {"Ort", "Berlin"}, {"Land", "D"}}},
    LayoutCase{"semicolon row: a long name with small words is no sentence",
               "Verband der allgemein beeideten und gerichtlich zertifizierten Dolmetscher;Hauptstraße 5;10117;"
               "Berlin;030 123456\n",
               with({{"Firmenbez1", "Verband der allgemein beeideten und gerichtlich zertifizierten Dolmetscher"},
                     {"Telefon", "030123456"}})},
    LayoutCase{"table header, the contact family name first with a title behind",
               "Firma;Ansprechpartner;Straße;PLZ;Ort\nMusterbau GmbH;Muster, Max Dr.;Hauptstraße 5;10117;Berlin\n",
               with({{"Titel_AP1", "Dr."}, {"Ansprechpartner1", "Max Muster"}})},
    LayoutCase{"mail program's card: a position after a tab, a qualifier in brackets, the site's owner behind it",
               "Anzeigename:\tMax Muster\nFirma:\tMusterbau GmbH\nPosition:\tGeschäftsführer\n"
               "Geschäftlich:\t030 123456\nFax (Arbeit)\n030 123457\nWebsite\nmusterbau.de (Unternehmen)\n"
               "Adresse geschäftlich:\tHauptstraße 5\n\t10117 Berlin\n",
               with({{"Ansprechpartner1", "Max Muster"}, {"Telefon", "030123456"}, {"Fax", "030123457"},
                     {"Internet", "musterbau.de"}})},
    LayoutCase{"profile: a site that shares no word with the firm, a qualifier in brackets behind it",
               "Kontaktinfo\nUnternehmen\nStadtbibliothek Mitte\nAdresse\nHauptstraße 5\n10117 Berlin\n"
               "Website\nwww.sbm-berlin.de (Unternehmen)\n",
               with({{"Firmenbez1", "Stadtbibliothek Mitte"}, {"Internet", "www.sbm-berlin.de"}})},
    LayoutCase{"an invitation's venue", "Veranstaltungsort: Musterbau GmbH, Hauptstraße 5, 10117 Berlin\n", musterbau},
    LayoutCase{"the recipient of a delivery after its address",
               "Lieferanschrift: Hauptstraße 5 / 10117 Berlin, Empfänger: Musterbau GmbH\n", musterbau},
    LayoutCase{"a form's name of the institution, a map's pin before the street",
               "Name der Einrichtung: Musterbau GmbH\n\u2316 Hauptstraße 5\n10117 Berlin\n", musterbau},
    LayoutCase{"mail program's card: the place above its postcode",
               "Organisation: Musterbau GmbH\nGeschäftlich:\nHauptstraße 5\nWien\n1010\n",
               {{"Firmenbez1", "Musterbau GmbH"}, {"Strasse", "Hauptstraße 5"}, {"plz", "1010"}, {"Ort", "Wien"},
                {"Land", "A"}}},
    LayoutCase{"mail program's card with the label behind the number",
               "Max Muster\nMusterbau GmbH\n+49 30 123456 Geschäftlich\n+49 30 123457 Fax geschäftlich\n"
               "Hauptstraße 5\n10117 Berlin\n",
               with({{"Ansprechpartner1", "Max Muster"}, {"Telefon", "+4930123456"}, {"Fax", "+4930123457"}})}));

// Which line is the firm's name and which person is the contact. Headings, banners, category,
// rating and membership lines, and a disclaimer lose to the firm's line. A list number is
// stripped, also between no-break spaces, while a club's leading number stays. Dashes, commas, a
// bar, small words and a written-out legal form stay inside one name. When the contact appears
// twice, salutation and title come from the fuller mention. An imprint's first representative is
// the contact, but a managing director beside register data is not. A degree before the name goes
// to Titel_AP1; one behind it is dropped.
INSTANTIATE_TEST_SUITE_P(Names, AddressLayout, ::testing::Values(
    LayoutCase{"heading and banner above the firm",
               "Alle akzeptieren   Einstellungen\nKontakt & Anfahrt\nAngaben gemäß § 5 TMG\nStadtbibliothek Mitte\n"
               "Hauptstraße 5\n10117 Berlin\n",
               with({{"Firmenbez1", "Stadtbibliothek Mitte"}})},
    LayoutCase{"a firm named as its domain, its site's address in small letters",
               "© 2024 Muster-Shop.de\nHauptstraße 5 · 10117 Berlin · Tel. 030 123456 · www.muster-shop.de\n",
               {{"Firmenbez1", "Muster-Shop.de"}, {"Strasse", "Hauptstraße 5"}, {"plz", "10117"}, {"Ort", "Berlin"},
                {"Land", "D"}, {"Telefon", "030123456"}, {"Internet", "www.muster-shop.de"}}},
    LayoutCase{"the contact's salutation and title where the name stands once more",
               "Musterverein e.V.\nEva Muster\nHauptstraße 5\n10117 Berlin\n\nVorsitzende:\nFrau Dr. Eva Muster\n",
               {{"Firmenbez1", "Musterverein e.V."}, {"Anrede_AP1", "Frau"}, {"Titel_AP1", "Dr."},
                {"Ansprechpartner1", "Eva Muster"}, {"Strasse", "Hauptstraße 5"}, {"plz", "10117"}, {"Ort", "Berlin"},
                {"Land", "D"}}},
    LayoutCase{"imprint: the first representative is the contact",
               "Impressum\nMusterbau GmbH\nHauptstraße 5\n10117 Berlin\nVertreten durch: Dr. Max Muster, Eva Muster\n",
               with({{"Titel_AP1", "Dr."}, {"Ansprechpartner1", "Max Muster"}})},
    LayoutCase{"letterhead footer: the managing director beside the register is no contact",
               "Musterbau GmbH\nHauptstraße 5\n10117 Berlin\nGeschäftsführer: Max Muster | Amtsgericht Berlin HRB 1\n",
               musterbau},
    LayoutCase{"a dash inside the name: a firm named after its owner",
               "Max Muster – Data Services\nHauptstraße 5\n10117 Berlin\n",
               with({{"Firmenbez1", "Max Muster – Data Services"}})},
    LayoutCase{"a dash inside the name: words in small letters",
               "musterforum – listemuster\nHauptstraße 5\n10117 Berlin\n",
               with({{"Firmenbez1", "musterforum – listemuster"}})},
    LayoutCase{"a firm's two names on one line about a bar",
               "Agentur Muster & Beispiel | Max Muster & Eva Beispiel GbR\nHauptstraße 5, 10117 Berlin\n",
               with({{"Firmenbez1", "Agentur Muster & Beispiel | Max Muster & Eva Beispiel GbR"}})},
    LayoutCase{"directory: a category that is also a label above the street",
               "Stadtbibliothek Mitte\nBehörde\nHauptstraße 5, 10117 Berlin\n",
               with({{"Firmenbez1", "Stadtbibliothek Mitte"}})},
    LayoutCase{"contact page: an empty form's fields and the choices of its salutation",
               "Musterbau GmbH\nHauptstraße 5\n10117 Berlin\nKontaktformular\nAnrede\nFrau\tHerr\tDivers\n"
               "Vorname\nNachname\nIhre E-Mail-Adresse\nIhre Nachricht\n",
               musterbau},
    LayoutCase{"imprint: the representative after a longer label",
               "Impressum\nMusterbau GmbH\nHauptstraße 5\n10117 Berlin\n"
               "Vertreten durch den Geschäftsführer: Frau MMag. Eva Muster\n",
               with({{"Anrede_AP1", "Frau"}, {"Titel_AP1", "MMag."}, {"Ansprechpartner1", "Eva Muster"}})},
    LayoutCase{"signature: the signer with power of attorney",
               "ppa. Max Muster\nLeitung Vertrieb\n\nMusterbau GmbH\nHauptstraße 5\n10117 Berlin\n",
               with({{"Ansprechpartner1", "Max Muster"}})},
    LayoutCase{"signature: a degree behind the signer's name",
               "Mit freundlichen Grüßen\ni. A. MMag. Eva Muster, MSc\n\nMusterbau GmbH\nHauptstraße 5\n10117 Berlin\n",
               with({{"Titel_AP1", "MMag."}, {"Ansprechpartner1", "Eva Muster"}})},
    LayoutCase{"the head of an office under its label",
               "Musteramt\nHauptstraße 5\n10117 Berlin\nLeitung:\nHerr DI Dr. Max Muster\n",
               with({{"Firmenbez1", "Musteramt"}, {"Anrede_AP1", "Herr"}, {"Titel_AP1", "DI Dr."},
                     {"Ansprechpartner1", "Max Muster"}})},
    LayoutCase{"Austrian degrees before the name",
               "Musterbau GmbH\nFrau Mag.a Eva Lehmann\nHauptstraße 5\n10117 Berlin\n",
               with({{"Anrede_AP1", "Frau"}, {"Titel_AP1", "Mag.a"}, {"Ansprechpartner1", "Eva Lehmann"}})},
    LayoutCase{"a district's seat in Austria, no other sign of the country",
               "Fachschule Muster\nFrau Eva Muster\nHauptplatz 5\n3910 Zwettl\n",
               {{"Firmenbez1", "Fachschule Muster"}, {"Anrede_AP1", "Frau"}, {"Ansprechpartner1", "Eva Muster"},
                {"Strasse", "Hauptplatz 5"}, {"plz", "3910"}, {"Ort", "Zwettl"}, {"Land", "A"}}},
    LayoutCase{"greeting and list number", "Hi,\n11. Musterbau GmbH\nHauptstraße 5\n10117 Berlin\n", musterbau},
    LayoutCase{"directory hit: list number with no-break spaces, category list, place before street",
               "Anzeige\n12.\u00a0Stadtbibliothek\u00a0Mitte\nBehörde, Öffentliche Verwaltung\n10117 Berlin, Hauptstraße 5\n",
               with({{"Firmenbez1", "Stadtbibliothek Mitte"}})},
    LayoutCase{"imprint: menu pictograph, legal heading, copyright line, department under the name",
               "\u2630 Menü\nInformationen gemäß § 5 Abs. 1 ECG und Offenlegung gemäß § 25 MedienG\n"
               "Musterbau GmbH\nRechnungswesen\nHauptstraße 5\n10117 Berlin\n\u260E: 030 123456\n"
               "© 2024 Musterbau GmbH | Hauptstraße 5 | 10117 Berlin\n",
               with({{"FirmenBez2", "Rechnungswesen"}, {"Telefon", "030123456"}})},
    LayoutCase{"window envelope: 'An' above, an address heading, departments below the firm",
               "An\nLieferadresse:\nStadtbibliothek Mitte\nKreditorenbuchhaltung\nHauptstraße 5\n10117 Berlin\n",
               with({{"Firmenbez1", "Stadtbibliothek Mitte"}, {"FirmenBez2", "Kreditorenbuchhaltung"}})},
    LayoutCase{"place card: review count and a category in the town",
               "Stadtbibliothek Mitte\n3,0\n(1.018)\nBibliothek in Berlin\nHauptstraße 5, 10117 Berlin\n",
               with({{"Firmenbez1", "Stadtbibliothek Mitte"}})},
    LayoutCase{"place card: two-word name above a one-word category and a button",
               "Stadtbibliothek Mitte\n4,6 ★ · 375 Rezensionen\nSoftwareunternehmen\nRoute planen\n"
               "Hauptstraße 5, 10117 Berlin\n",
               with({{"Firmenbez1", "Stadtbibliothek Mitte"}})},
    LayoutCase{"a lone word and a line with a label lose to the firm below them",
               "Adressen\nProfil besucht: 87 Mal\nMusterkammer Berlin\nHauptstraße 5\n10117 Berlin\n",
               with({{"Firmenbez1", "Musterkammer Berlin"}})},
    LayoutCase{"a joined name alone is a name", "Max Muster\nGeschäftsführer\nHeck-Kupprion\nHauptstraße 5\n10117 Berlin\n",
               with({{"Firmenbez1", "Heck-Kupprion"}, {"Ansprechpartner1", "Max Muster"}})},
    LayoutCase{"profile: a membership line above the firm's written-out legal form",
               "Max Muster\nBasis-Mitglied\nMusterbank Aktiengesellschaft\nHauptstraße 5\n10117 Berlin\n",
               with({{"Firmenbez1", "Musterbank Aktiengesellschaft"}, {"Ansprechpartner1", "Max Muster"}})},
    LayoutCase{"signature: no-break spaces, 'i. V.', a department with a noise word, the fax pictograph",
               "Viele\u00a0Grüße\ni.\u00a0V.\u00a0Max\u00a0Muster\nMusterbau GmbH\nAbteilung Datenschutz\nHauptstraße 5\n"
               "10117 Berlin\n\xF0\x9F\x93\xA0 030 123457\n",
               with({{"FirmenBez2", "Abteilung Datenschutz"}, {"Ansprechpartner1", "Max Muster"}, {"Fax", "030123457"}})},
    LayoutCase{"a club's number is part of its name", "1. FC Musterstadt e.V.\nHauptstraße 5\n10117 Berlin\n",
               with({{"Firmenbez1", "1. FC Musterstadt e.V."}})},
    LayoutCase{"dash inside the name", "Stadtwerke Berlin - Abteilung Netze\nHauptstraße 5\n10117 Berlin\n",
               with({{"Firmenbez1", "Stadtwerke Berlin - Abteilung Netze"}})},
    LayoutCase{"numbered office with dash", "Magistratsabteilung 54 - Zentraler Einkauf\nHauptstraße 5\n10117 Berlin\n",
               with({{"Firmenbez1", "Magistratsabteilung 54 - Zentraler Einkauf"}})},
    LayoutCase{"comma inside the name", "Müller, Schmidt & Partner\nHauptstraße 5\n10117 Berlin\n",
               with({{"Firmenbez1", "Müller, Schmidt & Partner"}})},
    LayoutCase{"small words inside a long name",
               "Landesamt für Ausbildung, Fortbildung und Personalangelegenheiten der Polizei NRW\nHauptstraße 5\n10117 Berlin\n",
               with({{"Firmenbez1", "Landesamt für Ausbildung, Fortbildung und Personalangelegenheiten der Polizei NRW"}})},
    LayoutCase{"legal form written out after a comma",
               "Raiffeisenverband Kärnten – Rechenzentrum, Registrierte Genossenschaft mit beschränkter Haftung\n"
               "Hauptstraße 5\n10117 Berlin\n",
               with({{"Firmenbez1", "Raiffeisenverband Kärnten – Rechenzentrum, Registrierte Genossenschaft mit "
                                    "beschränkter Haftung"}})},
    LayoutCase{"limited liability written out", "Musterbau Gesellschaft mit beschränkter Haftung\nHauptstraße 5\n10117 Berlin\n",
               with({{"Firmenbez1", "Musterbau Gesellschaft mit beschränkter Haftung"}})},
    LayoutCase{"a disclaimer is no name", "Haftung für Links\nMusterbau GmbH\nHauptstraße 5\n10117 Berlin\n", musterbau},
    LayoutCase{"BIC inside the name", "BICKEL Bau GmbH\nHauptstraße 5\n10117 Berlin\n",
               with({{"Firmenbez1", "BICKEL Bau GmbH"}})},
    LayoutCase{"three company lines",
               "Musterbau GmbH\nNiederlassung Süd\nAbteilung Einkauf\nHauptstraße 5\n10117 Berlin\n",
               with({{"FirmenBez2", "Niederlassung Süd"}, {"FirmenBez3", "Abteilung Einkauf"}})},
    LayoutCase{"for the attention of, on a line of its own",
               "Musterbau GmbH\nz. Hd.\nHerrn Dr. Max Muster\nHauptstraße 5\n10117 Berlin\n",
               with({{"Anrede_AP1", "Herr"}, {"Titel_AP1", "Dr."}, {"Ansprechpartner1", "Max Muster"}})},
    LayoutCase{"one-letter labels on lines of their own",
               "Musterbau GmbH\nHauptstraße 5\n10117 Berlin\nT\n030 123456\nF\n030 123457\n",
               with({{"Telefon", "030123456"}, {"Fax", "030123457"}})},
    LayoutCase{"fax label above its number",
               "Musterbau GmbH\nHauptstraße 5\n10117 Berlin\nFax\n+49 30 1234-5\nInfo@musterbau.de\n",
               with({{"Fax", "+49301234-5"}, {"Email", "Info@musterbau.de"}})}));

// In a signed mail the signer is the contact: not the reader the mail greets, not a group that signs,
// not the managing director in the footer.
INSTANTIATE_TEST_SUITE_P(Signers, AddressLayout, ::testing::Values(
    LayoutCase{"signature", "Sehr geehrter Herr Dr. Haas,\n\ndanke für das nette Telefonat eben!\n\nFreundliche Grüße\n"
               "Andreas Müller\n--\nHolzwerk Nord AG\nLindenring 9\n20095 Hamburg\nOffice: +49 40 576200\n"
               "Geschäftsführer: Dipl.-Ing. Julia Zimmermann\n",
               {{"Firmenbez1", "Holzwerk Nord AG"}, {"Ansprechpartner1", "Andreas Müller"}, {"Strasse", "Lindenring 9"},
                {"plz", "20095"}, {"Ort", "Hamburg"}, {"Land", "D"}, {"Telefon", "+4940576200"}}},
    LayoutCase{"signature", "Herzliche Grüße\nIhr Kundenservice\n--\nHolzwerk Nord AG\nLindenring 9\n20095 Hamburg\n"
               "Tel: 040 576200\nVorstand: Sebastian Leitner\n",
               {{"Firmenbez1", "Holzwerk Nord AG"}, {"Strasse", "Lindenring 9"}, {"plz", "20095"}, {"Ort", "Hamburg"},
                {"Land", "D"}, {"Telefon", "040576200"}}},
    LayoutCase{"signature", "MfG\nDas Team vom Empfang\n--\nHolzwerk Nord\nLindenring 9\n20095 Hamburg\nTel: 040 576200\n",
               {{"Firmenbez1", "Holzwerk Nord"}, {"Strasse", "Lindenring 9"}, {"plz", "20095"}, {"Ort", "Hamburg"},
                {"Land", "D"}, {"Telefon", "040576200"}}},
    // A compact signature: a mark before the firm's name, items joined by " / " behind numbers.
    LayoutCase{"signature", "Beste Grüße\n\n—\n» Holzwerk Nord AG\nLindenring 9, 20095 Hamburg\n"
               "T: 040/576200 / F: 040/576209 / info@holzwerk-nord.de\n",
               {{"Firmenbez1", "Holzwerk Nord AG"}, {"Strasse", "Lindenring 9"}, {"plz", "20095"}, {"Ort", "Hamburg"},
                {"Land", "D"}, {"Telefon", "040/576200"}, {"Fax", "040/576209"}, {"Email", "info@holzwerk-nord.de"}}},
    LayoutCase{"signature", "▶ Holzwerk Nord AG\nLindenring 9, 20095 Hamburg\n"
               "📞 +49 40 576200-0 / ✉ info@holzwerk-nord.de / 🌐 www.holzwerk-nord.de\n",
               {{"Firmenbez1", "Holzwerk Nord AG"}, {"Strasse", "Lindenring 9"}, {"plz", "20095"}, {"Ort", "Hamburg"},
                {"Land", "D"}, {"Telefon", "+4940576200-0"}, {"Email", "info@holzwerk-nord.de"},
                {"Internet", "www.holzwerk-nord.de"}}},
    // The firm's site beside an e-mail address of another host: a long word of the name is in its host.
    LayoutCase{"signature", "Sophie Müller | Sekretariat\nKirchengemeinde Woltwiesche\nGroße Straße 12, 38268 Lengede\n"
               "E-mail: pfarramt@lk-bs.de | www.kirchewoltwiesche.de/\n",
               {{"Firmenbez1", "Kirchengemeinde Woltwiesche"}, {"Ansprechpartner1", "Sophie Müller"},
                {"Strasse", "Große Straße 12"}, {"plz", "38268"}, {"Ort", "Lengede"}, {"Land", "D"},
                {"Email", "pfarramt@lk-bs.de"}, {"Internet", "www.kirchewoltwiesche.de"}}},
    // A mail that passes an address on is signed by its writer, who is no contact of the firm.
    LayoutCase{"sign-off below the address", "Hallo Jan,\n\ndie Ware geht an Holzwerk Nord AG, Lindenring 9, 20095 Hamburg.\n\n"
               "Danke & Gruß\nK. Brandt\n",
               {{"Firmenbez1", "Holzwerk Nord AG"}, {"Strasse", "Lindenring 9"}, {"plz", "20095"}, {"Ort", "Hamburg"},
                {"Land", "D"}}},
    LayoutCase{"signature", "Andreas Seidl\nHolzwerk Nord AG • Lindenring 9 • 20095 Hamburg\nT: 040 576200\n"
               "I: https://www.holzwerk-nord.de/\n",
               {{"Firmenbez1", "Holzwerk Nord AG"}, {"Ansprechpartner1", "Andreas Seidl"}, {"Strasse", "Lindenring 9"},
                {"plz", "20095"}, {"Ort", "Hamburg"}, {"Land", "D"}, {"Telefon", "040576200"},
                {"Internet", "www.holzwerk-nord.de"}}}));

// A mail program's card writes the contact's position and the firm on one line: "Position, Firma".
INSTANTIATE_TEST_SUITE_P(MailCards, AddressLayout, ::testing::Values(
    LayoutCase{"mail card", "Lena Kaiser\nSachbearbeitung Buchhaltung, Sparkasse Neunkirchen\n\n"
               "Arbeit service@neunkirchen.sparkasse.at\n\nArbeit\nHauptplatz 2\n2620 Neunkirchen\nAustria\n",
               {{"Firmenbez1", "Sparkasse Neunkirchen"}, {"Ansprechpartner1", "Lena Kaiser"}, {"Strasse", "Hauptplatz 2"},
                {"plz", "2620"}, {"Ort", "Neunkirchen"}, {"Land", "A"}, {"Email", "service@neunkirchen.sparkasse.at"}}},
    LayoutCase{"mail card", "Claudia Maier\nGeschäftsführung, Landesberufsschule Salzburg 4\n\n"
               "Telefon Arbeit\t+43-662-4306160\n\nArbeit\nSchiessstattstraße 4\n5020 Salzburg\n",
               {{"Firmenbez1", "Landesberufsschule Salzburg 4"}, {"Ansprechpartner1", "Claudia Maier"},
                {"Strasse", "Schiessstattstraße 4"}, {"plz", "5020"}, {"Ort", "Salzburg"}, {"Land", "A"},
                {"Telefon", "+43-662-4306160"}}},
    LayoutCase{"mail card", "Barbara Schuster\nReferat Öffentlichkeitsarbeit, Klinikum Ingolstadt GmbH\n\nArbeit\n"
               "Krumenauerstraße 25\n85049 Ingolstadt\n",
               {{"Firmenbez1", "Klinikum Ingolstadt GmbH"}, {"Ansprechpartner1", "Barbara Schuster"},
                {"Strasse", "Krumenauerstraße 25"}, {"plz", "85049"}, {"Ort", "Ingolstadt"}, {"Land", "D"}}}));

// A chat window's time and sender before each message ("14:17 Mia: "), also where the message is only an
// emoji or goes on after a comma; an exclamation mark after the place ends the sentence.
INSTANTIATE_TEST_SUITE_P(ChatTimes, AddressLayout, ::testing::Values(
    LayoutCase{"chat: long messages under their sender are lines of their own, not one wrapped paragraph",
               "Steffi  16:03\nkannst du bitte bei der Musterbau GmbH anrufen? 030 123456\n"
               "Musterbau GmbH, Hauptstraße 5, 10117 Berlin\nservice@musterbau.de\n",
               with({{"Telefon", "030123456"}, {"Email", "service@musterbau.de"}})},
    LayoutCase{"chat: the firm between the question's subject and its verb, the place before the street",
               "Steffi  16:03\nkannst du Musterbau GmbH anrufen? 030 123456\nsitzen in 10117 Berlin Hauptstraße 5\n"
               "service@musterbau.de\n",
               with({{"Telefon", "030123456"}, {"Email", "service@musterbau.de"}})},
    LayoutCase{"chat: a firm without legal form behind the subject, the verb ending the question",
               "Kathi  9:12\nkönnen Sie Stadtwerke Neustadt erreichen?\nsind in 4040 Linz Hauptplatz 2\n",
               {{"Firmenbez1", "Stadtwerke Neustadt"}, {"Strasse", "Hauptplatz 2"}, {"plz", "4040"}, {"Ort", "Linz"},
                {"Land", "A"}}},
    LayoutCase{"chat: the sender above the message, an hour of one digit",
               "Jan Becker  7:56\nhier die adresse:\nMusterbau GmbH\nFrau Eva Muster\nHauptstraße 5\n10117 Berlin\n",
               with({{"Anrede_AP1", "Frau"}, {"Ansprechpartner1", "Eva Muster"}})},
    LayoutCase{"chat", "14:17 Mia: neue Adresse: Holzwerk Nord AG, Lindenring 9, 20095 Hamburg!\n"
               "14:17 Mia:, Tel. 040 576200.\n14:18 Jan: 👍\n",
               {{"Firmenbez1", "Holzwerk Nord AG"}, {"Strasse", "Lindenring 9"}, {"plz", "20095"}, {"Ort", "Hamburg"},
                {"Land", "D"}, {"Telefon", "040576200"}}},
    LayoutCase{"chat", "9:03 Lukas K.: Holzwerk Nord AG, Lindenring 9, 20095 Hamburg\n9:04 Lukas K.: Tel. 040 576200\n",
               {{"Firmenbez1", "Holzwerk Nord AG"}, {"Strasse", "Lindenring 9"}, {"plz", "20095"}, {"Ort", "Hamburg"},
                {"Land", "D"}, {"Telefon", "040576200"}}}));

// A letter's sender line in small print above the address window names the sender, not the
// recipient the letter is for, and makes no second address.
INSTANTIATE_TEST_SUITE_P(Letters, AddressLayout, ::testing::Values(
    LayoutCase{"invoice", "Musterbau GmbH · Hauptstraße 5 · 10117 Berlin\n\nHolzwerk Nord AG\nz. Hd. Frau Eva Kurz\n"
               "Lindenring 9\n20095 Hamburg\n",
               {{"Firmenbez1", "Holzwerk Nord AG"}, {"Anrede_AP1", "Frau"}, {"Ansprechpartner1", "Eva Kurz"},
                {"Strasse", "Lindenring 9"}, {"plz", "20095"}, {"Ort", "Hamburg"}, {"Land", "D"}}},
    LayoutCase{"invoice", "Abs.: Alpen Versand GmbH, Industriezeile 21, 6020 Innsbruck\n\nRechnungsadresse:\n"
               "Stadtwerke Musterstadt\t\tRechnung\nGartenweg 4\t\tRechnungsnr.: RE-2026-1\n"
               "4020 Linz\t\tDatum: 01.02.2026\n",
               {{"Firmenbez1", "Stadtwerke Musterstadt"}, {"Strasse", "Gartenweg 4"}, {"plz", "4020"}, {"Ort", "Linz"},
                {"Land", "A"}}},
    // Beside "Frau" or "z. Hd." stands the customer number; the name is on the line below.
    LayoutCase{"invoice", "Holzwerk Nord AG\t\tRechnung\nFrau\t\tKunden-Nr. K-58725\n"
               "Eva Kurz\t\tRechnungsnr.: RE-2026-7617\nLindenring 9\n20095 Hamburg\n",
               {{"Firmenbez1", "Holzwerk Nord AG"}, {"Anrede_AP1", "Frau"}, {"Ansprechpartner1", "Eva Kurz"},
                {"Strasse", "Lindenring 9"}, {"plz", "20095"}, {"Ort", "Hamburg"}, {"Land", "D"}}},
    LayoutCase{"invoice", "Holzwerk Nord AG\nz. Hd.                      Kunden-Nr. K-19831\nHerr Dr. Uwe Kurz\n"
               "Lindenring 9\n20095 Hamburg\n",
               {{"Firmenbez1", "Holzwerk Nord AG"}, {"Anrede_AP1", "Herr"}, {"Titel_AP1", "Dr."},
                {"Ansprechpartner1", "Uwe Kurz"}, {"Strasse", "Lindenring 9"}, {"plz", "20095"}, {"Ort", "Hamburg"},
                {"Land", "D"}}},
    // The department under the firm's name, whatever the column beside the window holds.
    LayoutCase{"delivery note", "Lieferadresse:\nHolzwerk Nord AG            Auftragsnr.: AB-216283\n"
               "Wareneingang                Lieferdatum: 25.12.2026\nLindenring 9\t\tKundennummer: 69091\n"
               "20095 Hamburg\n",
               {{"Firmenbez1", "Holzwerk Nord AG"}, {"FirmenBez2", "Wareneingang"}, {"Strasse", "Lindenring 9"},
                {"plz", "20095"}, {"Ort", "Hamburg"}, {"Land", "D"}}},
    LayoutCase{"delivery note", "Lieferadresse:\nHolzwerk Nord AG\t\tAuftragsnr.: AB-216283\n"
               "Lager / Tor 3\t\tLieferdatum: 25.12.2026\nLindenring 9\n20095 Hamburg\n",
               {{"Firmenbez1", "Holzwerk Nord AG"}, {"FirmenBez2", "Lager / Tor 3"}, {"Strasse", "Lindenring 9"},
                {"plz", "20095"}, {"Ort", "Hamburg"}, {"Land", "D"}}}));

// A public body's page: the switchboard's number is the firm's, not a department's extension.
INSTANTIATE_TEST_SUITE_P(Switchboards, AddressLayout, ::testing::Values(
    LayoutCase{"authority", "Stadtverwaltung Musterstadt\nMarktplatz 1\n12345 Musterstadt\n\n"
               "Vermittlung\t030 979930\n\nAnsprechstellen\nStandesamt: Tel. 030 979968\nPresse\t030 979961\n",
               {{"Firmenbez1", "Stadtverwaltung Musterstadt"}, {"Strasse", "Marktplatz 1"}, {"plz", "12345"},
                {"Ort", "Musterstadt"}, {"Land", "D"}, {"Telefon", "030979930"}}},
    LayoutCase{"authority", "Stadtverwaltung Musterstadt\nMarktplatz 1\n12345 Musterstadt\n\nTelefonzentrale\n"
               "+49 30 979930\nFax\n+49 30 979939\n\nDirekte Durchwahl\nStandesamt: Tel. +49 30 979968\n",
               {{"Firmenbez1", "Stadtverwaltung Musterstadt"}, {"Strasse", "Marktplatz 1"}, {"plz", "12345"},
                {"Ort", "Musterstadt"}, {"Land", "D"}, {"Telefon", "+4930979930"}, {"Fax", "+4930979939"}}}));

// The firm's name column holds 200 characters: a longer line that reads as a name
// is kept whole up to there and wrapped at a blank beyond; a sentence is no name.
#define KOLVARA_LONG_NAME "Gemeinnützige Wohnungsbau- und Siedlungsgesellschaft für Arbeitnehmer, Studierende " \
                          "und Auszubildende des Landes Nordrhein-Westfalen und der Landeshauptstadt Düsseldorf"
// Counted in UTF-16 units, this start is 198 characters long. The 241-character case below adds 43
// more, a blank and 42 characters, so the cut falls at that blank, the last one that keeps the
// first part within 200. The 42 characters after it fill FirmenBez2.
#define KOLVARA_LONGER_NAME_START "Verband der Freunde und Förderer der Technischen Hochschule für Angewandte " \
                                  "Wissenschaften, Gestaltung und Wirtschaft in der Region Ostwestfalen-Lippe sowie " \
                                  "der angrenzenden Landkreise Niedersachsens"
// Long names against long prose. A 167-character line without a legal form fits the 200-character
// column and is kept whole. Above a short name with a legal form, that same line loses to the
// short name. A long sentence ending in a full stop, or text made of many full-stop-ended words,
// is never taken as the name, and the firm below it wins.
INSTANTIATE_TEST_SUITE_P(LongNames, AddressLayout, ::testing::Values(
    LayoutCase{"167 characters without a legal form", KOLVARA_LONG_NAME "\nHauptstraße 5\n10117 Berlin\n",
               with({{"Firmenbez1", KOLVARA_LONG_NAME}})},
    LayoutCase{"167 characters above the firm's short name", KOLVARA_LONG_NAME "\nMusterbau GmbH\nHauptstraße 5\n10117 Berlin\n",
               with({{"Firmenbez1", "Musterbau GmbH"}})},
    LayoutCase{"241 characters ending in the legal form: wrapped at a blank",
               KOLVARA_LONGER_NAME_START " und Hessens Gemeinnützige Gesellschaft mbH\nHauptstraße 5\n10117 Berlin\n",
               with({{"Firmenbez1", KOLVARA_LONGER_NAME_START},
                     {"FirmenBez2", "und Hessens Gemeinnützige Gesellschaft mbH"}})},
    LayoutCase{"a long sentence above the firm is no name",
               "Wir sind ein Familienbetrieb in dritter Generation und liefern Ihnen seit über dreißig Jahren Fenster, "
               "Türen und Wintergärten in bester Qualität aus eigener Fertigung.\nMusterbau GmbH\nHauptstraße 5\n10117 Berlin\n",
               musterbau},
    LayoutCase{"long text without a sentence's words, several sentences in it",
               "Fenster. Türen. Wintergärten. Markisen. Rollläden. Terrassendächer. Insektenschutz. Reparaturen. "
               "Beratung vor Ort. Aufmaß. Montage. Wartung. Kundendienst\nMusterbau GmbH\nHauptstraße 5\n10117 Berlin\n",
               musterbau}));
#undef KOLVARA_LONG_NAME
#undef KOLVARA_LONGER_NAME_START

// The name is longer than three fields can hold. Recognition still accepts the address, cuts the
// name into the three fields and keeps the whole name in Info. By contrast, the 5000-character run
// of one letter in CompanyChoiceLimits gives NoName.
TEST(ExtendedRecognition, NameBeyondThreeColumnsIsCutAndKeptWholeInInfo)
{
    QString name;
    // Ten one-digit and thirty two-digit numbers behind a 21-letter word and a blank give 10·23 +
    // 30·24 = 950 characters; the legal form below brings the total to 954.
    for (int i = 0; i < 40; ++i)
        name += QStringLiteral("Gesellschafterverband%1 ").arg(i);
    name += QStringLiteral("GmbH");
    // Guards the premise: at 600 characters or fewer the name might fit three 200-character fields
    // and the test would prove nothing.
    ASSERT_GT(name.size(), 600);
    TAdresse a;
    ASSERT_EQ(recogniseExtended(LineList(name + QStringLiteral("\nHauptstraße 5\n10117 Berlin\n")), a),
              Verdict::Accepted);
    // Each field is filled, stays within 200 characters and is a contiguous piece of the original
    // name, so cutting only splits text and never rewrites it.
    for (const QString* part : {&a.Firmenbez1, &a.FirmenBez2, &a.FirmenBez3}) {
        EXPECT_FALSE(part->isEmpty());
        EXPECT_LE(part->size(), 200);
        EXPECT_TRUE(name.contains(*part));
    }
    // Info holds all 954 characters, so nothing that overflowed the three fields is lost.
    EXPECT_EQ(a.Info, name);
}

// Austrian house numbers with a slash and a stair, door or Top part, a range or a floor stay in
// Strasse exactly as written. Where the town alone does not tell the country, a door part, an
// authority's word in the name or a phone number of a length Switzerland lacks gives Land A. A
// name ending in a number keeps that number. A post-office number behind a Swiss town stays in
// Ort.
INSTANTIATE_TEST_SUITE_P(Places, AddressLayout, ::testing::Values(
    LayoutCase{"austrian door", "Huber Bau GmbH\nMusterstraße 8/V\n1010 Wien\n",
               {{"Firmenbez1", "Huber Bau GmbH"}, {"Strasse", "Musterstraße 8/V"}, {"plz", "1010"}, {"Ort", "Wien"},
                {"Land", "A"}}},
    LayoutCase{"austrian top", "Huber Bau GmbH\nMusterstraße 3/Top 3.06.B\n1010 Wien\n",
               {{"Firmenbez1", "Huber Bau GmbH"}, {"Strasse", "Musterstraße 3/Top 3.06.B"}, {"plz", "1010"},
                {"Ort", "Wien"}, {"Land", "A"}}},
    LayoutCase{"a door number or an authority tells Austria where the town does not",
               "Empfänger:\nBezirkshauptmannschaft Musterland\nHauptplatz 15-17/Top 4.13\n2500 Musterort\n",
               {{"Firmenbez1", "Bezirkshauptmannschaft Musterland"}, {"Strasse", "Hauptplatz 15-17/Top 4.13"},
                {"plz", "2500"}, {"Ort", "Musterort"}, {"Land", "A"}}},
    LayoutCase{"austrian range with stair and door", "Huber Bau GmbH\nHauptstraße 40-42/2/15\n1010 Wien\n",
               {{"Firmenbez1", "Huber Bau GmbH"}, {"Strasse", "Hauptstraße 40-42/2/15"}, {"plz", "1010"},
                {"Ort", "Wien"}, {"Land", "A"}}},
    LayoutCase{"a number dialled within the country of a length Switzerland has not",
               "Musteramt Musterort\nHauptplatz 3\n9170 Musterort\nTel. 0512 53 66\n",
               {{"Firmenbez1", "Musteramt Musterort"}, {"Strasse", "Hauptplatz 3"}, {"plz", "9170"},
                {"Ort", "Musterort"}, {"Land", "A"}, {"Telefon", "05125366"}}},
    LayoutCase{"a door behind the house number",
               "Musterverein\nHauptplatz 6/1/242\n9170 Musterort\n",
               {{"Firmenbez1", "Musterverein"}, {"Strasse", "Hauptplatz 6/1/242"}, {"plz", "9170"},
                {"Ort", "Musterort"}, {"Land", "A"}}},
    LayoutCase{"an Austrian degree",
               "Musterverein\nMMag. Eva Muster\nHauptplatz 3\n9170 Musterort\n",
               {{"Firmenbez1", "Musterverein"}, {"Titel_AP1", "MMag."}, {"Ansprechpartner1", "Eva Muster"},
                {"Strasse", "Hauptplatz 3"}, {"plz", "9170"}, {"Ort", "Musterort"}, {"Land", "A"}}},
    LayoutCase{"a name ending in a number above the street",
               "Berufsschule Musterort 3\nMustergasse 1 / 3. OG\n1010 Wien\n",
               {{"Firmenbez1", "Berufsschule Musterort 3"}, {"Strasse", "Mustergasse 1 / 3. OG"}, {"plz", "1010"},
                {"Ort", "Wien"}, {"Land", "A"}}},
    LayoutCase{"swiss post office number", "Muster AG\nBundesgasse 3\n3000 Bern 9\n",
               {{"Firmenbez1", "Muster AG"}, {"Strasse", "Bundesgasse 3"}, {"plz", "3000"}, {"Ort", "Bern 9"},
                {"Land", "CH"}}}));

// Addresses inside running text, snippets and footers. The postcode may follow "in", a dash, a
// slash or a full stop, and a place cut after its abbreviation goes on in the next line. A
// bracketed word of a place stays in Ort, while a bracket of numbers after it gives phone and fax.
// The firm may stand after the place, in brackets or behind a preposition or article that is
// dropped; an article belonging to the name stays. Phone values lose only blanks and keep
// brackets. A search hit's link is cut to its host; a directory's link is not the firm's site.
INSTANTIATE_TEST_SUITE_P(RunOnText, AddressLayout, ::testing::Values(
    LayoutCase{"search hit without separators",
               "Impressum Musterbau GmbH Hauptstraße 5 10117 Berlin Telefon: 030 123456 E-Mail: info@musterbau.de\n",
               with({{"Telefon", "030123456"}, {"Email", "info@musterbau.de"}})},
    LayoutCase{"street of two words and a country prefix with blanks",
               "Musterbau GmbH Hütteldorfer Straße 7 A - 1140 Wien Tel. 01 123456\n",
               {{"Firmenbez1", "Musterbau GmbH"}, {"Strasse", "Hütteldorfer Straße 7"}, {"plz", "1140"},
                {"Ort", "Wien"}, {"Land", "A"}, {"Telefon", "01123456"}}},
    LayoutCase{"sentence with the street at its end",
               "Die Musterbau GmbH hat ihren Sitz in der Hauptstraße 5, 10117 Berlin.\n", musterbau},
    LayoutCase{"'in' before the postcode", "Kontakt: Musterbau GmbH, Hauptstraße 5 in 10117 Berlin\n", musterbau},
    LayoutCase{"the firm's name in brackets after the place",
               "📍 Hauptstraße 5, 10117 Berlin (Musterbau Holding GmbH)\nwww.musterbau.de\n",
               {{"Firmenbez1", "Musterbau Holding GmbH"}, {"Strasse", "Hauptstraße 5"}, {"plz", "10117"},
                {"Ort", "Berlin"}, {"Land", "D"}, {"Internet", "www.musterbau.de"}}},
    LayoutCase{"whose address it is, after the place",
               "Die Abgabe ist in Hauptstraße 5 in 10117 Berlin – das ist die Adresse von Musterbau GmbH. "
               "Tel. 030 123456\n",
               with({{"Telefon", "030123456"}})},
    LayoutCase{"the firm after the place, with 'beim'",
               "Wir treffen uns in der Hauptstraße 5, 10117 Berlin, beim Landratsamt Musterkreis.\n",
               {{"Firmenbez1", "Landratsamt Musterkreis"}, {"Strasse", "Hauptstraße 5"}, {"plz", "10117"},
                {"Ort", "Berlin"}, {"Land", "D"}}},
    LayoutCase{"a word of the message before the street, the firm after the place",
               "Abholung: Hauptstraße 5, 10117 Berlin, bei der Musterbau GmbH. Öffnungszeiten Mo–Fr 8–16 Uhr.\n",
               musterbau},
    LayoutCase{"minutes: the firm before 'statt', the address in brackets",
               "2. Nächste Sitzung\nDie nächste Sitzung findet bei der Musterbau GmbH statt (Hauptstraße 5, "
               "10117 Berlin). Protokoll: A. Lenz\n",
               musterbau},
    LayoutCase{"'beim' before a name with a small adjective",
               "Abholung: Hauptstraße 5, 10117 Berlin, beim Verband deutscher Musterbauer. Öffnungszeiten Mo–Fr 8–16 Uhr.\n",
               {{"Firmenbez1", "Verband deutscher Musterbauer"}, {"Strasse", "Hauptstraße 5"}, {"plz", "10117"},
                {"Ort", "Berlin"}, {"Land", "D"}}},
    LayoutCase{"minutes: what is done with the firm, the address in brackets",
               "3) Die Zusammenarbeit mit Musterbau GmbH (Hauptstraße 5; 10117 Berlin) wird fortgesetzt.\n",
               musterbau},
    LayoutCase{"minutes: the contact after the sentence's verb, her part of the firm in brackets",
               "Der Zuschlag geht an Musterbau GmbH, Hauptstraße 5, 10117 Berlin. Kontaktperson dort ist "
               "Dr. Eva Muster (Pressestelle), Tel. 030 123456. Beschluss einstimmig.\n",
               with({{"Titel_AP1", "Dr."}, {"Ansprechpartner1", "Eva Muster"}, {"Telefon", "030123456"}})},
    LayoutCase{"a notice's clerk after the address",
               "Beschwerden richten Sie bitte an: Musterbau GmbH – Hauptstraße 5 – 10117 Berlin. "
               "Sachbearbeitung: Frau Eva Muster.\n",
               with({{"Anrede_AP1", "Frau"}, {"Ansprechpartner1", "Eva Muster"}})},
    LayoutCase{"the numbers in brackets behind the place",
               "Widersprüche richten Sie bitte an: Musterbau GmbH – Hauptstraße 5 – 10117 Berlin "
               "(Tel. 030 123456, Fax +49 (0)30 123457).\n",
               with({{"Telefon", "030123456"}, {"Fax", "+49(0)30123457"}})},
    LayoutCase{"the firm's site in brackets behind its name",
               "Musterbau GmbH (www.musterbau.de), Hauptstraße 5, 10117 Berlin\n", with({{"Internet", "www.musterbau.de"}})},
    LayoutCase{"the firm's site with its page in brackets behind its name, inside a sentence",
               "Guten Tag,\n\nneuer Kunde ist Musterbau (www.musterbau.de/kontakt). Die sitzen in Hauptstraße 5, 10117 Berlin.\n",
               {{"Firmenbez1", "Musterbau"}, {"Strasse", "Hauptstraße 5"}, {"plz", "10117"}, {"Ort", "Berlin"},
                {"Land", "D"}, {"Internet", "www.musterbau.de/kontakt"}}},
    LayoutCase{"a mail: whom to address, after the address",
               "Guten Morgen,\n\nhier die Adresse für die Rechnung: Musterbau GmbH, Hauptstraße 5, 10117 Berlin. "
               "Bitte an Herrn Max Muster adressieren.\n\nDanke & Gruß\nM. Kraus\n",
               with({{"Anrede_AP1", "Herr"}, {"Ansprechpartner1", "Max Muster"}})},
    LayoutCase{"the article before a firm's name that starts with a digit",
               "Sommerfest, Samstag 10–16 Uhr\nTreffpunkt ist die 3D Musterbau GmbH, Hauptstraße 5 in 10117 Berlin.\n",
               {{"Firmenbez1", "3D Musterbau GmbH"}, {"Strasse", "Hauptstraße 5"}, {"plz", "10117"},
                {"Ort", "Berlin"}, {"Land", "D"}}},
    LayoutCase{"an invitation: the organiser on site is the contact",
               "Einladung zum Sommerfest\n\nWo: Musterbau GmbH\nHauptstraße 5\n10117 Berlin\n\n"
               "Organisation vor Ort: Dipl.-Kfm. Eva Muster (Vertrieb)\n",
               with({{"Titel_AP1", "Dipl.-Kfm."}, {"Ansprechpartner1", "Eva Muster"}})},
    LayoutCase{"an invitation of long lines: the venue's label and what follows the place start lines of their own",
               "Sommerfest im Hof – Freitag, 6. Juni, 17:00 Uhr\n"
               "Veranstaltungsort: Musterbau GmbH, Hauptstraße 5, 10117 Berlin\n"
               "Anmeldung bitte bis Ende Mai per Mail an fest@musterbau.de.\n",
               with({{"Email", "fest@musterbau.de"}})},
    LayoutCase{"a wrapped notice: a place cut after its abbreviation goes on",
               "Einsprüche gegen diesen Bescheid sind innerhalb eines Monats\n"
               "bei der Musterbau GmbH, Hauptstraße 5, 66386 St.\nIngbert, einzureichen. Rückfragen unter 06894 12345.\n",
               {{"Firmenbez1", "Musterbau GmbH"}, {"Strasse", "Hauptstraße 5"}, {"plz", "66386"}, {"Ort", "St. Ingbert"},
                {"Land", "D"}, {"Telefon", "0689412345"}}},
    LayoutCase{"news: the dateline, the subject before a time and its object",
               "BERLIN (dpa/lnw) – Musterbau GmbH hat am Montag neue Räume bezogen. Der neue Sitz (Hauptstraße 5, "
               "10117 Berlin) soll bis Jahresende voll ausgelastet sein, teilte eine Sprecherin mit.\n",
               musterbau},
    LayoutCase{"the firm's name in brackets after the place, the sentence going on",
               "Die richtige Adresse ist nicht die aus dem Impressum, sondern Hauptstraße 5, 10117 Berlin "
               "(Musterbau Holding GmbH). Mail geht an info@musterbau.de.\n",
               {{"Firmenbez1", "Musterbau Holding GmbH"}, {"Strasse", "Hauptstraße 5"}, {"plz", "10117"},
                {"Ort", "Berlin"}, {"Land", "D"}, {"Email", "info@musterbau.de"}}},
    LayoutCase{"the addressee's label after the place",
               "Lieferanschrift: Hauptstraße 5 / 10117 Berlin, Empfänger: Musterbau GmbH, Herrn Max Muster\n",
               with({{"Anrede_AP1", "Herr"}, {"Ansprechpartner1", "Max Muster"}})},
    LayoutCase{"a lead-in's words before the firm's bare domain",
               "Bewerbungen bitte an Musterbau GmbH, Hauptstraße 5, 10117 Berlin. Weitere Infos: musterbau.de\n",
               with({{"Internet", "musterbau.de"}})},
    LayoutCase{"fax after a number's full stop",
               "Musterbau GmbH, Hauptstraße 5, 10117 Berlin. Tel. 030 123456. Fax 030 123457.\n",
               with({{"Telefon", "030123456"}, {"Fax", "030123457"}})},
    LayoutCase{"search hit: every part ended by a full stop",
               "Musterbau GmbH\n26.02.2023 — Kontakt. Musterbau GmbH. Hauptstraße 5. D-10117 Berlin. "
               "Telefon: 030 123456. E-Mail: info@musterbau.de ...\n",
               with({{"Telefon", "030123456"}, {"Email", "info@musterbau.de"}})},
    LayoutCase{"a number range ended by a full stop before the postcode",
               "Kontakt. Musterbau GmbH. Colonia Allee 10 – 20. 10117 Berlin.\n",
               with({{"Strasse", "Colonia Allee 10 – 20"}})},
    LayoutCase{"the place followed by the rest of the sentence",
               "Kontakt: Musterbau GmbH, Hauptstraße 5 in 10117 Berlin oder per Mail an info@musterbau.de.\n",
               with({{"Email", "info@musterbau.de"}})},
    LayoutCase{"a common street name with its place's adjective, the contact named after 'ist'",
               "Sie finden die Musterbau GmbH in der Hietzinger Hauptstraße 17 in 1130 Wien.\n"
               "Ansprechpartnerin ist Frau Eva Muster\n",
               {{"Firmenbez1", "Musterbau GmbH"}, {"Anrede_AP1", "Frau"}, {"Ansprechpartner1", "Eva Muster"},
                {"Strasse", "Hietzinger Hauptstraße 17"}, {"plz", "1130"}, {"Ort", "Wien"}, {"Land", "A"}}},
    LayoutCase{"a street named after a date at the start of its line",
               "Musterbau GmbH\n8. Mai Straße 47/2, 9020 Klagenfurt\n",
               {{"Firmenbez1", "Musterbau GmbH"}, {"Strasse", "8. Mai Straße 47/2"}, {"plz", "9020"},
                {"Ort", "Klagenfurt"}, {"Land", "A"}}},
    LayoutCase{"the contact named in a sentence, small words before the label's colon",
               "Sie finden die Musterbau GmbH unter der Adresse Hauptstraße 5 in 10117 Berlin. "
               "Ihr Ansprechpartner vor Ort: Frau Dr. Eva Muster.\n",
               with({{"Anrede_AP1", "Frau"}, {"Titel_AP1", "Dr."}, {"Ansprechpartner1", "Eva Muster"}})},
    LayoutCase{"the contact's sentence goes on, the managing director named with 'ist'",
               "Musterbau GmbH, Hauptstraße 5, 10117 Berlin. Ansprechpartner: Max Muster. Wir freuen uns.\n",
               with({{"Ansprechpartner1", "Max Muster"}})},
    LayoutCase{"a house number's capital letter before a dash and five digits",
               "Musterbau GmbH - Im Mediapark 6 B - 50670 Köln - info@musterbau.de\n",
               {{"Firmenbez1", "Musterbau GmbH"}, {"Strasse", "Im Mediapark 6 B"}, {"plz", "50670"}, {"Ort", "Köln"},
                {"Land", "D"}, {"Email", "info@musterbau.de"}}},
    LayoutCase{"Germany's letter before a dash after the house number",
               "Impressum Musterbau GmbH Isernhägener Str. 16 D - 30938 Burgwedel Telefon: 05139 123456\n",
               {{"Firmenbez1", "Musterbau GmbH"}, {"Strasse", "Isernhägener Str. 16"}, {"plz", "30938"},
                {"Ort", "Burgwedel"}, {"Land", "D"}, {"Telefon", "05139123456"}}},
    LayoutCase{"a house number's letter after a blank before 'in' and the postcode",
               "Sie finden die Musterbau GmbH unter der Adresse Brandstwiete 1 a in 20457 Hamburg.\n",
               {{"Firmenbez1", "Musterbau GmbH"}, {"Strasse", "Brandstwiete 1 a"}, {"plz", "20457"}, {"Ort", "Hamburg"},
                {"Land", "D"}}},
    LayoutCase{"full stops after a house number with its letter",
               "Impressum. Musterbau GmbH. Dachauer Str. 15c. 80335 München. Telefon: 089 123456.\n",
               {{"Firmenbez1", "Musterbau GmbH"}, {"Strasse", "Dachauer Str. 15c"}, {"plz", "80335"}, {"Ort", "München"},
                {"Land", "D"}, {"Telefon", "089123456"}}},
    LayoutCase{"the firm responsible for the content, after the address",
               "Anschrift: Hauptstraße 5 · 10117 Berlin · Verantwortlich für den Inhalt: Musterbau GmbH ...\n",
               musterbau},
    LayoutCase{"a house number's letter at the end of a sentence's street",
               "Die Musterbau GmbH hat ihren Sitz in der Axel-Springer-Str. 54 B, 10117 Berlin, und ist werktags "
               "erreichbar.\n",
               with({{"Strasse", "Axel-Springer-Str. 54 B"}})},
    LayoutCase{"number and site named after 'unter' in sentences",
               "Die Musterbau GmbH hat ihren Sitz in der Hauptstraße 5, 10117 Berlin, und ist unter 030 123456 zu "
               "erreichen. Weitere Informationen unter www.musterbau.de.\n",
               with({{"Telefon", "030123456"}, {"Internet", "www.musterbau.de"}})},
    LayoutCase{"a number named for faxes after 'unter' is the fax, the contact's number stays the phone",
               "Bitte senden Sie die Unterlagen an die Musterbau GmbH, Hauptstraße 5, 10117 Berlin. Ansprechpartnerin "
               "ist Frau Eva Muster (030 123456). Per Fax erreichen Sie uns unter 030 123457.\n",
               with({{"Anrede_AP1", "Frau"}, {"Ansprechpartner1", "Eva Muster"}, {"Telefon", "030123456"},
                     {"Fax", "030123457"}})},
    LayoutCase{"the person a sentence names with the number to reach them, with the salutation",
               "Ihre Bewerbung senden Sie bitte an Musterbau GmbH · Hauptstraße 5 · 10117 Berlin. Fragen beantwortet "
               "Ihnen vorab Frau Eva Muster unter 030 123456.\n",
               with({{"Anrede_AP1", "Frau"}, {"Ansprechpartner1", "Eva Muster"}, {"Telefon", "030123456"}})},
    LayoutCase{"the person a sentence names with the number to reach them, a known given name without salutation",
               "Ihre Bewerbung senden Sie bitte an Musterbau GmbH · Hauptstraße 5 · 10117 Berlin. Fragen beantwortet "
               "Ihnen vorab Eva Muster unter +49 30 123456.\n",
               with({{"Ansprechpartner1", "Eva Muster"}, {"Telefon", "+4930123456"}})},
    LayoutCase{"a sentence's words before 'unter' and a number are no person",
               "Musterbau GmbH, Hauptstraße 5, 10117 Berlin. Die Unterlagen können angefordert werden oder "
               "telefonisch unter 030 123456.\n",
               with({{"Telefon", "030123456"}})},
    LayoutCase{"minutes: the host behind a small 'bei der', a name that starts small; the number ending a sentence",
               "Protokoll der Sitzung\nOrt: bei der musterbau.de GmbH (Hauptstraße 5, 10117 Berlin)\n"
               "Nächster Termin: 07.07.2025, gleicher Ort. Anmeldung über das Sekretariat, +49 30 123456.\n",
               {{"Firmenbez1", "musterbau.de GmbH"}, {"Strasse", "Hauptstraße 5"}, {"plz", "10117"}, {"Ort", "Berlin"},
                {"Land", "D"}, {"Telefon", "+4930123456"}}},
    LayoutCase{"a Swiss post office number before the sentence's full stop",
               "die Unterlagen gehen bitte an die Muster AG, Kramgasse 12, 3000 Bern 9. Bitte per Einschreiben!\n",
               {{"Firmenbez1", "Muster AG"}, {"Strasse", "Kramgasse 12"}, {"plz", "3000"}, {"Ort", "Bern 9"},
                {"Land", "CH"}}},
    LayoutCase{"street with its article stays whole", "Musterbau GmbH\nOber dem Hof 22c\n10117 Berlin\n",
               with({{"Strasse", "Ober dem Hof 22c"}})},
    LayoutCase{"a channel word inside a name is no label", "XL mobile GmbH\nHauptstraße 5\n10117 Berlin\n",
               with({{"Firmenbez1", "XL mobile GmbH"}})},
    LayoutCase{"search hit: title, the firm's own link, number named in a sentence",
               "Musterbau GmbH: Adresse, Öffnungszeiten\nhttps://www.musterbau.de › kontakt\n"
               "Musterbau GmbH, Hauptstraße 5, 10117 Bad Glan. Sie erreichen uns telefonisch unter 030 123456.\n",
               with({{"Ort", "Bad Glan"}, {"Telefon", "030123456"}, {"Internet", "www.musterbau.de"}})},
    LayoutCase{"the firm in brackets after the place", "Hauptstraße 5, 10117 Berlin (Musterbau GmbH)\n", musterbau},
    LayoutCase{"numbers in brackets after the place, the place's own word in brackets stays",
               "Beschwerden richten Sie bitte an: Musterbau GmbH – Hauptstraße 5 – 15230 Frankfurt (Oder) "
               "(Tel. 0335 123456, Fax 0335 123457).\n",
               {{"Firmenbez1", "Musterbau GmbH"}, {"Strasse", "Hauptstraße 5"}, {"plz", "15230"},
                {"Ort", "Frankfurt (Oder)"}, {"Land", "D"}, {"Telefon", "0335123456"}, {"Fax", "0335123457"}}},
    LayoutCase{"after the section's word a name no salutation vouches for is the firm's",
               "Kontakt: Stadtbibliothek Mitte, Hauptstraße 5, 10117 Berlin, Tel. 030 123456\n",
               {{"Firmenbez1", "Stadtbibliothek Mitte"}, {"Strasse", "Hauptstraße 5"}, {"plz", "10117"}, {"Ort", "Berlin"},
                {"Land", "D"}, {"Telefon", "030123456"}}},
    LayoutCase{"the number in brackets behind the sentence's verb",
               "Anmeldungen nimmt die Musterbau GmbH (Hauptstraße 5, 10117 Berlin) entgegen (Tel. 030 123456).\n",
               with({{"Telefon", "030123456"}})},
    LayoutCase{"an e-mail address named after 'unter' in a sentence",
               "Verantwortlich ist die Musterbau GmbH, Hauptstraße 5, 10117 Berlin. Sie erreichen die "
               "Datenschutzbeauftragte unter datenschutz@musterbau.de.\n",
               with({{"Email", "datenschutz@musterbau.de"}})},
    LayoutCase{"search hit: the link to the firm's page about itself names its site",
               "https://www.musterbau.at/de/ueber-uns\nMusterbau GmbH | Kontakt\n"
               "Musterbau GmbH, Hauptstraße 5 · 1010 Wien | Tel +43 1 123456\n",
               {{"Firmenbez1", "Musterbau GmbH"}, {"Strasse", "Hauptstraße 5"}, {"plz", "1010"}, {"Ort", "Wien"},
                {"Land", "A"}, {"Telefon", "+431123456"}, {"Internet", "www.musterbau.at"}}},
    LayoutCase{"a sentence to the reader after the firm's dash, the number to call",
               "Musterbau GmbH – Besuchen Sie uns: Hauptstraße 5, 10117 Berlin!\n"
               "Rufen Sie uns an unter 030 123456 oder schreiben Sie uns.\n",
               with({{"Telefon", "030123456"}})},
    LayoutCase{"an office or role before the person who holds it names the contact",
               "Sekretariat\nMusterbau GmbH\nHauptstraße 5\n10117 Berlin\n\nLeiter der Geschäftsstelle: Herr Dr. Max Muster\n",
               with({{"Anrede_AP1", "Herr"}, {"Titel_AP1", "Dr."}, {"Ansprechpartner1", "Max Muster"}})},
    LayoutCase{"an association at a person's home: the person is the contact",
               "Musterverein e.V.\nc/o Frau Dr. Eva Muster\nHauptstraße 5\n10117 Berlin\n",
               {{"Firmenbez1", "Musterverein e.V."}, {"Anrede_AP1", "Frau"}, {"Titel_AP1", "Dr."},
                {"Ansprechpartner1", "Eva Muster"}, {"Strasse", "Hauptstraße 5"}, {"plz", "10117"}, {"Ort", "Berlin"},
                {"Land", "D"}}},
    LayoutCase{"the contact named with the firm she is of",
               "Ansprechpartnerin ist Frau Dr. Eva Muster von der Musterbau GmbH, Hauptstraße 5, 10117 Berlin.\n",
               with({{"Anrede_AP1", "Frau"}, {"Titel_AP1", "Dr."}, {"Ansprechpartner1", "Eva Muster"}})},
    LayoutCase{"a family name with 'von der'",
               "Musterbau GmbH\nHauptstraße 5\n10117 Berlin\nAnsprechpartner: Herr Max von der Heide\n",
               with({{"Anrede_AP1", "Herr"}, {"Ansprechpartner1", "Max von der Heide"}})},
    LayoutCase{"the contact's number in brackets without a label",
               "Musterbau GmbH\nHauptstraße 5\n10117 Berlin\nAnsprechpartnerin: Frau Eva Muster (030/123456)\n",
               with({{"Anrede_AP1", "Frau"}, {"Ansprechpartner1", "Eva Muster"}, {"Telefon", "030/123456"}})},
    LayoutCase{"a contact label with its own words before the colon, the name below",
               "Musterbau GmbH\nHauptstraße 5\n10117 Berlin\nAnsprechpartner für Datenschutzfragen:\nHerr Max Muster\n",
               with({{"Anrede_AP1", "Herr"}, {"Ansprechpartner1", "Max Muster"}})},
    LayoutCase{"a dash after the area code before the closing bracket",
               "Musterbau GmbH – Hauptstraße 5 – 10117 Berlin (Tel. 030 123456, Fax 030 - 123457)\n",
               with({{"Telefon", "030123456"}, {"Fax", "030-123457"}})},
    LayoutCase{"a dash after the area code, the extension after a hyphen",
               "Musterbau GmbH\nHauptstraße 5\n10117 Berlin\nTel. 0228 - 84-911441\n",
               with({{"Telefon", "0228-84-911441"}})},
    LayoutCase{"the office's sentence after the firm's dash",
               "Musterbau GmbH – Unser Büro liegt zentral: Hauptstraße 5 in 10117 Berlin.\n", musterbau},
    LayoutCase{"a list of dashed lines, the number named in a sentence",
               "bitte schick die Rechnung an folgende Adresse:\n- Musterbau GmbH\n- Hauptstraße 5\n- D-10117 Berlin\n"
               "Telefonisch erreicht man sie unter 030 123456.\n",
               with({{"Telefon", "030123456"}})},
    LayoutCase{"a sentence beginning with a capital, the firm after 'an'",
               "Bitte senden Sie die Unterlagen an Musterbau GmbH, z. Hd. Herrn Max Muster, Hauptstraße 5, 10117 Berlin.\n",
               with({{"Anrede_AP1", "Herr"}, {"Ansprechpartner1", "Max Muster"}})},
    LayoutCase{"the firm after a verb and its article, a contact label before them",
               "Die Anmeldung ist möglich. Ansprechpartner ist die Musterbau GmbH, Hauptstraße 5, 10117 Berlin.\n",
               musterbau},
    LayoutCase{"the firm after 'bei der', a name without legal form",
               "Weitere Informationen erhalten Sie bei der Stadtbibliothek Mitte, Hauptstraße 5, 10117 Berlin.\n",
               with({{"Firmenbez1", "Stadtbibliothek Mitte"}})},
    LayoutCase{"news: the firm inside a sentence that goes on behind it",
               "Ab Montag gelten bei der Musterbau GmbH neue Öffnungszeiten. Die Anlaufstelle bleibt in der "
               "Hauptstraße 5 in 10117 Berlin.\n",
               musterbau},
    LayoutCase{"news: the firm as the sentence's subject, a dash before the street",
               "Nach mehrmonatigem Umbau ist die Musterbau GmbH wieder erreichbar – unter der Adresse Hauptstraße 5, "
               "10117 Berlin.\n",
               musterbau},
    LayoutCase{"mail: a long lead before the colon, the firm after it",
               "Liebe Eva,\n\nbitte die Unterlagen an folgende Anschrift senden: Stadtbibliothek Mitte (Hauptstraße 5, "
               "10117 Berlin).\n\nBeste Grüße\nMax\n",
               with({{"Firmenbez1", "Stadtbibliothek Mitte"}})},
    LayoutCase{"mail: the firm one talked to, the street named in the next sentence",
               "Hallo Eva,\n\nich habe gerade mit Musterbau GmbH telefoniert. Die Lieferung bitte an Hauptstraße 5, "
               "10117 Berlin schicken.\n",
               musterbau},
    LayoutCase{"chat: 'die Adresse ist' before the firm with its legal form in small letters",
               "[10:59] Petra: die Adresse ist Musterverein e.V. Hauptstraße 5 10117 Berlin 👍\n",
               with({{"Firmenbez1", "Musterverein e.V."}})},
    LayoutCase{"press release: the dateline before the firm, the firm as the subject of its sentence",
               "BERLIN – Die Musterbau GmbH feiert ihr Jubiläum mit einem Tag der offenen Tür. Ab sofort ist sie unter der "
               "Adresse Hauptstraße 5, 10117 Berlin zu finden.\n",
               musterbau},
    LayoutCase{"press release: place and date before the dash",
               "Berlin, 15. Dez. 2026 – Die Stadtbibliothek Mitte feiert ihr Jubiläum. Ab sofort ist sie unter der "
               "Adresse Hauptstraße 5, 10117 Berlin zu finden.\n",
               with({{"Firmenbez1", "Stadtbibliothek Mitte"}})},
    LayoutCase{"news: the firm as the subject, its verb's object after the day, the address after a label",
               "Zum Stadtfest: Die Musterbau GmbH öffnet am Samstag die Werkstatt. Adresse: Hauptstraße 5, 10117 Berlin. "
               "Mehr unter den bekannten Kanälen.\n",
               musterbau},
    LayoutCase{"press release: the date before the sentence, its article before the firm",
               "PRESSEMITTEILUNG\n\n13. Aug. 2026. Die Stiftung Kunst und Kultur in Musterstadt, Hauptstraße 5 in 10117 "
               "Berlin, feiert ihr Jubiläum mit einem Fest. Die Teilnahme ist kostenlos.\n",
               with({{"Firmenbez1", "Stiftung Kunst und Kultur in Musterstadt"}})},
    LayoutCase{"news: the place alone before the first full stop",
               "Berlin. Wer Fragen hat, wendet sich an die Musterbau GmbH, Hauptstraße 5, 10117 Berlin.\n", musterbau},
    LayoutCase{"press release: the sentence's article before the firm, the address in brackets",
               "Berlin, 15. Dez. 2026 – Die Stadtbibliothek Mitte (Hauptstraße 5, 10117 Berlin) stellt ihr neues "
               "Serviceangebot vor.\n",
               with({{"Firmenbez1", "Stadtbibliothek Mitte"}})},
    LayoutCase{"a name's own article stays when the sentence ends after the address",
               "Die Grünen Mitte, Hauptstraße 5, 10117 Berlin. oder per E-Mail an info@gruene-mitte.de.\n",
               with({{"Firmenbez1", "Die Grünen Mitte"}, {"Email", "info@gruene-mitte.de"}})},
    LayoutCase{"signature: the greeting's addressee, a group signing, a bullet before the firm",
               "Sehr geehrter Herr Dr. Haas,\n\nanbei die Unterlagen.\n\nMit freundlichen Grüßen\nIhre Buchhaltung\n\n"
               "» Musterbau GmbH\nHauptstraße 5\n10117 Berlin\n",
               musterbau},
    LayoutCase{"news: the person a quote is from is the contact",
               "Berlin. Wer Fragen hat, wendet sich an die Musterbau GmbH, Hauptstraße 5, 10117 Berlin. „Wir freuen uns "
               "auf Ihren Besuch“, sagt Ing. Max Muster.\n",
               with({{"Titel_AP1", "Ing."}, {"Ansprechpartner1", "Max Muster"}})},
    LayoutCase{"the organiser's label, the number for questions after the place",
               "Veranstalter: Stadtbibliothek Mitte – Hauptstraße 5 – 10117 Berlin Rückfragen unter 030 123456.\n",
               with({{"Firmenbez1", "Stadtbibliothek Mitte"}, {"Telefon", "030123456"}})},
    LayoutCase{"chat: time and sender, words about the address before the colon, an exclamation mark",
               "14:17 Mia: Adresse für die Lieferung: Musterbau GmbH, Hauptstraße 5, 10117 Berlin!\n"
               "14:17 Mia: Tel. 030 123456.\n",
               with({{"Telefon", "030123456"}})},
    LayoutCase{"chat: the number behind 'Nummer:', a search hit's number cut off after a dash",
               "[12:10] Andreas: Musterbau GmbH, Hauptstraße 5, 10117 Berlin 📍 – Nummer: 030 - 123456 ...\n",
               with({{"Telefon", "030-123456"}})},
    LayoutCase{"news: a name of capitalised words inside the sentence",
               "Ab Montag gelten bei der Stadtbibliothek Mitte neue Öffnungszeiten. Die Anlaufstelle bleibt in der "
               "Hauptstraße 5 in 10117 Berlin.\n",
               with({{"Firmenbez1", "Stadtbibliothek Mitte"}})},
    LayoutCase{"news: a name in small letters after 'an die'",
               "Wer Fragen hat, wendet sich an die musterbau GmbH, Hauptstraße 5, 10117 Berlin.\n",
               with({{"Firmenbez1", "musterbau GmbH"}})},
    LayoutCase{"mail: a firm of one word right behind 'an', the line introducing the address is no name",
               "Hallo zusammen,\n\nanbei die neue Rechnungsanschrift:\n\nDie Ware geht diesmal direkt an Musterbau, "
               "Hauptstraße 5, 10117 Berlin. Rückfragen unter 030 123456. oder elektronisch an info@musterbau.de.\n",
               with({{"Firmenbez1", "Musterbau"}, {"Telefon", "030123456"}, {"Email", "info@musterbau.de"}})},
    LayoutCase{"imprint: a page's 'Website:' label before the firm's name",
               "Anbieter dieser Website: Musterbau GmbH Hauptstraße 5 10117 Berlin Web: https://www.musterbau.de\n",
               with({{"Internet", "www.musterbau.de"}})},
    LayoutCase{"footer: slashes between the parts, 'D - ' before the postcode, a letter label after a number",
               "Copyright 2023 Musterbau GmbH / Hauptstraße 5 / D - 10117 Berlin / Phone: +49 30 123456 / F +49 30 123457 "
               "/ https://www.musterbau.de\n",
               with({{"Telefon", "+4930123456"}, {"Fax", "+4930123457"}, {"Internet", "www.musterbau.de"}})},
    LayoutCase{"mail: the person to ask for, the sentence going on behind the name",
               "ich habe gerade mit Musterbau GmbH telefoniert. Die Lieferung bitte an Hauptstraße 5, 10117 Berlin "
               "schicken. Bitte nach Herrn Max von der Heide fragen.\n",
               with({{"Anrede_AP1", "Herr"}, {"Ansprechpartner1", "Max von der Heide"}})},
    LayoutCase{"press release: the date before the first sentence, a legal form in small letters before the verb",
               "PRESSEMITTEILUNG\n\n28. Feb. 2020. Die Musterverein e.V., Hauptstraße 5 in 10117 Berlin, feiert ihr Jubiläum "
               "mit einem Tag der offenen Tür.\n",
               with({{"Firmenbez1", "Musterverein e.V."}})},
    LayoutCase{"mail: a firm's short name in capitals ends the sentence before the dash of its name",
               "die Unterlagen gehen bitte an die MUBA – Das Muster Bauamt, Hauptstraße 5, 10117 Berlin.\n",
               with({{"Firmenbez1", "MUBA – Das Muster Bauamt"}})},
    LayoutCase{"a town's administration before the dash of its name, no label of the place",
               "Stadt Berlin – Musterbau Gesundheitsverbund\nHauptstraße 5\n10117 Berlin\n",
               with({{"Firmenbez1", "Stadt Berlin – Musterbau Gesundheitsverbund"}})},
    LayoutCase{"a place's adjective in small letters before a name with commas",
               "tiroler Fachberufsschule für Holz, Glas, Metall Standort Mitte\nHauptstraße 5\n6020 Innsbruck\n",
               {{"Firmenbez1", "tiroler Fachberufsschule für Holz, Glas, Metall Standort Mitte"}, {"Strasse", "Hauptstraße 5"},
                {"plz", "6020"}, {"Ort", "Innsbruck"}, {"Land", "A"}}},
    LayoutCase{"imprint in one line: the country's name run on behind the place",
               "Impressum Musterbau GmbH Hauptstraße 5 10117 Berlin Germany Telefon: 030 123456\n",
               with({{"Telefon", "030123456"}})},
    LayoutCase{"a sentence's last noun after its article is no name",
               "anbei wie besprochen die Unterlagen.\nMax Muster\nLeiter IT\nStadtbibliothek\nHauptstraße 5\n10117 Berlin\n",
               with({{"Firmenbez1", "Stadtbibliothek"}, {"Ansprechpartner1", "Max Muster"}})},
    LayoutCase{"the person responsible is the contact",
               "Musterbau GmbH\nHauptstraße 5\n10117 Berlin\nVerantwortlich: Herr Max Muster\n",
               with({{"Anrede_AP1", "Herr"}, {"Ansprechpartner1", "Max Muster"}})},
    LayoutCase{"search hit: title with the place, the name repeated in the text, a directory's page",
               "Musterkammer Berlin in Berlin – Adresse & Telefon\nwww.branchenbuch-online.de/impressum\n"
               "Impressum Musterkammer Berlin Hauptstraße 5 10117 Berlin Telefon: 030 123456\n",
               with({{"Firmenbez1", "Musterkammer Berlin"}, {"Telefon", "030123456"}})},
    LayoutCase{"search hit: title with the place, the text naming the firm alone",
               "Stadtkliniken Mitte in Berlin – Adresse & Telefon\n"
               "Kontakt: Stadtkliniken Mitte, Hauptstraße 5 in 10117 Berlin, erreichbar unter 030 123456.\n",
               with({{"Firmenbez1", "Stadtkliniken Mitte"}, {"Telefon", "030123456"}})},
    LayoutCase{"search hit: title and snippet cut off with dots",
               "Musterbau Verwaltung und Vertrieb GmbH & Co ...\nmusterbau.de › kontakt\n"
               "Anschrift: Hauptstraße 5 · 10117 Berlin · Tel.: 030/123456 · Verantwortlich für den Inhalt: "
               "Musterbau Verwaltung und Vertrieb GmbH & Co. KG ...\n",
               with({{"Firmenbez1", "Musterbau Verwaltung und Vertrieb GmbH & Co. KG"}, {"Telefon", "030/123456"},
                     {"Internet", "musterbau.de"}})},
    LayoutCase{"search hit: the link to the firm's imprint page names its site",
               "Musterbau GmbH: Adresse, Öffnungszeiten\nwww.musterbau.de/impressum\n"
               "Musterbau GmbH, Hauptstraße 5, 10117 Berlin. Tel. 030 123456.\n",
               with({{"Telefon", "030123456"}, {"Internet", "www.musterbau.de"}})},
    LayoutCase{"a contact page among a letterhead's numbers is kept as written",
               "Musterbau GmbH  Hauptstraße 5  10117 Berlin\nTel. 030 123456  https://www.musterbau.de/kontakt\n",
               with({{"Telefon", "030123456"}, {"Internet", "www.musterbau.de/kontakt"}})},
    LayoutCase{"search hit: the link to a page of the firm's site, whatever its name",
               "Kontakt | Musterbau GmbH\nhttps://www.mb-gruppe.de › kontakt\nMusterbau GmbH, Hauptstraße 5, 10117 Berlin.\n",
               with({{"Internet", "www.mb-gruppe.de"}})},
    LayoutCase{"search hit: the link to any page of the firm's site names the site",
               "Kontakt | Musterbau GmbH\nwww.gbm.berlin/ueber-uns/\nMusterbau GmbH, Hauptstraße 5, 10117 Berlin.\n",
               with({{"Internet", "www.gbm.berlin"}})},
    LayoutCase{"search hit: the firm's site with a breadcrumb of its pages",
               "Kontakt | Musterbau GmbH\nwww.mb-gruppe.de › service › kontakt\nMusterbau GmbH, Hauptstraße 5, 10117 Berlin.\n",
               with({{"Internet", "www.mb-gruppe.de"}})},
    LayoutCase{"search hit: a directory site in the title is not the firm's",
               "Impressum - www.firmen-info24.de\nMusterbau GmbH, Hauptstraße 5, 10117 Berlin.\n", musterbau},
    LayoutCase{"search hit: a search site's link to its entry is not the firm's",
               "https://www.ortssuche.example › eintrag\n… Kontakt: Musterbau GmbH, Hauptstraße 5, 10117 Berlin, "
               "Tel. 030 123456. …\n",
               with({{"Telefon", "030123456"}})},
    LayoutCase{"search hit: a directory site's link to a town's page is not the firm's",
               "Musterbau GmbH\nwww.branchenverzeichnis-online.de › berlin\nMusterbau GmbH, Hauptstraße 5, 10117 Berlin.\n",
               musterbau},
    LayoutCase{"search hit: the place behind the title's dash, a contact's label before the firm",
               "www.firmen-auskunft.example › Berlin\nKontakt: Landesberufsschule Mitte – Berlin\n3,1 ★★★☆☆ (446)\n"
               "Hauptstraße 5, 10117 Berlin · Telefon 030 123456\n",
               with({{"Firmenbez1", "Landesberufsschule Mitte"}, {"Telefon", "030123456"}})},
    LayoutCase{"search hit: a directory's link is not the firm's",
               "Kontakt | Musterbau GmbH\nhttps://www.branchenbuch-online.de › firma › musterbau\n"
               "Musterbau GmbH, Hauptstraße 5, 10117 Berlin.\nWeitere Ergebnisse von www.branchenbuch-online.de\n",
               musterbau},
    LayoutCase{"search hit: the snippet ends with the managing director, behind an e-mail address's full stop",
               "Kontakt | Musterbau GmbH\nhttps://www.musterbau.de › kontakt\nAnschrift: Musterbau GmbH · Hauptstraße 5 · "
               "10117 Berlin · E-Mail: info@musterbau.de. Geschäftsführerin: Dr. Eva Muster …\nÄhnliche Fragen\n",
               with({{"Titel_AP1", "Dr."}, {"Ansprechpartner1", "Eva Muster"}, {"Email", "info@musterbau.de"},
                     {"Internet", "www.musterbau.de"}})},
    LayoutCase{"search hit: the managing director behind opening hours that end in a small number",
               "Musterbau GmbH - Kontakt\nhttps://www.musterbau.de\nSo erreichen Sie uns. Musterbau GmbH Hauptstraße 5 "
               "10117 Berlin Telefon 030 123456 ... Öffnungszeiten: Mo–Fr 8. Geschäftsführer: Max Muster …\n",
               with({{"Ansprechpartner1", "Max Muster"}, {"Telefon", "030123456"}, {"Internet", "www.musterbau.de"}})},
    LayoutCase{"search hit: the count of hits above the first title is no part of it",
               "Etwa 3.410 Treffer (0,27 Sekunden)\nKontakt – Musterbau GmbH\nhttps://www.musterbau.de › kontakt\n"
               "Anschrift - Musterbau GmbH - Hauptstraße 5 - 10117 Berlin - Telefon: 030 123456\n",
               with({{"Telefon", "030123456"}, {"Internet", "www.musterbau.de"}})},
    LayoutCase{"search hit: the snippet wrapped right behind the phone number's label",
               "Impressum - Musterbau GmbH\nhttps://www.musterbau.de/impressum.html\n"
               "... Musterbau GmbH Hauptstraße 5 10117 Berlin Tel:\n(030) 123456 …\n",
               with({{"Telefon", "(030)123456"}, {"Internet", "www.musterbau.de"}})},
    LayoutCase{"search hit: the address's label heads a name that ends in a number",
               "Ergebnisse\nKontakt | Berufsschule Mitte 2\nhttps://www.firmen-info.example › berlin\n"
               "Anschrift: Berufsschule Mitte 2 · Hauptstraße 5 · 10117 Berlin · Telefax: 030 - 123457; Mail: bs2@example.org\n",
               with({{"Firmenbez1", "Berufsschule Mitte 2"}, {"Fax", "030-123457"}, {"Email", "bs2@example.org"}})},
    LayoutCase{"search hit: the title's heading words before the firm",
               "So finden Sie Stadtwerke Mitte\nwww.stadtwerke-mitte.de/impressum\n"
               "Adresse: Hauptstraße 5, 10117 Berlin; Telefon: 030 123456; Web: www.stadtwerke-mitte.de\n",
               with({{"Firmenbez1", "Stadtwerke Mitte"}, {"Telefon", "030123456"}, {"Internet", "www.stadtwerke-mitte.de"}})},
    LayoutCase{"search hit: the snippet cut right behind the contact's name",
               "www.firmen-info.example › Berlin\nKontakt: Musterbau GmbH\nMusterbau GmbH; Hauptstraße 5, 10117 Berlin; "
               "Telefon 030 123456; Kontakt: Frau Dipl.-Ing. Eva Muster …\n",
               with({{"Anrede_AP1", "Frau"}, {"Titel_AP1", "Dipl.-Ing."}, {"Ansprechpartner1", "Eva Muster"},
                     {"Telefon", "030123456"}})},
    LayoutCase{"search hit: a directory's page of the town, the town behind the title's name",
               "www.firmen-info.example › Berlin\nStadtwerke Mitte in Berlin\n★★★★☆ Bewertung: 4,1 · 12 Rezensionen\n"
               "Hauptstraße 5 · 10117 Berlin · T: 030 123456\n",
               with({{"Firmenbez1", "Stadtwerke Mitte"}, {"Telefon", "030123456"}})},
    LayoutCase{"search hit: a directory's page of the town, the name with its town repeated in the text",
               "Kontakt | Kirchengemeinde Mitte in Berlin\nhttps://www.firmen-info.example › berlin\n"
               "Kirchengemeinde Mitte in Berlin, Hauptstraße 5, 10117 Berlin. Telefon: 030 123456 …\n",
               with({{"Firmenbez1", "Kirchengemeinde Mitte in Berlin"}, {"Telefon", "030123456"}})},
    LayoutCase{"search hit: the town put twice behind the name",
               "www.kirche-mitte.de\nKirchengemeinde Mitte in Berlin in Berlin\nUnsere Adresse – Hauptstraße 5, 10117 Berlin\n",
               with({{"Firmenbez1", "Kirchengemeinde Mitte in Berlin"}, {"Internet", "www.kirche-mitte.de"}})},
    LayoutCase{"review: the rating and the reviewer before a sentence without its subject",
               "4,2 (31 Rezensionen) Bewertung von Uwe K.: Bin zur Musterbau GmbH in Hauptstraße 5 in 10117 Berlin "
               "gefahren, alles bestens. Telefonisch (030 123456) gut erreichbar.\n",
               with({{"Telefon", "030123456"}})},
    LayoutCase{"review: a firm written small behind the verb",
               "★★★★☆ Bewertung von Uwe K.: War beim musterbau digital GmbH in Hauptstraße 5 in 10117 Berlin, gerne wieder.\n",
               with({{"Firmenbez1", "musterbau digital GmbH"}})},
    LayoutCase{"a street that starts with its preposition before 'in' and the postcode",
               "So erreichen Sie uns: Musterbau GmbH, An der Alster 5 in D-10117 Berlin oder per E-Mail an info@musterbau.de.\n",
               with({{"Strasse", "An der Alster 5"}, {"Email", "info@musterbau.de"}})},
    LayoutCase{"search hit: an imprint's next heading run on behind the place",
               "Offenlegung gemäß § 25 MedienG Musterbau GmbH Hauptstraße 5 10117 Berlin Registereintrag ...\n", musterbau},
    LayoutCase{"heading words that begin a street stay the street's",
               "Musterbau GmbH\nAn der Kirche 5\n10117 Berlin\n",
               with({{"Strasse", "An der Kirche 5"}})}));

// Departments under the firm's name, list numbers, chat prefixes, streets without a number,
// row cells and contacts named twice.
INSTANTIATE_TEST_SUITE_P(Departments, AddressLayout, ::testing::Values(
    LayoutCase{"central office and customer service under the firm",
               "Musterbau GmbH\nZentraler Einkauf\nKundenservice\nHauptstraße 5\n10117 Berlin\n",
               with({{"FirmenBez2", "Zentraler Einkauf"}, {"FirmenBez3", "Kundenservice"}})},
    LayoutCase{"the office under the firm; an office's clerk below the address stays the contact",
               "Musterbau GmbH\nSekretariat\nHauptstraße 5\n10117 Berlin\nSekretariat: Frau Eva Muster\n",
               with({{"FirmenBez2", "Sekretariat"}, {"Anrede_AP1", "Frau"}, {"Ansprechpartner1", "Eva Muster"}})},
    LayoutCase{"mail program's department label right under the firm",
               "Organisation: Musterbau GmbH\nAbteilung: Vertrieb Inland\nGeschäftlich:\nHauptstraße 5\n10117 Berlin\n",
               with({{"FirmenBez2", "Vertrieb Inland"}})},
    LayoutCase{"form's department label away from the firm, value on the line below",
               "Firmenname\nMusterbau GmbH\nVorname\nMax\nNachname\nMuster\nAbteilung\nPoststelle\n"
               "Straße und Hausnummer\nHauptstraße 5\nPLZ / Ort\n10117 Berlin\n",
               with({{"FirmenBez2", "Poststelle"}, {"Ansprechpartner1", "Max Muster"}})},
    LayoutCase{"authority page: the switchboard's number before the departments' extensions",
               "Musterbau GmbH\nHauptstraße 5\n10117 Berlin\n\nVermittlung: 030 123456\n\nAnsprechstellen\n"
               "Sekretariat\t030 123457\nBauamt\t030 123458\n",
               with({{"Telefon", "030123456"}})},
    LayoutCase{"contact page: the switchboard's label on the line above its number",
               "Musterbau GmbH\nHauptstraße 5\n10117 Berlin\n\nTelefonzentrale\n030 123456\n\nAbteilungen\n"
               "Bibliothek: Tel. 030 123457\n",
               with({{"Telefon", "030123456"}})},
    LayoutCase{"mail card: a lone 'Büro' labels the number below it",
               "Musterbau GmbH\n\nBüro\n+49 30 123456\nArbeit\nHauptstraße 5\n10117 Berlin\n",
               with({{"Telefon", "+4930123456"}})},
    LayoutCase{"street without a number before the postcode, in a row",
               "Musterbau GmbH\tHauptstraße, 10117 Berlin\t030 123456\n",
               with({{"Strasse", "Hauptstraße"}, {"Telefon", "030123456"}})},
    LayoutCase{"street without a number before the postcode, on a card",
               "Musterbau GmbH\nHauptstraße · 10117 Berlin\ninfo@musterbau.de\n",
               with({{"Strasse", "Hauptstraße"}, {"Email", "info@musterbau.de"}})},
    LayoutCase{"room and a second street joined to the street by commas",
               "Musterbau GmbH\nAm Campus 1, Hauptstraße 5, Zimmer 108\n10117 Berlin\n",
               with({{"Strasse", "Am Campus 1, Hauptstraße 5, Zimmer 108"}})},
    LayoutCase{"a building's part and its floor joined to the street, the floor's 'OG' no legal form",
               "Musterbau GmbH\nHauptstraße 5, Haus B2, 3. OG\n10117 Berlin\n",
               with({{"Strasse", "Hauptstraße 5, Haus B2, 3. OG"}})},
    LayoutCase{"row: salutation and title cells before the contact's name",
               "Musterbau GmbH\tHerr\tDipl.-Ing.\tMax Muster\tHauptstraße 5\t10117 Berlin\n",
               with({{"Anrede_AP1", "Herr"}, {"Titel_AP1", "Dipl.-Ing."}, {"Ansprechpartner1", "Max Muster"}})},
    LayoutCase{"directory: list number without its dot before a firm with a legal form",
               "13 Musterbau GmbH\nHauptstraße 5, 10117 Berlin\n", musterbau},
    LayoutCase{"directory: list number before a name in small letters",
               "6. musterbau GmbH\nHauptstraße 5, 10117 Berlin\n", with({{"Firmenbez1", "musterbau GmbH"}})},
    LayoutCase{"chat export: date, time and sender before the message",
               "03.05.24, 19:16 - Anja: Musterbau GmbH, Hauptstraße 5, 10117 Berlin\n", musterbau},
    LayoutCase{"search hit: the link written without its scheme",
               "Musterbau GmbH – Startseite\nmusterbau.de › ueber-uns\nMusterbau GmbH, Hauptstraße 5, 10117 Berlin.\n",
               with({{"Internet", "musterbau.de"}})},
    LayoutCase{"search hits: another hit's link above the firm's hit gives way to the firm's",
               "https://www.ratgeber-recht.de › recht › impressum\nWas gehört ins Impressum? Name, Anschrift …\n\n"
               "Kontakt - Musterbau\nhttps://www.musterbau.de › ueber-uns › impressum\n"
               "Anbieter: Musterbau GmbH Hauptstraße 5 10117 Berlin Aufsichtsbehörde: …\n",
               with({{"Internet", "www.musterbau.de"}})},
    LayoutCase{"search hit: the site's name above its hit's link stays as written",
               "Kontakt – Musterbau GmbH\nmusterbau.de\nwww.musterbau.de › kontakt\n"
               "Musterbau GmbH, Hauptstraße 5, 10117 Berlin.\n",
               with({{"Internet", "musterbau.de"}})},
    LayoutCase{"search hit: the one responsible is the firm again",
               "Musterkammer Berlin – Kontakt\nAnschrift: Hauptstraße 5 · 10117 Berlin · "
               "Verantwortlich für den Inhalt: Musterkammer Berlin ...\n",
               with({{"Firmenbez1", "Musterkammer Berlin"}})},
    LayoutCase{"mail card: display name and the name's fields with a title",
               "Anzeigename: Max Muster\nVorname: Max\nNachname: Muster\nTitel: Dr.\nOrganisation: Musterbau GmbH\n"
               "Adresse: Hauptstraße 5\nPLZ / Ort: 10117 Berlin\n",
               with({{"Titel_AP1", "Dr."}, {"Ansprechpartner1", "Max Muster"}})},
    LayoutCase{"for the attention of 'v. Frau'",
               "Musterbau GmbH\nz. Hd. v. Frau Dr. Eva Muster\nHauptstraße 5\n10117 Berlin\n",
               with({{"Anrede_AP1", "Frau"}, {"Titel_AP1", "Dr."}, {"Ansprechpartner1", "Eva Muster"}})}));

// Addresses inside running text, footers, imprints and forms as other hands write them.
INSTANTIATE_TEST_SUITE_P(ProseAndForms, AddressLayout, ::testing::Values(
    LayoutCase{"imprint: the law's reference before the firm",
               "Angaben gemäß § 5 TMG: Musterbau GmbH Hauptstraße 5 10117 Berlin\n", musterbau},
    LayoutCase{"search hit's snippet: the name runs into the street after the heading's sentence",
               "Kontakt - Musterbau\nhttps://www.musterbau.de › impressum\n"
               "Impressum. Musterbau Holding GmbH Hauptstraße 5, 10117 Berlin. Tel.: 030 123456 Haftung für …\n",
               with({{"Firmenbez1", "Musterbau Holding GmbH"}, {"Telefon", "030123456"}, {"Internet", "www.musterbau.de"}})},
    LayoutCase{"search hit's snippet: the name after the firm's label runs into the street",
               "Impressum - Musterbau\nhttps://www.musterbau.de › legal › imprint\n"
               "12. März 2024 — Herausgeber: Musterbau Holding GmbH Hauptstraße 5, 10117 Berlin. E-Mail: info@musterbau.de …\n",
               with({{"Firmenbez1", "Musterbau Holding GmbH"}, {"Email", "info@musterbau.de"}, {"Internet", "www.musterbau.de"}})},
    LayoutCase{"search hit's snippet: a short label right behind the place",
               "Kontakt - Musterkammer\nhttps://www.musterkammer.at/impressum.html\n"
               "Impressum. Musterkammer Wien Hauptstraße 5 1010 Wien T 01 234567 office@musterkammer.at …\n",
               with({{"Firmenbez1", "Musterkammer Wien"}, {"plz", "1010"}, {"Ort", "Wien"}, {"Land", "A"},
                     {"Telefon", "01234567"}, {"Email", "office@musterkammer.at"}, {"Internet", "www.musterkammer.at"}})},
    LayoutCase{"register notice: a street of three words after a label keeps its first",
               "Amtsgericht Musterstadt\nHRB 1234: Musterbau GmbH, Berlin. Die Versammlung hat beschlossen. "
               "Geschäftsanschrift: Max Muster Gasse 6, 10117 Berlin.\n",
               with({{"Firmenbez1", "Musterbau GmbH"}, {"Strasse", "Max Muster Gasse 6"}})},
    LayoutCase{"imprint: a representative's office in brackets, a line of only the law's reference",
               "Musterbau GmbH\nHauptstraße 5\n10117 Berlin\nVertretungsberechtigt: Max Muster (Vorstand), Eva Muster\n"
               "Verantwortlich für den Inhalt nach § 55 Abs. 2 RStV:\nName und Anschrift wie oben\n",
               with({{"Ansprechpartner1", "Max Muster"}})},
    LayoutCase{"imprint: the firm under \"Medieninhaber\", \"Kontakt\" before the numbers' labels",
               "Impressum Medieninhaber: Musterbau GmbH\nHauptstraße 5\n10117 Berlin\n"
               "Kontakt Telefon 030 123456 Fax: 030 123457\n",
               with({{"Telefon", "030123456"}, {"Fax", "030123457"}})},
    LayoutCase{"run-on imprint: a number's last group before a label, \"D\" apart from the postcode",
               "Impressum Musterbau GmbH Hauptstraße 5 D 10117 Berlin Kontakt T: +49 30 1234 5678 F: +49 30 1234 5679\n",
               with({{"Telefon", "+493012345678"}, {"Fax", "+493012345679"}})},
    LayoutCase{"chat: a filler word, the contact after the place",
               "[11:40] Jan: Klar: Musterbau GmbH, Hauptstraße 5, 10117 Berlin zu Händen Frau Eva Muster\n",
               with({{"Anrede_AP1", "Frau"}, {"Ansprechpartner1", "Eva Muster"}})},
    LayoutCase{"chat: the address in brackets, \"an Frau\" and the number a sentence names",
               "geht an Musterbau GmbH in der Hauptstraße 5 (10117 Berlin) an Frau Eva Muster. "
               "Falls was ist, die Nummer ist 030 123456\n",
               with({{"Anrede_AP1", "Frau"}, {"Ansprechpartner1", "Eva Muster"}, {"Telefon", "030123456"}})},
    LayoutCase{"news: the firm with its address in brackets",
               "(red) Veranstalter ist Musterbau GmbH (Hauptstraße 5, 10117 Berlin). Ansprechpartner ist Herr Max Muster.\n",
               with({{"Anrede_AP1", "Herr"}, {"Ansprechpartner1", "Max Muster"}})},
    LayoutCase{"mail: the person a request goes to, with a title and no salutation",
               "Die Rechnung bitte an Musterbau GmbH, Hauptstraße 5, 10117 Berlin. Bitte an Dr. Eva Muster adressieren.\n",
               with({{"Titel_AP1", "Dr."}, {"Ansprechpartner1", "Eva Muster"}})},
    LayoutCase{"mail: the person a request goes to, a known given name and the office in brackets",
               "Die Rechnung bitte an Musterbau GmbH, Hauptstraße 5, 10117 Berlin. Bitte an Eva Muster (Einkauf) "
               "weiterleiten.\n",
               with({{"Ansprechpartner1", "Eva Muster"}})},
    LayoutCase{"job advert: the person who ends the sentence behind the reader it speaks to, a number after",
               "Musterbau GmbH\nPersonalabteilung\nHauptstraße 5\n10117 Berlin\n"
               "Fragen beantwortet Ihnen Dipl.-Ing. Eva Muster unter Tel. 030 123456.\n",
               with({{"FirmenBez2", "Personalabteilung"}, {"Titel_AP1", "Dipl.-Ing."}, {"Ansprechpartner1", "Eva Muster"},
                     {"Telefon", "030123456"}})},
    LayoutCase{"forum: the person who ends the sentence behind its verb",
               "Musterbau GmbH, Hauptstraße 5, 10117 Berlin. Dort hilft Eva Muster\n",
               with({{"Ansprechpartner1", "Eva Muster"}})},
    LayoutCase{"news: the name after the sentence's verb",
               "Seit März befindet sich die Geschäftsstelle von Musterbau GmbH in der Hauptstraße 5 in 10117 Berlin. "
               "Die Telefonnummer 030 123456 bleibt unverändert.\n",
               with({{"Telefon", "030123456"}})},
    LayoutCase{"news: the words that introduce the firm and its seat, the person a sentence ends with",
               "Das Unternehmen Musterbau GmbH mit Sitz in der Hauptstraße 5 in 10117 Berlin ist erreichbar. "
               "Rückfragen beantwortet Frau Eva Muster.\n",
               with({{"Anrede_AP1", "Frau"}, {"Ansprechpartner1", "Eva Muster"}})},
    LayoutCase{"news: a house number range with blanks around its dash",
               "Die Firma Musterbau GmbH mit Sitz in der Hauptstraße 5 – 7 in 10117 Berlin ist erreichbar.\n",
               with({{"Strasse", "Hauptstraße 5 – 7"}})},
    LayoutCase{"news: a clause before the comma is no part of the name",
               "Wer Fragen zum Thema hat, wendet sich an Musterbau GmbH, Hauptstraße 5, 10117 Berlin.\n", musterbau},
    LayoutCase{"mail: \"auf\" before the firm, a contact with a number in brackets, a first name signing",
               "Hallo,\n\nBitte stellen Sie die Rechnung auf Musterbau GmbH, Hauptstraße 5, 10117 Berlin aus. "
               "Ansprechpartnerin vor Ort ist Frau Eva Muster (Tel. 030 123456). Rückfragen gerne an info@musterbau.de.\n\n"
               "Viele Grüße\ni. A. Petra\n",
               with({{"Anrede_AP1", "Frau"}, {"Ansprechpartner1", "Eva Muster"}, {"Telefon", "030123456"},
                     {"Email", "info@musterbau.de"}})},
    LayoutCase{"footer: parts between slashes and hyphenation points",
               "Musterbau GmbH / Hauptstraße 5 / 10117 Berlin / F +49 30 123457 ‧ info@musterbau.de\n",
               with({{"Fax", "+4930123457"}, {"Email", "info@musterbau.de"}})},
    LayoutCase{"footer: the country in brackets behind the place",
               "Musterbau GmbH • Hauptstraße 5 • 10117 Berlin (Germany) • Fon: 030 123456\n",
               with({{"Telefon", "030123456"}})},
    LayoutCase{"stacked form: salutation and title apart from the name, a required field's hint",
               "Anrede\nFrau\nTitel\nDr.\nName\nEva Muster\nFirma / Organisation\nMusterbau GmbH\nStraße\nHauptstraße\n"
               "Nr.\nPflichtfeld\n5\nPLZ\n10117\nStadt\nBerlin\n",
               with({{"Anrede_AP1", "Frau"}, {"Titel_AP1", "Dr."}, {"Ansprechpartner1", "Eva Muster"}})},
    LayoutCase{"form: \"Name\" under the given name, English labels",
               "Vorname: Eva\nName: Muster\nCompany: Musterbau GmbH\nStreet: Hauptstraße\nNo.: 5\n"
               "Postal code: 10117\nCity: Berlin\n",
               with({{"Ansprechpartner1", "Eva Muster"}})},
    LayoutCase{"table: \"Name\" beside the given name",
               "Firma\tVorname\tName\tStraße\tPLZ\tOrt\nMusterbau GmbH\tEva\tMuster\tHauptstraße 5\t10117\tBerlin\n",
               with({{"Ansprechpartner1", "Eva Muster"}})},
    LayoutCase{"row: a Swiss place with its post office number in the cell after the postcode",
               "Muster AG\tBundesgasse 3\t3000\tBern 9\tSchweiz\n",
               {{"Firmenbez1", "Muster AG"}, {"Strasse", "Bundesgasse 3"}, {"plz", "3000"}, {"Ort", "Bern 9"},
                {"Land", "CH"}}},
    LayoutCase{"search hit: the title cut inside a word, the date before the text",
               "Musterverband für Dolmetschen und Überse\n12.03.2024 — Musterverband für Dolmetschen und Übersetzen · "
               "Hauptstraße 5 · 10117 Berlin\n",
               with({{"Firmenbez1", "Musterverband für Dolmetschen und Übersetzen"}})},
    LayoutCase{"title: the firm with its town behind its legal form",
               "Musterbau GmbH in Berlin\nHauptstraße 5\n10117 Berlin\n", musterbau},
    LayoutCase{"place card: a name ending in a number, the call button before the number",
               "Berufsschule Musterstadt 2\n4,1 (958 Rezensionen)\nSchule in Berlin\nHauptstraße 5, 10117 Berlin\n"
               "Anrufen 030 123456\n",
               with({{"Firmenbez1", "Berufsschule Musterstadt 2"}, {"Telefon", "030123456"}})},
    LayoutCase{"contact page: a bare \"KONTAKT\" heads the section, not the name",
               "KONTAKT\nMusterkammer Kärnten\nNeuer Platz 7/1\n9020 Klagenfurt am Wörthersee\n",
               {{"Firmenbez1", "Musterkammer Kärnten"}, {"Strasse", "Neuer Platz 7/1"}, {"plz", "9020"},
                {"Ort", "Klagenfurt am Wörthersee"}, {"Land", "A"}}},
    LayoutCase{"wrapped PDF text: the name across the break, the sentence after the contact, a footer",
               "Die Bewerbungsunterlagen sind bis zum 15.09.2024 schriftlich an Musterbau\n"
               "GmbH, Hauptstraße 5, 10117 Berlin, z. Hd. Frau Eva Muster, zu richten. Rückfragen\n"
               "unter 030 123456.\nSeite 2 von 5\n",
               with({{"Anrede_AP1", "Frau"}, {"Ansprechpartner1", "Eva Muster"}, {"Telefon", "030123456"}})},
    LayoutCase{"wrapped PDF text: a word broken at its hyphen, the name after \"ist:\", the place alone below",
               "Verantwortliche Stelle im Sinne der\nDatenschutz-Grundverordnung ist: Musterbau GmbH Hauptstraße 5\n"
               "10117 Berlin\n",
               musterbau},
    LayoutCase{"wrapped PDF text: postcode and place apart, a heading's word as the name's first",
               "Rechtsbehelfsbelehrung\n§ 1 Vertragspartner Vertragspartner ist Team Musterbau GmbH, Hauptstraße 5, 10117\n"
               "Berlin (nachfolgend „Anbieter“). Rückfragen unter 030 123456.\n- 3 -\n",
               with({{"Firmenbez1", "Team Musterbau GmbH"}, {"Telefon", "030123456"}})},
    LayoutCase{"wrapped PDF text: a name cut before its legal form, a bracket closed on the next line",
               "Einsprüche gegen diesen Bescheid sind innerhalb von vier Wochen bei Muster\n"
               "Holzbau AG, Hauptstraße 5, 10117 Berlin (nachfolgend\n„Anbieter“), einzureichen. "
               "Ansprechpartnerin: Frau Eva Muster.\n",
               with({{"Firmenbez1", "Muster Holzbau AG"}, {"Anrede_AP1", "Frau"}, {"Ansprechpartner1", "Eva Muster"}})},
    LayoutCase{"news: a byline, a street named after a saint, the fax and the site a sentence names",
               "Von unserer Redaktion\nWer Fragen hat, wendet sich an Musterbau GmbH, St. Anna Straße 5, 10117 Berlin. "
               "Faxe bitte weiterhin an 030 123457. Details: https://www.musterbau.de Parkplätze sind vorhanden.\n",
               with({{"Strasse", "St. Anna Straße 5"}, {"Fax", "030123457"}, {"Internet", "www.musterbau.de"}})},
    LayoutCase{"news: a name that starts small, the number for questions",
               "Seit März befindet sich die Geschäftsstelle von laOlaWeb GmbH in der Hauptstraße 5 in 10117 Berlin. "
               "Rückfragen unter 030 123456.\n",
               with({{"Firmenbez1", "laOlaWeb GmbH"}, {"Telefon", "030123456"}})},
    LayoutCase{"mail: a number with brackets inside the brackets behind the contact, an e-mail before a label",
               "Hallo,\n\nDie Ware geht an Musterbau GmbH, Hauptstraße 5, 10117 Berlin. Ansprechpartnerin vor Ort ist "
               "Frau Eva Muster (Tel. +49 (0)30 123456). Rückfragen gerne an info@musterbau.de. Fax: 030 123457.\n\n"
               "Gruß\nK.\n",
               with({{"Anrede_AP1", "Frau"}, {"Ansprechpartner1", "Eva Muster"}, {"Telefon", "+49(0)30123456"},
                     {"Fax", "030123457"}, {"Email", "info@musterbau.de"}})},
    LayoutCase{"mail: behind \"an\" a name that starts with a digit and ends in its legal form",
               "Servus,\n\nDie Ware geht diesmal direkt an 7sections GmbH, Hauptstraße 5, 10117 Berlin.\n\nGruß\nK.\n",
               with({{"Firmenbez1", "7sections GmbH"}})},
    LayoutCase{"wrapped PDF text: a short family name after its salutation ends the sentence",
               "§ 1 Vertragspartner Vertragspartner ist Musterbau GmbH, Hauptstraße 5, 10117 Berlin (nachfolgend\n"
               "„Anbieter“). Ansprechpartner: Herr Max Frank. Rückfragen unter 030 123456.\n",
               with({{"Anrede_AP1", "Herr"}, {"Ansprechpartner1", "Max Frank"}, {"Telefon", "030123456"}})},
    LayoutCase{"letter: a wrapped paragraph between salutation, closing and signature is read as one text",
               "Sehr geehrte Damen und Herren,\n\nfür die Unterlagen ist nicht mehr unser Büro zuständig, sondern "
               "Musterbau\nGmbH (Hauptstraße 5, 10117 Berlin). Bitte wenden Sie sich direkt an Herrn Max\n"
               "Muster.\n\nMit freundlichen Grüßen\ni. A. Eva Beispiel\n",
               with({{"Anrede_AP1", "Herr"}, {"Ansprechpartner1", "Max Muster"}})},
    LayoutCase{"mail: a wide line above a block of short address lines leaves the block as it is",
               "Bitte senden Sie die Unterlagen bis Freitag an die folgende Adresse\nMusterbau GmbH\nHauptstraße 5\n"
               "10117 Berlin\n",
               musterbau},
    LayoutCase{"event notice: the firm whose rooms the sentence names, a name without legal form",
               "Die Veranstaltung findet in den Räumen der Stadtbibliothek Musterstadt statt (Hauptstraße 5, "
               "10117 Berlin). Barrierefreier Zugang.\n",
               with({{"Firmenbez1", "Stadtbibliothek Musterstadt"}})},
    LayoutCase{"letter: the firm whose rooms the sentence names behind \"von\"",
               "die Schulung findet in den Räumen von Stadtbibliothek Musterstadt am Hauptplatz 5 in 10117 Berlin "
               "statt.\n",
               with({{"Firmenbez1", "Stadtbibliothek Musterstadt"}, {"Strasse", "Hauptplatz 5"}})},
    LayoutCase{"letter: a name starting small behind \"ist die\", with its legal form, before the sentence goes on",
               "bitte beachten Sie die neue Anschrift: Hauptstraße 5, 10117 Berlin. Unter dieser Adresse ist die "
               "musterbau GmbH & Co. KG ab sofort erreichbar.\n",
               {{"Firmenbez1", "musterbau GmbH & Co. KG"}, {"Strasse", "Hauptstraße 5"}, {"plz", "10117"}, {"Ort", "Berlin"},
                {"Land", "D"}}},
    LayoutCase{"letter: the name behind \"sondern\" that takes another's place",
               "für die Unterlagen ist nicht mehr unser Büro zuständig, sondern Stadtbibliothek Musterstadt "
               "(Hauptstraße 5, 10117 Berlin).\n",
               with({{"Firmenbez1", "Stadtbibliothek Musterstadt"}})},
    LayoutCase{"news: behind \"bei der\" a name that holds a noun of its own with \"der\" stays whole",
               "Ab Montag gelten bei der Sparkasse der Gemeinde Musterstadt neue Öffnungszeiten. Die Anlaufstelle "
               "bleibt in der Hauptstraße 5 in 10117 Berlin.\n",
               with({{"Firmenbez1", "Sparkasse der Gemeinde Musterstadt"}})},
    LayoutCase{"minutes: behind \"bei\" a name ending in its short form in brackets",
               "Ort: bei Bundesanstalt für Musterwesen (BfM) (Hauptstraße 5, 10117 Berlin)\n",
               with({{"Firmenbez1", "Bundesanstalt für Musterwesen (BfM)"}})},
    LayoutCase{"letter: behind \"sondern\" a name ending in its short form in brackets",
               "für die Unterlagen ist nicht mehr unser Büro zuständig, sondern Landesamt für Musterwesen (LfM), "
               "Hauptstraße 5, 10117 Berlin.\n",
               with({{"Firmenbez1", "Landesamt für Musterwesen (LfM)"}})},
    LayoutCase{"letter: an Austrian legal form written with dots, the sentence wrapped behind it",
               "die Schulung findet in den Räumen der Musterhandel Gesellschaft m.b.H.\nam Stadtplatz 13 in 4400 "
               "Steyr statt.\n",
               with({{"Firmenbez1", "Musterhandel Gesellschaft m.b.H."}, {"Strasse", "Stadtplatz 13"}, {"plz", "4400"},
                     {"Ort", "Steyr"}, {"Land", "A"}})},
    LayoutCase{"one line of sentences: a full stop right behind a legal form's own dot",
               "Musterhandel Gesellschaft m.b.H.. Stadtplatz 13. A - 4400 Steyr. Telefon 0732 123456\n",
               with({{"Firmenbez1", "Musterhandel Gesellschaft m.b.H."}, {"Strasse", "Stadtplatz 13"}, {"plz", "4400"},
                     {"Ort", "Steyr"}, {"Land", "A"}, {"Telefon", "0732123456"}})},
    LayoutCase{"forum: a name of one word behind \"bei der\"",
               "Ich war bei der Musterkasse, Hauptstraße 5, 10117 Berlin. Kann ich nur empfehlen.\n",
               with({{"Firmenbez1", "Musterkasse"}})},
    LayoutCase{"mail: a name of one word behind \"ist\"",
               "Servus,\n\nunser neuer Lieferant ist Musterbau. Die sitzen in Hauptstraße 5, 10117 Berlin.\n",
               with({{"Firmenbez1", "Musterbau"}})},
    LayoutCase{"mail: a name whose place goes \"an der\" one word stays whole",
               "Servus,\n\nbitte schick es an Bezirkshauptmannschaft Waidhofen an der Thaya, Hauptstraße 5, 10117 Berlin.\n",
               with({{"Firmenbez1", "Bezirkshauptmannschaft Waidhofen an der Thaya"}})},
    LayoutCase{"mail: the place behind the firm's name, its street after the comma",
               "Hallo Jan,\n\nich war heute bei der Musterbau GmbH in D-10117 Berlin, Hauptstraße 5. Tel.: 030 123456.\n",
               with({{"Telefon", "030123456"}})},
    LayoutCase{"forum: the place behind a street with its floor, in brackets",
               "Zuständig ist die Musterbau GmbH (Hauptstraße 5/3. OG in 10117 Berlin), dort gibt es alle Formulare.\n",
               with({{"Strasse", "Hauptstraße 5/3. OG"}})},
    LayoutCase{"event notice: the number in brackets behind the contact",
               "Treffpunkt ist die Musterbau GmbH, Hauptstraße 5 in 10117 Berlin. Für Rückfragen: Frau Eva Muster "
               "(030/123456).\n",
               with({{"Anrede_AP1", "Frau"}, {"Ansprechpartner1", "Eva Muster"}, {"Telefon", "030/123456"}})},
    LayoutCase{"review: the number in brackets inside a sentence, one with its area code in brackets",
               "Ich war bei der Musterbau GmbH, Hauptstraße 5, 10117 Berlin. Telefonisch ((030) 123456) gut erreichbar.\n",
               with({{"Telefon", "(030)123456"}})},
    LayoutCase{"notice: a heading word before the firm, before a label with its value",
               "Info: Stadtbibliothek Musterstadt, Hauptstraße 5, 10117 Berlin.\n",
               with({{"Firmenbez1", "Stadtbibliothek Musterstadt"}})},
    LayoutCase{"notice: a heading word before a label with its value",
               "Hinweis: Veranstalter: Stadtbibliothek Musterstadt, Hauptstraße 5, 10117 Berlin.\n",
               with({{"Firmenbez1", "Stadtbibliothek Musterstadt"}})},
    LayoutCase{"letter: the sender's line with its label above the addressee",
               "Absender: M. Kraus · Lindenweg 2 · 04109 Leipzig\n\nMusterbau GmbH\nHauptstraße 5\n10117 Berlin\n",
               musterbau},
    LayoutCase{"notice: behind \"ist\" a name that starts small and ends in its legal form, run on with its seat",
               "Verantwortliche Stelle im Sinne der DSGVO ist muster leaders GmbH mit Sitz in Hauptstraße 5, "
               "10117 Berlin.\n",
               with({{"Firmenbez1", "muster leaders GmbH"}})},
    LayoutCase{"contract: behind \"ist\" a name that starts small",
               "§ 1 Vertragspartner Vertragspartner ist mhmuster Krankenkasse, Hauptstraße 5, 10117 Berlin.\n",
               with({{"Firmenbez1", "mhmuster Krankenkasse"}})},
    LayoutCase{"search hit: the snippet's cut behind the contact, a name that holds an ellipsis",
               "Ab jetzt… Musterbau\nHauptstraße 5, 10117 Berlin – Kontakt: Herr Dr. Max Muster... Mehr anzeigen\n",
               with({{"Firmenbez1", "Ab jetzt… Musterbau"}, {"Anrede_AP1", "Herr"}, {"Titel_AP1", "Dr."},
                     {"Ansprechpartner1", "Max Muster"}})}));

// Meeting minutes name the host's address after "Ort:" and the chair after "Leitung:"; the minute-taker
// is no contact.
INSTANTIATE_TEST_SUITE_P(Minutes, AddressLayout, ::testing::Values(
    LayoutCase{"minutes: the preposition before the host, the host in brackets behind the chair",
               "Protokoll der Vorstandssitzung\nDatum: 03.02.2026, 10:00 Uhr\n"
               "Ort: bei der Musterbau GmbH (Hauptstraße 5, 10117 Berlin)\n"
               "Leitung: Max Muster (Musterbau und Partner GmbH)\nProtokoll: Lisa Kühn\n",
               with({{"Ansprechpartner1", "Max Muster"}})},
    LayoutCase{"minutes: the number at the end of the last sentence, with its full stop",
               "Ort: Musterbau GmbH, Hauptstraße 5, 10117 Berlin\n"
               "Nächster Termin: 10.03.2026, gleicher Ort. Anmeldung über das Sekretariat, 030/1234567.\n",
               with({{"Telefon", "030/1234567"}})},
    LayoutCase{"minutes: the room before the host is no part of its name",
               "Ort: Besprechungsraum „Spree“, Musterbau GmbH, Hauptstraße 5, 10117 Berlin\n", musterbau},
    LayoutCase{"minutes: the host in brackets behind the address",
               "Tagungsort: Hauptstraße 5, 10117 Berlin (Gastgeber: Musterbau GmbH)\nProtokoll: Lisa Kühn\n",
               musterbau}));

// Listings: directory entries, employer and manufacturer boxes, review and app-store pages.
INSTANTIATE_TEST_SUITE_P(Listings, AddressLayout, ::testing::Values(
    LayoutCase{"employer box: the count of reviews is no second postcode with its place",
               "Musterbau GmbH\n4,1 ★ · 1250 Bewertungen von Mitarbeitenden\nHauptstraße 5\n10117 Berlin\n",
               musterbau},
    LayoutCase{"employer box: the contact's label with its gender ending above the name",
               "Musterbau GmbH\nHauptstraße 5\n10117 Berlin\nAnsprechpartner:in\nFrau Eva Muster\nRecruiting\n",
               with({{"Anrede_AP1", "Frau"}, {"Ansprechpartner1", "Eva Muster"}})},
    LayoutCase{"directory hit: the number between the directory's stars",
               "Musterbau GmbH\nHauptstraße 5\n10117 Berlin\n* +49 30 123456 *\n",
               with({{"Telefon", "+4930123456"}})},
    LayoutCase{"directory hit: the list's number without its dot before a name without a legal form",
               "Treffer 1–20 von 143\n7 Stadtbibliothek Musterstadt\nBibliothek\nHauptstraße 5\n10117 Berlin\n",
               with({{"Firmenbez1", "Stadtbibliothek Musterstadt"}})},
    LayoutCase{"manufacturer box: the label before the firm, without its colon, the address run on",
               "Produktsicherheit\nHersteller Musterbau GmbH, Hauptstraße 5, 10117 Berlin, info@musterbau.de\n"
               "Verantwortliche Person in der EU: identisch mit Hersteller\n",
               with({{"Email", "info@musterbau.de"}})},
    LayoutCase{"review page: the path above the title, the words about reviews behind the name",
               "Startseite › Baufirmen › Berlin\nMusterbau GmbH Erfahrungen & Bewertungen\n4,2 ★ (87)\n"
               "Kontakt\nHauptstraße 5\n10117 Berlin\n",
               musterbau},
    LayoutCase{"review page: a reviewer's name and the review's date are no contact",
               "Musterbau GmbH\n4,2 ★ (87)\nHauptstraße 5\n10117 Berlin\nJonas K. · 3. März 2024\n★★★★☆\n"
               "Schnell und freundlich.\n",
               musterbau},
    LayoutCase{"directory hit: the part of town in brackets behind the place",
               "Musterbau GmbH\nHauptstraße 5, 10117 Berlin (Mitte)\n", musterbau},
    LayoutCase{"snippet: the next heading run on behind the place",
               "Musterbau GmbH\nHauptstraße 5, 10117 Berlin Öffnungszeiten heute geöffnet …\n", musterbau}));

// A press release quotes people; its press contact block names the firm's contact and its press office.
INSTANTIATE_TEST_SUITE_P(PressReleases, AddressLayout, ::testing::Values(
    LayoutCase{"press release: the contact under its label, not the person quoted",
               "PRESSEMITTEILUNG\n\nBerlin, 3. März 2026 – Musterbau GmbH baut aus.\n\n"
               "„Wir sind sehr zufrieden“, sagt Jonas Becker.\n\nMedienkontakt\nFrau Eva Muster\nMusterbau GmbH\n"
               "Unternehmenskommunikation\nHauptstraße 5\n10117 Berlin\n",
               with({{"FirmenBez2", "Unternehmenskommunikation"}, {"Anrede_AP1", "Frau"}, {"Ansprechpartner1", "Eva Muster"}})},
    LayoutCase{"press release: the contact on one line behind its label",
               "„Ein gutes Jahr“, sagt Jonas Becker.\nMusterbau GmbH, Hauptstraße 5, 10117 Berlin\n"
               "Kontakt für Medien: Herr Max Muster, T 030 123456\n",
               with({{"Anrede_AP1", "Herr"}, {"Ansprechpartner1", "Max Muster"}, {"Telefon", "030123456"}})}));

// A letter that names another firm's address in its text: its signer wrote the letter and is no contact
// of that firm; in a signature the firm follows the signer, who is its contact.
INSTANTIATE_TEST_SUITE_P(LetterBodies, AddressLayout, ::testing::Values(
    LayoutCase{"letter: the signer below the text is its writer",
               "Sehr geehrte Damen und Herren,\n\nab dem 1. Mai übernimmt die Musterbau GmbH (Hauptstraße 5, "
               "10117 Berlin) die Abrechnung für uns.\n\nMit freundlichen Grüßen\ni. A. Lisa Kühn\n",
               musterbau},
    LayoutCase{"letter: under the letterhead the signer's number follows, so the signer is the firm's contact",
               "Musterbau GmbH\nHauptstraße 5\n10117 Berlin\n\nSehr geehrte Damen und Herren,\nanbei die Unterlagen.\n\n"
               "Mit freundlichen Grüßen\nLisa Kühn\nTel. 030 123456\n",
               with({{"Ansprechpartner1", "Lisa Kühn"}, {"Telefon", "030123456"}})}));

// An encyclopaedia's article: footnote marks behind the sentence that gives the address.
INSTANTIATE_TEST_SUITE_P(Articles, AddressLayout, ::testing::Values(
    LayoutCase{"article: the footnote mark behind the place",
               "Musterbau GmbH\naus der freien Enzyklopädie\n\nSitz\nDie Postanschrift lautet Hauptstraße 5, "
               "10117 Berlin.[3][4]\n",
               musterbau}));

// An official notice names the office that takes objections and the clerk who gives information.
INSTANTIATE_TEST_SUITE_P(Notices, AddressLayout, ::testing::Values(
    LayoutCase{"notice: the office under its label",
               "Amtliche Bekanntmachung\nZuständige Stelle: Musterbau GmbH, Hauptstraße 5, 10117 Berlin. Die Dienststelle "
               "ist Mo–Fr 8:00–12:00 Uhr geöffnet.\n",
               musterbau},
    LayoutCase{"notice: the clerk behind \"Auskunft erteilt\", the room and number in brackets",
               "Stellungnahmen sind an Musterbau GmbH, Hauptstraße 5, 10117 Berlin, zu richten; Auskunft erteilt "
               "Frau Eva Muster (Zimmer 12).\n",
               with({{"Anrede_AP1", "Frau"}, {"Ansprechpartner1", "Eva Muster"}})},
    LayoutCase{"tender: the labelled form of the contracting body",
               "Bekanntmachung – Lieferauftrag\nI.1) Name und Adressen\nOffizielle Bezeichnung: Musterbau GmbH\n"
               "Postanschrift: Hauptstraße 5\nOrt: Berlin\nPostleitzahl: 10117\nLand: Deutschland\n"
               "Kontaktstelle(n): Eva Muster\n",
               with({{"Ansprechpartner1", "Eva Muster"}})},
    LayoutCase{"register: the number before the firm, its seat and the kind of entry behind it",
               "Amtsgericht Berlin\n\nHRB 12345: Musterbau GmbH, Berlin (Neueintragung). Die Gesellschafterversammlung "
               "hat die Änderung des Gesellschaftsvertrages beschlossen. Geschäftsanschrift: Hauptstraße 5, 10117 Berlin.\n",
               musterbau}));

// kind groups rows for reading. verdict is the exact refusal reason expected, and no row below
// expects Accepted.
struct RejectCase {
    const char* kind;
    const char* text;
    Verdict verdict;
};

class NoAddress : public ::testing::TestWithParam<RejectCase> {};

TEST_P(NoAddress, IsNotAccepted)
{
    TAdresse a;
    // A fresh address per row; only the returned verdict is compared, not what the refused call
    // left in the fields.
    EXPECT_EQ(recogniseExtended(LineList(QString::fromUtf8(GetParam().text)), a), GetParam().verdict)
        << GetParam().text;
}

// Two or more addresses give SeveralAddresses, whether stacked, on one line each or as table rows
// under one header. Foreign postcodes or country markers give OutsideRegion. A street and place
// without a firm, or private people, give NoName. No postcode at all, empty text included, gives
// NoPostcode. A street without a number also gives NoPostcode unless a firm and a way to reach it
// are present; Departments accepts that shape with an e-mail line. The UnknownCountry row differs
// from an accepted CH row in Layouts only in its street line.
INSTANTIATE_TEST_SUITE_P(Kinds, NoAddress, ::testing::Values(
    RejectCase{"list", "Bäckerei Schulze\nHauptstr. 5\n12345 Neustadt\nBäckerei Meier\nLindenweg 2\n12347 Neustadt\n",
               Verdict::SeveralAddresses},
    RejectCase{"list", "Treffer: 2\nA GmbH, Am Markt 1, 10115 Berlin\nB GmbH, Am Markt 2, 10115 Berlin\n",
               Verdict::SeveralAddresses},
    // One-line addresses one under another are a list, not a sender's line above a recipient.
    RejectCase{"list", "A GmbH, Am Markt 1, 10115 Berlin\nB GmbH, Lindenweg 2, 80331 München\n"
               "C AG, Seeweg 3, 50667 Köln\n", Verdict::SeveralAddresses},
    RejectCase{"foreign", "Dupont SARL\n12 rue de la Paix\n75002 Paris\nFrance\n", Verdict::OutsideRegion},
    RejectCase{"foreign", "Dupont SARL\nRue de la Paix 12\nF-75002 Paris\n", Verdict::OutsideRegion},
    RejectCase{"foreign", "Acme Inc.\n1600 Main Street\nSpringfield, IL 62701\nUSA\n", Verdict::OutsideRegion},
    RejectCase{"foreign", "Jansen B.V.\nKeizersgracht 12\n1015 CS Amsterdam\nTel. +31 20 1234567\n",
               Verdict::OutsideRegion},
    RejectCase{"fragment", "Hauptstraße 5\n12345 Berlin\n", Verdict::NoName},
    RejectCase{"private list", "Geburtstage\nMax Muster – 12.05.\nOma Gerda, Lindenweg 3, 31134 Hildesheim – 3.8.\n",
               Verdict::NoName},
    RejectCase{"a couple's new home", "Wir sind umgezogen: Anna & Max Muster, Lindenweg 3, 31134 Hildesheim. Kommt vorbei!\n",
               Verdict::NoName},
    RejectCase{"fragment", "Müller GmbH\nTel. 030 1234567\ninfo@mueller.de\n", Verdict::NoPostcode},
    RejectCase{"fragment", "Wir liefern nach 12345 Berlin und Umgebung.\n", Verdict::NoPostcode},
    // Four digits, a town the built-in list does not know and nothing else: Austria or Switzerland?
    RejectCase{"fragment", "Berger Treuhand AG\nSeeweg 10\n8800 Thalwil\n", Verdict::UnknownCountry},
    RejectCase{"list", "Ergebnisse\nA GmbH\n10115 Berlin\nB GmbH\n80331 München\nC GmbH\n50667 Köln\n",
               Verdict::SeveralAddresses},
    RejectCase{"foreign", "Rossi S.r.l.\nVia Roma 12\n00184 Roma\n", Verdict::OutsideRegion},
    RejectCase{"list", "Muster AG\nPostfach 41 01 18\n41241 Mönchengladbach\n\nBeispiel e.V.\nHauptstraße 35\n"
               "60327 Frankfurt am Main\n", Verdict::SeveralAddresses},
    RejectCase{"fragment", "", Verdict::NoPostcode},
    // A street without a number counts only under a firm's name with a way to reach it.
    RejectCase{"fragment", "Treffpunkt\nMarktplatz, 10117 Berlin\nTel. 030 123456\n", Verdict::NoPostcode},
    RejectCase{"fragment", "Musterbau GmbH\nMarktplatz, 10117 Berlin\n", Verdict::NoPostcode},
    // Rows of a table are never joined as wrapped text, though a firm's name begins each.
    RejectCase{"list", "Firma\tStraße\tPLZ\tOrt\nMusterbau GmbH\tHauptstraße 5\t10117\tBerlin\n"
               "Muster Holzbau AG\tLindenring 9\t12345\tMusterstadt\n", Verdict::SeveralAddresses}));

TEST(ExtendedRecognition, LinesAndIndicesPointIntoTheCaptureAsItCame)
{
    // Seven lines with an empty second one. The indices below must count that empty line, which
    // lineCleanup would drop and so move the firm to index 1.
    const LineList lines(QString::fromUtf8("Impressum\n\nMüller GmbH\nHauptstr. 5, 12345 Berlin\nTel. 030 123456\n"
                                           "Geschäftsführer: Hans Müller\nMitarbeiter: 25\n"));
    TAdresse a;
    ASSERT_EQ(recogniseExtended(lines, a), Verdict::Accepted);
    // ZAnzahlGesamt counts every line of the capture, the empty one included: 7.
    EXPECT_EQ(a.ZAnzahlGesamt, 7);
    // The heading is at index 0 and the empty line at 1, so the firm is at 2.
    EXPECT_EQ(a.ZFirmenbez1, 2);
    // Street, postcode and place share index 3 because one line holds all three.
    EXPECT_EQ(a.ZStrasse, 3);
    EXPECT_EQ(a.Zplz, 3);
    EXPECT_EQ(a.ZOrt, 3);
    EXPECT_EQ(a.ZTelefon, 4);
    EXPECT_EQ(a.Ansprechpartner1, "Hans Müller") << "the managing director is the contact an imprint names";
    // The contact's index is that of the labelled line it was read from.
    EXPECT_EQ(a.ZAnsprechpartner1, 5);
    // Info follows collectCompanyFacts' format. The employee count from index 6 comes before the
    // managing director from index 5, so entries follow the order of the passes, not of the lines.
    EXPECT_EQ(a.Info, " AnzMA : 25 GF : Hans Müller");
    // The capture itself still holds its seven lines after recognition.
    EXPECT_EQ(lines.count(), 7);
}

}  // namespace
