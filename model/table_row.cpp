/*
 * Packs the texts of a table row into one block of bytes and takes them out again. A builder
 * collects texts as ASCII bytes, noting where each one ends, and switches the row to UTF-16 at the
 * first other character. take() then joins the ends and the characters into the block of a new
 * table_row and leaves the builder empty. Building from a list and splicing share one builder per
 * thread, so a row must be finished with take() before the next is begun.
 */
#include "table_row.h"

#include "qv_file.h"

#include <algorithm>

namespace {

// Texts of at most this many characters are shared when they repeat.
const int keptLength = 8;

// Rows made from lists and edits: one builder for each thread, whose
// buffers are kept from row to row.
table_row::builder &reusedBuilder()
{
    thread_local table_row::builder cells;
    cells.clear();
    return cells;
}

// Texts handed out are mostly short and repeat (years, counts): the last
// few thousand made are kept, and one asked for again is shared, not made.
QString keptText(const char *chars, int size)
{
    // Each text has one possible slot, and a different text with the same slot replaces it. "12"
    // hashes to (2 * 31 + 49) * 31 + 50 = 3491, which is also its slot. Strings handed out earlier
    // are unaffected, since QString shares its data by reference count. One array per thread means
    // no locking.
    constexpr int keptCount = 4096;
    thread_local QString kept[keptCount];
    quint32 hash = quint32(size);
    for (int i = 0; i < size; ++i)
        hash = hash * 31 + quint8(chars[i]);
    QString &slot = kept[hash % keptCount];
    // Equal hashes do not prove equal texts, so length and characters are compared before the held
    // string is answered.
    if (slot.size() == size) {
        const QChar *held = slot.constData();
        int i = 0;
        while (i < size && held[i].unicode() == ushort(quint8(chars[i])))
            ++i;
        if (i == size)
            return slot;
    }
    slot = QString::fromLatin1(chars, size);
    return slot;
}

} // namespace

table_row::table_row(const QStringList &texts)
{
    builder &cells = reusedBuilder();
    for (const QString &text : texts)
        cells.append(QStringView(text));
    *this = cells.take();
}

QString table_row::text(int cell) const
{
    if (cell < 0 || cell >= m_cells)
        return QString();
    // Starts and lengths count characters, not bytes; that is why the UTF-16 branch casts the
    // pointer before adding the start.
    const int start = charsBefore(cell);
    const int length = charsBefore(cell + 1) - start;
    if (m_wide)
        return QString(reinterpret_cast<const QChar *>(chars()) + start, length);
    if (length == 1)
        return character_text(QLatin1Char(chars()[start]));
    if (length <= keptLength)
        return keptText(chars() + start, length);
    return QString::fromLatin1(chars() + start, length);
}

QStringList table_row::texts() const
{
    QStringList list;
    list.reserve(m_cells);
    for (int cell = 0; cell < m_cells; ++cell) {
        // Moved in: a list takes its texts by copy.
        list.append(QString());
        list.last() = text(cell);
    }
    return list;
}

table_row table_row::spliced(int at, int remove, const QStringList &insert) const
{
    builder &cells = reusedBuilder();
    // For a row of one cell, at = 2, remove = 1 and one new text: the old cell is copied, an empty
    // cell fills position 1, the new text lands at 2, and nothing is left to copy after it. The
    // row itself is not touched, so the result may be assigned back to it.
    cells.appendCells(*this, 0, qMin(at, m_cells));
    while (cells.size() < at)
        cells.append(QLatin1String());
    for (const QString &text : insert)
        cells.append(QStringView(text));
    cells.appendCells(*this, at + remove, m_cells);
    return cells.take();
}

// ---- building ---------------------------------------------------------------

