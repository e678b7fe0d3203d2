#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <vector>

namespace kolvara {

class AddressDatabase;
class AddressTable;
class FirebirdAttachment;
class MaintenancePrompts;

inline constexpr const char* kDuplicateQuestion =
    "Wollen Sie die Doublettensuche starten und die Doubletten entfernen?";
inline constexpr const char* kDuplicatesRemovedMessage = "Doubletten wurden entfernt!";
// A run stops after this many passes even when duplicates remain; pressing
// the button again goes on.
inline constexpr int kMaxDuplicatePasses = 101;

// The columns in which records must agree to be duplicates; the others
// (record number, salutation and title of contact 1, contact 2 with
// salutation and title, INFO, moment of storing) may differ.
const QList<int>& comparedColumns();

// Records equal in every compared column, more than one of them.
struct DuplicateGroup {
    // Ascending; NULL numbers first.
    QList<std::optional<int>> numbers;
};

// All duplicate groups, ordered by their lowest record number. Throws
// FirebirdError.
std::vector<DuplicateGroup> findDuplicateGroups(FirebirdAttachment& attachment);

// One pass: deletes from every duplicate group its newest record (highest
// record number; of several with that number one), chosen by its row key,
// so no record outside the groups goes with it. All in one transaction.
// Returns how many records it deleted, 0 when there is no group. Throws
// FirebirdError.
int runDuplicatePass(FirebirdAttachment& attachment);

struct DuplicateRemovalResult {
    int passes = 0;
    int deleted = 0;
    // A pass found no group: no duplicates are left.
    bool complete = false;
    // Set when the run ended on an error (already reported to the prompts).
    bool failed = false;
};

// Passes until one finds nothing, at most kMaxDuplicatePasses, without
// asking. The groups are read once and all passes delete in one
// transaction: a failure deletes nothing. Changes the view still holds are
// written first; the view is reloaded once at the end. A grouping that fails is tried once more after
// a beep and "Die Tabelle 'Addressen' konnte nicht geöffnet werden!"; a
// second failure, or a deletion the database refuses, ends the run with the
// database's message. Says "Doubletten wurden entfernt!" when complete.
DuplicateRemovalResult removeDuplicates(AddressDatabase& database, AddressTable& table, MaintenancePrompts& prompts);

// "Doublettensuche": asks first and removes only after Yes.
DuplicateRemovalResult runDuplicateSearch(AddressDatabase& database, AddressTable& table,
                                          MaintenancePrompts& prompts);

}  // namespace kolvara
