#ifndef SAVE_FILES_H
#define SAVE_FILES_H

#include <QByteArray>
#include <QString>
#include <QVector>

#include <sys/types.h>

// The small files a save makes beside its targets (see save_set): their
// names, the record of a save, and the system calls they are made with.
namespace save_files {

enum class kind { record, temporary, kept };

// ".qvrPID", ".qvsPID-XXXX" or ".qvoPID-XXXX": at most 16 bytes (a
// process number has at most 7 digits).
QString name(kind k, qint64 pid, quint32 number = 0);
// The kind and process of a name of that form; false for any other name.
bool parse(const QString &name, kind &k, qint64 &pid);

qint64 this_process();
// True while the process runs (or may: one of another user's).
bool running(qint64 pid);

// The files of this process's saves that are not finished: a recovery
// leaves them alone.
void own(const QString &path);
void disown(const QString &path);
bool owned(const QString &path);

// A new file at `path`, made with O_EXCL and without following a link;
// -1 with errno set when it cannot be made.
int create(const QString &path, mode_t mode = 0666);
// A new file of `kind` in `dir`, named afresh until a name is free; -1 with
// errno set, and `path` its name.
int create_in(const QString &dir, kind k, QString &path);
bool sync_directory(const QString &dir);
// Writes all of `bytes` to the new file `path` (or to `fd`, open on it,
// which it closes) and flushes it to the disk; false with errno set when
// any of it fails (the file is then removed).
bool write_new(const QString &path, const QByteArray &bytes);
bool write_file(int fd, const QString &path, const QByteArray &bytes);

// The system's words for an errno value.
QString reason(int error);

QByteArray native(const QString &path);

// One file of a save, as its record names it (bare names in the record's
// directory; `kept` empty when the target did not exist).
struct record_entry {
    QString target;
    QString temporary;
    QString kept;
    qint64 size = 0;
};
struct record {
    bool forward = true;        // false once the save began to put files back
    QVector<record_entry> entries;
};
QByteArray format(const record &r);
// False when the text is no whole record (cut short, or not one at all).
bool parse(const QByteArray &text, record &r);

} // namespace save_files

#endif // SAVE_FILES_H
