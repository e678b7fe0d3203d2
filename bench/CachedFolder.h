#pragma once

// Data folders the benchmarks fill once and keep between runs, so that a
// table of millions of rows is paid for only the first time.

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>

#include <functional>

namespace kolvara::bench {

// ~/.cache/kolvara-bench/NAME/ (with a trailing separator), filled by fill
// unless a file "complete" says an earlier run finished filling it; a
// folder left half filled by a run broken off is emptied and filled anew.
inline QString cachedFolder(const QString& name, const std::function<void(const QString& folder)>& fill)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
        + QStringLiteral("/kolvara-bench/%1/").arg(name);
    const QString marker = folder + QStringLiteral("complete");
    if (QFile::exists(marker))
        return folder;
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    fill(folder);
    QFile(marker).open(QIODevice::WriteOnly);
    return folder;
}

// The cached folder's files copied into `into` (a folder with a trailing
// separator), replacing what is there: runs that change the table work on
// the copy and leave the cache as it was built.
inline void copyCachedFiles(const QString& cached, const QString& into)
{
    for (const QString& name : QDir(cached).entryList(QDir::Files)) {
        if (name == QLatin1String("complete"))
            continue;
        QFile::remove(into + name);
        QFile::copy(cached + name, into + name);
    }
}

}  // namespace kolvara::bench
