// The recovery of saves that were stopped while they put their files in
// place (killed, crashed, or cut off by a power failure), as the next open
// or save of their directory finds them.

#include "save_set.h"

#include "save_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using save_files::kind;
using save_files::native;

namespace {

// A record names a few files; anything larger is none of ours.
const qint64 maxRecordBytes = 1 << 20;

QString tr(const char *text)
{
    return QCoreApplication::translate("save_set", text);
}

struct found_file {
    QString name;
    kind type;
    qint64 pid;
};

// The files of saves in `dir` whose process is gone. This process's own
// files count as gone unless a save of its own still holds them: a process
// number comes back after a restart.
QVector<found_file> files_of_stopped_saves(const QString &dir)
{
    QVector<found_file> found;
    const QStringList names = QDir(dir).entryList(
        {QStringLiteral(".qv*")}, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        found_file f{name, kind::record, 0};
        if (!save_files::parse(name, f.type, f.pid))
            continue;
        const bool ours = f.pid == save_files::this_process();
        const QString path = QStringLiteral("%1/%2").arg(dir, name);
        if (ours ? !save_files::owned(path) : !save_files::running(f.pid))
            found << f;
    }
    return found;
}

bool plain_file(const QString &path, qint64 *size = nullptr, nlink_t *links = nullptr)
{
    struct stat st;
    if (::lstat(native(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    if (size)
        *size = st.st_size;
    if (links)
        *links = st.st_nlink;
    return true;
}

bool read_record(const QString &path, QByteArray &text)
{
    const int fd = ::open(native(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    QFile file;
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= maxRecordBytes
              && file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    if (ok)
        text = file.read(maxRecordBytes);
    else
        ::close(fd);
    return ok;
}

// Every name bare, each of the kind its place says, all of one process.
bool names_are_sound(const save_files::record &r, qint64 pid)
{
    const auto of = [pid](const QString &name, kind wanted) {
        kind k;
        qint64 p;
        return save_files::parse(name, k, p) && k == wanted && p == pid;
    };
    for (const save_files::record_entry &e : r.entries) {
        kind k;
        qint64 p;
        if (e.target.isEmpty() || e.target.contains(QLatin1Char('/'))
            || e.target == QLatin1String(".") || e.target == QLatin1String("..")
            || save_files::parse(e.target, k, p))
            return false;
        if (!of(e.temporary, kind::temporary) || (!e.kept.isEmpty() && !of(e.kept, kind::kept)))
            return false;
    }
    return true;
}

class stopped_save
{
public:
    stopped_save(const QString &dir, const save_files::record &r) : m_dir(dir), m_record(r) {}

    // Finishes the save when it can be finished, else puts the old files
    // back; answers the message that says which and why.
    QString settle()
    {
        QString why;
        if (can_finish(why))
            return finish();
        return put_back(why);
    }

private:
    QString path(const QString &name) const { return QStringLiteral("%1/%2").arg(m_dir, name); }

    // The files are put in place in the record's order: those before the
    // first new file still there are in place, and each one after it must be
    // there whole.
    bool can_finish(QString &why) const
    {
        if (!m_record.forward) {
            why = tr("it had begun to put the old files back");
            return false;
        }
        bool placing = true;
        for (const save_files::record_entry &e : m_record.entries) {
            qint64 size = -1;
            const bool there = plain_file(path(e.temporary), &size);
            placing = placing && !there;
            if (placing) {
                if (!plain_file(path(e.target), &size) || size != e.size) {
                    why = tr("%1 was changed after the save put it in place").arg(path(e.target));
                    return false;
                }
            } else if (!there || size != e.size) {
                why = tr("the new content of %1 is missing or incomplete").arg(path(e.target));
                return false;
            }
        }
        return true;
    }

    QString finish()
    {
        QStringList placed;
        QStringList stuck;
        for (const save_files::record_entry &e : m_record.entries) {
            if (!plain_file(path(e.temporary)))
                continue;
            if (::rename(native(path(e.temporary)).constData(), native(path(e.target)).constData()) == 0)
                placed << path(e.target);
            else
                stuck << QStringLiteral("%1 (%2)").arg(path(e.target), save_files::reason(errno));
        }
        save_files::sync_directory(m_dir);
        if (!stuck.isEmpty())
            return tr("A save in %1 was stopped while it put its files in place. Its new files "
                      "were whole, but these could not be put in place now, and the files "
                      "beside them are left as they are:\n%2")
                .arg(m_dir, stuck.join(QLatin1Char('\n')));
        for (const save_files::record_entry &e : m_record.entries) {
            if (!e.kept.isEmpty())
                ::unlink(native(path(e.kept)).constData());
        }
        QString text = tr("A save in %1 was stopped while it put its files in place. Every "
                          "new file it had written was whole, so the save was finished: the "
                          "directory holds the whole set it saved.")
                           .arg(m_dir);
        if (!placed.isEmpty())
            text += tr("\n\nPut in place now:\n%1").arg(placed.join(QLatin1Char('\n')));
        return text;
    }

    QString put_back(const QString &why)
    {
        QStringList restored;
        QStringList lost;
        for (auto it = m_record.entries.crbegin(); it != m_record.entries.crend(); ++it) {
            const save_files::record_entry &e = *it;
            const QString target = path(e.target);
            const QString kept = e.kept.isEmpty() ? QString() : path(e.kept);
            if (plain_file(path(e.temporary))) {
                // Never put in place: the old file is still the target.
                ::unlink(native(path(e.temporary)).constData());
                if (!kept.isEmpty())
                    ::unlink(native(kept).constData());
            } else if (kept.isEmpty()) {
                if (::unlink(native(target).constData()) == 0)
                    restored << target;
            } else if (plain_file(kept)) {
                if (::rename(native(kept).constData(), native(target).constData()) == 0) {
                    restored << target;
                    // Two names of one file: the rename left both.
                    ::unlink(native(kept).constData());
                } else {
                    lost << QStringLiteral("%1 (its old content is in %2)").arg(target, kept);
                }
            } else if (m_record.forward) {
                lost << target;
            }
        }
        save_files::sync_directory(m_dir);
        QString text = tr("A save in %1 was stopped while it put its files in place, and it "
                          "could not be finished: %2. The files it had replaced were put back "
                          "as they were before it.")
                           .arg(m_dir, why);
        if (!restored.isEmpty())
            text += tr("\n\nPut back:\n%1").arg(restored.join(QLatin1Char('\n')));
        if (!lost.isEmpty())
            text += tr("\n\nThese could not be put back and hold what the save wrote:\n%1")
                        .arg(lost.join(QLatin1Char('\n')));
        return text;
    }

    QString m_dir;
    save_files::record m_record;
};

} // namespace

QString save_set::recover(const QString &dir_name)
{
    const QString dir = QFileInfo(dir_name).absoluteFilePath();
    const QVector<found_file> found = files_of_stopped_saves(dir);
    QStringList messages;
    for (const found_file &f : found) {
        if (f.type != kind::record)
            continue;
        const QString path = QStringLiteral("%1/%2").arg(dir, f.name);
        QByteArray text;
        save_files::record r;
        // A record that is not whole was being written: no file of its save
        // was put in place yet, and its files go with the others below.
        if (read_record(path, text) && save_files::parse(text, r) && names_are_sound(r, f.pid))
            messages << stopped_save(dir, r).settle();
        ::unlink(native(path).constData());
    }
    // What the stopped saves left without a record: new files never put in
    // place, and second names of old files. A kept file that has no other
    // name is the only copy of an old file (a failed save named it): it stays.
    for (const found_file &f : files_of_stopped_saves(dir)) {
        const QString path = QStringLiteral("%1/%2").arg(dir, f.name);
        nlink_t links = 0;
        if (f.type == kind::temporary && plain_file(path))
            ::unlink(native(path).constData());
        else if (f.type == kind::kept && plain_file(path, nullptr, &links) && links > 1)
            ::unlink(native(path).constData());
    }
    if (!messages.isEmpty())
        save_files::sync_directory(dir);
    return messages.join(QStringLiteral("\n\n"));
}
