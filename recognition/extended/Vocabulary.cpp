/*
 * Holds the word tables the classifiers consult and hands each out in the form its lookups need.
 * Tables read in order are returned as spans over constexpr arrays. Tables searched for phrases
 * become a PhraseTable, and tables asked about whole words or pieces become a WordSet, an
 * open-addressed hash set. Each PhraseTable and WordSet is built once, in a function-local static,
 * at its first use. The views they hold point into the arrays and the given-name text, which live
 * for the whole program. wordTables lists every table by name.
 */
#include "recognition/extended/Vocabulary.h"
#include "recognition/extended/TextShapes.h"

#include <QHash>
#include <QString>

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <utility>

namespace kolvara::extended {

namespace {

using H = Hint;

// Labels that may open a field, each with the hint it gives. The third field is set on short,
// general labels such as "Name", "Nr" and "Street". The fourth is set only on "Switchboard",
// "Anrufen", the mail program's qualifiers from "Geschäftlich" to "Office", and "www". labels()
// returns the table in this order.
constexpr Label labelTable[] = {
    {u"Name der Firma", H::Company, false},
    {u"Name der Einrichtung", H::Company, false},
    // A delivery note's addressee: "Empfänger: Musterbau GmbH, Herrn …".
    {u"Empfänger", H::Company, false},
    // An imprint's names for the firm that runs the site.
    {u"Medieninhaber und Herausgeber", H::Company, false},
    {u"Medieninhaber", H::Company, false},
    {u"Herausgeber", H::Company, false},
    {u"Veranstalter", H::Company, false},
    // An official notice's office: "Zuständige Stelle: Bezirkshauptmannschaft Musterland, …".
    {u"Zuständige Stelle", H::Company, false},
    // A public tender's form: "I.1) Name und Adressen", "Offizielle Bezeichnung: …", "Kontaktstelle(n): …".
    {u"Offizielle Bezeichnung", H::Company, false},
    // A meeting's host: "Tagungsort: Hauptstraße 5, 10117 Berlin (Gastgeber: Musterbau GmbH)".
    {u"Gastgeber", H::Company, true},
    // A product's manufacturer box, as safety rules ask shops to show it.
    {u"Herstellerangaben", H::Company, false},
    {u"Hersteller", H::Company, false},
    {u"Anbieter dieser Website", H::Company, false},
    {u"Diensteanbieter", H::Company, false},
    // An event's organiser on site is a person, not the firm: "Organisation vor Ort: Eva Muster".
    {u"Organisation vor Ort", H::Contact, false},
    {u"Organisation", H::Company, true},
    {u"Organization", H::Company, true},
    {u"Institution", H::Company, true},
    {u"Einrichtung", H::Company, true},
    {u"Anbieter", H::Company, true},
    {u"Arbeitgeber", H::Company, true},
    {u"Behörde", H::Company, true},
    {u"Firma / Organisation", H::Company, false},
    {u"Firma/Organisation", H::Company, false},
    {u"Firmenbezeichnung", H::Company, false},
    {u"Firmenname", H::Company, false},
    {u"Unternehmen", H::Company, true},
    {u"Firma", H::Company, false},
    {u"Company", H::Company, true},
    {u"Firmenzusatz", H::Department, false},
    {u"Namenszusatz", H::Department, false},
    {u"Abteilung", H::Department, true},
    {u"Department", H::Department, true},
    {u"Ihre Ansprechpartnerin", H::Contact, false},
    {u"Ihr Ansprechpartner", H::Contact, false},
    {u"Ansprechpartnerin", H::Contact, false},
    {u"Ansprechpartner", H::Contact, false},
    {u"Ansprechperson", H::Contact, false},
    // A press release's contact for journalists, not the people quoted in it.
    {u"Pressekontakt", H::Contact, false},
    {u"Medienkontakt", H::Contact, false},
    {u"Presseanfragen", H::Contact, false},
    {u"Medienanfragen", H::Contact, false},
    // An official notice's clerk: "Auskunft erteilt Frau Eva Muster (Zimmer 12)".
    {u"Auskunft erteilt", H::Contact, false},
    {u"Kontaktstelle(n)", H::Contact, false},
    {u"Kontaktstelle", H::Contact, false},
    {u"Kontakt für Medien", H::Contact, false},
    {u"Kontaktperson", H::Contact, false},
    // An authority's clerk: "Sachbearbeitung: Eva Muster".
    {u"Sachbearbeiterin", H::Contact, true},
    {u"Sachbearbeiter", H::Contact, true},
    {u"Sachbearbeitung", H::Contact, true},
    {u"Anzeigename", H::Contact, false},
    {u"Kontaktname", H::Contact, false},
    {u"Vollständiger Name", H::Contact, false},
    {u"Contact person", H::Contact, false},
    {u"zu Händen", H::Contact, false},
    {u"z. Hd.", H::Contact, false},
    {u"z.Hd.", H::Contact, false},
    {u"Attention", H::Contact, true},
    {u"Attn.", H::Contact, false},
    {u"Attn", H::Contact, true},
    {u"ppa.", H::Contact, false},
    {u"i. A.", H::Contact, false},
    {u"i.A.", H::Contact, false},
    {u"i. V.", H::Contact, false},
    {u"i.V.", H::Contact, false},
    {u"Anrede", H::Salutation, true},
    {u"Salutation", H::Salutation, true},
    {u"Akad. Titel", H::Title, true},
    {u"Titel", H::Title, true},
    {u"Title", H::Title, true},
    {u"Vorname", H::FirstName, true},
    {u"First name", H::FirstName, true},
    {u"Nachname", H::LastName, true},
    {u"Familienname", H::LastName, true},
    {u"Last name", H::LastName, true},
    {u"Surname", H::LastName, true},
    {u"Kontakt", H::Contact, true},
    {u"Inhaberin", H::Contact, true},
    {u"Inhaber", H::Contact, true},
    {u"Inh.", H::Contact, false},
    {u"Name", H::Contact, true},
    {u"Vertretungsberechtigte Geschäftsführer", H::Executive, false},
    {u"Vertretungsberechtigter Geschäftsführer", H::Executive, false},
    {u"Vertreten durch", H::Executive, false},
    {u"Vertretungsberechtigt", H::Executive, false},
    {u"Vertretungsbefugte Organe", H::Executive, false},
    {u"Vertretungsbefugt", H::Executive, false},
    {u"Behördenleiterin", H::Executive, false},
    {u"Behördenleiter", H::Executive, false},
    {u"Obfrau/Obmann", H::Executive, false},
    {u"Obfrau", H::Executive, true},
    {u"Obmann", H::Executive, true},
    {u"Leitung", H::Executive, true},
    {u"Geschäftsführerin", H::Executive, false},
    {u"Geschäftsführer", H::Executive, false},
    {u"Geschäftsführung", H::Executive, false},
    {u"Geschäftsleitung", H::Executive, false},
    {u"Vorstandsvorsitzender", H::Executive, false},
    {u"Vorstand", H::Executive, false},
    {u"Vorsitzender", H::Executive, true},
    {u"Aufsichtsratsvorsitzender", H::Executive, false},
    {u"Inhaltlich verantwortlich", H::Executive, false},
    {u"Verantwortlich für den Inhalt", H::Contact, false},
    {u"Verantwortlich", H::Contact, true},
    {u"V.i.S.d.P.", H::Executive, false},
    {u"Prokurist", H::Executive, true},
    {u"Position", H::Role, true},
    {u"Funktion", H::Role, true},
    {u"Job title", H::Role, true},
    {u"Jobtitel", H::Role, true},
    {u"Straße und Hausnummer", H::Street, false},
    {u"Straße / Nr.", H::Street, false},
    {u"Straße/Nr.", H::Street, false},
    {u"Strasse / Nr.", H::Street, false},
    {u"Hausnummer", H::HouseNumber, true},
    {u"Haus-Nr.", H::HouseNumber, true},
    {u"Hausnr.", H::HouseNumber, true},
    {u"Nr.", H::HouseNumber, true},
    {u"No.", H::HouseNumber, true},
    {u"Nr", H::HouseNumber, true},
    {u"Straße", H::Street, true},
    {u"Strasse", H::Street, true},
    {u"Str.", H::Street, true},
    {u"Postanschrift", H::Street, false},
    {u"Hausanschrift", H::Street, false},
    {u"Besucheradresse", H::Street, false},
    {u"Lieferadresse", H::Street, false},
    {u"Lieferanschrift", H::Street, false},
    {u"Rechnungsadresse", H::Street, false},
    {u"Rechnungsanschrift", H::Street, false},
    {u"Geschäftsadresse", H::Street, false},
    {u"Street address", H::Street, false},
    {u"Street", H::Street, true},
    {u"Anschrift", H::Street, false},
    {u"Adresse", H::Street, false},
    // An invitation's venue: "Veranstaltungsort: Musterbau GmbH, Hauptstraße 5, …", "Wo: …".
    {u"Veranstaltungsort", H::Street, false},
    {u"Treffpunkt", H::Street, true},
    {u"Wo", H::Street, true},
    {u"Address", H::Street, true},
    {u"PLZ und Ort", H::PostcodeCity, false},
    {u"Postleitzahl und Ort", H::PostcodeCity, false},
    {u"Postleitzahl/Ort", H::PostcodeCity, false},
    {u"PLZ / Stadt", H::PostcodeCity, false},
    {u"PLZ/Stadt", H::PostcodeCity, false},
    {u"PLZ / Ort", H::PostcodeCity, false},
    {u"PLZ/Ort", H::PostcodeCity, false},
    {u"PLZ, Ort", H::PostcodeCity, false},
    {u"PLZ Ort", H::PostcodeCity, false},
    {u"ZIP / City", H::PostcodeCity, false},
    {u"ZIP/City", H::PostcodeCity, false},
    {u"Postleitzahl", H::Postcode, false},
    {u"Postal code", H::Postcode, false},
    {u"ZIP code", H::Postcode, false},
    {u"Zip code", H::Postcode, false},
    {u"PLZ", H::Postcode, false},
    {u"Wohnort", H::City, false},
    {u"Stadt", H::City, true},
    {u"Ort", H::City, false},
    {u"City", H::City, true},
    {u"Zip", H::Postcode, true},
    {u"Land", H::Country, true},
    {u"Country", H::Country, true},
    // The switchboard's number, not a department's extension.
    {u"Telefonzentrale", H::Phone, false},
    {u"Vermittlung", H::Phone, true},
    {u"Telefonnummer", H::Phone, false},
    {u"Telefon-Nr.", H::Phone, false},
    {u"Tel.-Nr.", H::Phone, false},
    // "Sie erreichen uns telefonisch unter 030 …": the number named inside a sentence.
    {u"telefonisch unter", H::Phone, false},
    {u"erreichbar unter", H::Phone, false},
    {u"Rückfragen unter", H::Phone, false},
    {u"Telefon", H::Phone, false},
    {u"Festnetz", H::Phone, false},
    {u"Rufnummer", H::Phone, false},
    {u"Nummer", H::Phone, true},
    {u"Zentrale", H::Phone, true},
    // A public body's switchboard in English, before the departments' extensions.
    {u"Switchboard", H::Phone, false, true},
    // A place card's button before the number it calls.
    {u"Anrufen", H::Phone, false, true},
    {u"Geschäftlich", H::Phone, false, true},
    {u"Dienstlich", H::Phone, false, true},
    {u"Arbeit", H::Phone, false, true},
    {u"Büro", H::Phone, false, true},
    {u"Work", H::Phone, false, true},
    {u"Office", H::Phone, true, true},
    {u"Phone", H::Phone, false},
    {u"Tel.", H::Phone, false},
    {u"Tel", H::Phone, false},
    {u"Fon", H::Phone, false},
    {u"Tél.", H::Phone, false},
    {u"T.", H::Phone, false},
    {u"T", H::Phone, false},
    {u"P", H::Phone, false},
    {u"☎", H::Phone, false},
    {u"Faxnummer", H::Fax, false},
    {u"Fax-Nr.", H::Fax, false},
    {u"Telefax", H::Fax, false},
    {u"Fax", H::Fax, false},
    {u"F.", H::Fax, false},
    {u"F", H::Fax, false},
    {u"Mobiltelefon", H::Mobile, false},
    {u"Mobilfunk", H::Mobile, false},
    {u"Mobil", H::Mobile, false},
    {u"Mobile", H::Mobile, false},
    {u"Handy", H::Mobile, false},
    {u"Mobilnummer", H::Mobile, false},
    {u"Cell", H::Mobile, true},
    {u"Mob.", H::Mobile, false},
    {u"M.", H::Mobile, false},
    {u"M", H::Mobile, false},
    {u"E-Mail-Adresse", H::Email, false},
    {u"Mailadresse", H::Email, false},
    {u"E-Mail", H::Email, false},
    {u"E-mail", H::Email, false},
    {u"Email", H::Email, false},
    {u"Mail", H::Email, false},
    {u"E", H::Email, false},
    // "Infos auf www.musterbau.de", "Mehr unter …": the site a message or a press release points to.
    {u"Infos auf", H::Web, false},
    {u"Infos unter", H::Web, false},
    {u"Mehr unter", H::Web, false},
    {u"Website", H::Web, false},
    {u"Webseite", H::Web, false},
    {u"Homepage", H::Web, false},
    {u"Internet", H::Web, false},
    {u"Web", H::Web, false},
    {u"www", H::Web, false, true},
    {u"URL", H::Web, true},
    {u"W", H::Web, false},
    {u"I", H::Web, true},
};

// Legal forms of firms. Combined forms such as "GmbH & Co. KG" stand beside their parts "GmbH" and
// "KG". Spellings that differ only in dots or blanks ("e.V.", "e. V.") each have an entry, since
// the entries are plain text. Searched as phrases through legalForms().
constexpr QStringView legalFormTable[] = {
    u"GmbH & Co. KGaA", u"GmbH & Co. KG", u"GmbH & Co KG", u"AG & Co. KG", u"UG (haftungsbeschränkt)",
    u"Aktiengesellschaft", u"Gesellschaft mit beschränkter Haftung", u"gGmbH", u"GmbH", u"GesmbH", u"Ges.m.b.H.", u"m.b.H.", u"mbH", u"KGaA", u"AG", u"KG", u"OHG", u"oHG", u"GbR",
    u"PartG mbB", u"PartG", u"PartGmbB", u"e.K.", u"e. K.", u"e.Kfm.", u"e.Kfr.", u"e.V.", u"e. V.", u"eG",
    u"e.G.", u"SE", u"UG", u"OG", u"e.U.", u"Sàrl", u"Sarl", u"SA", u"Genossenschaft", u"Stiftung",
    u"Ltd.", u"Ltd", u"Inc.", u"LLC", u"B.V.", u"S.A.", u"S.r.l.", u"S.L.", u"GIE", u"SAS", u"Co.",
};

// Words that name a trade, a public body or an institution, searched as phrases through
// businessWords().
constexpr QStringView businessWordTable[] = {
    u"Bäckerei", u"Autohaus", u"Friseursalon", u"Friseur", u"Zahnarztpraxis", u"Praxis", u"Tischlerei",
    u"Apotheke", u"Metzgerei", u"Fleischerei", u"Hotel", u"Gasthaus", u"Gasthof", u"Restaurant", u"Café",
    u"Blumenhaus", u"Optik", u"Fahrschule", u"Physiotherapie", u"Kanzlei", u"Buchhandlung", u"Malerbetrieb",
    u"Reisebüro", u"Weingut", u"Schreinerei", u"Hörakustik", u"Rechtsanwälte", u"Rechtsanwalt",
    u"Rechtsanwältin", u"Steuerberater", u"Steuerberatung", u"Architekten", u"Architekturbüro", u"Partner",
    u"Partnerschaft", u"Ingenieurbüro", u"Stadtwerke", u"Verlag", u"Druckerei", u"Spedition", u"Elektro",
    u"Immobilien", u"Logistik", u"Consulting", u"Software", u"Transporte", u"Gartenbau", u"Dachdeckerei",
    u"Sanitär", u"Reisen", u"Personalservice", u"Holzbau", u"Fensterbau", u"Maschinenbau", u"Metallbau",
    u"Bau", u"Gruppe", u"Group", u"Holding", u"Werke", u"Werk", u"Verband", u"Verein", u"Institut",
    u"Klinik", u"Klinikum", u"Akademie", u"Schule", u"Hochschule", u"Universität", u"Gemeinde",
    u"Stadtverwaltung", u"Landratsamt", u"Sparkasse", u"Bank", u"Versicherung", u"Agentur", u"Studio",
    u"Service", u"Services", u"Bibliothek", u"Stadtbibliothek", u"Museum", u"Theater", u"Brauerei",
    u"Gymnasium", u"Realschule", u"Grundschule", u"Gesamtschule", u"Mittelschule", u"Volksschule", u"Kindergarten",
    u"Kita", u"Amt", u"Bezirksamt", u"Rathaus", u"Magistrat", u"Bezirkshauptmannschaft", u"Marktgemeinde",
    u"Stadtgemeinde", u"Landesamt", u"Bundesamt", u"Ministerium", u"Kammer", u"Handwerkskammer", u"Behörde",
    u"Polizei", u"Feuerwehr", u"Krankenhaus", u"Kasse", u"Krankenkasse", u"Kirchengemeinde",
    u"Pfarramt", u"Landkreis", u"Kreisverwaltung", u"Stadt", u"Markt", u"Systeme", u"Systems", u"Solutions", u"Handel", u"Vertrieb", u"Zentrum",
    u"Center", u"Kfz", u"Pflegedienst", u"Getränke", u"Möbel", u"Baustoffe", u"Heizung", u"Haustechnik",
    u"Elektrotechnik", u"Medizintechnik", u"Verpackungen", u"Autoservice", u"Tankstelle", u"Shop",
};

// Endings of firm names such as "Haustechnik" or "Mustermedia", written in small letters like the
// street endings. businessEndings() hands them out unchanged.
constexpr QStringView businessEndingTable[] = {
    u"technik", u"bau", u"service", u"haus", u"werk", u"handel", u"vertrieb", u"beratung", u"design",
    u"systeme", u"logistik", u"software", u"markt", u"zentrum", u"praxis", u"studio", u"werkstatt",
    u"betrieb", u"verwaltung", u"versand", u"reinigung", u"druck", u"tec", u"tech", u"data", u"media",
};

// Words that open a line under a firm's name: a branch, a department, or a desk the mail is
// addressed to. Read in order through companyContinuations() and as exact-case whole words through
// isContinuationWord(). "Presse-" is the first word of "Presse- und Öffentlichkeitsarbeit" once a
// piece is split at blanks.
constexpr QStringView continuationTable[] = {
    u"Niederlassung", u"Zweigniederlassung", u"Abteilung", u"Filiale", u"Standort", u"Werk",
    u"Geschäftsstelle", u"Vertriebsbüro", u"Servicecenter", u"Büro", u"Zweigstelle", u"Außenstelle",
    u"Lehrstuhl", u"Fachbereich", u"Referat", u"Dezernat", u"Sachgebiet", u"Stabsstelle", u"Servicestelle",
    u"Personalabteilung", u"Rechtsabteilung", u"Fakultät", u"Abt.", u"Geschäftsbereich", u"c/o", u"z. Hd.", u"z.Hd.", u"Bereich", u"Sparte",
    u"Buchhaltung", u"Kreditorenbuchhaltung", u"Debitorenbuchhaltung", u"Finanzbuchhaltung", u"Rechnungswesen",
    u"Rechnungseingang", u"Einkauf", u"Zentraleinkauf", u"Poststelle", u"Kundenservice", u"Kundendienst",
    u"Beschaffung", u"Vergabestelle", u"Vertrieb", u"Empfang", u"Wareneingang", u"Warenannahme", u"Lager",
    u"Sekretariat",
    // The press office under a press contact's firm ("Presse- und Öffentlichkeitsarbeit").
    u"Unternehmenskommunikation", u"Konzernkommunikation", u"Öffentlichkeitsarbeit", u"Pressestelle", u"Presse-",
};

// Endings of street names, in small letters as endsWithAny requires. Both "str." and "str" are
// listed, so "Hauptstr." and "Hauptstr" both match.
constexpr QStringView streetEndingTable[] = {
    u"straße", u"strasse", u"str.", u"str", u"weg", u"allee", u"platz", u"gasse", u"ring", u"damm",
    u"ufer", u"chaussee", u"steig", u"pfad", u"markt", u"berg", u"hof", u"park", u"feld", u"graben",
    u"kamp", u"wall", u"tor", u"brücke", u"zeile", u"stieg", u"twiete", u"deich", u"anger", u"höhe",
    u"garten", u"bogen", u"kai", u"promenade", u"gürtel", u"lände", u"steg", u"grund", u"winkel",
    u"siedlung", u"stätte", u"wiese", u"au", u"bach", u"hang", u"rain", u"leite", u"halde", u"tal",
    u"wald", u"dorf", u"heide", u"koppel", u"gang", u"hain", u"busch", u"brink", u"quai",
};

// Words a street name may begin with ("Am Markt", "Zur Mühle"), handed out by streetStarts().
// "Via", "Rue", "Avenue" and "Chemin" also stand among the foreign starts.
constexpr QStringView streetStartTable[] = {
    u"Am", u"An", u"Auf", u"Im", u"In", u"Zum", u"Zur", u"Unter", u"Hinter", u"Vor", u"Bei", u"Alte",
    u"Alter", u"Neue", u"Neuer", u"Obere", u"Untere", u"Große", u"Kleine", u"Straße", u"Platz", u"Rue",
    u"Via", u"Avenue", u"Chemin", u"Route",
};

// Starts of street names in other languages, handed out by foreignStreetStarts().
constexpr QStringView foreignStreetStartTable[] = {
    u"Via", u"Viale", u"Piazza", u"Piazzale", u"Corso", u"Largo", u"Vicolo", u"Contrada", u"Rue", u"Avenue",
    u"Boulevard", u"Chemin", u"Impasse", u"Allée", u"Calle", u"Avenida", u"Plaza", u"Paseo", u"Carrer",
    u"Camino", u"Rua", u"Travessa", u"Ulica", u"ul.",
};

// A town with the code of its country.
struct Town {
    // Spelled exactly as a text must spell it, since countryOfTown does not fold case.
    QStringView name;
    // Only "A", "CH" and "FL" occur in the table.
    QStringView code;
};

// Towns by name, for countryOfTown. Long and short spellings are separate entries ("St. Pölten"
// and "Sankt Pölten", "Biel" and "Biel/Bienne"), because the lookup is an exact hash lookup.
constexpr Town townTable[] = {
    {u"Wien", u"A"}, {u"Graz", u"A"}, {u"Linz", u"A"}, {u"Salzburg", u"A"}, {u"Innsbruck", u"A"},
    {u"Klagenfurt", u"A"}, {u"Klagenfurt am Wörthersee", u"A"}, {u"Villach", u"A"}, {u"Wels", u"A"},
    {u"St. Pölten", u"A"}, {u"Sankt Pölten", u"A"}, {u"Dornbirn", u"A"}, {u"Wiener Neustadt", u"A"},
    {u"Steyr", u"A"}, {u"Feldkirch", u"A"}, {u"Bregenz", u"A"}, {u"Leonding", u"A"}, {u"Klosterneuburg", u"A"},
    {u"Leoben", u"A"}, {u"Krems", u"A"}, {u"Krems an der Donau", u"A"}, {u"Traun", u"A"}, {u"Amstetten", u"A"},
    {u"Kapfenberg", u"A"}, {u"Mödling", u"A"}, {u"Lustenau", u"A"}, {u"Hallein", u"A"}, {u"Kufstein", u"A"},
    {u"Traiskirchen", u"A"}, {u"Schwechat", u"A"}, {u"Braunau am Inn", u"A"}, {u"Stockerau", u"A"},
    {u"Saalfelden", u"A"}, {u"Ansfelden", u"A"}, {u"Tulln", u"A"}, {u"Hohenems", u"A"}, {u"Spittal an der Drau", u"A"},
    {u"Telfs", u"A"}, {u"Ternitz", u"A"}, {u"Perchtoldsdorf", u"A"}, {u"Feldkirchen", u"A"}, {u"Bludenz", u"A"},
    {u"Bad Ischl", u"A"}, {u"Eisenstadt", u"A"}, {u"Schwaz", u"A"}, {u"Hall in Tirol", u"A"}, {u"Wolfsberg", u"A"},
    {u"Lienz", u"A"}, {u"Gmunden", u"A"}, {u"Vöcklabruck", u"A"}, {u"Zell am See", u"A"}, {u"Kitzbühel", u"A"},
    // The other seats of Austria's districts ("Baden", "Horn", "Rohrbach" and "Feldbach" are Swiss places too).
    {u"Neusiedl am See", u"A"}, {u"Mattersburg", u"A"}, {u"Oberpullendorf", u"A"}, {u"Oberwart", u"A"},
    {u"Güssing", u"A"}, {u"Jennersdorf", u"A"}, {u"Hermagor", u"A"}, {u"Sankt Veit an der Glan", u"A"},
    {u"St. Veit an der Glan", u"A"}, {u"Völkermarkt", u"A"}, {u"Bruck an der Leitha", u"A"}, {u"Gänserndorf", u"A"},
    {u"Gmünd", u"A"}, {u"Hollabrunn", u"A"}, {u"Korneuburg", u"A"}, {u"Lilienfeld", u"A"}, {u"Melk", u"A"},
    {u"Mistelbach", u"A"}, {u"Scheibbs", u"A"}, {u"Waidhofen an der Thaya", u"A"}, {u"Zwettl", u"A"},
    {u"Waidhofen an der Ybbs", u"A"}, {u"Eferding", u"A"}, {u"Freistadt", u"A"}, {u"Grieskirchen", u"A"},
    {u"Kirchdorf an der Krems", u"A"}, {u"Perg", u"A"}, {u"Ried im Innkreis", u"A"}, {u"Schärding", u"A"},
    {u"Sankt Johann im Pongau", u"A"}, {u"St. Johann im Pongau", u"A"}, {u"Tamsweg", u"A"},
    {u"Bruck an der Mur", u"A"}, {u"Deutschlandsberg", u"A"}, {u"Fürstenfeld", u"A"}, {u"Hartberg", u"A"},
    {u"Judenburg", u"A"}, {u"Knittelfeld", u"A"}, {u"Leibnitz", u"A"}, {u"Liezen", u"A"}, {u"Murau", u"A"},
    {u"Voitsberg", u"A"}, {u"Weiz", u"A"}, {u"Mürzzuschlag", u"A"}, {u"Imst", u"A"}, {u"Landeck", u"A"},
    {u"Reutte", u"A"},
    {u"Zürich", u"CH"}, {u"Genf", u"CH"}, {u"Genève", u"CH"}, {u"Basel", u"CH"}, {u"Bern", u"CH"},
    {u"Lausanne", u"CH"}, {u"Winterthur", u"CH"}, {u"Luzern", u"CH"}, {u"St. Gallen", u"CH"},
    {u"Sankt Gallen", u"CH"}, {u"Lugano", u"CH"}, {u"Biel", u"CH"}, {u"Biel/Bienne", u"CH"}, {u"Thun", u"CH"},
    {u"Köniz", u"CH"}, {u"La Chaux-de-Fonds", u"CH"}, {u"Fribourg", u"CH"}, {u"Freiburg im Üechtland", u"CH"},
    {u"Schaffhausen", u"CH"}, {u"Chur", u"CH"}, {u"Vernier", u"CH"}, {u"Neuchâtel", u"CH"}, {u"Uster", u"CH"},
    {u"Sion", u"CH"}, {u"Lancy", u"CH"}, {u"Emmen", u"CH"}, {u"Yverdon-les-Bains", u"CH"}, {u"Zug", u"CH"},
    {u"Kriens", u"CH"}, {u"Rapperswil-Jona", u"CH"}, {u"Dübendorf", u"CH"}, {u"Dietikon", u"CH"},
    {u"Montreux", u"CH"}, {u"Frauenfeld", u"CH"}, {u"Wetzikon", u"CH"}, {u"Baar", u"CH"}, {u"Riehen", u"CH"},
    {u"Wädenswil", u"CH"}, {u"Wil", u"CH"}, {u"Renens", u"CH"}, {u"Aarau", u"CH"}, {u"Allschwil", u"CH"},
    {u"Bulle", u"CH"}, {u"Kloten", u"CH"}, {u"Horgen", u"CH"}, {u"Carouge", u"CH"}, {u"Bellinzona", u"CH"},
    {u"Olten", u"CH"}, {u"Solothurn", u"CH"}, {u"Locarno", u"CH"}, {u"Nyon", u"CH"}, {u"Vevey", u"CH"},
    {u"Glarus", u"CH"}, {u"Liestal", u"CH"}, {u"Davos", u"CH"}, {u"Herisau", u"CH"}, {u"Sitten", u"CH"},
    {u"Vaduz", u"FL"}, {u"Schaan", u"FL"}, {u"Triesen", u"FL"}, {u"Balzers", u"FL"}, {u"Eschen", u"FL"},
    {u"Mauren", u"FL"}, {u"Triesenberg", u"FL"}, {u"Ruggell", u"FL"}, {u"Gamprin", u"FL"}, {u"Schellenberg", u"FL"},
    {u"Planken", u"FL"},
};


// Academic titles and their parts. Split at blanks, "Dr. rer. nat." gives three words and each is
// found here, as are both words of "Dr. med.". Read through titles(), which also holds "MBA",
// "MSc", "BSc" and "LL.M." from the post-nominals.
constexpr QStringView titleTable[] = {
    u"Prof.", u"Dr.", u"Dr.-Ing.", u"Dr.-Ing", u"Dr. med.", u"med.", u"dent.", u"rer.", u"nat.",
    u"Dipl.-Ing.", u"Dipl.-Kfm.", u"Dipl.-Kffr.", u"Dipl.-Kaufm.", u"Dipl.-Wirt.-Ing.", u"Dipl.-Inf.",
    u"Dipl.-Betriebsw.", u"Dipl.-Psych.", u"Dipl.", u"Mag.", u"Ing.", u"DI", u"lic.", u"iur.", u"phil.",
    u"MBA", u"M.A.", u"B.A.", u"M.Sc.", u"B.Sc.", u"LL.M.",
    // Austrian degrees, with their female forms.
    u"Mag.a", u"MMag.", u"MMag.a", u"Dr.in", u"DDr.", u"Dkfm.", u"Dipl.-Päd.", u"Univ.-Prof.", u"Bakk.", u"MSc",
    u"BSc", u"BEd", u"MEd",
};

// Degrees written only behind a name ("Alexander Berger, BA"); the titles may stand there too.
constexpr QStringView postNominalTable[] = {u"BA", u"MA", u"MAS", u"PhD", u"MBA", u"MSc", u"BSc", u"LL.M."};

// Words of job titles, including the parts of compound English ones: each word of "Key Account
// Manager" is here, and so is each word of "Head of Sales" except "of".
constexpr QStringView roleWordTable[] = {
    u"Geschäftsführer", u"Geschäftsführerin", u"Geschäftsführung", u"Geschäftsleitung", u"Leiter",
    u"Leiterin", u"Leitung", u"Teamleitung", u"Teamleiter", u"Teamleiterin", u"Manager", u"Managerin",
    u"Vertriebsleiter", u"Vertriebsleiterin", u"Projektleiter", u"Projektleiterin", u"Assistenz",
    u"Assistent", u"Assistentin", u"Inhaber", u"Inhaberin", u"Prokurist", u"Prokuristin", u"Büroleitung",
    u"Sachbearbeiter", u"Sachbearbeiterin", u"Sachbearbeitung", u"Berater", u"Beraterin", u"Kundenberater", u"Kundenberaterin",
    u"Referent", u"Referentin", u"Disponent", u"Disponentin", u"Einkauf", u"Verkauf", u"Vertrieb",
    u"Marketing", u"Buchhaltung", u"Personal", u"Sales", u"Head", u"Director", u"CEO", u"CFO", u"CTO",
    u"COO", u"Vorstand", u"Partner", u"Partnerin", u"Senior", u"Junior", u"Consultant", u"Account",
    u"Mitarbeiter", u"Mitarbeiterin", u"Ingenieur", u"Ingenieurin", u"Architekt", u"Architektin",
    u"Steuerberaterin", u"Rechtsanwältin", u"Rechtsanwalt", u"Bauleiter", u"Key", u"Office",
    u"Innendienst", u"Außendienst", u"Kundenservice", u"Support", u"Gesellschafter", u"Gesellschafterin",
};

// Openings of greetings, sign-offs and mail footers, handed out by greetingStarts(). "Liebe ",
// "Lieber " and "Dear " keep a trailing blank: as the start of a text, "Liebe " fits "Liebe Eva"
// but not "Liebenau". "Hi" and "Hey" have no blank.
constexpr QStringView greetingTable[] = {
    u"Mit freundlichen", u"Mit besten", u"Mit herzlichen", u"Mit vielen", u"Viele Grüße", u"Viele Grüsse",
    u"Beste Grüße", u"Beste Grüsse", u"Freundliche Grüße", u"Freundliche Grüsse", u"Herzliche Grüße",
    u"Herzliche Grüsse", u"Schöne Grüße", u"Liebe Grüße", u"Besten Gruß", u"Gruß", u"Grüße", u"MfG",
    u"LG", u"VG", u"Sehr geehrte", u"Sehr geehrter", u"Hallo", u"Guten Tag", u"Liebe ", u"Lieber ", u"Best regards",
    u"Kind regards", u"Regards", u"Dear ", u"Hi", u"Hey", u"Hello", u"Moin", u"Servus", u"Grüezi", u"Grüß Gott",
    u"Guten Morgen", u"Guten Abend", u"Gesendet von", u"Sent from", u"Von meinem", u"Danke",
    u"Vielen Dank",
};

// The small words a chat message starts with before what it passes on ("Klar: …", "Moment… …").
constexpr QStringView fillerWordTable[] = {
    u"so", u"hier", u"ok", u"okay", u"ja", u"super", u"top", u"gern", u"gerne", u"klar", u"moment", u"sicher",
};

// What a family calls its relatives ("Oma Gerda"): a name of a private list, no firm's.
constexpr QStringView kinshipWordTable[] = {
    u"Oma", u"Opa", u"Omi", u"Opi", u"Tante", u"Onkel", u"Mama", u"Papa", u"Mutti", u"Vati", u"Cousine", u"Cousin",
};

// Rooms in a building, where a meeting takes place: "Konferenzraum „Elbe“, Musterbau GmbH, …".
constexpr QStringView roomWordTable[] = {
    u"Konferenzraum", u"Besprechungsraum", u"Sitzungsraum", u"Seminarraum", u"Tagungsraum", u"Schulungsraum",
    u"Meetingraum", u"Besprechungszimmer", u"Sitzungszimmer", u"Sitzungssaal", u"Konferenzsaal", u"Tagungssaal",
};

// "Ihr Kundenservice", "Das Team vom Empfang": a group that signs, no person.
constexpr QStringView determinerTable[] = {
    u"Ihr", u"Ihre", u"Euer", u"Eure", u"Dein", u"Deine", u"Unser", u"Unsere", u"Das", u"Die", u"Your", u"The",
};

// Words and signs of text near an address that belongs to no part of it: opening hours, ratings,
// register and tax data, legal notes and footers. In "HRB ", "Seite " and "CHE-" the trailing
// blank or hyphen is part of the entry. noiseWords() builds one phrase table from this array
// together with the register abbreviations.
constexpr QStringView noiseWordTable[] = {
    u"Öffnungszeit", u"Geöffnet", u"geöffnet", u"Geschlossen", u"geschlossen", u"Schließt", u"Öffnet",
    u"Mo-Fr", u"Mo.-Fr.", u"Mo–Fr", u"Bewertung", u"Rezension",
    u"★", u"☆", u"Amtsgericht", u"Registergericht", u"Registernummer", u"Registereintrag",
    u"Handelsregister", u"HRB ", u"HRA ", u"HRB-", u"GnR ", u"USt", u"Umsatzsteuer",
    u"Steuernummer", u"Steuer-Nr", u"St.-Nr", u"Bankverbindung", u"Kontonummer", u"Kontoinhaber",
    u"Sitz der Gesellschaft", u"Sitz:", u"Firmenbuch", u"FN ", u"CHE-", u"MwSt", u"Plus Code",
    u"Gläubiger", u"WEEE", u"Seite ", u"Datenschutzerkl", u"Datenschutzhinweis", u"Datenschutzeinstellung",
    u"Datenschutzrichtlinie", u"Haftung", u"Streitschlichtung", u"Streitbeilegung",
    u"Urheberrecht", u"Copyright", u"©", u"Alle Rechte", u"vertraulich", u"Adressat", u"Absender",
    u"ausdrucken", u"Aufsichtsbehörde", u"Berufsbezeichnung", u"Bildnachweis", u"Cookie",
    u"Newsletter", u"abmelden", u"-Mitglied", u"Mitglied seit",
    // A news item's byline: "Von unserer Redaktion", "Von unserem Korrespondenten".
    u"Von unserer ", u"Von unserem ",
    // A search page's links to other searches: "Ähnliche Suchanfragen: Berlin Bauunternehmen".
    u"Ähnliche Suchanfragen",
};

// Words that are noise only as words of their own: "BICKEL Bau GmbH", "Berufsschule für
// Uhrmacher" are firms.
constexpr QStringView registerAbbreviationTable[] = {
    u"IBAN", u"BIC", u"SWIFT", u"UID", u"Konto", u"Uhr",
};

// Weekday names, with short forms both with and without a dot, and words of opening hours such as
// "täglich"; searched as phrases through weekdayWords().
constexpr QStringView weekdayTable[] = {
    u"Mo", u"Di", u"Mi", u"Do", u"Fr", u"Sa", u"So", u"Mo.", u"Di.", u"Mi.", u"Do.", u"Fr.", u"Sa.", u"So.",
    u"Montag", u"Dienstag", u"Mittwoch", u"Donnerstag", u"Freitag", u"Samstag", u"Sonntag", u"Feiertag",
    u"Feiertags", u"täglich", u"werktags",
};

// Whole texts of buttons, menus and links on web pages and place cards. isNavigationText looks
// them up as an entire piece in exact case, so "Impressum" and "IMPRESSUM" are both listed, and
// "Kontakt:" does not match "Kontakt".
constexpr QStringView navigationTable[] = {
    u"Startseite", u"Home", u"Über uns", u"Leistungen", u"Kontakt", u"Route", u"Website", u"Webseite",
    u"Anrufen", u"Speichern", u"Teilen", u"Wegbeschreibung", u"Karte anzeigen", u"Karte", u"Zurück",
    u"Zurück zur Übersicht", u"Details", u"Angebot anfordern", u"E-Mail", u"E-Mail senden", u"In der Nähe",
    u"An Smartphone senden", u"Anbieter beanspruchen", u"Änderung vorschlagen", u"Menü", u"Suche",
    u"Impressum", u"IMPRESSUM", u"AGB", u"Jetzt geschlossen", u"Jetzt geöffnet", u"Mehr", u"Mehr anzeigen",
    u"Anfahrt", u"Kontaktdaten", u"Kontaktformular",
    u"Umsatzsteuer-ID", u"Haftungsausschluss", u"Haftung für Inhalte",
    u"Anbieterkennzeichnung", u"Herausgeber", u"Diensteanbieter", u"Angaben gemäß § 5 TMG",
    u"Angaben gemäß § 5 DDG", u"Angaben gemäß § 5 ECG", u"Postanschrift",
    u"Anschrift", u"Adresse", u"Standort", u"Unsere Adresse", u"So erreichen Sie uns", u"Bürozeiten",
    u"Öffnungszeiten", u"Sprechzeiten", u"Rezensionen", u"Fotos", u"Übersicht", u"Produkte", u"Jobs",
    u"Karriere", u"Presse", u"News", u"Aktuelles", u"Login", u"Anmelden", u"Warenkorb", u"Deutsch",
    u"English", u"Drucken", u"Teilen auf Facebook", u"Folgen Sie uns", u"Facebook", u"Instagram",
    u"LinkedIn", u"XING", u"Twitter", u"YouTube", u"Dienstleistungen", u"Team", u"Referenzen",
    // What a search page writes around its hits.
    u"Ähnliche Fragen", u"Ähnliche Seiten", u"Diese Seite übersetzen",
};


// Single words of headings, which isHeadingWord looks up one word at a time in exact case. Joining
// words and signs such as "und", "&", "/" and "für" are listed so that every word of "So finden
// Sie uns" or "Kontakt & Anfahrt" is found. "akzeptieren" and "Akzeptieren" both stand because
// case counts.
constexpr QStringView headingWordTable[] = {
    u"Impressum", u"Kontakt", u"Kontaktdaten", u"Kontaktinformationen", u"Anfahrt", u"Telefon", u"Bewertungen", u"Angaben", u"gemäß", u"gem.",
    u"nach", u"§", u"TMG", u"DDG", u"MStV", u"RStV", u"ECG", u"UGB", u"Adresse", u"Anschrift", u"Postanschrift",
    u"Postadresse", u"Besucheradresse", u"Hausanschrift", u"Lieferschein", u"Rechnung", u"Rechnungsadresse",
    u"Lieferadresse", u"Lieferanschrift", u"Rechnungsanschrift", u"Anbieter", u"Anbieterkennzeichnung",
    u"Standort", u"Standorte", u"Öffnungszeiten", u"Wegbeschreibung", u"So", u"finden", u"Sie", u"uns", u"Hier",
    u"Willkommen", u"Über", u"Herausgeber", u"Betreiber", u"Diensteanbieter", u"Seitenbetreiber",
    u"Verantwortlich", u"Informationen", u"Info", u"Infos", u"Hinweis", u"Ansprechpartner", u"Empfänger", u"Absender",
    u"Alle", u"akzeptieren", u"Akzeptieren", u"ablehnen", u"Ablehnen", u"Einstellungen", u"Cookies",
    u"Cookie-Einstellungen", u"Zustimmen", u"zustimmen", u"Nur", u"notwendige", u"Notwendige", u"Verstanden",
    u"OK", u"Ok", u"Speichern", u"Details", u"Mehr", u"erfahren", u"Datenschutz", u"Datenschutzerklärung", u"Anzeige",
    u"Gesponsert", u"Ergebnis", u"Ergebnisse", u"Treffer", u"Branche", u"Kategorie", u"Visitenkarte",
    u"Kontaktkarte", u"Geschäftlich", u"Dienstlich", u"Privat", u"Arbeit", u"Nr.", u"Nummer", u"Datum",
    u"E-Mail-Adressen", u"Telefonnummern", u"Adressen",
    u"Kundennummer", u"Firmendaten", u"Unternehmensdaten", u"Stammdaten", u"Lieferantendaten", u"Kundendaten",
    u"Adressdaten", u"Firmensitz", u"Hauptsitz", u"und", u"&", u"/", u"-", u"–", u"|", u"für", u"der", u"die",
    u"das", u"zur", u"zum", u"Ihr", u"Ihre", u"Weg", u"Unser", u"Unsere", u"Wir", u"sind",
    u"da", u"Karte", u"Route", u"Anrufen", u"Website", u"Teilen", u"Lieferung", u"Versand", u"an", u"Bestellung",
    u"Auftrag", u"Auftragsbestätigung", u"Angebot", u"Empfängeradresse", u"Absenderadresse", u"Profil",
    u"Kontakte", u"Follower", u"Vernetzen", u"Nachricht", u"Folgen", u"Start", u"Aktuelles", u"Karriere",
    u"Zum", u"Inhalt", u"springen", u"Menü", u"Suche", u"Home", u"Startseite", u"Leistungen", u"Team",
    u"Offenlegung", u"MedienG", u"Erreichen", u"erreichen", u"Abs.", u"Absatz", u"Medieninhaber", u"An", u"Kommunikation",
    u"Service", u"Produkte", u"News",
};

// Words in the title of a review page, each looked up whole by isReviewTitleWord.
constexpr QStringView reviewTitleTable[] = {
    u"Erfahrungen", u"Erfahrungsberichte", u"Bewertungen", u"Kundenbewertungen", u"Rezensionen", u"Testberichte",
};

// Country names in local, German and English forms, each with a code. Germany, Austria,
// Switzerland and Liechtenstein get "D", "A", "CH" and "FL"; every other country is known by name
// but has an empty code. Read through countryNames().
constexpr CountryName countryTable[] = {
    {u"Deutschland", u"D"}, {u"Germany", u"D"}, {u"Bundesrepublik Deutschland", u"D"}, {u"DE", u"D"},
    {u"Österreich", u"A"}, {u"Oesterreich", u"A"}, {u"Austria", u"A"}, {u"AT", u"A"},
    {u"Schweiz", u"CH"}, {u"Switzerland", u"CH"}, {u"Suisse", u"CH"}, {u"Svizzera", u"CH"},
    {u"CH", u"CH"}, {u"Liechtenstein", u"FL"}, {u"Fürstentum Liechtenstein", u"FL"}, {u"FL", u"FL"},
    {u"France", u""}, {u"Frankreich", u""}, {u"Italia", u""}, {u"Italien", u""}, {u"Italy", u""},
    {u"España", u""}, {u"Spanien", u""}, {u"Spain", u""}, {u"Nederland", u""}, {u"Niederlande", u""},
    {u"Netherlands", u""}, {u"The Netherlands", u""}, {u"Belgien", u""}, {u"Belgique", u""},
    {u"België", u""}, {u"Belgium", u""}, {u"Luxemburg", u""}, {u"Luxembourg", u""}, {u"Dänemark", u""},
    {u"Danmark", u""}, {u"Denmark", u""}, {u"Polen", u""}, {u"Polska", u""}, {u"Poland", u""},
    {u"Tschechien", u""}, {u"Czech Republic", u""}, {u"Česko", u""}, {u"USA", u""}, {u"U.S.A.", u""},
    {u"United States", u""}, {u"Vereinigte Staaten", u""}, {u"United Kingdom", u""}, {u"UK", u""},
    {u"Großbritannien", u""}, {u"England", u""}, {u"Schweden", u""}, {u"Sverige", u""}, {u"Sweden", u""},
    {u"Norwegen", u""}, {u"Norge", u""}, {u"Norway", u""}, {u"Finnland", u""}, {u"Suomi", u""},
    {u"Finland", u""}, {u"Portugal", u""}, {u"Ungarn", u""}, {u"Magyarország", u""}, {u"Hungary", u""},
    {u"Slowenien", u""}, {u"Slovenija", u""}, {u"Kroatien", u""}, {u"Hrvatska", u""}, {u"Griechenland", u""},
    {u"Türkei", u""}, {u"Türkiye", u""}, {u"China", u""}, {u"Japan", u""}, {u"Kanada", u""}, {u"Canada", u""},
    {u"Australien", u""}, {u"Australia", u""}, {u"Irland", u""}, {u"Ireland", u""}, {u"Rumänien", u""},
    {u"România", u""}, {u"Bulgarien", u""}, {u"Slowakei", u""}, {u"Slovensko", u""}, {u"Estland", u""},
    {u"Lettland", u""}, {u"Litauen", u""}, {u"Monaco", u""}, {u"Andorra", u""}, {u"Russland", u""},
    {u"Indien", u""}, {u"India", u""}, {u"Brasilien", u""}, {u"Brasil", u""}, {u"Mexiko", u""},
    {u"México", u""},
};

// Country signs handed out by postcodePrefixes(), using the same codes. Short and long signs for
// one country share a code: "D" and "DE" give "D", and "LI" and "FL" give "FL".
constexpr CountryName prefixTable[] = {
    {u"D", u"D"}, {u"DE", u"D"}, {u"A", u"A"}, {u"AT", u"A"}, {u"CH", u"CH"}, {u"FL", u"FL"}, {u"LI", u"FL"},
    {u"F", u""}, {u"FR", u""}, {u"I", u""}, {u"IT", u""}, {u"E", u""}, {u"ES", u""}, {u"NL", u""},
    {u"B", u""}, {u"BE", u""}, {u"L", u""}, {u"LU", u""}, {u"DK", u""}, {u"PL", u""}, {u"CZ", u""},
    {u"S", u""}, {u"SE", u""}, {u"N", u""}, {u"NO", u""}, {u"FIN", u""}, {u"FI", u""}, {u"P", u""},
    {u"PT", u""}, {u"H", u""}, {u"HU", u""}, {u"SLO", u""}, {u"SI", u""}, {u"HR", u""}, {u"GR", u""},
    {u"SK", u""}, {u"RO", u""}, {u"BG", u""}, {u"US", u""}, {u"USA", u""}, {u"GB", u""}, {u"UK", u""},
    {u"IRL", u""}, {u"IE", u""}, {u"MC", u""}, {u"TR", u""},
};

// International dialling codes without a plus sign or leading zeros, with the code of their
// country. All three-digit codes come before the two-digit ones, which come before "1" and "7". A
// scan in table order that takes the first code the digits begin with therefore always takes the
// longest one. Read through diallingCodes().
constexpr DiallingCode diallingTable[] = {
    {u"423", u"FL"}, {u"352", u""}, {u"420", u""}, {u"421", u""}, {u"353", u""}, {u"351", u""},
    {u"358", u""}, {u"385", u""}, {u"386", u""}, {u"49", u"D"}, {u"43", u"A"}, {u"41", u"CH"},
    {u"33", u""}, {u"39", u""}, {u"34", u""}, {u"31", u""}, {u"32", u""}, {u"44", u""}, {u"45", u""},
    {u"46", u""}, {u"47", u""}, {u"48", u""}, {u"36", u""}, {u"30", u""}, {u"40", u""}, {u"90", u""},
    {u"1", u""}, {u"7", u""},
};

// Words in the names of directory and search sites, whose pages list firms.
constexpr QStringView directorySiteTable[] = {
    u"branchen", u"firmen", u"verzeichnis", u"auskunft", u"gelbeseiten", u"dasoertliche", u"dastelefonbuch",
    u"telefonbuch", u"herold", u"cylex", u"yelp", u"11880", u"meinestadt", u"northdata", u"kompass", u"suche",
};

// The pages of a firm's own site that a search hit links to ("› service › kontakt").
constexpr QStringView sitePageTable[] = {
    u"kontakt", u"impressum", u"ueber-uns", u"über-uns", u"anfahrt", u"service", u"about", u"contact",
    u"imprint", u"datenschutz", u"team", u"standorte", u"startseite", u"home",
};

// Top-level domains, written in small letters; isKnownTopLevelDomain compares them without case.
constexpr QStringView topLevelDomainTable[] = {
    u"de", u"at", u"ch", u"li", u"com", u"net", u"org", u"eu", u"info", u"biz", u"io", u"shop", u"online",
    u"berlin", u"hamburg", u"bayern", u"koeln", u"nrw", u"ruhr", u"wien", u"swiss", u"gmbh", u"ag", u"co",
    u"name", u"email", u"team", u"digital", u"tech", u"app", u"fr", u"it", u"es", u"nl", u"be", u"lu",
    u"dk", u"pl", u"cz", u"uk", u"us", u"se", u"no", u"fi", u"pt", u"hu", u"si", u"hr", u"gr", u"sk",
    u"ro", u"bg", u"ie", u"tr", u"club", u"media", u"cloud", u"group", u"design", u"store", u"agency",
};

// Common given names in German-speaking countries, old and young.
constexpr QStringView givenNameText =
    u"Aaron Adam Adrian Agnes Ahmed Alexander Alexandra Alfred Ali Alice Alina Alma Alois Amelie Ana Andrea "
    u"Andreas Angela Angelika Anja Anke Anna Anne Annette Anton Antonia Armin Arne Arnold Artur Astrid August "
    u"Barbara Bastian Beate Ben Benedikt Benjamin Bernd Bernhard Bertram Bettina Bianca Birgit Björn Boris "
    u"Brigitte Bruno Carina Carl Carla Carmen Carola Caroline Carsten Charlotte Chiara Christa Christian "
    u"Christiane Christina Christine Christoph Christopher Clara Claudia Cornelia Daniel Daniela Danny David "
    u"Denis Dennis Detlef Diana Dieter Dietmar Dirk Dominik Doris Dorothea Edith Eduard Elena Elias Elif "
    u"Elisabeth Elke Ella Ellen Emil Emilia Emily Emma Erich Erik Erika Ernst Erwin Esther Eva Fabian Felix "
    u"Finn Florian Frank Franz Franziska Frieda Friedrich Fritz Gabriele Georg Gerd Gerhard Gertrud Gisela "
    u"Greta Gregor Gudrun Günter Günther Hanna Hannah Hannes Hans Harald Hartmut Heike Heinrich Heinz Helen "
    u"Helena Helga Helmut Henrik Henry Herbert Hermann Hilde Holger Horst Hubert Ida Ilse Ina Ines Ingo "
    u"Ingrid Irene Iris Isabel Isabella Jan Jana Janina Jannik Jens Jessica Joachim Johann Johanna Johannes "
    u"Jonas Jonathan Josef Julia Julian Juliane Jürgen Jutta Kai Karin Karl Karla Karolina Katharina Kathrin "
    u"Katja Katrin Kerstin Kevin Kilian Klaus Konrad Kristina Kurt Lara Lars Laura Lea Lena Leni Lennard "
    u"Leo Leon Leonie Lilly Lina Linda Lisa Lothar Louis Luca Lucas Luis Luisa Lukas Luise Lutz Magdalena "
    u"Maik Malte Manfred Manuel Manuela Marc Marcel Marco Marcus Margarete Maria Marie Marina Mario Marion "
    u"Marius Mark Markus Marlene Martha Martin Martina Mathias Matthias Max Maximilian Maya Melanie Mia "
    u"Michael Michaela Michelle Mila Milan Miriam Mirko Monika Moritz Nadine Natalie Nele Nicole Niklas "
    u"Nils Nina Noah Norbert Olaf Olga Oliver Oskar Ole Otto Patrick Patricia Paul Paula Peter Petra "
    u"Philipp Pia Rainer Ralf Ralph Regina Reinhard Renate René Richard Robert Robin Roland Rolf Roman Rosa "
    u"Rudolf Ruth Sabine Sabrina Sandra Sarah Sascha Sebastian Silke Simon Simone Sofia Sonja Sophia Sophie "
    u"Stefan Stefanie Steffen Stephan Stephanie Susanne Svenja Sven Sylvia Tanja Thomas Thorsten Tim Timo "
    u"Tobias Tom Torsten Udo Ulla Ulrich Ulrike Ursula Uta Ute Uwe Valentin Valentina Vanessa Vera Verena "
    u"Viktor Viktoria Volker Walter Werner Wilhelm Willi Wolfgang Yannick Yvonne Zoe Jörg Jörn Sönke Merle "
    u"Frauke Wiebke Hauke Hinrich Gesa Antje Maren Tjark Jonte Mats Matteo Emre Mehmet Mustafa Murat Fatma "
    u"Ayse Aylin Can Deniz Leyla Yusuf Ahmet Hasan Hüseyin Ibrahim Omar Said Sami Ivan Igor Natascha "
    u"Irina Sergej Dimitri Alessandro Giuseppe Francesco Luigi Paolo Giovanni Pierre Jean Michel "
    u"Nicolas Antoine Carlos Juan Pedro Miguel Jose José Pablo Diego Levi Luke John James "
    u"William Jack Oscar Charlie Harry George Olivia Amelia Isla Ava Grace Lily Ruby "
    u"Alicia Ariane Bärbel Benno Berit Bernadette Brunhilde Claus Cordula Corinna Dagmar Dörte Edgar Egon "
    u"Elfriede Elmar Elsa Emine Erna Ewald Falk Ferdinand Friederike Fynn Gabi Gerda Gernot Gottfried Hagen "
    u"Hedwig Heidi Heiko Helene Henning Hildegard Hugo Ilka Ilona Irmgard Jacqueline Janine Jasmin Jennifer "
    u"Joanna Jochen Jonna Judith Karen Karsten Käthe Knut Kornelia Ludwig Lydia Malina Marek Margit "
    u"Marta Mathilda Mattis Meike Melissa Mira Nora Pascal Pauline Philippa Quirin Raphael Rebecca "
    u"Reiner Ricarda Rita Ronja Rüdiger Sandro Siegfried Sigrid Silvia Stella Theo Theresa Thilo Till "
    u"Tilman Tina Toni Ulf Ursel Vincent Waltraud Wilfried Wiltrud Xaver Yasmin Zeynep Hans-Peter "
    u"Karl-Heinz Hans-Jürgen Klaus-Dieter Anna-Lena Eva-Maria Hans-Georg Ann-Kathrin Marie-Luise";

// Each word table searched as phrases is indexed once, at its first use.
template <const auto& table>
const PhraseTable& phrasesOf()
{
    // The template takes the array by reference, so each array gets its own static, built at the
    // first call. The language runs that construction once, even when threads call at the same
    // time.
    static const PhraseTable phrases(table);
    return phrases;
}

// A table looked up as whole entries, hashed once into open slots. The
// lengths and first letters of its entries are kept aside: most words asked
// about are turned away by them before they are hashed.
class WordSet {
public:
    // Stores the view without copying its text, so the text must outlive the set.
    void insert(QStringView word)
    {
        // At most half of the slots are ever filled, so a probe always meets a free slot and
        // stops. The first insert finds no slots and makes 64, and each growth doubles, which
        // keeps the size a power of two for the mask. For example, at the 33rd word (32+1)*2 = 66
        // > 64, so the set grows to 128 before the word is placed.
        if ((m_count + 1) * 2 > m_slots.size())
            rehash(std::max<std::size_t>(64, m_slots.size() * 2));
        // A duplicate is not placed again and does not raise the count.
        if (place(word))
            ++m_count;
        // Words of 63 units or more share bit 63. For them the filter only says that some long
        // entry exists.
        m_lengths.set(std::size_t(std::min<qsizetype>(word.size(), 63)));
        // Every first unit beyond ASCII shares bit 0, so "Öffnungszeit" sets the same bit as any
        // other non-ASCII start.
        if (!word.isEmpty())
            m_firstLetters.set(word.front().unicode() < 128 ? word.front().unicode() : 0);
    }
    // Compares exactly, with no case folding, so "kontakt" is not found where "Kontakt" is stored.
    bool contains(QStringView word) const
    {
        // On a set that was never filled no bit is set, so the empty slot vector is never probed.
        if (!m_lengths[std::size_t(std::min<qsizetype>(word.size(), 63))])
            return false;
        // An empty word has no first letter and skips this test.
        if (!word.isEmpty() && !m_firstLetters[word.front().unicode() < 128 ? word.front().unicode() : 0])
            return false;
        // The slot count is a power of two, so "& mask" gives the remainder.
        const std::size_t mask = m_slots.size() - 1;
        // Linear probing: from the hashed slot onward, wrapping at the end, until a free slot,
        // whose view has no data, ends the chain.
        for (std::size_t i = hashOf(word) & mask; m_slots[i].data(); i = (i + 1) & mask)
            if (m_slots[i].size() == word.size() && std::equal(word.begin(), word.end(), m_slots[i].begin()))
                return true;
        // A free slot came before any match.
        return false;
    }

private:
    // FNV-1a over the UTF-16 units. The 32-bit products wrap, and only the bits under the mask
    // pick a slot.
    static std::size_t hashOf(QStringView word)
    {
        std::uint32_t h = 2166136261u;
        for (QChar c : word)
            h = (h ^ c.unicode()) * 16777619u;
        return h;
    }
    // False when the word is there already. A free slot holds a view without data.
    bool place(QStringView word)
    {
        // The same probe as in contains; equal views compare by content.
        const std::size_t mask = m_slots.size() - 1;
        std::size_t i = hashOf(word) & mask;
        for (; m_slots[i].data(); i = (i + 1) & mask)
            if (m_slots[i] == word)
                return false;
        // An empty word given as a null view is stored as a non-null empty one. Stored as null,
        // its slot would look free, and the word would be lost.
        m_slots[i] = word.data() ? word : QStringView(u"");
        // The word took a free slot.
        return true;
    }
    // Every kept word is placed anew, since its slot depends on the mask.
    void rehash(std::size_t size)
    {
        // The old vector is taken out whole, and the new one starts with every slot free.
        std::vector<QStringView> old = std::exchange(m_slots, std::vector<QStringView>(size));
        // Free slots of the old vector are passed over.
        for (QStringView word : old)
            if (word.data())
                place(word);
    }

