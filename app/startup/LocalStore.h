#pragma once

#include "store/AddressDatabase.h"
#include "store/AddressTable.h"
#include "store/ConnectionRecovery.h"
#include "store/RememberedRowCount.h"
#include "store/SharedNumbering.h"
#include "app/capture/CapturePorts.h"
#include "platform/DataFolder.h"
#include "settings/SettingsFile.h"
#include "settings/TGrundeinstellungen.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace kolvara {

// The database of a data folder with its open address table: the local one,
// numbered from the settings file there, or the one dbxconnections.ini names
// on a server, numbered by the database (SharedNumbering).
class LocalStore {
public:
    explicit LocalStore(DataFolder dataFolder);
    ~LocalStore();

    // Connects (creating a missing database) and opens the table with the
    // rows it is to show. Returns false when the table could not be opened;
    // messages() then says why.
    bool open(AddressTable::Rows rows = AddressTable::Rows::All);
    bool isOpen() const { return m_table.isOpen(); }
    // German messages of the last open(), for the user.
    const QStringList& messages() const { return m_messages; }

    // Writes what is still pending and closes the connection.
    void close();

    AddressTable& table() { return m_table; }
    // The connection, for statements of their own (duplicate removal).
    AddressDatabase& database() { return m_database; }
    const DataFolder& dataFolder() const { return m_dataFolder; }
    SettingsFile settingsFile() const { return SettingsFile::inFolder(m_dataFolder); }
    // The next record number by the rule of this database; throws
    // StoreError or SettingsWriteError, and then no number is used.
    int takeNextNumber();
    // On a shared database: a number for each capture, claimed all in one
    // transaction (SharedNumbering::takeTogether), with what alongside adds
    // in the one write of DatensatzNr. Throws StoreError or
    // SettingsWriteError.
    std::vector<int> takeSharedNumbers(const std::vector<CaptureId>& captures, const WrittenWithNumber& alongside);
    // Keys written together with the next numbers (see WrittenWithNumber);
    // empty for none.
    void setWrittenWithNumber(WrittenWithNumber alongside) { m_writtenWithNumber = std::move(alongside); }
    // The capture the next numbers are claimed for on a shared database
    // (see SharedNumbering::take); empty for a new one each time.
    void setCapture(CaptureId capture) { m_capture = std::move(capture); }
    // On a shared database: the number of the capture when a row holds it.
    // Throws StoreError when the server cannot say.
    std::optional<int> storedNumberOf(const CaptureId& capture);
    // A number typed as the last one given out. On a shared database it is
    // refused below the highest stored (German reason returned), else
    // numbering goes on after it for every workstation. Empty when
    // accepted, as always on a local database.
    QString acceptTypedNumber(int last);
    // Getting a shared database back after its server went away.
    ConnectionRecovery& recovery() { return m_recovery; }
    // The numbering of a shared database.
    SharedNumbering& sharedNumbering() { return m_numbering; }

    // Why the database file is no longer the one opened (deleted, moved or
    // replaced while the program runs), in German; empty while it is. Rows
    // written now would go into a file nobody can open again.
    QString databaseFileProblem() const;

private:
    struct FileIdentity {
        quint64 device = 0;
        quint64 inode = 0;
        bool operator==(const FileIdentity&) const = default;
    };
    static std::optional<FileIdentity> identityOf(const QString& path);
    void rememberRowCount();
    QString databasePath() const;

    DataFolder m_dataFolder;
    std::optional<FileIdentity> m_databaseFile;
    // Where the window remembers the row count of the local database.
    std::optional<RememberedRowCount> m_rowCountFile;
    AddressDatabase m_database;
    AddressTable m_table;
    SharedNumbering m_numbering;
    WrittenWithNumber m_writtenWithNumber;
    CaptureId m_capture;
    ConnectionRecovery m_recovery;
    QStringList m_messages;
};

// Stores captures into the table of a LocalStore. A capture that cannot go
// into the table is reported as CaptureNotStored, so the capture is kept as
// a file instead. A stored capture is counted as recognised in the same
// write of the settings file that takes its number.
class DatabaseSink : public AddressSink {
public:
    DatabaseSink(LocalStore& store, TGrundeinstellungen& settings) : m_store(store), m_settings(settings) {}
    int storeAddress(TAdresse& adresse) override;
    // Stores the address under a capture that may have been stored already
    // (its answer lost with the connection): on a shared database a row
    // holding its claimed number is reported, else it is stored as a capture
    // with that identity, so it gets the number claimed for it. On a local
    // database as storeAddress().
    int storeClaimed(TAdresse& adresse, const CaptureId& capture);
    std::optional<QString> takeCountedRate() override { return std::exchange(m_countedRate, std::nullopt); }

private:
    int storeShared(TAdresse& adresse, const CaptureId& capture, bool mayBeStored);
    int storeOnce(TAdresse& adresse, const CaptureId& capture = {});
    int storeCounted(TAdresse& adresse, const CaptureId& capture);
    void uncount();

    std::optional<QString> m_countedRate;
    // E as the write with the number was to leave it.
    int m_countedRecognised = 0;

    LocalStore& m_store;
    TGrundeinstellungen& m_settings;
};

}  // namespace kolvara
