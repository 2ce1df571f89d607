#include "qv_file.h"

#include "message_presenter.h"
#include "save_set.h"

#include <QCoreApplication>
#include <QWidget>

#include <cstring>
#include <string>

namespace {

const char eofText[] = "EOF";
// The buffer a line is read into at first; it grows for longer lines.
const int firstLineBuffer = 4096;
// Characters of a value that messages quote.
const int quotedLength = 40;

inline bool isSeparator(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// The first non-empty piece of s split at sep; empty when there is none.
QStringView firstPiece(QStringView s, QChar sep)
{
    const qsizetype n = s.size();
    qsizetype start = 0;
    while (start < n && s.at(start) == sep)
        ++start;
    qsizetype end = s.indexOf(sep, start);
    if (end < 0)
        end = n;
    return s.mid(start, end - start);
}

QString tokenText(QStringView token)
{
    return token.size() == 1 ? character_text(token.at(0)) : token.toString();
}

// The bytes of the line being written, emptied for each line; its capacity
// is kept, so writing a file of long rows allocates nothing per line.
std::string &lineBuffer()
{
    thread_local std::string bytes;
    bytes.clear();
    return bytes;
}

// Puts text at out as UTF-8 and answers the end. Cells are nearly always
// plain ASCII, which goes over byte for byte. Room for three bytes per
// character must be there.
char *putUtf8(char *out, const QString &text)
{
    const QChar *chars = text.constData();
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const ushort c = chars[i].unicode();
        if (c >= 0x80) {
            const QByteArray utf8 = text.toUtf8();
            out -= i;
            std::memcpy(out, utf8.constData(), size_t(utf8.size()));
            return out + utf8.size();
        }
        *out++ = char(c);
    }
    return out;
}

// The most bytes a text can take in UTF-8.
size_t utf8Room(int size)
{
    return size_t(size) * 3;
}

} // namespace

qv_file::qv_file(const QString &name, QWidget *parent)
    : QFile(name, parent)
{
}

qv_file::~qv_file()
{
    // An unfinished write is dropped: the file on disk stays as it was.
    discard_write();
}

bool qv_file::open(OpenMode flags)
{
    reset_reading_state();
    discard_write();
    if ((flags & WriteOnly) && !(flags & (ReadOnly | Append))) {
        // Written through a temporary file that replaces the old one only
        // when the whole file has been written (see close()).
        writing_set = save_set::open_set();
        if (writing_set == nullptr) {
            own_set.reset(new save_set);
            writing_set = own_set.get();
        }
        out = writing_set->begin(fileName());
        if (out == nullptr) {
            discard_write();
            last_write_ok = false;
            return false;
        }
        return true;
    }
    return QFile::open(flags);
}

void qv_file::close()
{
    if (out) {
        last_write_ok = writing_set->end(out);
        out = nullptr;
        if (own_set)
            last_write_ok = last_write_ok && own_set->commit();
        own_set.reset();
        writing_set = nullptr;
        return;
    }
    QFile::close();
    release_buffers();
}

bool qv_file::is_writing() const
{
    return out != nullptr;
}

bool qv_file::write_ok() const
{
    return last_write_ok;
}

// A write of an open save set that is not ended counts there as not written whole.
void qv_file::discard_write()
{
    out = nullptr;
    own_set.reset();
    writing_set = nullptr;
}

void qv_file::reset_reading_state()
{
    line_num = 0;
    skip_line();
    eof_hit = false;
    eof_shown = false;
    line_too_long = false;
}

// One very long line must not keep its memory for the life of the file.
void qv_file::release_buffers()
{
    raw = QByteArray();
    raw_size = 0;
    line = QString();
    token_text = QString();
    tokens = std::vector<token_span>();
    token_pos = 0;
    given_back = QStringList();
    taken_back = QString();
}

qint64 qv_file::buffer_bytes() const
{
    qint64 bytes = raw.capacity() + qint64(line.capacity() + token_text.capacity()) * 2
                   + qint64(tokens.capacity() * sizeof(token_span));
    for (const QString &token : given_back)
        bytes += qint64(token.capacity()) * 2;
    return bytes;
}

QStringList qv_file::get_comments() const
{
    return comments;
}

void qv_file::set_comments(const QStringList &list)
{
    comments = list;
}

