#ifndef QV_FILE_H
#define QV_FILE_H

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

class QWidget;
class save_set;

// The one text file of every model file: reads it as a stream of blank- or
// tab-separated value tokens (with "#" comments and the "#C" comment head),
// and writes it one CR LF line at a time.
class qv_file : public QFile
{
    Q_OBJECT

public:
    // The parent (a widget, or null) owns the file and parents its boxes.
    explicit qv_file(const QString &name, QWidget *parent = nullptr);
    ~qv_file() override;

    // Every opening, for reading or writing, starts a fresh reading state
    // (line counter, current line, token queue, end of file); the comment
    // list is kept, so comments read from one file go to the next written.
    // Opening for writing (WriteOnly without ReadOnly or Append) writes into a
    // temporary file beside the target (see save_set). close() puts it in
    // place only when every byte was written, so a failed save never
    // destroys the old file; while a save_set::scope is open, close() leaves
    // it to that set, which puts the files of a save in place together.
    // close() also lets go of the memory of the longest line read.
    using QFile::open;
    bool open(OpenMode flags) override;
    void close() override;
    // True while a write opened by open() is in progress.
    bool is_writing() const;
    // True when the last write was written whole: put in place by close(),
    // or, in an open save set, ready for the set to put in place.
    bool write_ok() const;
    // Why the last write was not written whole, in the system's words;
    // empty after a whole write.
    QString write_error() const;

    QStringList get_comments() const;
    void set_comments(const QStringList &list);

    // Reading
    QString read_line();
    void tokenize_line(const QString &text);
    void next_line();
    QString get_next_token();
    QString get_next_token(const QString &text);
    QString get_line();
    bool at_line_end() const;
    void skip_line();
    void unget_token(const QString &token);
    QString get_next_value(const QString &label);
    // The same value as a view on the line read, for readers that copy it
    // straight into a table; valid until the next call that reads.
    QStringView next_value(const QString &label);
    QStringList read_comments();
    // True once a line or value was asked for past the end since the file
    // was opened, or a line longer than max_line_bytes was met (the read
    // ends there, with a message of its own); readers stop on it.
    bool eof_reached() const { return eof_hit; }
    static constexpr int max_line_bytes = 16 * 1024 * 1024;
    // The bytes the reading buffers hold on to.
    qint64 buffer_bytes() const;

    // Writing; each returns the bytes written (negative when the file is
    // not open for writing).
    int write_line(const QString &text);
    int write_newline();
    int write_comments();
    int write_value(const QString &value, int width, const QString &comment);
    int write_value(int value, int width, const QString &comment);
    int write_value(double value, int width, const QString &comment);
    int write_list(const QStringList &items, int width, const QString &comment);
    // A line made field by field, as write_list makes it: each field
    // right-aligned to `width` characters and followed by a blank; then
    // "# comment" unless the comment is empty, and the line end. The line is
    // made in one buffer kept from line to line.
    void begin_line();
    void put_field(QLatin1String ascii, int width);   // ASCII bytes as they are
    void put_field(const QString &text, int width);
    int end_line(const QString &comment);
    int write_char(QChar c);
    // The bytes as they are.
    int write_bytes(const QByteArray &bytes);

    // Appends the file name and the current line number to a message.
    void add_location(QString &msg) const;

public slots:
    int error(const QString &msg);
    int message(const QString &msg);

private:
    void reset_reading_state();
    void discard_write();
    void release_buffers();
    void stop_at_long_line();
    struct token_span {
        int start;
        int size;
        int next;       // where the token after it is looked for
    };
    void split_into_tokens(const QString &text);
    bool find_token(int from, token_span &found) const;
    QStringView take_token();
    QStringView take_line_token();
    QStringView find_value(const QString &label);
    bool read_raw_line();
    qint64 put(const char *data, qint64 size);
    char *line_room(int bytes);
    void grow_line(int bytes);
    void put_ascii(const char *bytes, int size);
    void put_utf8(QStringView text);
    QWidget *box_parent() const;

    QStringList comments;
    int line_num = 0;
    QString line;
    // The tokens are pieces of token_text (the current line, or the text
    // given to tokenize_line), found one ahead of the one taken. Tokens
    // given back (unget_token) come first, the last given first.
    QString token_text;
    int tokens_end = 0;                     // where the last token starts
    token_span last_token = {0, 0, 0};      // cleaned of line-end characters
    token_span next_token = {0, 0, 0};
    bool has_token = false;
    QStringList given_back;
    QString taken_back;     // the text of a given-back token while it is read
    bool eof_hit = false;
    bool eof_shown = false;
    bool line_too_long = false;
    QFile *out = nullptr;           // the temporary file being written
    std::unique_ptr<save_set> own_set;  // when no save set is open
    save_set *writing_set = nullptr;
    bool last_write_ok = false;
    QString last_write_error;
    QByteArray raw;     // reused line buffer
    int raw_size = 0;
    std::vector<char> out_line;     // the line being written: its first out_size bytes
    int out_size = 0;
};

// The next token of the line read, which must have one.
inline QStringView qv_file::take_line_token()
{
    const token_span token = next_token;
    has_token = find_token(token.next, next_token);
    return QStringView(token_text.constData() + token.start, token.size);
}

// Most values are the next token of the line read, and take no call; the
// others (a token given back, a comment, the next line, the end) are found
// by find_value().
inline QStringView qv_file::next_value(const QString &label)
{
    if (has_token && given_back.isEmpty() && !eof_hit
        && token_text.at(next_token.start) != QLatin1Char('#'))
        return take_line_token();
    return find_value(label);
}

// Room for `bytes` more bytes at the end of the line being made.
inline char *qv_file::line_room(int bytes)
{
    if (out_size + bytes > int(out_line.size()))
        grow_line(bytes);
    return out_line.data() + out_size;
}

// Rows write a field for every cell of a table: no call. Fields are
// narrow, so eight blanks go in at once and the text over them.
inline void qv_file::put_field(QLatin1String ascii, int width)
{
    const int size = ascii.size();
    const int blanks = width > size ? width - size : 0;
    char *out = line_room(std::max(blanks, 8) + size + 1);
    std::memcpy(out, "        ", 8);
    if (blanks > 8)
        std::memset(out, ' ', size_t(blanks));
    out += blanks;
    const char *in = ascii.data();
    for (int i = 0; i < size; ++i)
        out[i] = in[i];
    out[size] = ' ';
    out_size += blanks + size + 1;
}

// Plain information boxes for the reading and writing code.
void reading_message(const QString &text);
void writing_message(const QString &text);

// A value as messages quote it: at most about 40 characters, so that a
// damaged file cannot fill a box with one endless token.
QString quoted_value(const QString &value);

// The text of one character. Model files are mostly one-character values
// ("0", "1"): each ASCII one is made once and shared, not allocated apiece.
QString character_text(QChar c);

#endif // QV_FILE_H
