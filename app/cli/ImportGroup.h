#pragma once

#include "app/capture/TextImport.h"
#include "recognition/TAdresse.h"
#include "settings/SettingsFile.h"
#include "settings/TGrundeinstellungen.h"
#include "store/AddressRow.h"
#include "store/StoreAddress.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace kolvara {

class LocalStore;

// What became of one imported text: its outcome, or the German reason of a
// failure that stopped it.
struct ImportResult {
    ImportOutcome outcome;
    QString failure;
};

// Stores the texts of `kolvara import` a group at a time: the recognised
// texts of a group get their numbers and their counters at once, then go
// into the table in one transaction with one commit. On the local database
// the numbers are reserved in one write of the settings file; on a server
// database, where other workstations take numbers too, each text's number is
// claimed for its own capture identity, all in one transaction on the
// server, and DatensatzNr and the counters follow in one write. Per text
// that was two forced writes (on a server, two commits); per group it is the
// same two.
//
// Nothing is reported before it is safe: what became of each text is handed
// to its reporter, in the order the texts came, only once the group's commit
// is through, so a text reported stored survives a crash right after. A
// crash before that loses at most the unreported texts of one group; their
// numbers were taken before the insert and are never given out again.
//
// A text the database refuses is left out of the group alone and kept as a
// file, as a single capture would be. When the group as a whole fails (the
// settings file cannot be written, the numbering or the commit fails, the
// database file was replaced, the server went away), its texts are stored
// one by one instead, each as a single capture is, so every text gets the
// outcome and message it would get alone. On a server a text is first
// looked for under its capture identity: a commit whose answer was lost
// with the connection stored the whole group, which is then reported once.
class ImportGroup {
public:
    using Reporter = std::function<void(const ImportResult&)>;

    ImportGroup(LocalStore& store, TGrundeinstellungen& settings, QString adrGrpZeichen1);
    ~ImportGroup();
    ImportGroup(const ImportGroup&) = delete;
    ImportGroup& operator=(const ImportGroup&) = delete;

    // Recognises the text; a recognised one waits for the group's commit.
    // report gets the result when the group is stored.
    void add(const QString& text, const QDateTime& now, Reporter report);
    // A report that needs no storing (a file that could not be read), run
    // in its turn after those of the texts added before.
    void addReport(std::function<void()> report);
    // Whether the group is to be stored now: it is full, or its first text
    // came long enough ago that the user should hear of it.
    bool due() const;
    // Stores the waiting texts and runs the reports, in order.
    void store();

    // At most this many texts in a group, and at most this long from the
    // group's first text to its report.
    static constexpr int kMaxTexts = 500;
    static constexpr int kMaxWaitMs = 200;

private:
    struct Entry;

    void saveLastAddress(const QString& text);
    void storeTogether();
    std::vector<int> takeNumbers(const SettingsValues& read, int rows, const WrittenWithNumber& alongside);
    std::vector<QString> insertNumbered(const std::vector<int>& numbers);
    void fallBackOneByOne(bool notRecognisedCounted);
    void storeOneByOne(bool notRecognisedCounted);
    void giveBackNotStored();
    void uncountRefused(int writtenRecognised, int refused);
    void keepRefused(Entry& entry, const QString& reason);
    int waitingRows() const;
    int notRecognised() const;

    LocalStore& m_store;
    TGrundeinstellungen& m_settings;
    QString m_adrGrpZeichen1;
    std::vector<Entry> m_entries;
    std::optional<SettingsValues> m_storeSettings;
    // The text for LastAddress.txt, written once per group.
    std::optional<QString> m_lastAddress;
    QElapsedTimer m_sinceFirst;
};

}  // namespace kolvara