// Reads one whole physical line, up to max_line_bytes, into the reusable
// buffer; a longer line ends the read.
bool qv_file::read_raw_line()
{
    raw_size = 0;
    if (line_too_long || !isReadable() || atEnd())
        return false;
    if (raw.size() < firstLineBuffer)
        raw.resize(firstLineBuffer);
    for (;;) {
        const qint64 room = raw.size() - raw_size;
        const qint64 got = QIODevice::readLine(raw.data() + raw_size, room);
        if (got <= 0)
            break;
        raw_size += int(got);
        if (raw.at(raw_size - 1) == '\n' || got < room - 1)
            break;
        if (raw.size() >= max_line_bytes) {
            stop_at_long_line();
            return false;
        }
        raw.resize(qMin(raw.size() * 2, max_line_bytes));
    }
    return raw_size > 0;
}

// Read on in pieces, the rest of the line would split a value without a
// word; no model file holds such a line, so the read ends here.
void qv_file::stop_at_long_line()
{
    line_too_long = true;
    raw = QByteArray();
    raw_size = 0;
    ++line_num;
    error(tr("This line is longer than %1 MB; the file is not read further.")
              .arg(max_line_bytes / (1024 * 1024)));
    // Its own message stands for the end-of-file box.
    eof_shown = true;
}

QString qv_file::read_line()
{
    if (!read_raw_line()) {
        eof_hit = true;
        return QString::fromLatin1(eofText);
    }
    ++line_num;
    const char *data = raw.constData();
    int len = raw_size;
    if (const void *nul = std::memchr(data, 0, size_t(len)))
        len = int(static_cast<const char *>(nul) - data);
    // Qt's decoder drops a leading byte-order mark, which some editors put
    // before the version line.
    return QString::fromUtf8(data, len);
}

// Fills the queue with the tokens of text; only the last one is cleaned of
// line-end characters. The tokens are places in the text, not copies.
void qv_file::split_into_tokens(const QString &text)
{
    token_text = text;
    tokens.clear();
    token_pos = 0;
    given_back.clear();
    const QChar *chars = text.constData();
    const int n = text.size();
    int i = 0;
    while (i < n) {
        while (i < n && isSeparator(chars[i]))
            ++i;
        const int start = i;
        while (i < n && !isSeparator(chars[i]))
            ++i;
        if (i > start)
            tokens.push_back({start, i - start});
    }
    if (tokens.empty())
        return;
    token_span &last = tokens.back();
    const QStringView cleaned = firstPiece(
            firstPiece(QStringView(chars + last.start, last.size), QLatin1Char('\n')),
            QLatin1Char('\r'));
    if (cleaned.isEmpty()) {
        tokens.pop_back();
    } else {
        last.start = int(cleaned.data() - chars);
        last.size = int(cleaned.size());
    }
}

void qv_file::tokenize_line(const QString &text)
{
    split_into_tokens(text);
    if (tokens.empty())
        next_line();
}

void qv_file::next_line()
{
    // A loop, not recursion: files may hold any number of blank lines.
    do {
        line = read_line();
        split_into_tokens(line);
    } while (tokens.empty());
}

QStringView qv_file::take_token()
{
    if (!given_back.isEmpty()) {
        taken_back = given_back.takeLast();
        return taken_back;
    }
    if (token_pos >= int(tokens.size()))
        next_line();
    const token_span token = tokens[size_t(token_pos++)];
    return QStringView(token_text).mid(token.start, token.size);
}

QString qv_file::get_next_token()
{
    return tokenText(take_token());
}

QString qv_file::get_next_token(const QString &text)
{
    if (text.isEmpty())
        next_line();
    else
        tokenize_line(text);
    return get_next_token();
}

QString qv_file::get_line()
{
    if (line.isEmpty())
        next_line();
    return line;
}

bool qv_file::at_line_end() const
{
    return given_back.isEmpty() && token_pos >= int(tokens.size());
}

void qv_file::skip_line()
{
    line.clear();
    token_text.clear();
    tokens.clear();
    token_pos = 0;
    given_back.clear();
}

void qv_file::unget_token(const QString &token)
{
    if (!token.isEmpty())
        given_back.append(token);
}

QString qv_file::get_next_value(const QString &label)
{
    return tokenText(next_value(label));
}

QStringView qv_file::next_value(const QString &label)
{
    QStringView token = take_token();
    while (token.startsWith(QLatin1Char('#'))) {
        skip_line();
        token = take_token();
    }
    // The flag tells the end from a real token "EOF"; the box comes once.
    if (eof_hit && token == QLatin1String(eofText) && !eof_shown) {
        eof_shown = true;
        QString text = QStringLiteral("Found EOF when ");
        if (label.isEmpty())
            text += QStringLiteral(" reading ");
        else
            text += QStringLiteral("looking for %1 in ").arg(label);
        text += QStringLiteral("file %1.").arg(fileName());
        show_message(nullptr, QMessageBox::Critical, tr("Input File unexpected EOF"), text,
                     QMessageBox::Ok);
    }
    return token;
}

