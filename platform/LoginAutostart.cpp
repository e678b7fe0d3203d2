/*
 * Writes, removes and inspects the desktop autostart entry. isEnabled reads the entry file fresh
 * on each call. enable rewrites the file whole, with an Exec line built by desktopExecArgument.
 * enable and disable report failure as a German sentence and success as an empty string.
 */
#include "platform/LoginAutostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace kolvara {

namespace {

QString configHome()
{
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative or empty XDG_CONFIG_HOME is ignored and ~/.config used instead.
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return xdg;
    return QDir::homePath() + QStringLiteral("/.config");
}

// "Key=value" lines of the entry's main group, value compared without case.
bool hasLine(const QByteArray& entry, const QByteArray& key, const QByteArray& value)
{
    for (const QByteArray& line : entry.split('\n')) {
        // A line with no '=' or with '=' first is skipped; e.g. "Hidden = TRUE" trims to key
        // "Hidden" and value "true" and matches.
        const qsizetype equals = line.indexOf('=');
        if (equals > 0 && line.left(equals).trimmed() == key &&
            line.mid(equals + 1).trimmed().toLower() == value)
            return true;
    }
    return false;
}

QString writeError(const QString& path, const QString& reason)
{
    return QStringLiteral("Der Autostart-Eintrag \"%1\" konnte nicht geschrieben werden: %2").arg(path, reason);
}

}  // namespace

QString LoginAutostart::defaultEntryPath()
{
    return configHome() + QStringLiteral("/autostart/kolvara.desktop");
}

LoginAutostart::LoginAutostart(QString entryPath) : m_entryPath(std::move(entryPath)) {}

bool LoginAutostart::isEnabled() const
{
    QFile file(m_entryPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Only the first 64 KiB are looked at; a missing or unreadable file counts as not enabled.
    const QByteArray entry = file.read(64 * 1024);
    return !hasLine(entry, "Hidden", "true") && !hasLine(entry, "X-GNOME-Autostart-enabled", "false");
}

QString LoginAutostart::enable(const QString& program) const
{
    const QString folder = QFileInfo(m_entryPath).absolutePath();
    if (!QDir().mkpath(folder))
        return writeError(m_entryPath, QStringLiteral("Der Ordner lässt sich nicht anlegen."));
    // QSaveFile writes a temporary file and only commit() puts it in place, so a failed write
    // leaves any earlier entry untouched.
    QSaveFile file(m_entryPath);
    if (!file.open(QIODevice::WriteOnly))
        return writeError(m_entryPath, file.errorString());
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=Kolvara\n"
                                         "Comment=Kopierte Firmenadressen als Datensätze speichern\n"
                                         "Exec=%1\n"
                                         "Icon=de.kolvara.Kolvara\n"
                                         "Terminal=false\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(desktopExecArgument(program));
    file.write(entry.toUtf8());
    if (!file.commit())
        return writeError(m_entryPath, file.errorString());
    return {};
}

QString LoginAutostart::disable() const
{
    QFile file(m_entryPath);
    // An entry that is already gone counts as success.
    if (!file.exists() || file.remove())
        return {};
    return QStringLiteral("Der Autostart-Eintrag \"%1\" konnte nicht entfernt werden: %2")
        .arg(m_entryPath, file.errorString());
}

QString desktopExecArgument(const QString& program)
{
    // Inside quotes, " ` $ and \ are escaped with a backslash; the value's
    // own escaping then doubles every backslash. A percent sign is a field
    // code unless doubled, quoted or not.
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString escaped = program;
    escaped.replace(u'%', QStringLiteral("%%"));
    // Quoting is decided on the original text; '%' is not reserved, so "/opt/50%/k" comes back
    // unquoted as "/opt/50%%/k".
    const bool needsQuotes = std::any_of(program.begin(), program.end(),
                                         [](QChar c) { return reserved.contains(c); });
    if (!needsQuotes)
        return escaped;
    QString quoted;
    for (QChar c : escaped) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    // Example: "/a b/$x" becomes "/a b/\$x" in the loop, then "/a b/\\$x" here, and is returned
    // wrapped in double quotes.
    quoted.replace(u'\\', QStringLiteral("\\\\"));
    return u'"' + quoted + u'"';
}

}  // namespace kolvara
