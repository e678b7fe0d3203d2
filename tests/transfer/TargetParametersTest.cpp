/*
 * Checks how targetParameters turns the three target keys of an INI section into database, user
 * and password. It also checks that the role is the same in every case. A missing or blank value
 * falls back to its default. A relative database path is resolved inside the data folder. Absolute
 * paths and server names such as "host:path" or "host/port:path" pass through unchanged.
 */
#include "transfer/TargetParameters.h"

#include "settings/IniDocument.h"

#include "tests/QtPrinters.h"

#include <gtest/gtest.h>

namespace kolvara {
namespace {

TargetParameters fromIni(const char* lines)
{
    // The section header is prepended, so each case lists only its key lines; the empty case
    // parses to a section with no keys.
    const SettingsValues values(IniDocument::parse(QString::fromUtf8("[KOLVARA]\n") + QString::fromUtf8(lines)));
    return targetParameters(DataFolder(QStringLiteral("/daten/kolvara")), values);
}

TEST(TargetParametersTest, DefaultsAndTheThreeKeys)
{
    struct Case {
        const char* ini;
        const char* database;
        const char* user;
        const char* password;
    };
    // The second case shows that a value of only spaces counts as absent; the third resolves
    // "firma/ziel.fdb" to "/daten/kolvara/firma/ziel.fdb".
    const Case cases[] = {
        {"", "/daten/kolvara/database.fdb", "sysdba", "plumbtide"},
        {"ZielDatenbank=  \nZielBenutzer=\n", "/daten/kolvara/database.fdb", "sysdba", "plumbtide"},
        {"ZielDatenbank=firma/ziel.fdb\n", "/daten/kolvara/firma/ziel.fdb", "sysdba", "plumbtide"},
        {"ZielDatenbank=/srv/firma.fdb\n", "/srv/firma.fdb", "sysdba", "plumbtide"},
        {"ZielDatenbank=server:/srv/firma.fdb\n", "server:/srv/firma.fdb", "sysdba", "plumbtide"},
        {"ZielDatenbank=server/3051:/srv/firma.fdb\nZielBenutzer=KOLVARA\nZielPasswort=geheim\n",
         "server/3051:/srv/firma.fdb", "KOLVARA", "geheim"},
    };
    for (const Case& c : cases) {
        const TargetParameters parameters = fromIni(c.ini);
        EXPECT_EQ(parameters.database, QString::fromUtf8(c.database)) << c.ini;
        EXPECT_EQ(parameters.user, QString::fromUtf8(c.user)) << c.ini;
        EXPECT_EQ(parameters.password, QString::fromUtf8(c.password)) << c.ini;
        EXPECT_EQ(parameters.role, QStringLiteral("RoleName"));
    }
}

}  // namespace
}  // namespace kolvara
