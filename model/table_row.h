#ifndef TABLE_ROW_H
#define TABLE_ROW_H

#include <QByteArray>
#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <string>
#include <vector>

// The texts of one table row, held compactly in one block: where each cell
// ends, then the characters of every cell one after another. A row of ASCII
// texts (nearly every row: model files hold numbers) keeps one byte a
// character; a row holding any other character keeps UTF-16. Either way each
// text comes back exactly as it was given.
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

    QByteArray m_block;     // the cell ends (quint32 each), then the characters
    int m_cells = 0;
    bool m_wide = false;
};

Q_DECLARE_TYPEINFO(table_row, Q_MOVABLE_TYPE);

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
    bool appendAscii(QStringView text);
    void widen();
    void endCell();

    std::vector<quint32> m_ends;
    std::string m_narrow;
    QString m_wide;
    bool m_isWide = false;
};

#endif // TABLE_ROW_H
