#pragma once

#include <QString>

namespace kolvara {

// A folder the program keeps its files in (the application data folder, for
// one): the one place that joins a folder and a name.
class DataFolder {
public:
    DataFolder() = default;
    // A path with or without its trailing separator; an empty path is no
    // folder.
    explicit DataFolder(const QString& path);

    bool isEmpty() const { return m_path.isEmpty(); }
    // The path with a trailing separator; empty for no folder.
    const QString& path() const { return m_path; }
    // The file or folder of that name (a relative path) in the folder; for
    // no folder, the name alone.
    QString file(const QString& name) const { return m_path + name; }

    bool operator==(const DataFolder&) const = default;

private:
    QString m_path;
};

}  // namespace kolvara
