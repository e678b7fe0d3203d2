/*
 * Holds one row of Addressen in a compact form. All text columns share the UTF-8 buffer m_texts,
 * and m_textEnds keeps each text slot's end offset in column order, so a slot runs from the
 * previous slot's end to its own. NULL flags are bits of m_nulls, and the record number and moment
 * have fields of their own. A new row starts with every column NULL and every text empty.
 * setTexts() fills the buffer in one go for rows read from the database, while setValue() checks
 * values from users and hands them to setText(), setNumber(), setStoredAt() or setNull().
 */
#include "store/AddressRow.h"

#include "store/StoreError.h"

#include <cstring>

namespace kolvara {

namespace {

static_assert(col::Count <= 32, "one bit per column in the NULL mask");

const QString kMomentFormat = QStringLiteral("dd.MM.yyyy hh:mm:ss");

// Tries the formats from most to least precise, so "dd.MM.yyyy" alone gives midnight; ISO with
// milliseconds is the last resort.
QDateTime parseMoment(const QString& text)
{
    for (const QString& format : {kMomentFormat, QStringLiteral("dd.MM.yyyy hh:mm"), QStringLiteral("dd.MM.yyyy")}) {
        const QDateTime moment = QDateTime::fromString(text, format);
        if (moment.isValid())
            return moment;
    }
    return QDateTime::fromString(text, Qt::ISODateWithMs);
}

}  // namespace

qsizetype characterCount(QStringView text)
{
    qsizetype count = 0;
    // A surrogate pair counts once: "a" followed by an emoji is three UTF-16 units but two
    // characters.
    for (const QChar c : text) {
        if (!c.isLowSurrogate())
            ++count;
    }
    return count;
}

int AddressRow::textSlot(int column)
{
    Q_ASSERT(isTextColumn(column));
    // Skips the two non-text columns: FIRMENBEZ1 (1) is slot 0, DATENQUELLE (21) slot 20, ANREDE
    // (23) slot 21, HAUSNUMMER (27) slot 25, the last of 26.
    return column < col::UEBERNAHMEDAT ? column - 1 : column - 2;
}

bool AddressRow::isNull(int column) const
{
    return (m_nulls >> column) & 1u;
}

void AddressRow::markNull(int column, bool null)
{
    if (null)
        m_nulls |= 1u << column;
    else
        m_nulls &= ~(1u << column);
}

QByteArrayView AddressRow::utf8(int column) const
{
    const int slot = textSlot(column);
    const qsizetype start = textStart(slot);
    // A NULL or empty column gives an empty span because its end equals the previous end.
    return QByteArrayView(m_texts).sliced(start, m_textEnds[slot] - start);
}

std::optional<int> AddressRow::number() const
{
    if (isNull(col::DATENSATZNR))
        return std::nullopt;
    return m_number;
}

QVariant AddressRow::value(int column) const
{
    if (isNull(column))
        return {};
    if (column == col::DATENSATZNR)
        return m_number;
    if (column == col::UEBERNAHMEDAT)
        return m_storedAt;
    return QString::fromUtf8(utf8(column));
}

QString AddressRow::text(int column) const
{
    if (isNull(column))
        return QString();
    if (column == col::DATENSATZNR)
        return QString::number(m_number);
    if (column == col::UEBERNAHMEDAT)
        return m_storedAt.toString(kMomentFormat);
    return QString::fromUtf8(utf8(column));
}

void AddressRow::setNull(int column)
{
    // Emptying the text clears the null bit, so the bit is set again afterwards; the old bytes
    // leave the buffer.
    if (isTextColumn(column))
        setUtf8(column, {});
    markNull(column, true);
}

void AddressRow::setNumber(int number)
{
    m_number = number;
    markNull(col::DATENSATZNR, false);
}

void AddressRow::setStoredAt(const QDateTime& moment)
{
    m_storedAt = moment;
    // An invalid moment counts as NULL.
    markNull(col::UEBERNAHMEDAT, !moment.isValid());
}

void AddressRow::setTexts(const TextValues& texts)
{
    // First pass sums the sizes so the buffer is allocated once.
    qsizetype total = 0;
    for (int c = 0; c < col::Count; ++c) {
        if (isTextColumn(c) && texts[c])
            total += texts[c]->size();
    }
    QByteArray buffer(total, Qt::Uninitialized);
    qsizetype end = 0;
    for (int c = 0; c < col::Count; ++c) {
        if (!isTextColumn(c))
            continue;
        const std::optional<QByteArrayView>& text = texts[c];
        if (text && !text->isEmpty()) {
            std::memcpy(buffer.data() + end, text->data(), static_cast<std::size_t>(text->size()));
            end += text->size();
        }
        // Each text slot records its end even when NULL: with FIRMENBEZ1 "AB" and FIRMENBEZ2 NULL,
        // both ends are 2.
        m_textEnds[textSlot(c)] = static_cast<std::uint32_t>(end);
        markNull(c, !text.has_value());
    }
    m_texts = std::move(buffer);
}

void AddressRow::setUtf8(int column, QByteArrayView bytes)
{
    const int slot = textSlot(column);
    const qsizetype start = textStart(slot);
    const qsizetype oldLength = m_textEnds[slot] - start;
    const qsizetype delta = bytes.size() - oldLength;
    // Splices the new bytes in and shifts this and every later end: ends {5, 9, 12} with slot 1
    // going from 4 to 6 bytes become {5, 11, 14}.
    m_texts.replace(start, oldLength, bytes);
    for (int s = slot; s < kTextCount; ++s)
        m_textEnds[s] = static_cast<std::uint32_t>(m_textEnds[s] + delta);
    markNull(column, false);
}

void AddressRow::setText(int column, const QString& text)
{
    const int width = columnInfo(column).width;
    const qsizetype length = characterCount(text);
    // Width 0 (INFO) means no limit; the length is in code points, as the database counts it.
    if (width > 0 && length > width) {
        throw StoreError(QStringLiteral("Der Text für %1 ist mit %2 Zeichen zu lang; die Spalte fasst höchstens %3 Zeichen.")
                             .arg(columnName(column))
                             .arg(length)
                             .arg(width));
    }
    setUtf8(column, text.toUtf8());
}

void AddressRow::setValue(int column, const QVariant& value)
{
    if (!value.isValid() || value.isNull()) {
        // A null QString still is a text: an empty one.
        if (isTextColumn(column) && value.typeId() == QMetaType::QString)
            setUtf8(column, {});
        else
            setNull(column);
        return;
    }
    if (isTextColumn(column)) {
        setText(column, value.toString());
        return;
    }
    // For the number and the moment a blank text means NULL, unlike a text column.
    if (value.typeId() == QMetaType::QString && value.toString().trimmed().isEmpty()) {
        setNull(column);
        return;
    }
    if (column == col::DATENSATZNR) {
        bool ok = false;
        // Text is trimmed first, so " 42 " gives 42.
        const int number = value.typeId() == QMetaType::QString ? value.toString().trimmed().toInt(&ok)
                                                                 : value.toInt(&ok);
        if (!ok)
            throw StoreError(QStringLiteral("\u201E%1\u201C ist keine gültige Datensatznummer.").arg(value.toString()));
        setNumber(number);
        return;
    }
    const QDateTime moment = value.typeId() == QMetaType::QString ? parseMoment(value.toString().trimmed())
                                                                   : value.toDateTime();
    if (!moment.isValid())
        throw StoreError(QStringLiteral("\u201E%1\u201C ist kein gültiges Datum mit Uhrzeit.").arg(value.toString()));
    setStoredAt(moment);
}

bool numberComesBefore(const std::optional<int>& a, const std::optional<int>& b)
{
    // A row without a number comes before any numbered row; two rows without one, or equal
    // numbers, give false.
    return b && (!a || *a < *b);
}

}  // namespace kolvara
