/*
 * Shared helpers for the export tests. They build address rows from column and value pairs, give a
 * fixed pair of sample rows, and provide a device that fails after a byte limit to provoke write
 * errors. A read-back step hands written bytes to an external Python script and returns its JSON.
 */
#pragma once

#include "export/RowSource.h"
#include "store/AddressColumns.h"

#include <QBuffer>
#include <QByteArray>
#include <QDateTime>
#include <QIODevice>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace kolvara::test {

using kolvara::RowList;

// Sets only the listed columns, in the order given.
inline AddressRow makeRow(std::initializer_list<std::pair<int, QVariant>> values)
{
    AddressRow row;
    for (const auto& [column, value] : values)
        row.setValue(column, value);
    return row;
}

// Record 4 with every captured column, among them a ";", a quote, line
// breaks, a backslash and umlauts; record 9 with a company name only.
inline std::vector<AddressRow> sampleRows()
{
    return {
        makeRow({{col::DATENSATZNR, 4},
                 {col::FIRMENBEZ1, QStringLiteral("Müller; Söhne GmbH")},
                 {col::FIRMENBEZ2, QStringLiteral("Werk \"Süd\"")},
                 {col::ANSPRECHPARTNER1, QStringLiteral("Hans Beispiel")},
                 {col::ANREDE_AP1, QStringLiteral("Herr ")},
                 {col::TITEL_AP1, QStringLiteral("Dr. ")},
                 {col::STRASSE, QStringLiteral("Hauptstraße 12")},
                 {col::PLZ, QStringLiteral("80331")},
                 {col::ORT, QStringLiteral("München")},
                 {col::LAND, QStringLiteral("D")},
                 {col::TELEFON, QStringLiteral("+49 89 1234567")},
                 {col::FAX, QStringLiteral("+49 89 1234568")},
                 {col::EMAIL, QStringLiteral("info@mueller.de")},
                 {col::INTERNET, QStringLiteral("www.mueller.de")},
                 {col::ADRGRPZEICHEN1, QStringLiteral("Messe")},
                 {col::ADRGRPZEICHEN2, QStringLiteral("Süd")},
                 {col::INFO, QStringLiteral("Zeile 1\r\nZeile 2, mit Komma\\")},
                 {col::DATENQUELLE, QStringLiteral("Katalog")},
                 {col::UEBERNAHMEDAT, QDateTime(QDate(2024, 12, 9), QTime(14, 30, 5, 42))}}),
        makeRow({{col::DATENSATZNR, 9}, {col::FIRMENBEZ1, QStringLiteral("Schmidt AG")}}),
    };
}

// Takes writes until it has taken limit bytes, then fails.
class FailingDevice : public QIODevice {
public:
    // Opens itself write-only on construction so writers can use it at once.
    explicit FailingDevice(qint64 limit) : m_limit(limit) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // Accepts a write only whole: m_taken counts accepted bytes, and a write that would pass the
    // limit fails with nothing taken. With limit 100, writes of 60 and then 50 return 60 and then
    // -1.
    qint64 writeData(const char*, qint64 size) override
    {
        if (m_taken + size > m_limit) {
            setErrorString(QStringLiteral("Datenträger voll"));
            return -1;
        }
        m_taken += size;
        return size;
    }

private:
    qint64 m_limit;
    qint64 m_taken = 0;
};

// The bytes read back by tests/export/read_back.py ("xlsx" or "vcf").
inline QJsonDocument readBack(const char* kind, const QByteArray& bytes)
{
    // The bytes go to a temporary file because the script is given a file name, and flush makes
    // them visible to it before it starts.
    QTemporaryFile file;
    EXPECT_TRUE(file.open());
    file.write(bytes);
    file.flush();
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(KOLVARA_READ_BACK_SCRIPT), QString::fromLatin1(kind), file.fileName()});
    // Waits up to 60 seconds. The script's standard error is printed if it exits non-zero, and its
    // standard output is parsed as the JSON result.
    EXPECT_TRUE(python.waitForFinished(60000));
    const QByteArray problems = python.readAllStandardError();
    EXPECT_EQ(python.exitCode(), 0) << problems.toStdString();
    return QJsonDocument::fromJson(python.readAllStandardOutput());
}

}  // namespace kolvara::test
