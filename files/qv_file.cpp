/*
 * Reads a text file as a stream of blank-separated tokens, and writes one through a temporary file
 * that takes the old file's place on closing. On reading, next_line() fills the token queue from
 * one physical line, take_token() hands the tokens out, and the value reader drops the rest of a
 * line from a token that begins with "#". Past the last line the text "EOF" arrives as a token,
 * with a flag to tell it from a real one. On writing, put() passes bytes on and reports -1 when no
 * write is open; close() decides whether the file was saved.
 */
#include "qv_file.h"

#include "message_presenter.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QWidget>

#include <cstring>

namespace {

const char eofText[] = "EOF";
// Big enough that a single line cannot overflow the buffer's int size.
const int maxLineBuffer = 1 << 30;

// A line end is no separator here, so it stays on the last token until split_into_tokens() cleans
// it.
inline bool isSeparator(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// The first non-empty piece of s split at sep; empty when there is none.
QString firstPiece(const QString &s, QChar sep)
{
    const int n = s.size();
    int start = 0;
    while (start < n && s.at(start) == sep)
        ++start;
    int end = s.indexOf(sep, start);
    if (end < 0)
        end = n;
    // Nothing to cut: the string itself is returned, which shares its data instead of copying it.
    if (start == 0 && end == n)
        return s;
    return s.mid(start, end - start);
}

} // namespace

qv_file::qv_file(const QString &name, QWidget *parent)
    : QFile(name, parent)
{
}

qv_file::~qv_file()
{
    // An unfinished write is dropped: the file on disk stays as it was.
    delete saving;
}

bool qv_file::open(OpenMode flags)
{
    // The comments are left out of this reset, so those taken from a file can be written back
    // after it is reopened.
    reset_reading_state();
    discard_write();
    if ((flags & WriteOnly) && !(flags & (ReadOnly | Append))) {
        // Written through a temporary file that replaces the old one only
        // when the whole file has been written (see close()).
        saving = new QSaveFile(fileName());
        if (!saving->open(flags)) {
            discard_write();
            // No close() need follow a failed open, so the result of an earlier save must be
            // cleared here.
            last_write_ok = false;
            return false;
        }
        return true;
    }
    return QFile::open(flags);
}

void qv_file::close()
{
    if (saving) {
        // commit() also fails when an earlier write did, and then the old file stays. Its answer
        // is kept because the object that knows it is deleted next.
        last_write_ok = saving->commit();
        delete saving;
        saving = nullptr;
        return;
    }
    QFile::close();
}

bool qv_file::is_writing() const
{
    return saving != nullptr;
}

bool qv_file::write_ok() const
{
    return last_write_ok;
}

void qv_file::discard_write()
{
    if (saving) {
        saving->cancelWriting();
        delete saving;
        saving = nullptr;
    }
}

void qv_file::reset_reading_state()
{
    line_num = 0;
    line.clear();
    tokens.clear();
    token_pos = 0;
    eof_hit = false;
    eof_shown = false;
}

QStringList qv_file::get_comments() const
{
    return comments;
}

void qv_file::set_comments(const QStringList &list)
{
    comments = list;
}

// Reads one whole physical line, however long, into the reusable buffer.
bool qv_file::read_raw_line()
{
    raw_size = 0;
    if (!isReadable() || atEnd())
        return false;
    if (raw.size() < 4096)
        raw.resize(4096);
    for (;;) {
        const qint64 room = raw.size() - raw_size;
        // readLine() keeps one byte of the room for a closing zero, so a full buffer yields room -
        // 1 bytes: 4095 of the first 4096.
        const qint64 got = QIODevice::readLine(raw.data() + raw_size, room);
        if (got <= 0)
            break;
        raw_size += int(got);
        // Fewer bytes than fit mean the file ended without a line end; a full read without one
        // means the line goes on, and the buffer doubles.
        if (raw.at(raw_size - 1) == '\n' || got < room - 1)
            break;
        // Doubling from 4096 lands exactly on this limit, and one more step would overflow an int.
        // The rest of such a line is read as the next line.
        if (raw.size() >= maxLineBuffer)
            break;
        raw.resize(raw.size() * 2);
    }
    return raw_size > 0;
}

QString qv_file::read_line()
{
    // The flag is set when a read finds nothing left, not when the last line is read, so a last
    // line without a line end is still delivered.
    if (!read_raw_line()) {
        eof_hit = true;
        return QString::fromLatin1(eofText);
    }
    ++line_num;
    const char *data = raw.constData();
    int len = raw_size;
    // The text ends at the first zero byte; the rest of that line is dropped.
    if (const void *nul = std::memchr(data, 0, size_t(len)))
        len = int(static_cast<const char *>(nul) - data);
    // Qt's decoder drops a leading byte-order mark, which some editors put
    // before the version line.
    return QString::fromUtf8(data, len);
}

// Fills the queue with the tokens of text; only the last one is cleaned of
// line-end characters.
void qv_file::split_into_tokens(const QString &text)
{
    tokens.clear();
    token_pos = 0;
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
            tokens.append(text.mid(start, i - start));
    }
    if (tokens.isEmpty())
        return;
    // "12\r\n" loses "\n", then "\r", and leaves "12". A lone "\r\n" leaves nothing and is
    // removed, which makes the line count as blank.
    const QString last = firstPiece(firstPiece(tokens.last(), QLatin1Char('\n')),
                                    QLatin1Char('\r'));
    if (last.isEmpty())
        tokens.removeLast();
    else
        tokens.last() = last;
}

