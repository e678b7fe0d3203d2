/*
 * Runs the recognise command through runCommand, feeding text on standard input or as file paths,
 * and checks the JSON objects it prints, one for each input that could be read. A settings file
 * named with --settings chooses the mode and fills some record fields. The tests cover key order,
 * input encodings, unreadable inputs, usage errors with status 2, and a length limit beyond which
 * text is reported as too long.
 */
#include "app/cli/Cli.h"
#include "tests/app/CliRun.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kolvara;
using kolvara::test::CliRun;
using kolvara::test::runCommand;

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    // QFile closes when it goes out of scope, so the bytes are on disk when the helper returns.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Three lines with CRLF endings, used both as standard input and as file content.
const QByteArray address = "Musterfirma GmbH\r\nHauptstra\xc3\x9f" "e 5\r\n10115 Berlin\r\n";

}  // namespace

TEST(RecogniseCommand, PrintsOneObjectPerInputWithKeysInOrder)
{
    // With no file named, the command reads standard input and reports its source as "-".
    const CliRun run = runCommand({"recognise"}, address);
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.objects.size(), 1);
    // Key order is checked on the raw output because QJsonObject keeps keys sorted, so the parsed
    // objects cannot show it.
    EXPECT_TRUE(run.out.startsWith(R"({"source":"-","recognised":true,"mode":"standard","lines":[)"));
    EXPECT_TRUE(run.out.contains(R"("record":{"Firmenbez1":"Musterfirma GmbH","FirmenBez2":"",)"));
    EXPECT_TRUE(run.out.endsWith("\"ZInternet\":0,\"ZAnzahlGesamt\":3}}\n"));
    const QJsonObject record = run.objects[0]["record"].toObject();
    // The record always carries its full set of 39 keys, here including empty ones.
    EXPECT_EQ(record.size(), 39);
    EXPECT_EQ(record["Strasse"].toString(), QString::fromUtf8("Hauptstraße 5"));
    EXPECT_EQ(record["ZOrt"].toInt(), 2);
}

TEST(RecogniseCommand, DecodesFilesAsUsersSaveThem)
{
    QTemporaryDir dir;
    // The same address is saved three ways: as UTF-8, in a single-byte encoding, and as UTF-16.
    const QString utf8 = dir.filePath("utf8.txt"), ansi = dir.filePath("ansi.txt"), utf16 = dir.filePath("utf16.txt");
    writeFile(utf8, address);
    writeFile(ansi, "Musterfirma GmbH\r\nHauptstra\xdf" "e 5\r\n10115 K\xf6ln\r\n");
    // UTF-16 little endian: a byte order mark, then each code unit written low byte first.
    QByteArray le("\xff\xfe", 2);
    for (QChar c : QString::fromUtf8(address))
        le.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    writeFile(utf16, le);
    const CliRun run = runCommand({"recognise", utf8, ansi, utf16});
    ASSERT_EQ(run.objects.size(), 3);
    // The source is the path exactly as it was passed.
    EXPECT_EQ(run.objects[0]["source"].toString(), utf8);
    for (const QJsonObject& o : run.objects) {
        EXPECT_TRUE(o["recognised"].toBool());
        EXPECT_EQ(o["record"].toObject()["Strasse"].toString(), QString::fromUtf8("Hauptstraße 5"));
    }
    EXPECT_EQ(run.objects[1]["record"].toObject()["Ort"].toString(), QString::fromUtf8("Köln"));
}

TEST(RecogniseCommand, UnreadableFileIsReportedAndTheOthersGoOn)
{
    QTemporaryDir dir;
    const QString good = dir.filePath("good.txt");
    writeFile(good, address);
    const QString missing = dir.filePath("missing.txt");
    // A missing file and a folder are each reported on standard error without an object. The file
    // between them is still recognised, and the status is nonzero.
    const CliRun run = runCommand({"recognise", missing, good, dir.path()});
    EXPECT_NE(run.status, 0);
    ASSERT_EQ(run.objects.size(), 1);
    EXPECT_EQ(run.objects[0]["source"].toString(), good);
    EXPECT_TRUE(run.err.contains(missing));
    EXPECT_TRUE(run.err.contains(QString::fromUtf8("nicht gelesen werden")));
    EXPECT_TRUE(run.err.contains(dir.path()));
}

