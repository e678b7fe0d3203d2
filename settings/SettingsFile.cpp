/*
 * Reads and writes the settings section through IniDocument and opens the file again on every
 * call. SettingsValues holds one parsed document and turns its values into text, numbers and
 * Booleans, falling back to a given default or to the key's whenAbsent value. A write parses the
 * existing file, applies every change to that one document and replaces the file in a single step,
 * throwing SettingsWriteError when anything fails. problem() says in German why an existing file
 * cannot serve.
 */
#include "settings/SettingsFile.h"

#include "platform/FileErrors.h"
#include "platform/PrivateFiles.h"
#include "platform/TextDecoding.h"

#include <QDir>
#include <QFileInfo>

namespace kolvara {

SettingsWriteError::SettingsWriteError(const QString& path, const QString& reason)
    : FileWriteError(cannotWriteIn(path, reason)),
      m_path(path),
      m_reason(reason)
{
}

std::optional<QString> SettingsValues::find(QStringView key) const
{
    return m_document.value(SettingsFile::sectionName(), key);
}

QString SettingsValues::readText(QStringView key, const QString& def) const
{
    return find(key).value_or(def);
}

bool SettingsValues::readBool(QStringView key, bool def) const
{
    const std::optional<QString> text = m_document.value(SettingsFile::sectionName(), key);
    // A value that is present but not a whole number reads as def, the same as an absent key: "ja"
    // gives def.
    return text ? parseIniBool(*text).value_or(def) : def;
}

int SettingsValues::readInt(QStringView key, int def) const
{
    const std::optional<QString> text = m_document.value(SettingsFile::sectionName(), key);
    return text ? parseIniInt(*text).value_or(def) : def;
}

QString SettingsValues::readText(const settingkeys::SettingKey& key) const
{
    return readText(key.name, key.whenAbsent.toString());
}

bool SettingsValues::readBool(const settingkeys::SettingKey& key) const
{
    // A key with an empty whenAbsent falls back to false or 0, because empty text parses to
    // nothing.
    return readBool(key.name, parseIniBool(key.whenAbsent).value_or(false));
}

int SettingsValues::readInt(const settingkeys::SettingKey& key) const
{
    return readInt(key.name, parseIniInt(key.whenAbsent).value_or(0));
}

QString SettingsFile::fileName()
{
    return QStringLiteral("Kolvara.ini");
}

QString SettingsFile::sectionName()
{
    return QStringLiteral("KOLVARA");
}

SettingsValues SettingsFile::readAll() const
{
    std::optional<IniDocument> document = loadIniFile(m_path);
    return document ? SettingsValues(std::move(*document)) : SettingsValues();
}

QString SettingsFile::problem() const
{
    const QFileInfo info(m_path);
    // A dangling symbolic link is not treated as a missing file, so it goes on to be reported.
    if (!info.exists() && !info.isSymLink())
        return {};
    const QString advice = QStringLiteral(" Bitte reparieren oder entfernen Sie die Datei; fehlt sie beim Start, "
                                          "wird sie mit den Voreinstellungen neu angelegt.");
    QString reason;
    // A folder is not read. For a file, the reason from reading is used only in the last case,
    // where it is quoted as the system message.
    const std::optional<IniDocument> document = info.isDir() ? std::nullopt : loadIniFile(m_path, &reason);
    if (info.isDir())
        reason = QStringLiteral("Das ist ein Ordner.");
    else if (!info.isReadable())
        reason = QStringLiteral("Keine Leseberechtigung.");
    else
        reason = QStringLiteral("Systemmeldung: \u201E%1\u201C.").arg(reason);
    if (!document)
        return QStringLiteral("Die Einstellungsdatei %1 kann nicht gelesen werden: %2").arg(m_path, reason) + advice;
    // A readable file without the section is refused, because every key would read as absent.
    if (!document->hasSection(sectionName()))
        return QStringLiteral("Die Einstellungsdatei %1 enthält keinen Abschnitt [%2]; die Einstellungen fehlen.")
                   .arg(m_path, sectionName())
            + advice;
    return {};
}

void SettingsFile::writeText(QStringView key, QStringView value) const
{
    writeTexts({{key.toString(), value.toString()}});
}

void SettingsFile::writeTexts(const QList<std::pair<QString, QString>>& values) const
{
    const QFileInfo info(m_path);
    IniDocument document;
    TextEncoding encoding = TextEncoding::Utf8;
    QString reason;
    // An existing file is parsed first so that all its other lines survive. When it cannot be
    // read, nothing is written, because a rewrite would drop its content.
    if (info.exists()) {
        if (info.isDir())
            throw SettingsWriteError(m_path, QStringLiteral("Das ist ein Ordner."));
        if (!info.isWritable())
            throw SettingsWriteError(m_path, QStringLiteral("Die Datei ist schreibgeschützt."));
        const std::optional<DecodedText> old = readTextFile(m_path, &reason);
        if (!old)
            throw SettingsWriteError(m_path, QStringLiteral("Die Datei kann nicht gelesen werden (Systemmeldung: "
                                                            "\u201E%1\u201C).").arg(reason));
        document = IniDocument::parse(old->text);
        encoding = encodingForRewrite(old->encoding);
    } else if (!info.absoluteDir().exists() && !makePrivateFolder(info.absolutePath())) {
        throw SettingsWriteError(m_path, QStringLiteral("Der Ordner kann nicht angelegt werden."));
    }
    // setValue may throw std::invalid_argument for an unusable name. This happens before the
    // write, so the file on disk stays unchanged.
    for (const auto& [key, value] : values)
        document.setValue(sectionName(), key, value);
    // A new file is encoded as UTF-8; an existing file uses the encoding chosen from its old one.
    if (!writeFileAtomically(m_path, encodeText(document.toString(), encoding), &reason))
        throw SettingsWriteError(m_path, reason);
}

void SettingsFile::writeBool(QStringView key, bool value) const
{
    // parseIniBool reads "1" and "0" back as true and false.
    writeText(key, value ? u"1" : u"0");
}

void SettingsFile::writeInt(QStringView key, int value) const
{
    writeText(key, QString::number(value));
}

}  // namespace kolvara
