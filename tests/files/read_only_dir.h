#ifndef READ_ONLY_DIR_H
#define READ_ONLY_DIR_H

#include <QFile>
#include <QProcess>
#include <QString>

// Makes a directory refuse new files for as long as it lives, so that a
// write through a temporary file must fail. Permissions do not stop root;
// then the immutable attribute is tried. locked() says whether it worked.
class read_only_dir
{
public:
    explicit read_only_dir(const QString &path) : m_path(path)
    {
        m_perms = QFile::permissions(path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                        | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        if (!canCreate()) {
            m_locked = true;
            return;
        }
        if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) == 0) {
            m_immutable = true;
            m_locked = !canCreate();
        }
    }
    ~read_only_dir()
    {
        if (m_immutable)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path});
        QFile::setPermissions(m_path, m_perms);
    }
    bool locked() const { return m_locked; }

private:
    read_only_dir(const read_only_dir &) = delete;
    read_only_dir &operator=(const read_only_dir &) = delete;

    bool canCreate() const
    {
        QFile probe(m_path + QStringLiteral("/.probe"));
        if (!probe.open(QIODevice::WriteOnly))
            return false;
        probe.close();
        probe.remove();
        return true;
    }

    QString m_path;
    QFile::Permissions m_perms;
    bool m_immutable = false;
    bool m_locked = false;
};

#endif // READ_ONLY_DIR_H
