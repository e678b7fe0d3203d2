#include "app/cli/ImportGroup.h"

#include "app/capture/CaptureHooks.h"
#include "app/capture/RecognitionRate.h"
#include "app/capture/StoreSettings.h"
#include "app/capture/UnrecognisedCapture.h"
#include "app/startup/LocalStore.h"
#include "settings/SettingsFile.h"
#include "store/StoreAddress.h"
#include "store/StoreError.h"

#include <algorithm>
#include <numeric>

namespace kolvara {

namespace {

// Takes a recognised address for the group instead of storing it: its
// values are checked at once (a value too long for its column is refused
// like a single capture's, before any number), the row waits for the
// group's commit.
class WaitingSink : public AddressSink {
public:
    WaitingSink(const SettingsValues& storeSettings, TGrundeinstellungen& settings, const QDateTime& now)
        : m_storeSettings(storeSettings), m_settings(settings), m_now(now) {}

    int storeAddress(TAdresse& adresse) override
    {
        takeStoreSettings(m_storeSettings, adresse, m_settings);
        try {
            m_row = capturedValues(adresse, m_now);
        } catch (const StoreError& e) {
            throw CaptureNotStored(e.message());
        }
        m_adresse = adresse;
        return 0;
    }

    std::optional<TAdresse> m_adresse;
    AddressRow m_row;

private:
    const SettingsValues& m_storeSettings;
    TGrundeinstellungen& m_settings;
    QDateTime m_now;
};

// Keeps the copy of the last text for the group to write once, not once a
// text: the file ends the same, and every replacement costs the file system
// a write-out and the old file's release.
class GroupHooks : public CaptureHooks {
public:
    GroupHooks(const DataFolder& dataFolder, AddressSink& sink, std::optional<QString>& lastAddress)
        : CaptureHooks(dataFolder, nullptr, sink), m_lastAddress(lastAddress) {}
    void saveLastAddress(const LineList& lines) override { m_lastAddress = lines.text(); }

private:
    std::optional<QString>& m_lastAddress;
};

}  // namespace

struct ImportGroup::Entry {
    ImportResult result;
    Reporter report;
    std::function<void()> plainReport;
    // A recognised text waiting for the commit: the address (for storing it
    // alone after all), its row and the text as recognition left it (kept
    // as a file should the database refuse it).
    std::optional<TAdresse> adresse;
    AddressRow row;
    QString preparedText;
    QDateTime now;
    // On a server database, the identity its number is claimed under.
    CaptureId capture;

    bool waiting() const { return adresse.has_value(); }
};

ImportGroup::ImportGroup(LocalStore& store, TGrundeinstellungen& settings, QString adrGrpZeichen1)
    : m_store(store), m_settings(settings), m_adrGrpZeichen1(std::move(adrGrpZeichen1))
{
}

ImportGroup::~ImportGroup() = default;

void ImportGroup::add(const QString& text, const QDateTime& now, Reporter report)
{
    if (m_entries.empty())
        m_sinceFirst.start();
    Entry entry;
    entry.report = std::move(report);
    try {
        // The group marks and the data source as the settings file holds
        // them when the group starts.
        if (!m_storeSettings)
            m_storeSettings = m_store.settingsFile().readAll();
        WaitingSink sink(*m_storeSettings, m_settings, now);
        GroupHooks hooks(m_store.dataFolder(), sink, m_lastAddress);
        entry.result.outcome = recogniseForImport(text, m_store.dataFolder(), m_settings, m_adrGrpZeichen1, hooks, now);
        if (entry.result.outcome.kind == ImportOutcome::Kind::Stored) {
            entry.adresse = std::move(sink.m_adresse);
            entry.row = std::move(sink.m_row);
            entry.preparedText = std::move(entry.result.outcome.preparedText);
            entry.now = now;
        }
    } catch (const std::exception& e) {
        entry.result.failure = QString::fromStdString(e.what());
    }
    m_entries.push_back(std::move(entry));
}

void ImportGroup::addReport(std::function<void()> report)
{
    if (m_entries.empty())
        m_sinceFirst.start();
    Entry entry;
    entry.plainReport = std::move(report);
    m_entries.push_back(std::move(entry));
}

bool ImportGroup::due() const
{
    if (m_entries.empty())
        return false;
    return m_entries.size() >= std::size_t(kMaxTexts) || m_sinceFirst.elapsed() >= kMaxWaitMs;
}

void ImportGroup::store()
{
    if (m_lastAddress)
        saveLastAddress(*std::exchange(m_lastAddress, std::nullopt));
    if (waitingRows() > 0 || notRecognised() > 0) {
        if (m_store.databaseFileProblem().isEmpty())
            storeTogether();
        else
            storeOneByOne(false);
    }
    for (Entry& entry : m_entries) {
        if (entry.report)
            entry.report(entry.result);
        else
            entry.plainReport();
    }
    m_entries.clear();
    m_storeSettings.reset();
}

// A text whose copy cannot be written is not stored, as with a single
// capture (a full disk, most likely, which the user is to hear of).
void ImportGroup::saveLastAddress(const QString& text)
{
    try {
        writeLastAddress(m_store.dataFolder(), text);
    } catch (const FileWriteError& e) {
        for (Entry& entry : m_entries) {
            if (entry.waiting()) {
                entry.result.failure = QString::fromStdString(e.what());
                entry.adresse.reset();
            }
        }
    }
}

int ImportGroup::waitingRows() const
{
    return int(std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return e.waiting(); }));
}

