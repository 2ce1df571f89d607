#include "qv_file.h"

#include "message_presenter.h"
#include "save_set.h"

#include <QCoreApplication>
#include <QWidget>

#include <algorithm>
#include <cstring>

namespace {

const char eofText[] = "EOF";
// The buffer a line is read into at first; it grows for longer lines.
const int firstLineBuffer = 4096;
// Characters of a value that messages quote.
const int quotedLength = 40;

// Most characters read are digits, above the blank: one comparison.
inline bool isSeparator(QChar c)
{
    const ushort code = c.unicode();
    return code <= ' ' && (code == ' ' || code == '\t');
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
        last_write_error.clear();
        out = writing_set->begin(fileName());
        if (out == nullptr) {
            last_write_error = writing_set->reason(fileName());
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
        out_line = std::vector<char>();
        out_size = 0;
        if (own_set)
            last_write_ok = last_write_ok && own_set->commit();
        last_write_error = last_write_ok ? QString() : writing_set->reason(fileName());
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

QString qv_file::write_error() const
{
    return last_write_error;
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
    has_token = false;
    given_back = QStringList();
    taken_back = QString();
}

qint64 qv_file::buffer_bytes() const
{
    qint64 bytes = raw.capacity() + qint64(line.capacity() + token_text.capacity()) * 2;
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

// The tokens of text are found one at a time, as they are taken. Only the
// last one is cleaned of line-end characters, so it is found first: the
// others lie before it.
void qv_file::split_into_tokens(const QString &text)
{
    token_text = text;
    given_back.clear();
    const QChar *chars = text.constData();
    int end = text.size();
    while (end > 0 && isSeparator(chars[end - 1]))
        --end;
    int start = end;
    while (start > 0 && !isSeparator(chars[start - 1]))
        --start;
    const QStringView cleaned = firstPiece(
            firstPiece(QStringView(chars + start, end - start), QLatin1Char('\n')),
            QLatin1Char('\r'));
    last_token = {int(cleaned.data() - chars), int(cleaned.size()), start + 1};
    tokens_end = start;
    has_token = find_token(0, next_token);
}

bool qv_file::find_token(int from, token_span &found) const
{
    const QChar *chars = token_text.constData();
    int i = from;
    while (i < tokens_end && isSeparator(chars[i]))
        ++i;
    if (i < tokens_end) {
        const int start = i;
        while (i < tokens_end && !isSeparator(chars[i]))
            ++i;
        found = {start, i - start, i};
        return true;
    }
    // The last token, once.
    found = last_token;
    return from <= tokens_end && last_token.size > 0;
}

void qv_file::tokenize_line(const QString &text)
{
    split_into_tokens(text);
    if (!has_token)
        next_line();
}

void qv_file::next_line()
{
    // A loop, not recursion: files may hold any number of blank lines.
    do {
        line = read_line();
        split_into_tokens(line);
    } while (!has_token);
}

QStringView qv_file::take_token()
{
    if (!given_back.isEmpty()) {
        taken_back = given_back.takeLast();
        return taken_back;
    }
    if (!has_token)
        next_line();
    return take_line_token();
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
    return given_back.isEmpty() && !has_token;
}

void qv_file::skip_line()
{
    line.clear();
    token_text.clear();
    has_token = false;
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

QStringView qv_file::find_value(const QString &label)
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
    begin_line();
    put_utf8(text);
    return end_line(QString());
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
    begin_line();
    for (const QString &item : items)
        put_field(item, width);
    return end_line(comment);
}

void qv_file::begin_line()
{
    out_size = 0;
    if (out_line.empty())
        out_line.resize(firstLineBuffer);
}

void qv_file::put_field(const QString &text, int width)
{
    const int blanks = qMax(width - text.size(), 0);
    std::memset(line_room(blanks), ' ', size_t(blanks));
    out_size += blanks;
    put_utf8(text);
    put_ascii(" ", 1);
}

int qv_file::end_line(const QString &comment)
{
    if (!comment.isEmpty()) {
        put_ascii("# ", 2);
        put_utf8(comment);
    }
    put_ascii("\r\n", 2);
    return int(put(out_line.data(), out_size));
}

void qv_file::grow_line(int bytes)
{
    out_line.resize(std::max(size_t(out_size + bytes), 2 * out_line.size()));
}

void qv_file::put_ascii(const char *bytes, int size)
{
    std::memcpy(line_room(size), bytes, size_t(size));
    out_size += size;
}

// Cells are nearly always plain ASCII, which goes over byte for byte.
void qv_file::put_utf8(QStringView text)
{
    const int size = int(text.size());
    char *out = line_room(size);
    const char16_t *chars = text.utf16();
    for (int i = 0; i < size; ++i) {
        if (chars[i] >= 0x80) {
            const QByteArray utf8 = text.toUtf8();
            std::memcpy(line_room(utf8.size()), utf8.constData(), size_t(utf8.size()));
            out_size += utf8.size();
            return;
        }
        out[i] = char(chars[i]);
    }
    out_size += size;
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
