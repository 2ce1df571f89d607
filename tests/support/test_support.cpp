/*
 * Reads, writes, copies and compares files and folders, byte by byte or line by line. To catch
 * unwanted writes, agedListing dates the files back and answers through treeListing, whose later
 * result is compared with it. The functions that compare lines all split through linesOf, so they
 * agree on what a line is. Failures come back as false, empty or descriptive values; nothing here
 * fails a test by itself.
 */
#include "test_support.h"

#include "message_presenter.h"

#include <QDir>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace qvtest {

QString fixture(const QString &relative)
{
    return QStringLiteral(QV_FIXTURES_DIR) + QLatin1Char('/') + relative;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    return f.write(bytes) == bytes.size();
}

bool copyDir(const QString &source, const QString &dest)
{
    QDir src(source);
    if (!src.exists() || !QDir().mkpath(dest))
        return false;
    // Hidden files are not listed and empty folders leave no trace in the copy. QFile::copy does
    // not overwrite, so a file already at the target ends the copying, with the earlier files left
    // in place.
    QDirIterator it(source, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = dest + QLatin1Char('/') + src.relativeFilePath(path);
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!QFile::copy(path, target))
            return false;
    }
    return true;
}

QMap<QString, QByteArray> dirContents(const QString &dir)
{
    QMap<QString, QByteArray> files;
    // Looks at the top level only. A file that cannot be read appears with empty bytes.
    for (const QString &name : QDir(dir).entryList(QDir::Files | QDir::Hidden)) {
        if (name != QLatin1String("qv_error.txt"))
            files.insert(name, readAll(dir + QLatin1Char('/') + name));
    }
    return files;
}

QStringList treeListing(const QString &dir)
{
    QStringList lines;
    const QDir root(dir);
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        // Folders and links get the checksum of no bytes; a link is told by its target instead, so
        // a change in the file it points to does not show on its own line.
        const QByteArray bytes = info.isFile() && !info.isSymLink() ? readAll(info.filePath())
                                                                   : QByteArray();
        lines << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(root.relativeFilePath(info.filePath()),
                          info.isSymLink() ? QStringLiteral("link:") + info.symLinkTarget()
                          : info.isDir()   ? QStringLiteral("dir")
                                           : QStringLiteral("file"))
                     .arg(info.size())
                     .arg(info.lastModified().toMSecsSinceEpoch())
                     .arg(QString::fromLatin1(
                         QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex()));
    }
    // QDirIterator promises no order, and listings are compared as whole lists.
    lines.sort();
    return lines;
}

QStringList agedListing(const QString &dir)
{
    const QDateTime past = QDateTime::currentDateTime().addDays(-3);
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // Opening a link would change the time of its target, which may lie outside `dir`.
        // ReadWrite keeps the content, and setFileTime needs an open file; one that cannot be
        // opened keeps its time.
        if (!it.fileInfo().isSymLink() && file.open(QIODevice::ReadWrite))
            file.setFileTime(past, QFileDevice::FileModificationTime);
    }
    return treeListing(dir);
}

QStringList linesOf(const QByteArray &bytes)
{
    // Only the one empty piece after the last CR LF is dropped, so a blank last line stays and
    // empty bytes give no lines. A lone LF remains inside its line.
    QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList newLines(const QByteArray &before, const QByteArray &edited)
{
    QStringList old = linesOf(before);
    QStringList added;
    for (const QString &line : linesOf(edited)) {
        // Each match uses up one old line, so repeats count: "x" before and "x", "x" after gives
        // one new "x".
        const int at = old.indexOf(line);
        if (at >= 0)
            old.removeAt(at);
        else
            added << line;
    }
    return added;
}

QString firstDifference(const QByteArray &a, const QByteArray &b)
{
    const QStringList la = linesOf(a), lb = linesOf(b);
    for (int i = 0; i < qMax(la.count(), lb.count()); ++i) {
        // value() gives an empty text past the end, so a missing line equals a blank one. Both
        // lines go in through one arg call, so a "%3" inside the first is not replaced.
        if (la.value(i) != lb.value(i))
            return QStringLiteral("line %1:\n[%2]\n[%3]").arg(i + 1).arg(la.value(i), lb.value(i));
    }
    return QString();
}

QString cutThatReads(const QByteArray &whole, int end, int step, const QString &path,
                     message_recorder &rec, const std::function<bool(const QString &)> &read)
{
    // With `end` 10 and `step` 4 the cuts are 0, 4 and 8 bytes long. `step` must be above 0 for
    // the loop to end, and `end` no larger than `whole`, or the uncut content may be tried as
    // well.
    for (int cut = 0; cut < end; cut += step) {
        if (!writeAll(path, whole.left(cut)))
            return QStringLiteral("cannot write %1").arg(path);
        // Cleared for each cut, so the count covers this read alone.
        rec.clear();
        const bool done = read(path);
        if (done || rec.count() != 1)
            return QStringLiteral("cut at byte %1: result %2, %3 messages")
                .arg(cut).arg(done).arg(rec.count());
    }
    return QString();
}

QStringList empties(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list.append(QString());
    return list;
}

QStringList bins(const QString &prefix, int n)
{
    QStringList list;
    // Numbering starts at 1: "L" and 3 give L1, L2, L3, and an `n` below 1 gives an empty list.
    for (int bin = 1; bin <= n; ++bin)
        list.append(prefix + QString::number(bin));
    return list;
}

QStringList texts(const QString &blankSeparated)
{
    return blankSeparated.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

}
