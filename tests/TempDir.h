#pragma once

// A temporary folder for one test, removed with everything in it at the end.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kolvara::test {

class TempDir {
public:
    TempDir() { EXPECT_TRUE(m_dir.isValid()) << m_dir.errorString().toStdString(); }

    QString path() const { return m_dir.path(); }
    // The path of name inside the folder.
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    // Writes bytes to name (creating folders on the way) and returns its path.
    QString write(const QString& name, const QByteArray& bytes) const
    {
        const QString p = filePath(name);
        QDir().mkpath(QFileInfo(p).absolutePath());
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << p.toStdString();
        f.write(bytes);
        return p;
    }

    // The bytes of name, or an empty array when it cannot be read.
    QByteArray read(const QString& name) const
    {
        QFile f(filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The names of the entries in the folder, hidden ones included.
    QStringList entries() const
    {
        return QDir(path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

private:
    QTemporaryDir m_dir;
};

}  // namespace kolvara::test
