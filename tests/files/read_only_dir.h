#ifndef READ_ONLY_DIR_H
#define READ_ONLY_DIR_H

#include "save_set.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

// Makes a directory refuse the temporary files that every write goes
// through, for as long as it lives, as a directory without write permission
// does. Permissions do not bind root, so the save's own seam does it: the
// writes fail the same way whoever runs the tests.
class read_only_dir
{
public:
    explicit read_only_dir(const QString &path)
    {
        const QString dir = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
        save_set::faults faults;
        faults.refuse_temporary = [dir](const QString &target) {
            return QDir::cleanPath(QFileInfo(target).absolutePath()) == dir;
        };
        save_set::set_faults(faults);
    }
    ~read_only_dir() { save_set::set_faults(save_set::faults()); }

private:
    read_only_dir(const read_only_dir &) = delete;
    read_only_dir &operator=(const read_only_dir &) = delete;
};

#endif // READ_ONLY_DIR_H
