#pragma once

#include <QString>

namespace kolvara {

// The desktop's autostart entry that starts Kolvara when the user logs in:
// autostart/kolvara.desktop in the user's configuration folder
// (XDG_CONFIG_HOME, else ~/.config). The entry's file is the only record of
// the choice, so what the user or another tool did to it counts.
class LoginAutostart {
public:
    static QString defaultEntryPath();

    explicit LoginAutostart(QString entryPath = defaultEntryPath());

    const QString& entryPath() const { return m_entryPath; }

    // True when the entry exists and is not switched off inside (Hidden=true,
    // or GNOME's X-GNOME-Autostart-enabled=false).
    bool isEnabled() const;

    // Writes the entry so that logging in starts `program`; returns a German
    // error sentence, empty on success.
    QString enable(const QString& program) const;
    // Removes the entry; returns a German error sentence, empty on success.
    QString disable() const;

private:
    QString m_entryPath;
};

// A program path as one argument of an Exec line: quoted when it holds a
// blank or a character the desktop entry format reserves.
QString desktopExecArgument(const QString& program);

}  // namespace kolvara
