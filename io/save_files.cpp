/*
 * Names, creates and syncs the side files of a save, and turns the record of that save into text
 * and back. A side file's name carries its kind and the pid of its process, so parse() and
 * running() together tell whether the process that made it still exists. Paths this process claims
 * are kept in one set behind one mutex. Text from format() reads back through the record parse(),
 * which refuses a record cut short.
 */
#include "save_files.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace save_files {

namespace {

const char recordHead[] = "quorvel save record";
const char recordEnd[] = "end";

// Use only with ownLock() held; the reference itself gives no protection.
QSet<QString> &ownFiles()
{
    static QSet<QString> files;
    return files;
}

QMutex &ownLock()
{
    static QMutex lock;
    return lock;
}

const char *prefix(kind k)
{
    switch (k) {
    case kind::record:
        return ".qvr";
    case kind::temporary:
        return ".qvs";
    case kind::kept:
        break;
    }
    return ".qvo";
}

// Names in a record: bare, and percent-encoded so that no byte of a name
// can break its line.
QByteArray encoded(const QString &name)
{
    return QFile::encodeName(name).toPercentEncoding();
}

QString decoded(const QByteArray &text)
{
    return QFile::decodeName(QByteArray::fromPercentEncoding(text));
}

} // namespace

// Only the low 16 bits of number are used: pid 812 and number 70000 (0x11170) give ".qvs812-1170"
// for a temporary file, while a record is just ".qvr812". The pattern in parse() must change along
// with this form.
QString name(kind k, qint64 pid, quint32 number)
{
    const QString head = QLatin1String(prefix(k)) + QString::number(pid);
    if (k == kind::record)
        return head;
    return QStringLiteral("%1-%2").arg(head).arg(number & 0xffff, 4, 16, QLatin1Char('0'));
}

// On false, k may already be overwritten, but pid is untouched.
bool parse(const QString &name, kind &k, qint64 &pid)
{
    static const QRegularExpression form(
        QStringLiteral("^\\.qv([rso])([1-9][0-9]{0,6})(-[0-9a-f]{4})?$"));
    const QRegularExpressionMatch m = form.match(name);
    if (!m.hasMatch())
        return false;
    const QChar letter = m.captured(1).at(0);
    k = letter == QLatin1Char('r') ? kind::record
                                   : letter == QLatin1Char('s') ? kind::temporary : kind::kept;
    // A record has no number, the others one.
    if ((k == kind::record) != m.captured(3).isEmpty())
        return false;
    pid = m.captured(2).toLongLong();
    return true;
}

qint64 this_process()
{
    return qint64(::getpid());
}

bool running(qint64 pid)
{
    // Zero and negative pids would address process groups, and a pid too wide for pid_t would be
    // cut to some other process's.
    if (pid <= 0 || pid != qint64(pid_t(pid)))
        return false;
    // Signal 0 sends nothing and only checks that the process exists; EPERM means it does, but
    // under another user.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

namespace {

// The same file by whatever path its directory is named.
QString key(const QString &path)
{
    // Only the directory is resolved, so the key stays the same whether or not the file exists,
    // and a link is not followed to its target. A directory that can't be resolved falls back to
    // its absolute path.
    const QFileInfo info(path);
    const QString dir = QFileInfo(info.absolutePath()).canonicalFilePath();
    return (dir.isEmpty() ? info.absolutePath() : dir) + QLatin1Char('/') + info.fileName();
}

} // namespace

// Claims are not counted: after two calls for one path, a single disown() drops it.
void own(const QString &path)
{
    const QMutexLocker locked(&ownLock());
    ownFiles().insert(key(path));
}

void disown(const QString &path)
{
    const QMutexLocker locked(&ownLock());
    ownFiles().remove(key(path));
}

bool owned(const QString &path)
{
    const QMutexLocker locked(&ownLock());
    return ownFiles().contains(key(path));
}

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

int create(const QString &path, mode_t mode)
{
    // O_EXCL makes an existing name fail with EEXIST instead of opening that file, which
    // create_in() relies on to pick another.
    return ::open(native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                  mode);
}

int create_in(const QString &dir, kind k, QString &path)
{
    const qint64 pid = this_process();
    for (int attempt = 0; attempt < 1000; ++attempt) {
        path = QStringLiteral("%1/%2").arg(dir, name(k, pid, QRandomGenerator::global()->generate()));
        const int fd = create(path);
        // Only a name already taken is worth another try; other errors, such as a full disk, end
        // the loop at once with errno set. On success path holds the name created.
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Syncing a file does not secure its name: new or renamed entries reach the disk for certain only
// once their directory is synced too.
bool sync_directory(const QString &dir)
{
    const int fd = ::open(native(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// Takes over fd and closes it on every path; on failure the file at path is removed as well, so no
// partial file is left under that name.
bool write_file(int fd, const QString &path, const QByteArray &bytes)
{
    qint64 done = 0;
    bool ok = true;
    while (ok && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        // A short write goes on from done, and an interrupted one is tried again.
        ok = n > 0 || (n < 0 && errno == EINTR);
        if (n > 0)
            done += n;
    }
    ok = ok && ::fsync(fd) == 0;
    const int error = errno;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        ::unlink(native(path).constData());
        errno = error;
    }
    return ok;
}

bool write_new(const QString &path, const QByteArray &bytes)
{
    const int fd = create(path, 0644);
    return fd >= 0 && write_file(fd, path, bytes);
}

QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// One entry per line, its four fields split by tabs, which encoding keeps out of names: "file
// a%20b", "a.tmp", "-" and "12" stand for target "a b", no kept file and size 12.
QByteArray format(const record &r)
{
    QByteArray text = QByteArray(recordHead) + '\n';
    text += QByteArray("state ") + (r.forward ? "forward" : "back") + '\n';
    for (const record_entry &e : r.entries) {
        text += "file " + encoded(e.target) + '\t' + encoded(e.temporary) + '\t'
                + (e.kept.isEmpty() ? QByteArray("-") : encoded(e.kept)) + '\t'
                + QByteArray::number(e.size) + '\n';
    }
    text += QByteArray(recordEnd) + '\n';
    return text;
}

bool parse(const QByteArray &text, record &r)
{
    // The closing newline leaves an empty last piece, so head, state, end and that piece make the
    // minimum of 4. Such a record has no entries and is refused at the return below.
    QList<QByteArray> lines = text.split('\n');
    // Whole: the head first, the end last, then nothing.
    if (lines.size() < 4 || lines.first() != recordHead || !lines.last().isEmpty()
        || lines.at(lines.size() - 2) != recordEnd)
        return false;
    const QByteArray state = lines.at(1);
    if (state != "state forward" && state != "state back")
        return false;
    // From here on r is overwritten, so after a false result it may hold only some of the entries.
    r = record();
    r.forward = state == "state forward";
    for (int i = 2; i < lines.size() - 2; ++i) {
        const QByteArray &line = lines.at(i);
        if (!line.startsWith("file "))
            return false;
        const QList<QByteArray> fields = line.mid(5).split('\t');
        bool sized = false;
        if (fields.size() != 4)
            return false;
        record_entry e;
        e.target = decoded(fields.at(0));
        e.temporary = decoded(fields.at(1));
        e.kept = fields.at(2) == "-" ? QString() : decoded(fields.at(2));
        e.size = fields.at(3).toLongLong(&sized);
        if (!sized || e.size < 0)
            return false;
        r.entries << e;
    }
    return !r.entries.isEmpty();
}

} // namespace save_files
