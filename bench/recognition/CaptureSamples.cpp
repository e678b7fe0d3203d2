/*
 * Builds pseudo-random German business address texts from fixed word lists with one seeded
 * Mersenne Twister, so the same count and seed give the same list. oneCapture draws every choice
 * from that shared generator in a fixed order, so reordering the draws or editing a list changes
 * every text after it. writeCaptureFiles puts each generated text into its own numbered file.
 */
#include "bench/recognition/CaptureSamples.h"

#include <QFile>

#include <cstdio>
#include <random>

namespace kolvara::bench {

namespace {

const char* const companies[] = {"Müller Maschinenbau GmbH", "Schmidt & Söhne KG", "Beispiel Software AG",
                                 "Nordlicht Logistik GmbH & Co. KG", "Bäckerei Weber", "Ingenieurbüro Schulz",
                                 "Hansa Elektrotechnik e.K.", "Alpen Metallbau GmbH"};
const char* const departments[] = {"Vertrieb", "Niederlassung Süd", "Werk 2", "Zentrale"};
const char* const contacts[] = {"Herr Dr. Hans Beispiel", "Frau Erika Mustermann", "Herr Jonas Weber",
                                "Prof. Anna Schmidt", "Frau Dipl.-Ing. Petra Klein"};
const char* const streets[] = {"Hauptstraße", "Industriestr.", "Am Markt", "Lindenallee", "Gewerbepark Ost",
                               "Bahnhofstrasse"};
const char* const cities[] = {"Berlin", "Stuttgart", "München", "Köln", "Hamburg-Altona", "Leipzig"};

// The array size N is deduced from the reference, so a list can grow without touching the callers;
// the index is drawn uniformly from 0 to N-1.
template <typename T, std::size_t N>
QString pick(std::mt19937& rng, const T (&items)[N])
{
    return QString::fromUtf8(items[std::uniform_int_distribution<std::size_t>(0, N - 1)(rng)]);
}

QString digits(std::mt19937& rng, int n)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += QChar(u'0' + std::uniform_int_distribution<int>(0, 9)(rng));
    return s;
}

QString oneCapture(std::mt19937& rng)
{
    // Draws 0 to 99 and is true below percent: chance(40) holds for 40 of the 100 values.
    auto chance = [&rng](int percent) { return std::uniform_int_distribution<int>(0, 99)(rng) < percent; };
    const QString company = pick(rng, companies);
    // Only the first word of the company is kept, lower-cased, with ä, ö and ü dropped rather than
    // spelled out: "Müller Maschinenbau GmbH" gives "mller", "Schmidt & Söhne KG" gives "schmidt".
    const QString domain = company.section(u' ', 0, 0).toLower().remove(u'ä').remove(u'ö').remove(u'ü');
    QStringList lines{company};
    if (chance(40))
        lines << pick(rng, departments);
    if (chance(50))
        lines << pick(rng, contacts);
    const QString street = pick(rng, streets) + u' ' + QString::number(std::uniform_int_distribution<int>(1, 180)(rng));
    const QString city = (chance(30) ? QStringLiteral("D-") : QString()) + digits(rng, 5) + u' ' + pick(rng, cities);
    // In one capture of five the street joins the last line so far with a comma, which is the
    // company, department or contact line, whichever was added last.
    if (chance(20)) {
        lines.last() += QStringLiteral(", ") + street;
        lines << city;
    } else {
        lines << street << city;
    }
    lines << QStringLiteral("Tel. +49 (0)") + digits(rng, 3) + u' ' + digits(rng, 6);
    if (chance(70))
        lines << QStringLiteral("Fax 0") + digits(rng, 3) + u' ' + digits(rng, 6);
    if (chance(80))
        lines << QStringLiteral("E-Mail: info@") + domain + QStringLiteral(".de");
    if (chance(70))
        lines << QStringLiteral("Internet: www.") + domain + QStringLiteral(".de");
    if (chance(30))
        lines << QStringLiteral("Gründung: 19") + digits(rng, 2);
    if (chance(30))
        lines << QStringLiteral("Mitarbeiter: ") + digits(rng, 3);
    // section with -2 keeps the last two words: "Herr Dr. Hans Beispiel" gives "Hans Beispiel".
    if (chance(30))
        lines << QStringLiteral("Geschäftsführer: ") + pick(rng, contacts).section(u' ', -2);
    // At least company, street, postcode line and telephone are present, or three lines when the
    // street shares a line, so padding adds at most three lines.
    while (lines.size() < 6)
        lines << QStringLiteral("Öffnungszeiten Mo-Fr 8-17 Uhr");
    // Lines end in CRLF, and the last line gets one too.
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

}  // namespace

QStringList generateCaptures(int count, unsigned seed)
{
    std::mt19937 rng(seed);
    QStringList captures;
    captures.reserve(count);
    for (int i = 0; i < count; ++i)
        captures << oneCapture(rng);
    return captures;
}

QStringList writeCaptureFiles(const QString& folder, int count)
{
    QStringList files;
    const QStringList captures = generateCaptures(count);
    for (int i = 0; i < captures.size(); ++i) {
        // The index is zero-padded to four digits: 7 gives text-0007.txt.
        const QString path = QStringLiteral("%1/text-%2.txt").arg(folder).arg(i, 4, 10, QChar(u'0'));
        QFile file(path);
        // The first file that cannot be opened or written stops the loop; files already written
        // stay on disk while an empty list is returned.
        if (!file.open(QIODevice::WriteOnly) || file.write(captures[i].toUtf8()) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return {};
        }
        files << path;
    }
    return files;
}

}  // namespace kolvara::bench
