#pragma once

#include "store/AddressColumns.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <array>
#include <cstdint>
#include <optional>

namespace kolvara {

// The values of one row of table Addressen. A column may be NULL, which reads
// as empty text. The texts are kept as UTF-8 back to back in one buffer, so a
// table of 100,000 rows stays small in memory.
class AddressRow {
public:
    AddressRow() = default;

    bool isNull(int column) const;
    // NULL as an invalid QVariant; DATENSATZNR as int, UEBERNAHMEDAT as
    // QDateTime, the others as QString.
    QVariant value(int column) const;
    // The value as text: empty for NULL, the record number in decimal, the
    // moment as "dd.MM.yyyy hh:mm:ss".
    QString text(int column) const;
    // The UTF-8 bytes of a text column.
    QByteArrayView utf8(int column) const;
    std::optional<int> number() const;
    QDateTime storedAt() const { return m_storedAt; }

    // Sets a column from what a user or the store hands over, and throws
    // StoreError with a German reason for a text longer than its column or
    // a record number or moment that cannot be read. An empty text sets a
    // number or moment to NULL; a text column keeps an empty text as such.
    void setValue(int column, const QVariant& value);

    // Setters without checks, for values read from the database.
    // All text columns at once (indexed by column; nothing for NULL, other
    // columns ignored): one allocation for the whole row.
    using TextValues = std::array<std::optional<QByteArrayView>, col::Count>;
    void setTexts(const TextValues& texts);
    void setNull(int column);
    void setNumber(int number);
    void setStoredAt(const QDateTime& moment);
    void setUtf8(int column, QByteArrayView bytes);

    bool operator==(const AddressRow& other) const = default;

private:
    static constexpr int kTextCount = col::Count - 2;
    static int textSlot(int column);
    qsizetype textStart(int slot) const { return slot == 0 ? 0 : m_textEnds[slot - 1]; }
    void markNull(int column, bool null);
    void setText(int column, const QString& text);

    QByteArray m_texts;
    std::array<std::uint32_t, kTextCount> m_textEnds{};
    std::uint32_t m_nulls = (1u << col::Count) - 1;
    std::int32_t m_number = 0;
    QDateTime m_storedAt;
};

// Characters as the database counts them (code points).
qsizetype characterCount(QStringView text);

// Record-number order as the database's ORDER BY gives it: records without
// a number come first.
bool numberComesBefore(const std::optional<int>& a, const std::optional<int>& b);

}  // namespace kolvara
