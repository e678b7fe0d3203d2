/*
 * Checks the column table against the TAdresse record, and how AddressRow stores values by column
 * kind. setValue converts text to numbers and moments, counts text width in characters, and throws
 * StoreError with a German reason when a value is refused. Rows start null in every column, and a
 * refused value leaves the whole row unchanged.
 */
#include "store/AddressRow.h"
#include "store/StoreError.h"

#include <gtest/gtest.h>

#include <iterator>

#include <QStringList>

namespace kolvara {
namespace {

// With a non-BMP unit such as the emoji, the result has `characters` code points but twice as many
// UTF-16 units.
QString textOfLength(int characters, const QString& unit = QStringLiteral("a"))
{
    return unit.repeated(characters);
}

// The row keeps texts for every column but the two the column list gives
// other kinds; each field of the record fills one column of its own name.
TEST(AddressColumns, ListAgreesWithTheRowAndTheRecord)
{
    // Collects the field names of the columns that are filled from a record field.
    QStringList fields;
    for (int c = 0; c < col::Count; ++c) {
        const ColumnInfo& info = columnInfo(c);
        // Text and TextBlob columns count as text. Only Text columns have a positive width, so a
        // TextBlob such as INFO has no length limit.
        EXPECT_EQ(isTextColumn(c), info.kind == ColumnKind::Text || info.kind == ColumnKind::TextBlob) << info.name;
        EXPECT_EQ(info.kind == ColumnKind::Text, info.width > 0) << info.name;
        if (!info.field)
            continue;
        // Field names map to column names by uppercasing, e.g. Firmenbez1 gives FIRMENBEZ1.
        EXPECT_EQ(QString::fromLatin1(info.fieldName).toUpper(), info.name);
        fields << QString::fromLatin1(info.fieldName);
    }
    // There are 21 names before and after removeDuplicates, so no two columns share a record
    // field.
    EXPECT_EQ(fields.size(), 21);
    fields.removeDuplicates();
    EXPECT_EQ(fields.size(), 21);
}

// The column each field of the record is captured into, written out here:
// a list that put a field into the wrong column would store every capture
// wrongly and still agree with itself.
TEST(AddressColumns, EachFieldOfTheRecordGoesIntoItsOwnColumn)
{
    // Pairs each column with a pointer to a TAdresse member, compared below with the pointer that
    // columnInfo holds.
    const struct {
        int column;
        QString TAdresse::*field;
    } expected[] = {
        {col::FIRMENBEZ1, &TAdresse::Firmenbez1},
        {col::FIRMENBEZ2, &TAdresse::FirmenBez2},
        {col::FIRMENBEZ3, &TAdresse::FirmenBez3},
        {col::ANSPRECHPARTNER1, &TAdresse::Ansprechpartner1},
        {col::ANREDE_AP1, &TAdresse::Anrede_AP1},
        {col::TITEL_AP1, &TAdresse::Titel_AP1},
        {col::ANSPRECHPARTNER2, &TAdresse::Ansprechpartner2},
        {col::ANREDE_AP2, &TAdresse::Anrede_AP2},
        {col::TITEL_AP2, &TAdresse::Titel_AP2},
        {col::STRASSE, &TAdresse::Strasse},
        {col::PLZ, &TAdresse::plz},
        {col::ORT, &TAdresse::Ort},
        {col::LAND, &TAdresse::Land},
        {col::TELEFON, &TAdresse::Telefon},
        {col::FAX, &TAdresse::Fax},
        {col::EMAIL, &TAdresse::Email},
        {col::INTERNET, &TAdresse::Internet},
        {col::ADRGRPZEICHEN1, &TAdresse::AdrGrpzeichen1},
        {col::ADRGRPZEICHEN2, &TAdresse::AdrGrpZeichen2},
        {col::INFO, &TAdresse::Info},
        {col::DATENQUELLE, &TAdresse::Datenquelle},
    };
    // Counting the columns that have a field shows the list has no mapped column beyond the 21
    // written out here.
    int filled = 0;
    for (int c = 0; c < col::Count; ++c)
        filled += columnInfo(c).field ? 1 : 0;
    EXPECT_EQ(filled, int(std::size(expected)));
    for (const auto& e : expected) {
        EXPECT_TRUE(columnInfo(e.column).field == e.field) << columnInfo(e.column).name;
        EXPECT_TRUE(isTextColumn(e.column)) << columnInfo(e.column).name;
    }
    // DATENSATZNR and UEBERNAHMEDAT are the columns of the other kinds: a number and a moment.
    for (int c : {col::DATENSATZNR, col::UEBERNAHMEDAT})
        EXPECT_FALSE(isTextColumn(c)) << columnInfo(c).name;
}

TEST(AddressRow, NewRowIsNullEverywhereAndReadsAsEmptyText)
{
    // A default row reports null, an invalid QVariant and a null QString in every column.
    const AddressRow row;
    for (int c = 0; c < col::Count; ++c) {
        EXPECT_TRUE(row.isNull(c)) << c;
        EXPECT_FALSE(row.value(c).isValid()) << c;
        EXPECT_EQ(row.text(c), QString()) << c;
    }
}

TEST(AddressRow, TextColumnsKeepTheirOwnValuesWhateverOrderTheyAreSetIn)
{
    AddressRow row;
    // Slots of non-text columns stay empty and are skipped in the check at the end.
    QStringList expected(col::Count);
    // Set from the back, then change lengths in the middle: every other
    // column must keep its value.
    for (int c = col::Count - 1; c >= 0; --c) {
        if (!isTextColumn(c))
            continue;
        expected[c] = QStringLiteral("Wert %1 äöü ß").arg(c);
        row.setValue(c, expected[c]);
    }
    for (int c : {col::STRASSE, col::FIRMENBEZ1, col::HAUSNUMMER, col::INFO}) {
        expected[c] = c == col::STRASSE ? QString() : expected[c] + QStringLiteral(" länger");
        row.setValue(c, expected[c]);
    }
    for (int c = 0; c < col::Count; ++c) {
        if (isTextColumn(c)) {
            EXPECT_EQ(row.value(c).toString(), expected[c]) << columnName(c).toStdString();
            EXPECT_FALSE(row.isNull(c)) << columnName(c).toStdString();
        }
    }
}

struct ValueCase {
    const char* name;
    int column;
    QVariant input;
    bool null;
    QString text;  // text() afterwards
};

class AddressRowValueTest : public ::testing::TestWithParam<ValueCase> {};

// Each case sets a single column on a fresh row, then reads back its null state and its text.
TEST_P(AddressRowValueTest, SetsWhatTheColumnHolds)
{
    const ValueCase& c = GetParam();
    AddressRow row;
    row.setValue(c.column, c.input);
    EXPECT_EQ(row.isNull(c.column), c.null);
    EXPECT_EQ(row.text(c.column), c.text);
}

// Only an invalid QVariant makes a text column null; both "" and a null QString give empty text.
// Numbers are trimmed (" 42 " gives "42"), and empty or blank text clears a number or moment to
// null. Moments print as dd.MM.yyyy HH:mm:ss. 200 emoji (400 UTF-16 units) still fit the
// 200-character FIRMENBEZ1.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddressRowValueTest,
    ::testing::Values(
        ValueCase{"EmptyTextStaysText", col::FIRMENBEZ2, QString(""), false, ""},
        ValueCase{"NullStringIsEmptyText", col::FIRMENBEZ2, QString(), false, ""},
        ValueCase{"InvalidVariantIsNull", col::FIRMENBEZ2, QVariant(), true, ""},
        ValueCase{"TextIsKeptUntrimmed", col::ANREDE_AP1, QString("Herr "), false, "Herr "},
        ValueCase{"FullWidthFits", col::FIRMENBEZ1, textOfLength(200), false, textOfLength(200)},
        ValueCase{"WidthCountsCharactersNotUtf16Units", col::FIRMENBEZ1, textOfLength(200, "😀"), false,
                  textOfLength(200, "😀")},
        ValueCase{"InfoHasNoWidth", col::INFO, textOfLength(100000, "ü"), false, textOfLength(100000, "ü")},
        ValueCase{"NumberFromText", col::DATENSATZNR, QString(" 42 "), false, "42"},
        ValueCase{"NumberFromInt", col::DATENSATZNR, 7, false, "7"},
        ValueCase{"EmptyTextClearsNumber", col::DATENSATZNR, QString(""), true, ""},
        ValueCase{"MomentFromText", col::UEBERNAHMEDAT, QString("01.02.2024 13:14:15"), false, "01.02.2024 13:14:15"},
        ValueCase{"MomentFromDateTime", col::UEBERNAHMEDAT, QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58)), false,
                  "31.12.2024 23:59:58"},
        ValueCase{"EmptyTextClearsMoment", col::UEBERNAHMEDAT, QString(" "), true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    int column;
    QVariant input;
    const char* reasonPart;
};

class AddressRowRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

// Sets one column of each kind beforehand, so comparing with the copy shows that a refusal changed
// no column, not only the targeted one.
TEST_P(AddressRowRefusedTest, RefusesWithAGermanReasonAndKeepsTheOldValue)
{
    const RefusedCase& c = GetParam();
    AddressRow row;
    row.setValue(col::DATENSATZNR, 5);
    row.setValue(col::FIRMENBEZ1, QStringLiteral("alt"));
    row.setValue(col::UEBERNAHMEDAT, QDateTime(QDate(2024, 1, 1), QTime(8, 0)));
    const AddressRow before = row;
    try {
        row.setValue(c.column, c.input);
        FAIL() << "accepted";
    } catch (const StoreError& error) {
        EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.reasonPart))) << error.message().toStdString();
    }
    EXPECT_EQ(row, before);
}

// reasonPart is a substring of the message. FIRMENBEZ1 refuses 201 characters against its 200, and
// PLZ refuses 51 emoji, so its width is counted in characters.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddressRowRefusedTest,
    ::testing::Values(
        RefusedCase{"TextOneOverWidth", col::FIRMENBEZ1, textOfLength(201),
                    "Der Text für FIRMENBEZ1 ist mit 201 Zeichen zu lang; die Spalte fasst höchstens 200 Zeichen."},
        RefusedCase{"EmojiOneOverWidth", col::PLZ, textOfLength(51, "😀"), "PLZ ist mit 51 Zeichen"},
        RefusedCase{"NumberNotANumber", col::DATENSATZNR, QString("zwölf"), "ist keine gültige Datensatznummer"},
        RefusedCase{"MomentNotAMoment", col::UEBERNAHMEDAT, QString("morgen"), "kein gültiges Datum"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kolvara
