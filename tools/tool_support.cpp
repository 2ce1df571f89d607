/*
 * Gives the command-line tools a way to run the editor's widgets without a user or display, to
 * copy a model directory and to print what was raised. The copy walks the source tree once,
 * turning symbolic links into texts for the caller and passing regular files to a helper that
 * remembers which inodes it has copied. Those texts and the recorded messages go to standard
 * output, one line each.
 */
#include "tool_support.h"

#include "message_presenter.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QPair>

#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

namespace tool_support {

qint64 statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The colon keeps a field from matching a longer name that starts the same way. For VmRSS, a
    // line "VmRSS:  1234 kB" is cut to "1234 kB" and gives 1234.
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

QString noFile(QWidget *, const QString &, const QString &, const QString &)
{
    return QString();
}

// Call it before constructing QApplication, which reads the variable to load its platform plugin.
// A variable set to nothing counts as unset.
void offscreenByDefault()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

namespace {

// exists() and isDir() follow the link, so a dangling link has to be told apart first.
QString linkMessage(const QFileInfo &link, const QString &to)
{
    const QString target = link.symLinkTarget();
    if (!link.exists())
        return QStringLiteral("%1 is a symbolic link to %2, which does not exist; it is not "
                              "copied to %3.")
            .arg(link.filePath(), target, to);
    if (link.isDir())
        return QStringLiteral("%1 is a symbolic link to the directory %2, whose files are not "
                              "copied to %3.")
            .arg(link.filePath(), target, to);
    return QStringLiteral("%1 is a symbolic link to %2; %3 holds a copy of that file, not "
                          "the link.")
        .arg(link.filePath(), target, to);
}

// A file of the source with a second name there (a save keeps an old file
// so) gets its second name in the copy too, so that an open of the copy
// finds what an open of the source would.
using inode = QPair<dev_t, ino_t>;

// The first name met is copied and the later ones are hard-linked to that copy. The key pairs
// device with inode, since inode numbers repeat across file systems.
bool copyFile(const QString &path, const QString &target, QMap<inode, QString> &copied)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || st.st_nlink < 2)
        return QFile::copy(path, target);
    const inode id(st.st_dev, st.st_ino);
    const auto first = copied.constFind(id);
    if (first != copied.constEnd())
        return ::link(QFile::encodeName(first.value()).constData(),
                      QFile::encodeName(target).constData())
               == 0;
    copied.insert(id, target);
    return QFile::copy(path, target);
}

} // namespace

bool copyTree(const QString &from, const QString &to, QStringList *links)
{
    if (!QDir().mkpath(to))
        return false;
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir source(from);
    QMap<inode, QString> copied;
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString target = QDir(to).filePath(source.relativeFilePath(path));
        if (info.isSymLink() && links)
            *links << linkMessage(info, to);
        bool ok = true;
        // A link to a directory becomes an empty directory, as the iterator does not descend into
        // links; a dangling link leaves nothing and is no failure.
        if (info.isSymLink() && (!info.exists() || info.isDir()))
            ok = !info.isDir() || QDir().mkpath(target);
        else if (info.isDir())
            ok = QDir().mkpath(target);
        else if (info.isFile())
            ok = copyFile(path, target, copied);
        if (!ok)
            return false;
    }
    return true;
}

void printLinks(const QStringList &links)
{
    for (const QString &text : links)
        std::printf("Symbolic link: %s\n", qPrintable(text));
}

void printMessages(const message_recorder &rec)
{
    for (const message_presenter::request &req : rec.messages()) {
        QString text = req.text;
        // "a\nb\n" prints as "a b": breaks become spaces and trimming drops the last.
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        std::printf("%s: %s\n", qPrintable(req.title), qPrintable(text.trimmed()));
    }
}

}
