#ifndef SAVE_SET_H
#define SAVE_SET_H

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QFile;

// The files of one save, put in place together or not at all. Each file is
// written to a temporary file beside it; only when every one was written
// whole are they put in place, each old file being kept aside until all
// are, so that a failure on the way brings the old ones back.
//
// A save that is killed while it puts its files in place is finished (or
// undone) by the next recover() of its directory: before the first file is
// put in place, a record of the save (its targets, their temporary files
// and the old files kept aside) is written to the disk beside them. The
// record, the temporary files and the old files kept aside carry short
// names of their own (at most 16 bytes) that name the saving process:
//   .qvrPID              the record
//   .qvsPID-XXXX         a new file, not yet put in place
//   .qvoPID-XXXX         an old file kept aside
// No file of a save is made or written through a symbolic link.
class save_set
{
public:
    save_set();
    // Drops every temporary file not put in place; the old files stay.
    ~save_set();

    // While a scope lives, every qv_file opened for writing (in this thread)
    // writes into its set, and its close() leaves the file to the set.
    // Without one, a qv_file write is a set of its own.
    class scope
    {
    public:
        explicit scope(save_set &set);
        ~scope();

    private:
        Q_DISABLE_COPY(scope)
        save_set *m_previous;
    };
    // The set of the innermost scope; null when there is none.
    static save_set *open_set();

    // A temporary file for `target`, open for writing; null when the target
    // may not be written, with the reason kept (reason()): a directory or
    // anything else that is no plain file, a file the user may not write, a
    // symbolic link that leads out of the target's directory, or a folder
    // that refuses the temporary file. A link to a file in the same
    // directory is followed: the file it names is replaced. A replaced file
    // keeps its mode and, where the process may give it, its owner and
    // group. A target begun twice keeps only the later file.
    QFile *begin(const QString &target);
    // Closes the temporary file; false when it was not written whole.
    bool end(QFile *file);

    // The targets begun but not written whole, in the order begun, by the
    // names begin() was given.
    QStringList failed() const;
    // Why `target` (as given to begin()) was not written or put in place:
    // the system's words; empty when nothing went wrong with it.
    QString reason(const QString &target) const;

    // Puts every file in place when all were written whole; false when not.
    // When a file cannot be put in place, the ones already replaced are put
    // back from their old copies, so that each target is as it was before.
    // It first recovers the saves of dead processes in the directories it
    // writes (see recovered()).
    bool commit();
    // After a failed commit: the target that could not be put in place, the
    // targets put back as they were, and the copies still holding the old
    // content of targets that could not be put back.
    QString stuck() const { return m_stuck; }
    QStringList restored() const { return m_restored; }
    QStringList kept_aside() const { return m_kept_aside; }
    // What the commit's recovery of an interrupted save did; empty when it
    // found none.
    QString recovered() const { return m_recovered; }

    // Finishes or undoes the saves in `dir` whose process is no longer
    // running, and removes the temporary files such processes left without
    // a record: a save is finished when every new file its record names is
    // there whole, else the old files are put back. The files of running
    // processes, this one's included, are left alone. Answers one message
    // saying which way each save went and why; empty when there was none.
    static QString recover(const QString &dir);

    // The steps of commit(), at which tests stop a save.
    enum class step {
        old_files_kept,     // every old file has its second name
        record_written,     // the record is on the disk
        file_placed,        // the index-th file is in place
        files_placed,       // every file is in place
        old_files_dropped,  // the old files' second names are gone
    };

    // Faults that tests bring about where the file system does not (as root,
    // permissions do not bind; a full disk cannot be had): making the
    // temporary file of a target, or a rename that puts a file in place or
    // back, fails as a folder without write permission makes it fail when
    // the function answers true; the errno functions make the temporary
    // file's making or its writing fail with the error they answer (0: no
    // fault). `reached` is called at every step of a commit. Empty functions
    // restore the file system.
    struct faults {
        std::function<bool(const QString &target)> refuse_temporary;
        std::function<bool(const QString &from, const QString &to)> refuse_rename;
        std::function<int(const QString &target)> making_errno;
        std::function<int(const QString &target)> writing_errno;
        std::function<void(step s, int index)> reached;
    };
    static void set_faults(const faults &f);

private:
    Q_DISABLE_COPY(save_set)

    struct entry;
    entry *find(const QString &target) const;
    bool keep_old_files();
    // The record of the save in each of its directories; `forward` false once
    // it puts files back.
    bool write_records(bool forward);
    bool place_all();
    void put_back(entry &e);
    void fail(entry &e, const QString &reason);
    void drop_kept();
    void drop_records();

    std::vector<std::unique_ptr<entry>> m_entries;
    QStringList m_records;
    QString m_stuck;
    QStringList m_restored;
    QStringList m_kept_aside;
    QString m_recovered;
};

#endif // SAVE_SET_H
