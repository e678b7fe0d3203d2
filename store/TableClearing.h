#pragma once

#include <QString>

namespace kolvara {

class AddressDatabase;
class AddressTable;
class MaintenancePrompts;

inline constexpr const char* kClearTableQuestion = "Wollen Sie wirklich alle Datensätze löschen?";

// "Die Datensätze konnten nicht gelöscht werden!" and the reason.
QString clearFailedMessage(const QString& reason);

// Deletes every row of Addressen in one transaction, then empties the table
// view: an edit in progress and changes not yet written are dropped, since
// their rows are gone. The record counter is left alone, so numbering goes
// on after the last number given out. On failure nothing is deleted, the
// view stays as it was, and the German reason is returned; empty on success.
QString deleteAllAddresses(AddressDatabase& database, AddressTable& table);

// "Tabelle löschen": asks first (clearTableQuestion()) and deletes only
// after Yes, what the view showed then (clearShownAddresses()). Shows no message
// when done; a failure is reported. Returns true when the table was cleared.
bool clearAddressTable(AddressDatabase& database, AddressTable& table, MaintenancePrompts& prompts);

}  // namespace kolvara
