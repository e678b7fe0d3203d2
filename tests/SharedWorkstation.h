#pragma once

// One workstation of a team on a server database, for tests on the loopback
// server: a data folder of its own whose dbxconnections.ini names the
// server database, its store and the sink captures and imports go through.

#include "app/startup/LocalStore.h"
#include "settings/SettingsKeys.h"
#include "tests/LoopbackServer.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace kolvara::test {

class Workstation {
public:
    explicit Workstation(const QString& databaseName, AddressTable::Rows rows = AddressTable::Rows::NewOnly)
    {
        QFile file(m_dir.path() + QStringLiteral("/dbxconnections.ini"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("[Connection]\nDatabase=%1\nUser_Name=SYSDBA\nPassword=%2\n")
                       .arg(databaseName, kServerPassword)
                       .toUtf8());
        file.close();
        m_store = std::make_unique<LocalStore>(DataFolder(m_dir.path()));
        m_opened = m_store->open(rows);
        m_sink = std::make_unique<DatabaseSink>(*m_store, m_settings);
    }

    bool opened() const { return m_opened; }
    QString messages() const { return m_store->messages().join(u'\n'); }
    LocalStore& store() { return *m_store; }
    QString dataFolder() const { return m_dir.path(); }
    int counter() const { return m_store->settingsFile().readInt(settingkeys::DatensatzNr); }

    // The record number, or 0 when the text was not stored. The firm's name
    // is its street too, so that no two are the same address to a transfer.
    int capture(const QString& firma, QString* notStored = nullptr)
    {
        TAdresse adresse;
        adresse.Firmenbez1 = firma;
        adresse.Strasse = firma;
        try {
            return m_sink->storeAddress(adresse);
        } catch (const CaptureNotStored& e) {
            if (notStored)
                *notStored = e.reason();
            return 0;
        }
    }

private:
    QTemporaryDir m_dir;
    TGrundeinstellungen m_settings;
    std::unique_ptr<LocalStore> m_store;
    std::unique_ptr<DatabaseSink> m_sink;
    bool m_opened = false;
};

}  // namespace kolvara::test
