#include "app/startup/LocalStore.h"

#include "app/capture/RecognitionRate.h"
#include "app/capture/StoreSettings.h"
#include "firebird/FirebirdError.h"
#include "settings/SettingsKeys.h"
#include "store/AddressColumns.h"
#include "store/StoreAddress.h"
#include "store/StoreError.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace kolvara {

LocalStore::LocalStore(DataFolder dataFolder)
    : m_dataFolder(std::move(dataFolder)), m_recovery(m_database, m_table, [this] { m_numbering.forget(); })
{
    m_table.setNumberingRule([this] { return takeNextNumber(); });
}

int LocalStore::takeNextNumber()
{
    if (!m_database.isShared())
        return takeNextRecordNumber(settingsFile(), m_writtenWithNumber);
    if (!m_database.isOpen())
        throw StoreError(QStringLiteral("Es besteht keine Verbindung zur Datenbank."));
    return m_numbering.take(m_database.attachment(), settingsFile(), m_writtenWithNumber, m_capture);
}

std::vector<int> LocalStore::takeSharedNumbers(const std::vector<CaptureId>& captures,
                                               const WrittenWithNumber& alongside)
{
    if (!m_database.isOpen())
        throw StoreError(QStringLiteral("Es besteht keine Verbindung zur Datenbank."));
    return m_numbering.takeTogether(m_database.attachment(), settingsFile(), captures, alongside);
}

std::optional<int> LocalStore::storedNumberOf(const CaptureId& capture)
{
    try {
        return kolvara::storedNumberOf(m_database.attachment(), capture);
    } catch (const FirebirdError& error) {
        throw StoreError(error.message());
    }
}

LocalStore::~LocalStore()
{
    close();
}

QString LocalStore::acceptTypedNumber(int last)
{
    if (!m_database.isShared() || !m_database.isOpen())
        return {};
    return moveSharedNumbering(m_database.attachment(), last);
}

bool LocalStore::open(AddressTable::Rows rows)
{
    m_messages.clear();
    const ConnectResult connected = m_database.connectLocal(m_dataFolder.path());
    m_messages = connected.messages;
    if (!connected.connected)
        return false;
    rememberRowCount();
    try {
        m_table.open(m_database, rows);
    } catch (const StoreError& e) {
        m_messages << e.message();
        return false;
    }
    m_databaseFile = identityOf(databasePath());
    // A shared database gets its numbering on the first start, as it gets
    // its table: workstations numbering for the first time at the same
    // moment would each make it, and the server sorts out their crossed
    // locks only after its deadlock timeout, seconds later. Should it fail
    // here, the first number taken tries again and says why.
    if (m_database.isShared()) {
        try {
            ensureSharedNumbering(m_database.attachment());
        } catch (const FirebirdError&) {
        }
    }
    return true;
}

QString LocalStore::databasePath() const
{
    return m_dataFolder.file(QString::fromLatin1(kDatabaseFileName));
}

std::optional<LocalStore::FileIdentity> LocalStore::identityOf(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return FileIdentity{quint64(info.st_dev), quint64(info.st_ino)};
}

QString LocalStore::databaseFileProblem() const
{
    if (!m_databaseFile || identityOf(databasePath()) == m_databaseFile)
        return {};
    return QStringLiteral("Die Datenbankdatei %1 wurde gelöscht oder ersetzt, während das Programm lief; "
                          "was jetzt gespeichert würde, ginge beim Beenden verloren. Die Erfassung ist ausgeschaltet, "
                          "der Text bleibt in der Zwischenablage.")
        .arg(QDir::toNativeSeparators(databasePath()));
}

// The window counts the rows of a table of millions for seconds at every
// start; the count it ends with saves the next start that work when nobody
// changed the database in between. The commands carry the count on through
// what they store and delete themselves (an import leaves the count the
// window finds), or drop it when they cannot. A server's database changes
// all the time.
void LocalStore::rememberRowCount()
{
    m_rowCountFile.reset();
    if (m_database.isShared())
        return;
    m_rowCountFile.emplace(m_dataFolder.file(QString::fromLatin1(kRowCountFileName)),
                           CountedDatabase{m_database.databaseName(), m_database.attachment().creationStamp()});
    if (const std::optional<RowCountMark> mark = m_rowCountFile->read())
        m_table.rememberRowCount(*mark);
}