TEST(RecogniseCommand, SettingsFileChoosesModes)
{
    QTemporaryDir dir;
    const QString input = dir.filePath("in.txt");
    writeFile(input, "Firma: Beispiel GmbH\nTel: 030 1234\n");
    struct Case { QByteArray ini; bool recognised; QJsonValue mode; };
    // The first case has no Modus1, so no mode runs and mode is null. Standard mode alone does not
    // recognise this keyword text, and neither does keyword mode with threshold 50 and only a few
    // keywords. The last case shows that a lowercase section and keys, spaces around =, and a
    // quoted threshold with a decimal comma are all accepted, and with ten keywords the text is
    // recognised.
    const Case cases[] = {
        {"[KOLVARA]\n", false, QJsonValue::Null},  // absent Modus1 is off
        {"[KOLVARA]\nModus1=1\n", false, "standard"},
        {"[KOLVARA]\nModus1=1\nModus2=1\nSchwelle=50\n" "KW1=Firma:\nKW2=x\nKW7=Tel:\n", false, "keyword"},
        {"[kolvara]\nmodus2 = 1\nSchwelle=\"60,5\"\n" "KW1=Firma:\nKW2=Firma:\nKW3=Tel:\nKW4=Firma:\nKW5=Tel:\n"
         "KW6=Firma:\nKW7=Tel:\nKW8=Firma:\nKW9=Tel:\nKW10=Firma:\n", true, "keyword"},
    };
    for (const Case& c : cases) {
        const QString ini = dir.filePath("Kolvara.ini");
        writeFile(ini, c.ini);
        const CliRun run = runCommand({"recognise", "--settings", ini, input});
        ASSERT_EQ(run.objects.size(), 1) << c.ini.toStdString();
        EXPECT_EQ(run.objects[0]["recognised"].toBool(), c.recognised) << c.ini.toStdString();
        EXPECT_EQ(run.objects[0]["mode"], c.mode) << c.ini.toStdString();
    }
}

TEST(RecogniseCommand, NoInfoPromptAndGroupMarkFromSettings)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("Kolvara.ini");
    writeFile(ini, "[KOLVARA]\nModus1=1\nInfoUebernahme=1\nAdrGrpZeichen1=Messe\nAdrGrpZeichen2=G2\nDatenquelle=Web\n");
    // The extra line "Mitarbeiter: 25" ends up in Info as " AnzMA : 25". Only the first group mark
    // is taken from the settings; the second mark and Datenquelle stay empty.
    const CliRun run = runCommand({"recognise", "--settings", ini}, address + "Mitarbeiter: 25\r\n");
    ASSERT_EQ(run.objects.size(), 1);
    const QJsonObject record = run.objects[0]["record"].toObject();
    EXPECT_EQ(record["Info"].toString(), " AnzMA : 25");
    EXPECT_EQ(record["AdrGrpzeichen1"].toString(), "Messe");
    EXPECT_EQ(record["AdrGrpZeichen2"].toString(), "");
    EXPECT_EQ(record["Datenquelle"].toString(), "");
}

TEST(RecogniseCommand, ExtendedModeDecidesWhenModus3IsOn)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("Kolvara.ini");
    const QString input = dir.filePath("in.txt");
    // Six lines with a greeting before the contact, which standard mode does not recognise.
    writeFile(input, "Mit freundlichen Gr\xc3\xbc\xc3\x9f" "en\nAnna Schmidt\nLeiterin Einkauf\nBeispiel GmbH\n"
                     "Adresse: Hauptstr. 5, 10115 Berlin\nTel. 030 123456\n");
    struct Case { QByteArray ini; const char* mode; const char* company; };
    const Case cases[] = {
        {"[KOLVARA]\nModus1=1\nModus3=1\n", "extended", "Beispiel GmbH"},
        {"[KOLVARA]\nModus1=1\nModus3=0\n", "standard", ""},
        {"[KOLVARA]\nModus1=1\n", "standard", ""},  // absent Modus3 is off
    };
    for (const Case& c : cases) {
        writeFile(ini, c.ini);
        const CliRun run = runCommand({"recognise", "--settings", ini, input});
        ASSERT_EQ(run.objects.size(), 1) << c.ini.toStdString();
        EXPECT_EQ(run.objects[0]["mode"], QJsonValue(c.mode)) << c.ini.toStdString();
        const QJsonObject record = run.objects[0]["record"].toObject();
        // Cases with an empty company check only the mode.
        if (*c.company) {
            EXPECT_TRUE(run.objects[0]["recognised"].toBool());
            EXPECT_EQ(record["Firmenbez1"].toString(), c.company);
            EXPECT_EQ(record["Ansprechpartner1"].toString(), "Anna Schmidt");
            EXPECT_EQ(record["Strasse"].toString(), "Hauptstr. 5");
            EXPECT_EQ(record["Ort"].toString(), "Berlin");
            EXPECT_EQ(record["ZOrt"].toInt(), 4);
            // The lines array holds the input lines as they came, not as the extended mode
            // arranged them.
            EXPECT_EQ(run.objects[0]["lines"].toArray().size(), 6) << "the lines as they came";
        }
    }
}