int ImportGroup::notRecognised() const
{
    return int(std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& e) {
        return e.report && e.result.failure.isEmpty() && e.result.outcome.kind == ImportOutcome::Kind::NotRecognised;
    }));
}

// The numbers and both counters in one write, before the insert: a crash
// after it costs numbers, never gives one out twice. A group whose numbers
// cannot be taken is stored one by one, as single captures whose messages
// the user knows; so is one whose commit fails, after its recognised texts
// were taken out of the counters again.
void ImportGroup::storeTogether()
{
    if (m_store.database().isShared() && !m_store.recovery().ready()) {
        storeOneByOne(false);
        return;
    }
    const SettingsFile ini = m_store.settingsFile();
    const int rows = waitingRows();
    CountedCapture counted;
    std::vector<int> numbers;
    try {
        const SettingsValues read = ini.readAll();
        counted = moreCaptures(read, rows, notRecognised());
        if (rows > 0)
            numbers = takeNumbers(read, rows, [&](const SettingsValues&) { return counted.keys; });
        else
            ini.writeTexts(counted.keys);
    } catch (const StoreError&) {
        fallBackOneByOne(false);
        return;
    } catch (const FileWriteError&) {
        fallBackOneByOne(false);
        return;
    }
    if (rows == 0)
        return;

    std::vector<QString> refused;
    try {
        refused = insertNumbered(numbers);
    } catch (const StoreError&) {
        uncountRefused(counted.recognised, rows);
        fallBackOneByOne(true);
        return;
    }
    int refusedCount = 0;
    std::size_t row = 0;
    for (Entry& entry : m_entries) {
        if (!entry.waiting())
            continue;
        if (refused[row].isEmpty()) {
            entry.result.outcome.recordNumber = numbers[row];
        } else {
            keepRefused(entry, notStoredBecause(refused[row]));
            ++refusedCount;
        }
        entry.adresse.reset();
        ++row;
    }
    uncountRefused(counted.recognised, refusedCount);
    giveBackNotStored();
}

// Locally consecutive numbers from the settings file; on a server one
// claimed per text under an identity of its own.
std::vector<int> ImportGroup::takeNumbers(const SettingsValues& read, int rows, const WrittenWithNumber& alongside)
{
    if (!m_store.database().isShared()) {
        std::vector<int> numbers(static_cast<std::size_t>(rows));
        std::iota(numbers.begin(), numbers.end(), reserveRecordNumbers(m_store.settingsFile(), read, rows, alongside));
        return numbers;
    }
    std::vector<CaptureId> captures;
    captures.reserve(std::size_t(rows));
    for (Entry& entry : m_entries) {
        if (entry.waiting()) {
            entry.capture = newCaptureId();
            captures.push_back(entry.capture);
        }
    }
    return m_store.takeSharedNumbers(captures, alongside);
}