void table_row::builder::appendAny(QStringView text)
{
    const int size = int(text.size());
    // A copy that stops at a non-ASCII character may leave bytes behind, but m_narrowSize has not
    // moved, so they do not belong to the row.
    if (!m_isWide && copyAscii(text.utf16(), size, narrowRoom(size)))
        m_narrowSize += size;
    else
        appendWide(text);
    endCell();
}

void table_row::builder::append(QLatin1String text)
{
    const int size = text.size();
    if (!m_isWide && copyAscii(text.data(), size, narrowRoom(size))) {
        m_narrowSize += size;
    } else {
        if (!m_isWide)
            widen();
        m_wide.append(text);
    }
    endCell();
}

void table_row::builder::appendWide(QStringView text)
{
    if (!m_isWide)
        widen();
    m_wide.append(text.data(), int(text.size()));
}

// Room for `size` more ASCII characters.
char *table_row::builder::narrowRoom(int size)
{
    // At least doubles, so a long row needs few reallocations. The buffer may move here, which
    // makes earlier pointers into it invalid.
    if (m_narrowSize + size > int(m_narrow.size()))
        m_narrow.resize(std::max(size_t(m_narrowSize + size), 2 * m_narrow.size()));
    return m_narrow.data() + m_narrowSize;
}

void table_row::builder::appendCells(const table_row &row, int from, int to)
{
    // Cells are appended one by one, not as a block, so a UTF-16 row that loses its last non-ASCII
    // text comes out as ASCII.
    for (int cell = qMax(from, 0); cell < qMin(to, row.size()); ++cell) {
        if (row.isAscii())
            append(row.ascii(cell));
        else
            append(QStringView(row.text(cell)));
    }
}

// The first text that is not ASCII turns the row into UTF-16.
void table_row::builder::widen()
{
    // The ends recorded so far stay right, because they count characters and each ASCII byte
    // becomes one UTF-16 unit.
    m_wide = QString::fromLatin1(m_narrow.data(), m_narrowSize);
    m_narrowSize = 0;
    m_isWide = true;
}

void table_row::builder::endCell()
{
    // An end is the running total, so an empty text repeats the one before it: "12", "", "5" give
    // 2, 2, 3.
    m_ends.push_back(quint32(m_isWide ? m_wide.size() : m_narrowSize));
}

table_row table_row::builder::take()
{
    table_row row;
    row.m_cells = size();
    row.m_wide = m_isWide;
    const int chars = m_isWide ? m_wide.size() : m_narrowSize;
    // Must be set before endBytes() is asked below, which depends on it. Three cells with three
    // ASCII characters make a block of 3 * 2 + 3 = 9 bytes.
    row.m_shortEnds = chars <= 0xffff;
    const size_t endBytes = size_t(row.endBytes()) * m_ends.size();
    const size_t charBytes = m_isWide ? sizeof(QChar) * size_t(chars) : size_t(chars);
    // A row without cells gets no block at all; a row of empty cells gets one with ends only.
    if (endBytes > 0) {
        row.m_block.resize(int(endBytes + charBytes));
        char *block = row.m_block.data();
        putEnds(block, row.m_shortEnds);
        if (charBytes > 0) {
            std::memcpy(block + endBytes,
                        m_isWide ? static_cast<const void *>(m_wide.constData())
                                 : static_cast<const void *>(m_narrow.data()),
                        charBytes);
        }
    }
    clear();
    return row;
}

void table_row::builder::putEnds(char *block, bool shortEnds) const
{
    if (!shortEnds) {
        std::memcpy(block, m_ends.data(), sizeof(quint32) * m_ends.size());
        return;
    }
    for (const quint32 end : m_ends) {
        const quint16 end16 = quint16(end);
        std::memcpy(block, &end16, sizeof end16);
        block += sizeof end16;
    }
}

void table_row::builder::clear()
{
    // The narrow buffer keeps its size for the next row; only the count of bytes in use returns to
    // 0.
    m_ends.clear();
    m_narrowSize = 0;
    m_wide.clear();
    m_isWide = false;
}