TEST(RecogniseCommand, BothModesOffGivesRawLines)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("Kolvara.ini");
    writeFile(ini, "[KOLVARA]\nModus1=0\n");
    // The --settings=path form is accepted as well as a separate argument.
    const CliRun run = runCommand({"recognise", "--settings=" + ini}, "a, b\r\n<b>c</b>\r\n");
    ASSERT_EQ(run.objects.size(), 1);
    // With both modes off, commas and markup are kept and only the line breaks split the text.
    EXPECT_EQ(run.objects[0]["lines"].toArray(), (QJsonArray{"a, b", "<b>c</b>"}));
    EXPECT_EQ(run.objects[0]["mode"], QJsonValue::Null);
}

TEST(RecogniseCommand, UsageErrorsExitWithTwo)
{
    // The cases are an unknown option, --settings without a value, an unknown command, and import
    // with no files.
    for (const QStringList& args : {QStringList{"recognise", "--unknown"}, QStringList{"recognise", "--settings"},
                                    QStringList{"nonsense"}, QStringList{"import"}}) {
        const CliRun run = runCommand(args);
        EXPECT_EQ(run.status, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains("Aufruf:"));
        EXPECT_TRUE(run.out.isEmpty());
    }
}

// A settings file the user names must be read, or the command would recognise
// nothing with every mode off.
TEST(RecogniseCommand, NamedSettingsFileThatCannotBeUsedIsAUsageError)
{
    QTemporaryDir dir;
    // A file with no KOLVARA section counts as unusable, as do a missing file and a folder.
    writeFile(dir.filePath("ohne.ini"), "[ANDERS]\nModus1=1\n");
    QDir(dir.path()).mkdir("ordner.ini");
    for (const char* name : {"fehlt.ini", "ohne.ini", "ordner.ini"}) {
        const QString ini = dir.filePath(QString::fromUtf8(name));
        const CliRun run = runCommand({"recognise", "--settings", ini}, address);
        EXPECT_EQ(run.status, 2) << name;
        EXPECT_TRUE(run.err.contains("Die Einstellungsdatei " + ini)) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << name;
    }
}

// Reading stops at the limit: an endless device costs little memory and
// time, and what is far too long for an address is reported, not recognised.
TEST(RecogniseCommand, TextTooLongForAnAddressIsNotRecognised)
{
    QTemporaryDir dir;
    const QString huge = dir.filePath("huge.txt");
    // The address plus 1 << 20 = 1048576 bytes of 'x' lies past the limit.
    writeFile(huge, address + QByteArray(1 << 20, 'x'));
    struct Case {
        QStringList args;
        QByteArray input;
    };
    // /dev/zero never ends, so the test finishes only if reading stops at the limit. Standard
    // input carries 5 << 20 newlines after the address.
    for (const Case& c : {Case{{"recognise", huge}, {}}, Case{{"recognise", "/dev/zero"}, {}},
                          Case{{"recognise"}, address + QByteArray(5 << 20, '\n')}}) {
        const CliRun run = runCommand(c.args, c.input);
        EXPECT_EQ(run.status, 0) << c.args.join(' ').toStdString();
        ASSERT_EQ(run.objects.size(), 1) << run.err.toStdString();
        EXPECT_FALSE(run.objects[0]["recognised"].toBool());
        EXPECT_TRUE(run.err.contains("zu lang für eine Adresse")) << run.err.toStdString();
    }
    // The address plus 1048576 - 100 = 1048476 spaces is still recognised, so the limit lies
    // between this length and the huge file's.
    EXPECT_EQ(runCommand({"recognise"}, address + QByteArray((1 << 20) - 100, ' ')).objects.value(0)["recognised"],
              true)
        << "just below the limit is recognised as usual";
}