void qv_file::tokenize_line(const QString &text)
{
    split_into_tokens(text);
    if (tokens.isEmpty())
        next_line();
}

void qv_file::next_line()
{
    // A loop, not recursion: files may hold any number of blank lines.
    do {
        // At the end of the file read_line() answers "EOF", which is a token, so the loop ends
        // there too.
        line = read_line();
        split_into_tokens(line);
    } while (tokens.isEmpty());
}

QString qv_file::take_token()
{
    if (token_pos >= tokens.size())
        next_line();
    // Taken tokens stay in the list and just the position moves on, which leaves unget_token() a
    // slot to put one back into.
    return tokens.at(token_pos++);
}

QString qv_file::get_next_token()
{
    return take_token();
}

QString qv_file::get_next_token(const QString &text)
{
    // An empty text drops what is left of the current line and moves to the next; otherwise the
    // queue is refilled from the text, while `line` keeps its old content unless the text holds no
    // token.
    if (text.isEmpty())
        next_line();
    else
        tokenize_line(text);
    return take_token();
}

QString qv_file::get_line()
{
    // The whole line is returned with its line end, even when some of its tokens have been taken.
    // After skip_line() it is empty, so a new one is read.
    if (line.isEmpty())
        next_line();
    return line;
}

bool qv_file::at_line_end() const
{
    return token_pos >= tokens.size();
}

void qv_file::skip_line()
{
    line.clear();
    tokens.clear();
    token_pos = 0;
}

void qv_file::unget_token(const QString &token)
{
    if (token.isEmpty())
        return;
    // The token may differ from the one taken, since it overwrites that slot. With nothing taken
    // yet, or after skip_line(), it goes in front.
    if (token_pos > 0)
        tokens[--token_pos] = token;
    else
        tokens.prepend(token);
}

QString qv_file::get_next_value(const QString &label)
{
    QString token = take_token();
    while (token.startsWith(QLatin1Char('#'))) {
        // The comment's remaining words must leave the queue, or they would be read as values.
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
    QString token = take_token();
    comments.clear();
    while (token.startsWith(QLatin1Char('#'))) {
        // The line is tested, not the token, so "#C" must stand in the first column. "#C
        // note\r\n" is kept as "note", and other "#" lines are passed over.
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

bool qv_file::eof_reached() const
{
    return eof_hit;
}

qint64 qv_file::put(const char *data, qint64 size)
{
    if (!saving)
        return -1;
    return saving->write(data, size);
}

int qv_file::write_line(const QString &text)
{
    qint64 written = 0;
    if (!text.isEmpty()) {
        const QByteArray bytes = text.toUtf8();
        // The count is in UTF-8 bytes, not characters: "é" and its line end make 4.
        written += put(bytes.constData(), bytes.size());
    }
    written += put("\r\n", 2);
    return int(written);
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
    // The blank comes before the padding, so a value wider than `width` still stands apart from
    // the "#". With width 6, "12" gives "12    # " and then the comment.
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
    QString text;
    text.reserve(items.size() * (qMax(width, 1) + 1) + comment.size() + 2);
    for (const QString &item : items) {
        // Wider items are not cut, and the blank after each keeps them apart: 1 and 10 at width 4
        // give "   1   10 ".
        if (item.size() < width)
            text += QString(width - item.size(), QLatin1Char(' '));
        text += item;
        text += QLatin1Char(' ');
    }
    if (!comment.isEmpty()) {
        text += QStringLiteral("# ");
        text += comment;
    }
    return write_line(text);
}

int qv_file::write_char(QChar c)
{
    const ushort code = c.unicode();
    // A character that does not fit one byte, or is zero, writes nothing and returns 0, which
    // add() does not take for a failure.
    if (code == 0 || code > 0xff)
        return 0;
    const char byte = char(code);
    return int(put(&byte, 1));
}

void qv_file::add_location(QString &msg) const
{
    // Both values go in with one arg() call, so a "%2" within the file name is not replaced. The
    // line is 0 until one has been read.
    msg += QStringLiteral("\n  File: %1  Line: %2").arg(fileName(), QString::number(line_num));
}

QWidget *qv_file::box_parent() const
{
    // Null when the parent is missing or no widget; the box then has no parent.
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
    // No file is at hand here, so the text carries no location; the translation context is the one
    // tr() uses in the class.
    show_message(nullptr, QMessageBox::Information,
                 QCoreApplication::translate("qv_file", "Reading file"), text, QMessageBox::Ok);
}

void writing_message(const QString &text)
{
    show_message(nullptr, QMessageBox::Information,
                 QCoreApplication::translate("qv_file", "Writing file"), text, QMessageBox::Ok);
}