std::vector<QString> ImportGroup::insertNumbered(const std::vector<int>& numbers)
{
    std::vector<AddressRow> rows;
    rows.reserve(numbers.size());
    for (const Entry& entry : m_entries) {
        if (!entry.waiting())
            continue;
        rows.push_back(entry.row);
        rows.back().setNumber(numbers[rows.size() - 1]);
    }
    return m_store.table().insertTogether(rows);
}

// After a failed group on a server whose connection went away, the claims
// or the commit may have gone through with only the answer lost: a
// restarting server is waited for, as for a single capture with a number,
// since only it can say what became of the group's captures.
void ImportGroup::fallBackOneByOne(bool notRecognisedCounted)
{
    const bool claimed = std::any_of(m_entries.begin(), m_entries.end(),
                                     [](const Entry& entry) { return !entry.capture.isEmpty(); });
    if (claimed && m_store.recovery().connectionLost())
        m_store.recovery().recoverWithin(ConnectionRecovery::kRestartWaitMs);
    storeOneByOne(notRecognisedCounted);
    giveBackNotStored();
}

// Each waiting text as a single capture stores it (one with a claimed
// number under its identity, so that it is reported if it is stored already
// and gets its number else); the texts not recognised are counted each
// unless the group's write counted them already.
void ImportGroup::storeOneByOne(bool notRecognisedCounted)
{
    for (Entry& entry : m_entries) {
        if (!entry.report || !entry.result.failure.isEmpty())
            continue;
        if (!entry.waiting()) {
            if (!notRecognisedCounted)
                countInRate(m_store.dataFolder(), entry.result.outcome);
            continue;
        }
        DatabaseSink sink(m_store, m_settings);
        try {
            entry.result.outcome.recordNumber = entry.capture.isEmpty()
                ? sink.storeAddress(*entry.adresse)
                : sink.storeClaimed(*entry.adresse, entry.capture);
            if (!sink.takeCountedRate())
                countInRate(m_store.dataFolder(), entry.result.outcome);
        } catch (const CaptureNotStored& notStored) {
            keepRefused(entry, notStored.reason());
        } catch (const std::exception& e) {
            entry.result.failure = QString::fromStdString(e.what());
        }
        entry.adresse.reset();
    }
}

// A claimed number whose text did not go into the table goes to a later
// capture, so that a failure uses up no number; one that a row holds after
// all (stored, only the answer lost) stays with it.
void ImportGroup::giveBackNotStored()
{
    for (const Entry& entry : m_entries) {
        const bool stored = entry.result.failure.isEmpty() && entry.result.outcome.kind == ImportOutcome::Kind::Stored;
        if (!entry.capture.isEmpty() && !stored)
            m_store.sharedNumbering().giveBack(entry.capture);
    }
}

void ImportGroup::keepRefused(Entry& entry, const QString& reason)
{
    ImportOutcome& outcome = entry.result.outcome;
    outcome.kind = ImportOutcome::Kind::NotStored;
    outcome.reason = reason;
    try {
        outcome.unrecognisedFile = writeUnrecognisedCapture(
            unrecognisedCaptureFolder(m_store.dataFolder(), m_settings.PathNotDetected), entry.preparedText, entry.now);
    } catch (const std::exception& e) {
        entry.result.failure = QString::fromStdString(e.what());
    }
}

// Texts counted as recognised that then did not go into the table are taken
// out of E again, when E is still what the group's write left (as a single
// capture does it). Only this rare path costs a second write; when that
// fails too, the rate counts a few captures too many, which is all that is
// lost.
void ImportGroup::uncountRefused(int writtenRecognised, int refused)
{
    if (refused == 0)
        return;
    const SettingsFile settings = m_store.settingsFile();
    try {
        if (settings.readAll().readInt(settingkeys::E) == writtenRecognised)
            settings.writeInt(settingkeys::E, qMax(writtenRecognised - refused, 0));
    } catch (const FileWriteError&) {
    }
}

}  // namespace kolvara