    // Either empty or a power of two in size, never below 64 once filled.
    std::vector<QStringView> m_slots;
    // Distinct words stored; with the slot count, this decides when the set grows.
    std::size_t m_count = 0;
    // Bit n is set when some entry has n units, for n under 63. Bit 63 covers all longer entries.
    std::bitset<64> m_lengths;
    // Bit c is set for an ASCII first unit c.
    std::bitset<128> m_firstLetters;  // non-ASCII letters under 0
};

// Each table looked up as whole entries is hashed once, at its first use.
template <const auto& table>
const WordSet& entriesOf()
{
    // One set per table, filled from the array in a lambda that runs only at the first call.
    static const WordSet entries = [] {
        WordSet set;
        for (QStringView entry : table)
            set.insert(entry);
        return set;
    }();
    return entries;
}

}  // namespace

// The span getters hand out the constexpr arrays themselves, so callers may keep the views for as
// long as the program runs.
std::span<const Label> labels() { return labelTable; }
// Each phrase table is built at the first call of its getter.
const PhraseTable& legalForms() { return phrasesOf<legalFormTable>(); }
const PhraseTable& businessWords() { return phrasesOf<businessWordTable>(); }
// The endings come out as written, in small letters.
std::span<const QStringView> businessEndings() { return businessEndingTable; }
std::span<const QStringView> companyContinuations() { return continuationTable; }
std::span<const QStringView> streetEndings() { return streetEndingTable; }
std::span<const QStringView> streetStarts() { return streetStartTable; }
std::span<const QStringView> titles() { return titleTable; }
std::span<const QStringView> postNominals() { return postNominalTable; }
std::span<const QStringView> roleWords() { return roleWordTable; }
std::span<const QStringView> greetingStarts() { return greetingTable; }
// Fillers, kinship words, room words and determiners are read only as spans, in table order.
std::span<const QStringView> fillerWords() { return fillerWordTable; }
std::span<const QStringView> kinshipWords() { return kinshipWordTable; }
std::span<const QStringView> roomWords() { return roomWordTable; }
std::span<const QStringView> determiners() { return determinerTable; }
// This table is built from two arrays, so it has its own static instead of going through
// phrasesOf.
const PhraseTable& noiseWords()
{
    static const PhraseTable phrases(noiseWordTable, registerAbbreviationTable);
    return phrases;
}
const PhraseTable& weekdayWords() { return phrasesOf<weekdayTable>(); }
std::span<const CountryName> countryNames() { return countryTable; }
std::span<const CountryName> postcodePrefixes() { return prefixTable; }
std::span<const DiallingCode> diallingCodes() { return diallingTable; }

// An exact-case test against the given names. "Hans-Peter" is one entry, because the text is split
// only at blanks, and "Jose" and "José" are both listed.
bool isGivenName(QStringView word)
{
    // Built once; the views point into the table text, which lives for the program.
    static const WordSet names = [] {
        WordSet set;
        // tokenize yields views into givenNameText itself, so the set stores no copies.
        for (QStringView name : givenNameText.tokenize(u' '))
            set.insert(name);
        return set;
    }();
    return names.contains(word);
}

// Whether the word ends, ignoring case, in one of the street endings.
bool endsLikeStreet(QStringView word)
{
    // The endings by their last letter, so a word is compared only with those
    // that end as it does; a letter beyond ASCII stands under 0.
    static const std::array<std::vector<QStringView>, 128> byLastLetter = [] {
        // Each ending ends in an ASCII letter or a dot ("str."). So bucket 0 stays empty, and a
        // word whose last letter lies beyond ASCII is turned down.
        std::array<std::vector<QStringView>, 128> table;
        for (QStringView ending : streetEndingTable)
            table[ending.back().unicode() < 128 ? ending.back().unicode() : 0].push_back(ending);
        return table;
    }();
    // An empty word has no last letter and never ends like a street.
    if (word.isEmpty())
        return false;
    // Folded as the comparison folds it: ASCII by arithmetic, the rest through Qt.
    const char16_t u = word.back().unicode();
    // "Hauptstraße" ends in "e", so it is compared only with the endings in "e" (straße, allee,
    // chaussee, brücke, höhe and the like) and matches "straße". "HAUPTSTRASSE" reaches the same
    // bucket through its lowered "E" and matches "strasse".
    const char16_t last = u < 128 ? (u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u) : word.back().toLower().unicode();
    // endsWithAny itself ignores case; the bucket only narrows the candidates.
    return endsWithAny(word, byLastLetter[last < 128 ? last : 0]);
}

// Whole pieces or words in exact case; each set is built at its first call.
bool isNavigationText(QStringView piece) { return entriesOf<navigationTable>().contains(piece); }
bool isHeadingWord(QStringView word) { return entriesOf<headingWordTable>().contains(word); }
bool isContinuationWord(QStringView word) { return entriesOf<continuationTable>().contains(word); }
bool isReviewTitleWord(QStringView word) { return entriesOf<reviewTitleTable>().contains(word); }

// The country code of a town named exactly as in the table, or an empty view for any other text.
QStringView countryOfTown(QStringView town)
{
    // Built once. QHash::insert replaces, so a name listed twice would keep its last code.
    static const QHash<QStringView, QStringView> towns = [] {
        QHash<QStringView, QStringView> map;
        for (const Town& t : townTable)
            map.insert(t.name, t.code);
        return map;
    }();
    // value() returns a default, empty view when the town is not in the table.
    return towns.value(town);
}

std::span<const QStringView> foreignStreetStarts() { return foreignStreetStartTable; }

// A linear scan that ignores case, so "DE" and "de" are both known.
bool isKnownTopLevelDomain(QStringView tld)
{
    return std::any_of(std::begin(topLevelDomainTable), std::end(topLevelDomainTable),
                       [&](QStringView known) { return equalsNoCase(tld, known); });
}

// A path step of a web address, compared with the site pages ignoring case.
bool isSitePage(QStringView step)
{
    return std::any_of(std::begin(sitePageTable), std::end(sitePageTable),
                       [&](QStringView page) { return equalsNoCase(step, page); });
}

// The directory words are searched only in the host part, so a path such as "/suche" on a firm's
// own site does not count.
bool isDirectorySite(QStringView address)
{
    const qsizetype path = address.indexOf(u'/', address.indexOf(u"//") + 2);
    // With no slash after the host, the whole address is searched.
    const QStringView host = path < 0 ? address : address.first(path);
    // Each word is a substring test that ignores case, so a host containing "Branchenbuch" matches
    // "branchen".
    return std::any_of(std::begin(directorySiteTable), std::end(directorySiteTable),
                       [&](QStringView word) { return host.contains(word, Qt::CaseInsensitive); });
}

namespace {

// Collects one text field from each entry of a table of structs, in table order.
template <typename Entry, typename Word>
std::vector<QStringView> wordsOf(std::span<const Entry> table, Word word)
{
    std::vector<QStringView> words;
    for (const Entry& entry : table)
        words.push_back(word(entry));
    return words;
}

// Copies the views of a table of plain words.
std::vector<QStringView> wordsOf(std::span<const QStringView> table)
{
    return {table.begin(), table.end()};
}

}  // namespace

// Every table by a display name, in groups. The vectors are new at each call, but their views
// still point into the static tables.
std::vector<WordTable> wordTables()
{
    std::vector<QStringView> givenNames;
    // The given names are split anew here rather than taken from isGivenName's set, whose slots
    // keep no order.
    for (QStringView name : givenNameText.tokenize(u' '))
        givenNames.push_back(name);
    // Countries and postcode prefixes share the CountryName type; only the name is listed.
    const auto countryName = [](const CountryName& c) { return c.name; };
    // Labels, towns and dialling codes list only their text, name or prefix; hints and country
    // codes are left out.
    return {
        // labels
        {"labels", wordsOf(labels(), [](const Label& l) { return l.text; })},
        // companies
        {"legal forms", wordsOf(legalFormTable)}, {"business words", wordsOf(businessWordTable)},
        {"business endings", wordsOf(businessEndingTable)}, {"company continuations", wordsOf(continuationTable)},
        // streets and places
        {"street endings", wordsOf(streetEndingTable)}, {"street starts", wordsOf(streetStartTable)},
        {"foreign street starts", wordsOf(foreignStreetStartTable)},
        {"towns", wordsOf(std::span<const Town>(townTable), [](const Town& t) { return t.name; })},
        // people
        {"titles", wordsOf(titleTable)}, {"post-nominals", wordsOf(postNominalTable)}, {"role words", wordsOf(roleWordTable)}, {"given names", givenNames},
        // what is no address
        {"greetings", wordsOf(greetingTable)}, {"fillers", wordsOf(fillerWordTable)},
        {"kinship words", wordsOf(kinshipWordTable)}, {"determiners", wordsOf(determinerTable)},
        {"room words", wordsOf(roomWordTable)},
        {"noise words", wordsOf(noiseWordTable)},
        {"weekdays", wordsOf(weekdayTable)}, {"navigation", wordsOf(navigationTable)},
        {"review titles", wordsOf(reviewTitleTable)},
        // countries and their signs
        {"countries", wordsOf(countryNames(), countryName)},
        {"postcode prefixes", wordsOf(postcodePrefixes(), countryName)},
        {"dialling codes", wordsOf(diallingCodes(), [](const DiallingCode& d) { return d.prefix; })},
        {"top-level domains", wordsOf(topLevelDomainTable)}, {"directory sites", wordsOf(directorySiteTable)},
        {"site pages", wordsOf(sitePageTable)},
    };
}

}  // namespace kolvara::extended
