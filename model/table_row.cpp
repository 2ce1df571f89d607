#include "table_row.h"

#include "qv_file.h"

#include <cstring>

table_row::table_row(const QStringList &texts)
{
    builder cells;
    for (const QString &text : texts)
        cells.append(QStringView(text));
    *this = cells.take();
}

int table_row::charsBefore(int cell) const
{
    if (cell <= 0)
        return 0;
    quint32 end;
    std::memcpy(&end, m_block.constData() + sizeof(quint32) * size_t(cell - 1), sizeof end);
    return int(end);
}

const char *table_row::chars() const
{
    return m_block.constData() + sizeof(quint32) * size_t(m_cells);
}

QString table_row::text(int cell) const
{
    if (cell < 0 || cell >= m_cells)
        return QString();
    const int start = charsBefore(cell);
    const int length = charsBefore(cell + 1) - start;
    if (m_wide)
        return QString(reinterpret_cast<const QChar *>(chars()) + start, length);
    if (length == 1)
        return character_text(QLatin1Char(chars()[start]));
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

QLatin1String table_row::ascii(int cell) const
{
    if (m_wide || cell < 0 || cell >= m_cells)
        return QLatin1String();
    const int start = charsBefore(cell);
    return QLatin1String(chars() + start, charsBefore(cell + 1) - start);
}

table_row table_row::spliced(int at, int remove, const QStringList &insert) const
{
    builder cells;
    cells.appendCells(*this, 0, qMin(at, m_cells));
    while (cells.size() < at)
        cells.append(QLatin1String());
    for (const QString &text : insert)
        cells.append(QStringView(text));
    cells.appendCells(*this, at + remove, m_cells);
    return cells.take();
}

// ---- building ---------------------------------------------------------------

void table_row::builder::append(QStringView text)
{
    if (!m_isWide && !appendAscii(text))
        widen();
    if (m_isWide)
        m_wide.append(text.data(), int(text.size()));
    endCell();
}

// Copies the text byte for byte while it is ASCII; false, with nothing
// kept, at its first other character.
bool table_row::builder::appendAscii(QStringView text)
{
    const size_t start = m_narrow.size();
    const size_t size = size_t(text.size());
    m_narrow.resize(start + size);
    char *out = &m_narrow[start];
    const char16_t *in = text.utf16();
    for (size_t i = 0; i < size; ++i) {
        if (in[i] >= 0x80) {
            m_narrow.resize(start);
            return false;
        }
        out[i] = char(in[i]);
    }
    return true;
}

void table_row::builder::append(QLatin1String text)
{
    if (m_isWide)
        m_wide.append(text);
    else
        m_narrow.append(text.data(), size_t(text.size()));
    endCell();
}

void table_row::builder::appendCells(const table_row &row, int from, int to)
{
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
    m_wide = QString::fromLatin1(m_narrow.data(), int(m_narrow.size()));
    m_narrow.clear();
    m_isWide = true;
}

void table_row::builder::endCell()
{
    m_ends.push_back(quint32(m_isWide ? m_wide.size() : int(m_narrow.size())));
}

table_row table_row::builder::take()
{
    table_row row;
    row.m_cells = size();
    row.m_wide = m_isWide;
    const size_t endBytes = sizeof(quint32) * m_ends.size();
    const size_t charBytes = m_isWide ? sizeof(QChar) * size_t(m_wide.size()) : m_narrow.size();
    row.m_block.resize(int(endBytes + charBytes));
    char *block = row.m_block.data();
    std::memcpy(block, m_ends.data(), endBytes);
    std::memcpy(block + endBytes, m_isWide ? static_cast<const void *>(m_wide.constData())
                                           : static_cast<const void *>(m_narrow.data()),
                charBytes);
    clear();
    return row;
}

void table_row::builder::clear()
{
    m_ends.clear();
    m_narrow.clear();
    m_wide.clear();
    m_isWide = false;
}
