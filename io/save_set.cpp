#include "save_set.h"

#include "save_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using save_files::kind;
using save_files::native;

namespace {

thread_local save_set *innermost = nullptr;
save_set::faults current_faults;

QString tr(const char *text)
{
    return QCoreApplication::translate("save_set", text);
}

void reached(save_set::step s, int index = -1)
{
    if (current_faults.reached)
        current_faults.reached(s, index);
}

// Replaces `to` by `from` in one step; errno tells why not.
bool rename_over(const QString &from, const QString &to)
{
    if (current_faults.refuse_rename && current_faults.refuse_rename(from, to)) {
        errno = EACCES;
        return false;
    }
    return ::rename(native(from).constData(), native(to).constData()) == 0;
}

QString directory_of(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

// The file a chain of links ends at, or the reason it is not followed: a
// link is followed only to a file in its own directory, so that a model
// directory from elsewhere cannot make a save write outside it.
bool follow_link(const QString &link, QString &target, QString &why)
{
    QString current = link;
    for (int hops = 0; hops < 40; ++hops) {
        char buffer[4096];
        const ssize_t n = ::readlink(native(current).constData(), buffer, sizeof buffer - 1);
        if (n < 0) {
            why = save_files::reason(errno);
            return false;
        }
        const QString next = QDir(directory_of(current))
                                 .absoluteFilePath(QFile::decodeName(QByteArray(buffer, int(n))));
        struct stat st;
        if (::lstat(native(next).constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
            current = next;
            continue;
        }
        const QString here = QFileInfo(directory_of(link)).canonicalFilePath();
        const QString there = QFileInfo(directory_of(next)).canonicalFilePath();
        if (there.isEmpty() || there != here) {
            why = tr("a symbolic link to %1, outside its directory %2; nothing is written "
                     "through it")
                      .arg(QDir::cleanPath(next), directory_of(link));
            return false;
        }
        target = QStringLiteral("%1/%2").arg(directory_of(link), QFileInfo(next).fileName());
        return true;
    }
    why = save_files::reason(ELOOP);
    return false;
}

// Whether the process may replace the plain file: root may write any file,
// so there the owner's write bit decides.
bool may_write(const QString &path, const struct stat &st, QString &why)
{
    if (::geteuid() == 0) {
        if (st.st_mode & S_IWUSR)
            return true;
        why = tr("the file is read-only");
        return false;
    }
    if (::access(native(path).constData(), W_OK) == 0)
        return true;
    why = errno == EACCES ? tr("the file is read-only (%1)").arg(save_files::reason(EACCES))
                          : save_files::reason(errno);
    return false;
}

// The file a save of `path` replaces, or the reason none may be.
bool writable_target(const QString &path, QString &target, QString &why)
{
    target = path;
    struct stat st;
    if (::lstat(native(path).constData(), &st) != 0) {
        if (errno == ENOENT)
            return true;
        why = save_files::reason(errno);
        return false;
    }
    if (S_ISLNK(st.st_mode)) {
        if (!follow_link(path, target, why))
            return false;
        if (::lstat(native(target).constData(), &st) != 0) {
            if (errno == ENOENT)
                return true;
            why = save_files::reason(errno);
            return false;
        }
    }
    if (S_ISDIR(st.st_mode)) {
        why = save_files::reason(EISDIR);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        why = tr("not a plain file");
        return false;
    }
    return may_write(target, st, why);
}

// A replaced file keeps its mode, and its owner and group where the
// process may give them (root may; a user only a group of its own).
void take_over_owner(int fd, const QString &target)
{
    struct stat st;
    if (::lstat(native(target).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return;
    if (::fchown(fd, st.st_uid, st.st_gid) != 0 && ::fchown(fd, uid_t(-1), st.st_gid) != 0) {
        // Left to the process: the file is still written.
    }
    ::fchmod(fd, st.st_mode & 07777);
}

// A second name for the old file, so that it survives being replaced: a
// hard link costs nothing; where the file system has none, a copy.
bool keep_old(const QString &target, QString &kept)
{
    const QString dir = directory_of(target);
    const qint64 pid = save_files::this_process();
    for (int attempt = 0; attempt < 1000; ++attempt) {
        kept = QStringLiteral("%1/%2").arg(
            dir, save_files::name(kind::kept, pid, QRandomGenerator::global()->generate()));
        if (::link(native(target).constData(), native(kept).constData()) == 0)
            return true;
        if (errno != EEXIST)
            break;
    }
    const int fd = save_files::create_in(dir, kind::kept, kept);
    if (fd < 0)
        return false;
    QFile copy;
    QFile old(target);
    bool ok = copy.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)
              && old.open(QIODevice::ReadOnly);
    while (ok && !old.atEnd()) {
        const QByteArray chunk = old.read(1 << 20);
        ok = !chunk.isEmpty() && copy.write(chunk) == chunk.size();
    }
    ok = ok && copy.flush() && ::fsync(copy.handle()) == 0;
    if (!ok) {
        const int error = errno ? errno : EIO;
        copy.close();
        ::unlink(native(kept).constData());
        errno = error;
    }
    return ok;
}

// A temporary file that keeps the system's reason of a failed write. A disk
// that takes a write only in part (a full disk) makes QFile report a shorter
// count, or an error without words, with errno still telling why.
class temporary_file : public QFile
{
public:
    using QFile::QFile;

    // The errno of the first write that was not taken whole; 0 when none.
    int failure() const { return m_errno; }

    bool flush_all()
    {
        errno = 0;
        if (flush())
            return true;
        note();
        return false;
    }

protected:
    qint64 writeData(const char *data, qint64 len) override
    {
        errno = 0;
        const qint64 n = QFile::writeData(data, len);
        if (n != len)
            note();
        return n;
    }

private:
    void note()
    {
        if (m_errno == 0)
            m_errno = errno != 0 ? errno : EIO;
    }

    int m_errno = 0;
};

} // namespace

struct save_set::entry {
    QString requested;  // the name begin() was given
    QString target;     // the file replaced: a link in its directory followed
    QString dir;
    QString temporary;
    std::unique_ptr<temporary_file> file;
    bool written = false;
    bool existed = false;
    bool placed = false;
    QString kept;       // the old file's second name while the set is put in place
    qint64 size = 0;
    QString reason;
};

save_set::save_set() = default;

save_set::~save_set()
{
    for (const auto &e : m_entries) {
        e->file.reset();
        if (!e->temporary.isEmpty() && !e->placed) {
            ::unlink(native(e->temporary).constData());
            save_files::disown(e->temporary);
        }
    }
}

save_set::scope::scope(save_set &set) : m_previous(innermost)
{
    innermost = &set;
}

save_set::scope::~scope()
{
    innermost = m_previous;
}

save_set *save_set::open_set()
{
    return innermost;
}

void save_set::set_faults(const faults &f)
{
    current_faults = f;
}

save_set::entry *save_set::find(const QString &target) const
{
    for (const auto &e : m_entries) {
        if (e->requested == target || e->target == target)
            return e.get();
    }
    return nullptr;
}

QFile *save_set::begin(const QString &requested)
{
    auto e = std::make_unique<entry>();
    e->requested = requested;
    QString why;
    bool ok = writable_target(requested, e->target, why);
    if (ok && current_faults.refuse_temporary && current_faults.refuse_temporary(e->target)) {
        why = save_files::reason(EACCES);
        ok = false;
    }
    const int injected = current_faults.making_errno ? current_faults.making_errno(e->target) : 0;
    if (ok && injected != 0) {
        why = save_files::reason(injected);
        ok = false;
    }
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if ((*it)->target == e->target || (*it)->requested == requested) {
            (*it)->file.reset();
            if (!(*it)->temporary.isEmpty()) {
                ::unlink(native((*it)->temporary).constData());
                save_files::disown((*it)->temporary);
            }
            m_entries.erase(it);
            break;
        }
    }

    e->dir = directory_of(e->target);
    int fd = -1;
    if (ok) {
        fd = save_files::create_in(e->dir, kind::temporary, e->temporary);
        if (fd < 0) {
            why = save_files::reason(errno);
            e->temporary.clear();
            ok = false;
        }
    }
    e->reason = why;
    m_entries.push_back(std::move(e));
    entry &made = *m_entries.back();
    if (!ok)
        return nullptr;
    save_files::own(made.temporary);
    take_over_owner(fd, made.target);
    made.file = std::make_unique<temporary_file>(made.temporary);
    if (!made.file->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        made.reason = made.file->errorString();
        return nullptr;
    }
    return made.file.get();
}

bool save_set::end(QFile *file)
{
    for (const auto &e : m_entries) {
        if (e->file.get() != file || file == nullptr)
            continue;
        temporary_file &temp = *e->file;
        bool ok = temp.flush_all() && temp.error() == QFileDevice::NoError
                  && temp.failure() == 0;
        QString why;
        if (!ok)
            why = temp.failure() != 0 ? save_files::reason(temp.failure())
                                      : temp.errorString();
        const int injected =
            current_faults.writing_errno ? current_faults.writing_errno(e->target) : 0;
        if (ok && injected != 0) {
            ok = false;
            why = save_files::reason(injected);
        }
        // On the disk before it replaces anything.
        if (ok && ::fdatasync(file->handle()) != 0) {
            ok = false;
            why = save_files::reason(errno);
        }
        struct stat st;
        if (ok && ::fstat(file->handle(), &st) == 0)
            e->size = st.st_size;
        file->close();
        if (ok && file->error() != QFileDevice::NoError) {
            ok = false;
            why = file->errorString();
        }
        e->written = ok;
        e->reason = why;
        return ok;
    }
    return false;
}

QStringList save_set::failed() const
{
    QStringList names;
    for (const auto &e : m_entries) {
        if (!e->written || (e->file && e->file->isOpen()))
            names << e->requested;
    }
    return names;
}

QString save_set::reason(const QString &target) const
{
    const entry *e = find(target);
    if (e == nullptr)
        return QString();
    if (e->reason.isEmpty() && !e->written && e->file && e->file->isOpen())
        return tr("its writing was not finished");
    return e->reason;
}

bool save_set::commit()
{
    m_stuck.clear();
    m_restored.clear();
    m_kept_aside.clear();
    m_recovered.clear();
    if (!failed().isEmpty())
        return false;
    if (m_entries.empty())
        return true;
    QStringList dirs;
    for (const auto &e : m_entries) {
        if (!dirs.contains(e->dir))
            dirs << e->dir;
    }
    // A save left unfinished there would otherwise be finished later over this one.
    QStringList recovered;
    for (const QString &dir : dirs) {
        const QString text = recover(dir);
        if (!text.isEmpty())
            recovered << text;
    }
    m_recovered = recovered.join(QStringLiteral("\n\n"));

    // One file is put in place in one step: nothing to keep aside or record.
    const bool alone = m_entries.size() == 1;
    if (!alone && !keep_old_files())
        return false;
    reached(step::old_files_kept);
    if (!alone && !write_records(true)) {
        drop_records();
        drop_kept();
        return false;
    }
    reached(step::record_written);
    if (!place_all())
        return false;
    for (const QString &dir : dirs)
        save_files::sync_directory(dir);
    reached(step::files_placed);
    drop_kept();
    reached(step::old_files_dropped);
    drop_records();
    m_entries.clear();
    return true;
}

bool save_set::keep_old_files()
{
    for (const auto &e : m_entries) {
        struct stat st;
        e->existed = ::lstat(native(e->target).constData(), &st) == 0;
        if (!e->existed)
            continue;
        if (!keep_old(e->target, e->kept)) {
            const QString why = save_files::reason(errno);
            e->kept.clear();
            drop_kept();
            fail(*e, tr("its old content could not be kept aside (%1)").arg(why));
            return false;
        }
        save_files::own(e->kept);
    }
    return true;
}

// One record in each directory, naming its files by their bare names.
bool save_set::write_records(bool forward)
{
    const bool first = forward;
    QStringList dirs;
    for (const auto &e : m_entries) {
        if (!dirs.contains(e->dir))
            dirs << e->dir;
    }
    for (const QString &dir : dirs) {
        save_files::record r;
        r.forward = forward;
        for (const auto &e : m_entries) {
            if (e->dir == dir)
                r.entries << save_files::record_entry{QFileInfo(e->target).fileName(),
                                                      QFileInfo(e->temporary).fileName(),
                                                      QFileInfo(e->kept).fileName(), e->size};
        }
        const QString path = QStringLiteral("%1/%2").arg(
            dir, save_files::name(kind::record, save_files::this_process()));
        bool ok;
        if (first) {
            ok = save_files::write_new(path, save_files::format(r));
        } else {
            // Replaced in one step, so that a record is always whole.
            QString next;
            const int fd = save_files::create_in(dir, kind::temporary, next);
            ok = fd >= 0 && save_files::write_file(fd, next, save_files::format(r))
                 && ::rename(native(next).constData(), native(path).constData()) == 0;
        }
        if (!ok) {
            if (first) {
                for (const auto &e : m_entries) {
                    if (e->dir == dir) {
                        fail(*e, tr("the record of the save could not be written (%1)")
                                     .arg(save_files::reason(errno)));
                        break;
                    }
                }
            }
            return false;
        }
        if (first) {
            m_records << path;
            save_files::own(path);
        }
        save_files::sync_directory(dir);
    }
    return true;
}

bool save_set::place_all()
{
    for (size_t i = 0; i < m_entries.size(); ++i) {
        entry &e = *m_entries[i];
        if (!rename_over(e.temporary, e.target)) {
            fail(e, save_files::reason(errno));
            if (!m_records.isEmpty())
                write_records(false);
            while (i-- > 0)
                put_back(*m_entries[i]);
            drop_kept();
            drop_records();
            return false;
        }
        e.placed = true;
        save_files::disown(e.temporary);
        reached(step::file_placed, int(i));
    }
    return true;
}

void save_set::fail(entry &e, const QString &reason)
{
    m_stuck = e.target;
    e.reason = reason;
}

// The target as it was before the set was put in place.
void save_set::put_back(entry &e)
{
    if (!e.existed) {
        if (::unlink(native(e.target).constData()) == 0)
            m_restored.prepend(e.target);
    } else if (rename_over(e.kept, e.target)) {
        m_restored.prepend(e.target);
        save_files::disown(e.kept);
        e.kept.clear();
    } else {
        // Left beside the target, named in the message: the only copy of it.
        m_kept_aside.prepend(e.kept);
        save_files::disown(e.kept);
        e.kept.clear();
    }
}

void save_set::drop_kept()
{
    for (const auto &e : m_entries) {
        if (e->kept.isEmpty())
            continue;
        ::unlink(native(e->kept).constData());
        save_files::disown(e->kept);
        e->kept.clear();
    }
}

void save_set::drop_records()
{
    for (const QString &path : m_records) {
        ::unlink(native(path).constData());
        save_files::disown(path);
    }
    m_records.clear();
}
