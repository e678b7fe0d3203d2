#include "app/startup/LocalStore.h"

#include "app/capture/StoreSettings.h"
#include "store/AddressColumns.h"
#include "store/StoreAddress.h"
#include "store/StoreError.h"

namespace kolvara {

LocalStore::LocalStore(DataFolder dataFolder) : m_dataFolder(std::move(dataFolder))
{
    m_table.setNumberingRule([this] { return takeNextRecordNumber(settingsFile()); });
}

LocalStore::~LocalStore()
{
    close();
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
    return true;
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
    takeStoreSettings(m_store.settingsFile(), adresse, m_settings);
    try {
        kolvara::storeAddress(m_store.table(), adresse);
    } catch (const StoreError& e) {
        throw CaptureNotStored(e.message());
    }
    return m_store.table().value(col::DATENSATZNR).toInt();
}

}  // namespace kolvara