void LocalStore::close()
{
    if (m_table.isOpen()) {
        m_table.applyUpdates(-1);
        // Without a count to remember the file goes, so that no older one
        // stays behind.
        if (m_rowCountFile)
            m_rowCountFile->write(m_table.rowCountToRemember());
        m_table.close();
    }
    m_rowCountFile.reset();
    m_database.close();
}

int DatabaseSink::storeAddress(TAdresse& adresse)
{
    if (const QString problem = m_store.databaseFileProblem(); !problem.isEmpty())
        throw CaptureStopped(problem);
    return m_store.database().isShared() ? storeShared(adresse, newCaptureId(), false) : storeOnce(adresse);
}

int DatabaseSink::storeClaimed(TAdresse& adresse, const CaptureId& capture)
{
    if (!m_store.database().isShared())
        return storeAddress(adresse);
    if (const QString problem = m_store.databaseFileProblem(); !problem.isEmpty())
        throw CaptureStopped(problem);
    return storeShared(adresse, capture, true);
}

// A server that went away is asked again only after a pause; the capture is
// kept as a file meanwhile. The capture has an identity of its own from the
// start, under which its number is claimed, so that a new attachment can
// tell whether a capture whose answer was lost is stored: it is then
// reported stored, else tried again with the same number.
int DatabaseSink::storeShared(TAdresse& adresse, const CaptureId& capture, bool mayBeStored)
{
    ConnectionRecovery& recovery = m_store.recovery();
    if (!recovery.ready())
        throw CaptureNotStored(recovery.statusText());
    if (!mayBeStored) {
        SharedNumbering& numbering = m_store.sharedNumbering();
        const int takenBefore = numbering.taken();
        try {
            return storeOnce(adresse, capture);
        } catch (const CaptureNotStored&) {
            if (!recovery.connectionLost())
                throw;
            // With a number taken the row may have been written, its answer
            // lost with the connection: a restarting server is waited for,
            // since only it can say. Without one the capture was not stored,
            // and a server restarted since the last capture is back at once.
            const bool numberTaken = numbering.taken() != takenBefore;
            if (!(numberTaken ? recovery.recoverWithin(ConnectionRecovery::kRestartWaitMs) : recovery.recover()))
                throw CaptureNotStored(recovery.statusText());
        }
    }
    try {
        if (const std::optional<int> stored = m_store.storedNumberOf(capture))
            return *stored;
    } catch (const StoreError& error) {
        throw CaptureNotStored(error.message());
    }
    return storeOnce(adresse, capture);
}

int DatabaseSink::storeOnce(TAdresse& adresse, const CaptureId& capture)
{
    m_countedRate.reset();
    m_store.setWrittenWithNumber([this](const SettingsValues& read) {
        CountedCapture counted = oneMoreCapture(read, true);
        m_countedRate = counted.rateText;
        m_countedRecognised = counted.recognised;
        return counted.keys;
    });
    m_store.setCapture(capture);
    try {
        const int number = storeCounted(adresse, capture);
        m_store.setWrittenWithNumber({});
        m_store.setCapture({});
        return number;
    } catch (...) {
        m_store.setWrittenWithNumber({});
        m_store.setCapture({});
        uncount();
        throw;
    }
}

int DatabaseSink::storeCounted(TAdresse& adresse, const CaptureId& capture)
{
    takeStoreSettings(m_store.settingsFile(), adresse, m_settings);
    try {
        kolvara::storeAddress(m_store.table(), adresse);
    } catch (const StoreError& e) {
        // Only a shared database's numbers are given back: a local one
        // keeps its counter as it always did.
        if (m_store.database().isShared())
            m_store.sharedNumbering().giveBack(capture);
        throw CaptureNotStored(e.message());
    }
    return m_store.table().value(col::DATENSATZNR).toInt();
}

// A capture counted with its number that then did not go into the table is
// not counted after all, as one that got no number. E is taken back only
// when it is what the write with the number left (that write may itself
// have failed). Only this rare path costs a second write; when that fails
// too, the rate counts one capture too many, which is all that is lost.
void DatabaseSink::uncount()
{
    if (!std::exchange(m_countedRate, std::nullopt))
        return;
    const SettingsFile settings = m_store.settingsFile();
    try {
        if (settings.readAll().readInt(settingkeys::E) == m_countedRecognised && m_countedRecognised > 0)
            settings.writeInt(settingkeys::E, m_countedRecognised - 1);
    } catch (const FileWriteError&) {
    }
}

}  // namespace kolvara
