#pragma once

#include "store/KnownRowCount.h"

#include <QString>

#include <optional>

namespace kolvara {

// The file of the data folder in which the window remembers the row count
// between runs.
inline constexpr const char* kRowCountFileName = "RowCount.txt";

// What identifies the database a remembered count belongs to: the name it
// was attached by and when it was created (another database put at the same
// path has another moment of creation).
struct CountedDatabase {
    QString name;
    QString created;
};

// A small file of its own, written whole or not at all, holding one row
// count with the database and the transaction it was exact at. Anything
// that cannot be read back exactly (damaged, cut short, another database,
// another layout) counts as nothing remembered: the rows are counted.
class RememberedRowCount {
public:
    RememberedRowCount(QString path, CountedDatabase database);

    std::optional<RowCountMark> read() const;
    // Writes the mark, or removes the file for none, so that no older count
    // stays behind; false when that failed.
    bool write(const std::optional<RowCountMark>& mark) const;

private:
    QString m_path;
    CountedDatabase m_database;
};

}  // namespace kolvara
