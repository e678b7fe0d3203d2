#pragma once

// The word tables of extended recognition. Each table lives in one place and
// is read by whatever needs it; all are built into the program.

#include "recognition/extended/PhraseTable.h"

#include <QStringView>

#include <span>
#include <vector>

namespace kolvara::extended {

// What a label in front of a value says the value is.
enum class Hint : unsigned char {
    None,
    Company,
    Contact,
    Executive,  // managing directors and the like: company facts, not the contact
    Role,       // the contact's position ("Position: Leiterin Einkauf")
    Street,
    PostcodeCity,
    Postcode,
    City,
    Country,
    Phone,
    Fax,
    Mobile,
    Email,
    Web,
    // Form fields that hold a part of one record field; neighbouring parts are joined.
    HouseNumber,
    Salutation,
    Title,
    FirstName,
    LastName,
    // A department of the firm ("Abteilung: Einkauf"): a further line of its name.
    Department,
};

struct Label {
    QStringView text;
    Hint hint;
    // Short labels ("T", "Ort") count only with a colon or before a value of their kind.
    bool needsColon;
    // Names of a kind of number ("Geschäftlich", "Büro") that count only before a value of their kind.
    bool loose = false;
};

// Field labels, longest first where one starts another.
std::span<const Label> labels();

// Legal forms, matched as whole words at any place in a line ("GmbH & Co. KG").
const PhraseTable& legalForms();
// Words that name a business or its trade ("Bäckerei", "Rechtsanwälte").
const PhraseTable& businessWords();
// Word endings of trades ("…technik", "…bau").
std::span<const QStringView> businessEndings();
// Lines under a company name that belong to it ("Niederlassung Süd").
std::span<const QStringView> companyContinuations();

// Street name endings and the words streets start with.
std::span<const QStringView> streetEndings();
std::span<const QStringView> streetStarts();
// Whether the word ends with one of the street endings, whatever its letter case.
bool endsLikeStreet(QStringView word);

// Titles in front of a name; several may follow each other ("Prof. Dr.").
std::span<const QStringView> titles();
// Degrees written behind a name after a comma ("BA", "MSc").
std::span<const QStringView> postNominals();
// Words of job titles and roles ("Geschäftsführer", "Leiterin Einkauf").
std::span<const QStringView> roleWords();
// Common given names, for telling a name line from a company line.
bool isGivenName(QStringView word);

// Lines that start like these are greetings or sign-offs.
std::span<const QStringView> greetingStarts();
// The small words of a chat message ("so", "ok", "klar"), in small letters.
std::span<const QStringView> fillerWords();
// What a family calls its relatives ("Oma", "Onkel"), before a given name.
std::span<const QStringView> kinshipWords();
// Rooms where a meeting takes place ("Konferenzraum"): a piece they begin says where in the house, no name.
std::span<const QStringView> roomWords();
// Pronouns and articles that open a group's name ("Ihr Kundenservice"), never a person's.
std::span<const QStringView> determiners();
// Words that mark opening hours, ratings, register, tax and bank lines; bank
// and register abbreviations only as words ("BIC:", "UID-Nr.", not "BICKEL").
const PhraseTable& noiseWords();
// Days of the week, which with a digit make a line of opening hours.
const PhraseTable& weekdayWords();
// Whole lines of navigation, buttons and headings.
bool isNavigationText(QStringView piece);
// Words of which headings, banners and captions are made ("Impressum",
// "Kontakt & Anfahrt", "Alle akzeptieren"); a line of nothing else is no name.
bool isHeadingWord(QStringView word);
// Words a review page puts behind the firm's name in its title ("Musterbau GmbH Erfahrungen").
bool isReviewTitleWord(QStringView word);
// A word of the continuation table exactly as written there ("Abteilung").
bool isContinuationWord(QStringView word);

struct CountryName {
    QStringView name;
    QStringView code;  // "D", "A", "CH", "FL"; empty for a country outside them
};
std::span<const CountryName> countryNames();
// Prefixes in front of a postcode ("D-", "CH-"), with their country code;
// an empty code marks a country outside the four.
std::span<const CountryName> postcodePrefixes();

struct DiallingCode {
    QStringView prefix;  // without "+" or "00"
    QStringView code;
};
// International dialling codes, longest first; empty code for foreign ones.
std::span<const DiallingCode> diallingCodes();

// Larger towns of Austria, Switzerland and Liechtenstein with their country
// code: a four-digit postcode before one of them needs no other sign of its
// country. Names that exist in more than one of the countries are left out.
QStringView countryOfTown(QStringView town);

// First words of street names abroad ("Via", "Rue"): with a five-digit
// postcode they point to Italy, France or Spain rather than Germany.
std::span<const QStringView> foreignStreetStarts();

// A web address of a directory or search site ("www.branchenbuch-online.de"), not a firm's own.
bool isDirectorySite(QStringView address);

// A page of a firm's own site as a search hit's link names it ("kontakt", "ueber-uns").
bool isSitePage(QStringView step);

// Top-level domains of web and e-mail addresses that are taken bare.
bool isKnownTopLevelDomain(QStringView tld);

// Every word table with its words, for the check that no table holds a word
// twice and that no word is both noise and navigation.
struct WordTable {
    const char* name;
    std::vector<QStringView> words;
};
std::vector<WordTable> wordTables();

}  // namespace kolvara::extended