QStringList qv_file::read_comments()
{
    QStringView token = take_token();
    comments.clear();
    while (token.startsWith(QLatin1Char('#'))) {
        if (line.startsWith(QLatin1String("#C"))) {
            int start = 2;
            int end = line.size();
            while (start < end && line.at(start) == QLatin1Char(' '))
                ++start;
            while (end > start
                   && (line.at(end - 1) == QLatin1Char('\r') || line.at(end - 1) == QLatin1Char('\n')))
                --end;
            comments.append(line.mid(start, end - start));
        }
        skip_line();
        token = take_token();
    }
    // The first value line goes back to the queue whole.
    tokenize_line(line);
    return comments;
}

qint64 qv_file::put(const char *data, qint64 size)
{
    if (!out)
        return -1;
    return out->write(data, size);
}

int qv_file::write_line(const QString &text)
{
    std::string &bytes = lineBuffer();
    bytes.resize(utf8Room(text.size()) + 2);
    char *out = putUtf8(&bytes[0], text);
    *out++ = '\r';
    *out++ = '\n';
    return int(put(bytes.data(), qint64(out - bytes.data())));
}

int qv_file::write_newline()
{
    return int(put("\r\n", 2));
}

int qv_file::write_comments()
{
    int written = 0;
    for (const QString &comment : qAsConst(comments))
        written += write_line(QStringLiteral("#C ") + comment);
    return written;
}

int qv_file::write_value(const QString &value, int width, const QString &comment)
{
    if (comment.isEmpty())
        return write_line(value);
    QString text = value + QLatin1Char(' ');
    if (text.size() < width)
        text = text.leftJustified(width);
    text += QStringLiteral("# ");
    text += comment;
    return write_line(text);
}

int qv_file::write_value(int value, int width, const QString &comment)
{
    return write_value(QString::number(value), width, comment);
}

int qv_file::write_value(double value, int width, const QString &comment)
{
    return write_value(QString::number(value, 'g', 6), width, comment);
}

int qv_file::write_list(const QStringList &items, int width, const QString &comment)
{
    size_t room = utf8Room(comment.size()) + 4;
    for (const QString &item : items)
        room += utf8Room(qMax(item.size(), width)) + 1;
    std::string &bytes = lineBuffer();
    bytes.resize(room);
    char *out = &bytes[0];
    for (const QString &item : items) {
        if (item.size() < width) {
            std::memset(out, ' ', size_t(width - item.size()));
            out += width - item.size();
        }
        out = putUtf8(out, item);
        *out++ = ' ';
    }
    if (!comment.isEmpty()) {
        *out++ = '#';
        *out++ = ' ';
        out = putUtf8(out, comment);
    }
    *out++ = '\r';
    *out++ = '\n';
    return int(put(bytes.data(), qint64(out - bytes.data())));
}

int qv_file::write_char(QChar c)
{
    const ushort code = c.unicode();
    if (code == 0 || code > 0xff)
        return 0;
    const char byte = char(code);
    return int(put(&byte, 1));
}

int qv_file::write_bytes(const QByteArray &bytes)
{
    return int(put(bytes.constData(), bytes.size()));
}

void qv_file::add_location(QString &msg) const
{
    msg += QStringLiteral("\n  File: %1  Line: %2").arg(fileName(), QString::number(line_num));
}

QWidget *qv_file::box_parent() const
{
    return qobject_cast<QWidget *>(parent());
}

int qv_file::error(const QString &msg)
{
    QString text = msg;
    add_location(text);
    return show_message(box_parent(), QMessageBox::Critical, tr("Error"), text,
                        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::NoButton);
}

int qv_file::message(const QString &msg)
{
    QString text = msg;
    add_location(text);
    return show_message(box_parent(), QMessageBox::Information, tr("Information"), text,
                        QMessageBox::Ok);
}

void reading_message(const QString &text)
{
    show_message(nullptr, QMessageBox::Information,
                 QCoreApplication::translate("qv_file", "Reading file"), text, QMessageBox::Ok);
}

void writing_message(const QString &text)
{
    show_message(nullptr, QMessageBox::Information,
                 QCoreApplication::translate("qv_file", "Writing file"), text, QMessageBox::Ok);
}

QString quoted_value(const QString &value)
{
    if (value.size() <= quotedLength)
        return value;
    return value.left(quotedLength) + QStringLiteral("...");
}

QString character_text(QChar c)
{
    if (c.unicode() >= 128)
        return QString(c);
    thread_local QString single[128];
    QString &kept = single[c.unicode()];
    if (kept.isNull())
        kept = QString(c);
    return kept;
}
