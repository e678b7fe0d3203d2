#pragma once

#include "settings/IniDocument.h"
#include "settings/SettingsKeys.h"
#include "platform/DataFolder.h"
#include "platform/FileErrors.h"

#include <QString>
#include <QStringView>

#include <stdexcept>

namespace kolvara {

// A setting write that could not write the settings file. The message is
// "In <path> kann nicht geschrieben werden: " and the German reason (a full
// disk named as such), which reason() gives alone.
class SettingsWriteError : public FileWriteError {
public:
    SettingsWriteError(const QString& path, const QString& reason);

    const QString& path() const noexcept { return m_path; }
    const QString& reason() const noexcept { return m_reason; }

private:
    QString m_path;
    QString m_reason;
};

// The values of section KOLVARA as read at one moment.
class SettingsValues {
public:
    SettingsValues() = default;
    explicit SettingsValues(IniDocument document) : m_document(std::move(document)) {}

    // The value after the reading rules; nothing when the key is absent.
    std::optional<QString> find(QStringView key) const;
    // The value after the reading rules, or def when the key is absent.
    QString readText(QStringView key, const QString& def = {}) const;
    // True for a non-zero whole number, false for zero, def otherwise.
    bool readBool(QStringView key, bool def = false) const;
    // A decimal or "0x" hexadecimal number in the 32-bit range, def otherwise.
    int readInt(QStringView key, int def = 0) const;
    // The same with the key's own value when absent.
    QString readText(const settingkeys::SettingKey& key) const;
    bool readBool(const settingkeys::SettingKey& key) const;
    int readInt(const settingkeys::SettingKey& key) const;

private:
    IniDocument m_document;
};

// The settings file Kolvara.ini, section KOLVARA. No cache: every read opens
// the file, and every write is on disk when it returns. A missing or
// unreadable file reads as one where every key is absent.
//
// A write reads the file, changes the one key and replaces the file
// atomically (temporary file in the same folder, then rename), so a failed
// write leaves the old file as it was. It creates a missing folder and a
// missing file. The file keeps UTF-16 (with its byte order) or UTF-8 with
// byte-order mark; anything else is written as UTF-8 without byte-order mark.
// Line ends keep the file's style (LF for a new file). A value loses its CR
// and LF characters. Failure throws SettingsWriteError, also when the file
// exists but cannot be read (its content would be lost) or is read-only.
class SettingsFile {
public:
    // "Kolvara.ini"
    static QString fileName();
    // "KOLVARA"
    static QString sectionName();

    explicit SettingsFile(QString path) : m_path(std::move(path)) {}
    // The settings file of a data folder.
    static SettingsFile inFolder(const DataFolder& folder) { return SettingsFile(folder.file(fileName())); }

    const QString& path() const noexcept { return m_path; }

    // Reads the file once, for several keys read at the same moment.
    SettingsValues readAll() const;

    // Why a file that exists cannot serve as settings file, in German and
    // naming the file: it cannot be read (a folder, no permission) or holds
    // no section [KOLVARA]. Empty when it can, and when it does not exist.
    QString problem() const;

    QString readText(QStringView key, const QString& def = {}) const { return readAll().readText(key, def); }
    bool readBool(QStringView key, bool def = false) const { return readAll().readBool(key, def); }
    int readInt(QStringView key, int def = 0) const { return readAll().readInt(key, def); }

    void writeText(QStringView key, QStringView value) const;
    // Several keys in one write, in the given order: all or none reach the
    // disk.
    void writeTexts(const QList<std::pair<QString, QString>>& values) const;
    // Written as "1" or "0".
    void writeBool(QStringView key, bool value) const;
    // Written in decimal.
    void writeInt(QStringView key, int value) const;

private:
    QString m_path;
};

}  // namespace kolvara
