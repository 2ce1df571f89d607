#include "save_set.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

thread_local save_set *innermost = nullptr;
save_set::faults current_faults;

std::filesystem::path native(const QString &path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// A name beside `path` that no file has yet.
QString free_name(const QString &path, const char *kind)
{
    for (;;) {
        const QString name = QStringLiteral("%1.%2-%3")
                                 .arg(path, QLatin1String(kind))
                                 .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        if (!QFileInfo::exists(name))
            return name;
    }
}

// Replaces `to` by `from` in one step.
bool rename_over(const QString &from, const QString &to)
{
    if (current_faults.refuse_rename && current_faults.refuse_rename(from, to))
        return false;
    std::error_code failed;
    std::filesystem::rename(native(from), native(to), failed);
    return !failed;
}

// A second name for the old file, so that it survives being replaced: a
// hard link costs nothing; where the file system has none, a copy.
bool keep_old(const QString &path, const QString &kept)
{
    std::error_code failed;
    std::filesystem::create_hard_link(native(path), native(kept), failed);
    return !failed || QFile::copy(path, kept);
}

} // namespace

struct save_set::entry {
    QString target;
    QString temporary;
    std::unique_ptr<QFile> file;
    bool written = false;
    bool existed = false;
    QString kept;       // the old file's second name while the set is put in place
};

save_set::save_set() = default;

save_set::~save_set()
{
    for (const auto &e : m_entries) {
        e->file.reset();
        QFile::remove(e->temporary);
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

QFile *save_set::begin(const QString &target)
{
    const QFileInfo info(target);
    const QString path = info.isSymLink() ? info.symLinkTarget() : target;
    if (QFileInfo(path).isDir())
        return nullptr;
    if (current_faults.refuse_temporary && current_faults.refuse_temporary(path))
        return nullptr;
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if ((*it)->target == path) {
            (*it)->file.reset();
            QFile::remove((*it)->temporary);
            m_entries.erase(it);
            break;
        }
    }

    auto e = std::make_unique<entry>();
    e->target = path;
    e->temporary = free_name(path, "qvsave");
    e->file = std::make_unique<QFile>(e->temporary);
    // A new file gets the permissions any new file gets, a replaced one keeps its own.
    if (!e->file->open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return nullptr;
    if (QFileInfo::exists(path))
        e->file->setPermissions(QFile::permissions(path));
    m_entries.push_back(std::move(e));
    return m_entries.back()->file.get();
}

bool save_set::end(QFile *file)
{
    for (const auto &e : m_entries) {
        if (e->file.get() != file)
            continue;
        bool ok = file->flush() && file->error() == QFileDevice::NoError;
        // On the disk before it replaces anything.
#if defined(Q_OS_LINUX)
        ok = ok && ::fdatasync(file->handle()) == 0;
#elif defined(Q_OS_UNIX)
        ok = ok && ::fsync(file->handle()) == 0;
#endif
        file->close();
        e->written = ok && file->error() == QFileDevice::NoError;
        return e->written;
    }
    return false;
}

QStringList save_set::failed() const
{
    QStringList names;
    for (const auto &e : m_entries) {
        if (!e->written || e->file->isOpen())
            names << e->target;
    }
    return names;
}

bool save_set::commit()
{
    m_stuck.clear();
    m_restored.clear();
    m_kept_aside.clear();
    if (!failed().isEmpty())
        return false;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (!place(*m_entries[i])) {
            m_stuck = m_entries[i]->target;
            while (i-- > 0)
                put_back(*m_entries[i]);
            return false;
        }
    }
    for (const auto &e : m_entries) {
        if (!e->kept.isEmpty())
            QFile::remove(e->kept);
    }
    m_entries.clear();
    return true;
}

bool save_set::place(entry &e)
{
    e.existed = QFileInfo::exists(e.target);
    if (e.existed) {
        e.kept = free_name(e.target, "qvold");
        if (!keep_old(e.target, e.kept)) {
            QFile::remove(e.kept);
            e.kept.clear();
            return false;
        }
    }
    if (rename_over(e.temporary, e.target))
        return true;
    if (e.existed) {
        QFile::remove(e.kept);
        e.kept.clear();
    }
    return false;
}

// The target as it was before the set was put in place.
void save_set::put_back(entry &e)
{
    if (!e.existed) {
        if (QFile::remove(e.target))
            m_restored.prepend(e.target);
    } else if (rename_over(e.kept, e.target)) {
        m_restored.prepend(e.target);
    } else {
        m_kept_aside.prepend(e.kept);
    }
}
