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

    // A temporary file for `target`, open for writing; null when it cannot
    // be made (the folder refuses it, or the target is a directory). A
    // symbolic link is followed: the file it names is replaced. A target
    // begun twice keeps only the later file.
    QFile *begin(const QString &target);
    // Closes the temporary file; false when it was not written whole.
    bool end(QFile *file);

    // The targets begun but not written whole, in the order begun.
    QStringList failed() const;

    // Puts every file in place when all were written whole; false when not.
    // When a file cannot be put in place, the ones already replaced are put
    // back from their old copies, so that each target is as it was before.
    bool commit();
    // After a failed commit: the target that could not be put in place, the
    // targets put back as they were, and the copies still holding the old
    // content of targets that could not be put back.
    QString stuck() const { return m_stuck; }
    QStringList restored() const { return m_restored; }
    QStringList kept_aside() const { return m_kept_aside; }

    // Faults that tests bring about where the file system does not (as root,
    // folder permissions do not bind): making the temporary file of a
    // target, or a rename that puts a file in place or back, fails when the
    // function answers true. Empty functions restore the file system.
    struct faults {
        std::function<bool(const QString &target)> refuse_temporary;
        std::function<bool(const QString &from, const QString &to)> refuse_rename;
    };
    static void set_faults(const faults &f);

private:
    Q_DISABLE_COPY(save_set)

    struct entry;
    bool place(entry &e);
    void put_back(entry &e);

    std::vector<std::unique_ptr<entry>> m_entries;
    QString m_stuck;
    QStringList m_restored;
    QStringList m_kept_aside;
};

#endif // SAVE_SET_H
