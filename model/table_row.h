#ifndef TABLE_ROW_H
#define TABLE_ROW_H

#include <QByteArray>
#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstring>
#include <vector>

// The texts of one table row, held compactly in one block: where each cell
// ends, then the characters of every cell one after another. A row of ASCII
// texts (nearly every row: model files hold numbers) keeps one byte a
// character; a row holding any other character keeps UTF-16. Either way each
// text comes back exactly as it was given. The ends take two bytes each in
// a row of fewer than 65536 characters (nearly every row), four otherwise.
class table_row
{
public:
    table_row() = default;
    explicit table_row(const QStringList &texts);

    int size() const { return m_cells; }

    // The text of a cell; an empty text beyond the row.
    QString text(int cell) const;
    QStringList texts() const;

    // True when every text is ASCII; ascii() then answers a cell's bytes,
    // which writers put out as they are.
    bool isAscii() const { return !m_wide; }
    QLatin1String ascii(int cell) const;

    // A copy with the `remove` cells from `at` on replaced by `insert`; a
    // row shorter than `at` first gets empty cells up to it.
    table_row spliced(int at, int remove, const QStringList &insert) const;

    class builder;

private:
    int charsBefore(int cell) const;
    const char *chars() const;
    int endBytes() const { return m_shortEnds ? 2 : 4; }

    QByteArray m_block;     // the cell ends, then the characters
    int m_cells = 0;
    bool m_wide = false;
    bool m_shortEnds = false;
};

Q_DECLARE_TYPEINFO(table_row, Q_MOVABLE_TYPE);

// Readers put every value of a file into a row, and writers take every
// cell of every row: these stay inline.

inline int table_row::charsBefore(int cell) const
{
    if (cell <= 0)
        return 0;
    const char *at = m_block.constData() + endBytes() * (cell - 1);
    if (m_shortEnds) {
        quint16 end;
        std::memcpy(&end, at, sizeof end);
        return end;
    }
    quint32 end;
    std::memcpy(&end, at, sizeof end);
    return int(end);
}

inline const char *table_row::chars() const
{
    return m_block.constData() + endBytes() * m_cells;
}

inline QLatin1String table_row::ascii(int cell) const
{
    if (m_wide || cell < 0 || cell >= m_cells)
        return QLatin1String();
    const int start = charsBefore(cell);
    return QLatin1String(chars() + start, charsBefore(cell + 1) - start);
}

// Makes rows one text at a time, as a reader takes them from a file; its
// buffers are kept from row to row, so a row costs one allocation.
class table_row::builder
{
public:
    void append(QStringView text);
    void append(QLatin1String text);
    void appendCells(const table_row &row, int from, int to);
    int size() const { return int(m_ends.size()); }
    // The row made so far; the builder starts an empty one.
    table_row take();
    void clear();

private:
    template <typename Char>
    static bool copyAscii(const Char *in, int size, char *out);
    void appendAny(QStringView text);
    char *narrowRoom(int size);
    void appendWide(QStringView text);
    void widen();
    void endCell();
    void putEnds(char *block, bool shortEnds) const;

    std::vector<quint32> m_ends;
    std::vector<char> m_narrow;     // its first m_narrowSize bytes are the row's
    int m_narrowSize = 0;
    QString m_wide;
    bool m_isWide = false;
};

// Copies the characters to out while they are ASCII; false at the first
// other one.
template <typename Char>
inline bool table_row::builder::copyAscii(const Char *in, int size, char *out)
{
    for (int i = 0; i < size; ++i) {
        if (static_cast<unsigned>(in[i]) >= 0x80)
            return false;
        out[i] = char(in[i]);
    }
    return true;
}

// While the row is ASCII, a text is copied byte for byte into the room kept
// from row to row; a text that needs more room, or one with another
// character (which turns the row into UTF-16), takes appendAny().
inline void table_row::builder::append(QStringView text)
{
    const int size = int(text.size());
    if (!m_isWide && m_narrowSize + size <= int(m_narrow.size())
        && copyAscii(text.utf16(), size, m_narrow.data() + m_narrowSize)) {
        m_narrowSize += size;
        m_ends.push_back(quint32(m_narrowSize));
        return;
    }
    appendAny(text);
}

#endif // TABLE_ROW_H
