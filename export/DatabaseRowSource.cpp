#include "export/DatabaseRowSource.h"

#include "store/AddressStatements.h"

#include <optional>
#include <vector>

namespace kolvara {

namespace {

// Rows read per transaction: few enough to hold, many enough to be quick.
constexpr std::size_t kChunk = 1000;

}  // namespace

qint64 DatabaseRowSource::rowCount() const
{
    AddressStatements statements(m_attachment);
    return statements.countOrHighest(AddressStatements::Figure::RowCount);
}

void DatabaseRowSource::forEachRow(const std::function<void(const AddressRow&)>& visit) const
{
    AddressStatements statements(m_attachment);
    std::vector<RowKey> keys;
    statements.loadKeys([&keys](RowKey key, std::optional<int>) { keys.push_back(key); });
    std::vector<std::optional<AddressRow>> chunk;
    for (std::size_t first = 0; first < keys.size(); first += kChunk) {
        const std::vector<RowKey> part(keys.begin() + static_cast<std::ptrdiff_t>(first),
                                       keys.begin() + static_cast<std::ptrdiff_t>(std::min(first + kChunk, keys.size())));
        chunk.assign(part.size(), std::nullopt);
        statements.loadRows(part, [&chunk](std::size_t index, AddressRow&& row) { chunk[index] = std::move(row); });
        for (const std::optional<AddressRow>& row : chunk) {
            if (row)  // deleted since the keys were read
                visit(*row);
        }
    }
}

}  // namespace kolvara
