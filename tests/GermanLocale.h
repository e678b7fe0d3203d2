#pragma once

// Puts the whole process under the German locale of a German desktop
// (LANG=de_DE.UTF-8), as QCoreApplication does there. A machine without that
// locale gets one compiled with localedef into a private folder (LOCPATH), so
// the test never depends on what the machine has installed.

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace kolvara::test {

inline constexpr const char* kGermanLocale = "de_DE.UTF-8";

// Makes de_DE.UTF-8 available to setlocale; false when that is impossible.
inline bool germanLocaleAvailable()
{
    static const bool available = [] {
        const std::string before = std::setlocale(LC_ALL, nullptr);
        const auto works = [&] {
            const bool ok = std::setlocale(LC_ALL, kGermanLocale) != nullptr;
            std::setlocale(LC_ALL, before.c_str());
            return ok;
        };
        if (works())
            return true;
        static QTemporaryDir folder;  // lives as long as the process
        const QString localedef = QStandardPaths::findExecutable(QStringLiteral("localedef"));
        if (!folder.isValid() || localedef.isEmpty())
            return false;
        QProcess compile;
        compile.start(localedef, {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                                  QStringLiteral("UTF-8"), folder.filePath(QString::fromLatin1(kGermanLocale))});
        // localedef warns (status 1) about harmless things; the locale is there all the same.
        if (!compile.waitForFinished(120000))
            return false;
        ::setenv("LOCPATH", folder.path().toLocal8Bit().constData(), 1);
        return works();
    }();
    return available;
}

// The process runs under the German locale until the end of the scope.
class GermanProcessLocale {
public:
    GermanProcessLocale() : m_before(std::setlocale(LC_ALL, nullptr))
    {
        m_active = germanLocaleAvailable() && std::setlocale(LC_ALL, kGermanLocale) != nullptr;
    }
    ~GermanProcessLocale() { std::setlocale(LC_ALL, m_before.c_str()); }
    GermanProcessLocale(const GermanProcessLocale&) = delete;
    GermanProcessLocale& operator=(const GermanProcessLocale&) = delete;

    bool active() const { return m_active; }

private:
    std::string m_before;
    bool m_active = false;
};

}  // namespace kolvara::test
