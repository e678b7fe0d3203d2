#include "app/startup/LocalStore.h"

#include "app/capture/RecognitionRate.h"
#include "app/capture/StoreSettings.h"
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
    return m_numbering.take(m_database.attachment(), settingsFile(), m_writtenWithNumber);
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
    try {
        m_table.open(m_database, rows);
    } catch (const StoreError& e) {
        m_messages << e.message();
        return false;
    }
    m_databaseFile = identityOf(databasePath());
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

void LocalStore::close()
{
    if (m_table.isOpen()) {
        m_table.applyUpdates(-1);
        m_table.close();
    }
    m_database.close();
}

int DatabaseSink::storeAddress(TAdresse& adresse)
{
    if (const QString problem = m_store.databaseFileProblem(); !problem.isEmpty())
        throw CaptureStopped(problem);
    if (!m_store.database().isShared())
        return storeOnce(adresse);
    // A server that went away is asked again only after a pause; the
    // capture is kept as a file meanwhile.
    ConnectionRecovery& recovery = m_store.recovery();
    if (!recovery.ready())
        throw CaptureNotStored(recovery.statusText());
    try {
        return storeOnce(adresse);
    } catch (const CaptureNotStored&) {
        // A server restarted since the last capture fails the first call of
        // the old attachment, before a number was given out; a new one
        // stores the capture after all.
        if (!recovery.connectionLost())
            throw;
        if (!recovery.recover())
            throw CaptureNotStored(recovery.statusText());
    }
    return storeOnce(adresse);
}

int DatabaseSink::storeOnce(TAdresse& adresse)
{
    m_countedRate.reset();
    m_store.setWrittenWithNumber([this](const SettingsValues& read) {
        CountedCapture counted = oneMoreCapture(read, true);
        m_countedRate = counted.rateText;
        m_countedRecognised = counted.recognised;
        return counted.keys;
    });
    try {
        const int number = storeCounted(adresse);
        m_store.setWrittenWithNumber({});
        return number;
    } catch (...) {
        m_store.setWrittenWithNumber({});
        uncount();
        throw;
    }
}

int DatabaseSink::storeCounted(TAdresse& adresse)
{
    takeStoreSettings(m_store.settingsFile(), adresse, m_settings);
    SharedNumbering& numbering = m_store.sharedNumbering();
    const int takenBefore = numbering.taken();
    try {
        kolvara::storeAddress(m_store.table(), adresse);
    } catch (const StoreError& e) {
        // Only a shared database's numbers are given back: a local one
        // keeps its counter as it always did.
        if (numbering.taken() != takenBefore)
            numbering.giveBackLast();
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
