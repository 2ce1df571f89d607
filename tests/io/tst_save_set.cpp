#include "qv_file.h"
#include "save_set.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString reasonOf(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A process number that no process has any more.
qint64 deadProcess()
{
    QProcess gone;
    gone.start(QStringLiteral("true"), QStringList());
    gone.waitForStarted();
    const qint64 pid = gone.processId();
    gone.waitForFinished();
    return pid;
}

} // namespace

Q_DECLARE_METATYPE(save_set::step)

class tst_save_set : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void filesGoInPlaceTogether();
    void unfinishedFileReplacesNothing();
    void failedPlacingPutsBack();
    void linkAndPermissionsKept();

    void stoppedSaveIsRecovered_data();
    void stoppedSaveIsRecovered();
    void damagedSaveIsPutBack();
    void saveStoppedPuttingBackIsPutBack();
    void filesOfRunningSavesStay();
    void longNames();
    void links_data();
    void links();
    void nothingMadeThroughALink();
    void readOnlyTarget();
    void ownerKept();
    void reasons_data();
    void reasons();
    void partWritten_data();
    void partWritten();

private:
    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }
    QStringList names() const
    {
        QStringList all = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden
                                                       | QDir::System | QDir::NoDotAndDotDot);
        all.sort();
        return all;
    }
    // Writes `text` as one line of `name` through a qv_file.
    bool write(const char *name, const QString &text)
    {
        return write(path(name), text);
    }
    bool write(const QString &target, const QString &text)
    {
        qv_file file(target);
        if (!file.open(QIODevice::WriteOnly)) {
            m_error = file.write_error();
            return false;
        }
        file.write_line(text);
        file.close();
        m_error = file.write_error();
        return file.write_ok();
    }
    // A model directory with three files, and the three files (one new)
    // that a save puts there.
    void makeSets(const QString &dir, const QString &fresh)
    {
        QVERIFY(qvtest::writeAll(dir + QStringLiteral("/a.qv"), "old a\r\n"));
        QVERIFY(qvtest::writeAll(dir + QStringLiteral("/b.qv"), "old b, longer\r\n"));
        QVERIFY(qvtest::writeAll(dir + QStringLiteral("/c.qv"), "old c\r\n"));
        QVERIFY(qvtest::writeAll(fresh + QStringLiteral("/a.qv"), "new a, longer\r\n"));
        QVERIFY(qvtest::writeAll(fresh + QStringLiteral("/b.qv"), "new b\r\n"));
        QVERIFY(qvtest::writeAll(fresh + QStringLiteral("/d.qv"), "new d\r\n"));
    }
    // Runs a save of `fresh` into `dir` that is killed at `stop`.
    bool stoppedSave(const QString &dir, const QString &fresh, const QString &stop, int index)
    {
        QProcess child;
        child.start(QStringLiteral(QV_STOPPED_SAVE),
                    {dir, fresh, stop, QString::number(index)});
        return child.waitForFinished(30000) && child.exitStatus() == QProcess::CrashExit;
    }

    QTemporaryDir m_dir;
    QString m_error;
};

void tst_save_set::cleanup()
{
    save_set::set_faults(save_set::faults());
    for (const QString &name : names()) {
        const QString p = m_dir.filePath(name);
        QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (!QFile::remove(p))
            QDir(p).removeRecursively();
    }
}

// Inside a scope the files stay as they were until the set is committed.
void tst_save_set::filesGoInPlaceTogether()
{
    QVERIFY(qvtest::writeAll(path("a.qv"), "old a\r\n"));
    save_set set;
    {
        save_set::scope collecting(set);
        QVERIFY(write("a.qv", QStringLiteral("new a")));
        QVERIFY(write("b.qv", QStringLiteral("new b")));
        // Written twice: the later content counts.
        QVERIFY(write("a.qv", QStringLiteral("newer a")));
    }
    QCOMPARE(qvtest::readAll(path("a.qv")), QByteArray("old a\r\n"));
    QVERIFY(!QFile::exists(path("b.qv")));
    QVERIFY(set.failed().isEmpty());

    QVERIFY(set.commit());
    QCOMPARE(qvtest::readAll(path("a.qv")), QByteArray("newer a\r\n"));
    QCOMPARE(qvtest::readAll(path("b.qv")), QByteArray("new b\r\n"));
    QCOMPARE(names(), QStringList({"a.qv", "b.qv"}));
    QVERIFY(set.recovered().isEmpty());

    // Without a scope a file is put in place when it is closed.
    QVERIFY(write("a.qv", QStringLiteral("alone")));
    QCOMPARE(qvtest::readAll(path("a.qv")), QByteArray("alone\r\n"));
}

void tst_save_set::unfinishedFileReplacesNothing()
{
    QVERIFY(qvtest::writeAll(path("a.qv"), "old a\r\n"));
    {
        save_set set;
        save_set::scope collecting(set);
        QVERIFY(write("b.qv", QStringLiteral("new b")));
        qv_file a(path("a.qv"));
        QVERIFY(a.open(QIODevice::WriteOnly));
        a.write_line(QStringLiteral("new a"));
        // Never closed: not written whole.
        QCOMPARE(set.failed(), QStringList(path("a.qv")));
        QVERIFY(!set.reason(path("a.qv")).isEmpty());
        QVERIFY(!set.commit());
    }
    QCOMPARE(names(), QStringList({"a.qv"}));
    QCOMPARE(qvtest::readAll(path("a.qv")), QByteArray("old a\r\n"));
}

// The second file cannot be put in place: the first is put back, and a
// target that did not exist before is gone again.
void tst_save_set::failedPlacingPutsBack()
{
    QVERIFY(qvtest::writeAll(path("b.qv"), "old b\r\n"));
    const QString stuck = path("b.qv");
    save_set::faults faults;
    faults.refuse_rename = [stuck](const QString &from, const QString &to) {
        return to == stuck && from.contains(QStringLiteral("/.qvs"));
    };
    save_set::set_faults(faults);

    save_set set;
    {
        save_set::scope collecting(set);
        QVERIFY(write("a.qv", QStringLiteral("new a")));
        QVERIFY(write("b.qv", QStringLiteral("new b")));
    }
    QVERIFY(!set.commit());
    QCOMPARE(set.stuck(), stuck);
    QCOMPARE(set.reason(stuck), reasonOf(EACCES));
    QCOMPARE(set.restored(), QStringList(path("a.qv")));
    QVERIFY(set.kept_aside().isEmpty());
    QCOMPARE(qvtest::readAll(stuck), QByteArray("old b\r\n"));
    QVERIFY(!QFile::exists(path("a.qv")));
    // No record, no old copy: only the new files wait for the set's end.
    for (const QString &name : names())
        QVERIFY2(name == QLatin1String("b.qv") || name.startsWith(QLatin1String(".qvs")),
                 qPrintable(name));
}

// A linked file is replaced where the link points, and keeps its permissions.
void tst_save_set::linkAndPermissionsKept()
{
    QVERIFY(qvtest::writeAll(path("real.qv"), "old\r\n"));
    const QFile::Permissions perms = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(path("real.qv"), perms));
    QVERIFY(QFile::link(QStringLiteral("real.qv"), path("link.qv")));

    QVERIFY(write("link.qv", QStringLiteral("new")));
    QVERIFY(QFileInfo(path("link.qv")).isSymLink());
    QCOMPARE(qvtest::readAll(path("real.qv")), QByteArray("new\r\n"));
    // Owner, group and others; not the bits of whoever runs the test.
    QCOMPARE(int(QFile::permissions(path("real.qv")) & 0x7077), int(perms));
    QCOMPARE(names(), QStringList({"link.qv", "real.qv"}));
}

// ---- a save stopped on its way ----------------------------------------------

void tst_save_set::stoppedSaveIsRecovered_data()
{
    QTest::addColumn<QString>("stop");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("finished");
    // Before the record nothing was put in place: the old set stays, and
    // the new files go without a word.
    QTest::newRow("written") << "written" << 0 << false;
    QTest::newRow("old files kept") << "old_files_kept" << 0 << false;
    // From the record on, every new file is whole: the save is finished.
    QTest::newRow("record written") << "record_written" << 0 << true;
    QTest::newRow("first file placed") << "file_placed" << 0 << true;
    QTest::newRow("second file placed") << "file_placed" << 1 << true;
    QTest::newRow("all placed") << "file_placed" << 2 << true;
    QTest::newRow("directory flushed") << "files_placed" << 0 << true;
    QTest::newRow("old files dropped") << "old_files_dropped" << 0 << true;
}

// The open after a save killed at any step finds one whole set, old or new,
// and nothing of the save beside it; the next open finds nothing to do.
void tst_save_set::stoppedSaveIsRecovered()
{
    QFETCH(QString, stop);
    QFETCH(int, index);
    QFETCH(bool, finished);
    QTemporaryDir fresh;
    makeSets(m_dir.path(), fresh.path());
    const QMap<QString, QByteArray> before = qvtest::dirContents(m_dir.path());
    QMap<QString, QByteArray> saved = before;
    const QMap<QString, QByteArray> written = qvtest::dirContents(fresh.path());
    for (auto it = written.constBegin(); it != written.constEnd(); ++it)
        saved.insert(it.key(), it.value());

    QVERIFY(stoppedSave(m_dir.path(), fresh.path(), stop, index));
    QVERIFY(names().size() > before.size());

    const QString text = save_set::recover(m_dir.path());
    QCOMPARE(qvtest::dirContents(m_dir.path()), finished ? saved : before);
    QCOMPARE(names(), (finished ? saved : before).keys());
    if (finished) {
        QVERIFY2(text.contains(QStringLiteral("so the save was finished")), qPrintable(text));
        QVERIFY2(text.contains(m_dir.path()), qPrintable(text));
    } else {
        QCOMPARE(text, QString());
    }

    QCOMPARE(save_set::recover(m_dir.path()), QString());
    QCOMPARE(qvtest::dirContents(m_dir.path()), finished ? saved : before);
}

// A new file that is not whole any more: the files already replaced are
// put back, and the message says why.
void tst_save_set::damagedSaveIsPutBack()
{
    QTemporaryDir fresh;
    makeSets(m_dir.path(), fresh.path());
    const QMap<QString, QByteArray> before = qvtest::dirContents(m_dir.path());
    QVERIFY(stoppedSave(m_dir.path(), fresh.path(), QStringLiteral("file_placed"), 0));
    const QStringList waiting = QDir(m_dir.path()).entryList({QStringLiteral(".qvs*")},
                                                             QDir::Files | QDir::Hidden);
    QCOMPARE(waiting.size(), 2);
    QVERIFY(QFile::resize(m_dir.filePath(waiting.first()), 2));

    const QString text = save_set::recover(m_dir.path());
    QCOMPARE(qvtest::dirContents(m_dir.path()), before);
    QVERIFY2(text.contains(QStringLiteral("could not be finished: the new content of ")),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("missing or incomplete")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Put back:\n") + path("a.qv")), qPrintable(text));
}

// A save stopped while a failure made it put the old files back: the
// recovery goes on putting back, whatever is still there.
void tst_save_set::saveStoppedPuttingBackIsPutBack()
{
    const qint64 dead = deadProcess();
    const QString kept = QStringLiteral(".qvo%1-0001").arg(dead);
    const QString fresh = QStringLiteral(".qvs%1-0002").arg(dead);
    QVERIFY(qvtest::writeAll(path("a.qv"), "new a\r\n"));     // put in place, not yet back
    QVERIFY(qvtest::writeAll(m_dir.filePath(kept), "old a\r\n"));
    QVERIFY(qvtest::writeAll(path("b.qv"), "old b\r\n"));     // never replaced
    QVERIFY(qvtest::writeAll(m_dir.filePath(fresh), "new b\r\n"));
    const QByteArray record = "quorvel save record\nstate back\nfile a.qv\t.qvs" + QByteArray::number(dead)
                              + "-0003\t" + kept.toUtf8() + "\t7\nfile b.qv\t" + fresh.toUtf8() + "\t"
                              + QFile::encodeName(QStringLiteral(".qvo%1-0004").arg(dead)) + "\t7\nend\n";
    QVERIFY(qvtest::writeAll(m_dir.filePath(QStringLiteral(".qvr%1").arg(dead)), record));

    const QString text = save_set::recover(m_dir.path());
    QVERIFY2(text.contains(QStringLiteral("it had begun to put the old files back")), qPrintable(text));
    QCOMPARE(names(), QStringList({"a.qv", "b.qv"}));
    QCOMPARE(qvtest::readAll(path("a.qv")), QByteArray("old a\r\n"));
    QCOMPARE(qvtest::readAll(path("b.qv")), QByteArray("old b\r\n"));
}

// Files of a save whose process still runs are its own; so are files of
// the same form that no save made. A kept file that is the last copy of an
// old file stays; one that is a second name of a file goes.
void tst_save_set::filesOfRunningSavesStay()
{
    const qint64 running = qint64(::getppid());
    const qint64 dead = deadProcess();
    QVERIFY(dead > 0);
    QVERIFY(qvtest::writeAll(path("a.qv"), "a\r\n"));
    const QString live = QStringLiteral(".qvs%1-00ab").arg(running);
    const QString liveRecord = QStringLiteral(".qvr%1").arg(running);
    const QString lastCopy = QStringLiteral(".qvo%1-0001").arg(dead);
    const QString secondName = QStringLiteral(".qvo%1-0002").arg(dead);
    const QString orphan = QStringLiteral(".qvs%1-0003").arg(dead);
    const QString ownOrphan = QStringLiteral(".qvs%1-0004").arg(QCoreApplication::applicationPid());
    for (const QString &name : {live, liveRecord, lastCopy, orphan, ownOrphan,
                                QStringLiteral(".qvsave-1"), QStringLiteral(".qvs12-xyzw")})
        QVERIFY(qvtest::writeAll(m_dir.filePath(name), "kept\n"));
    QVERIFY(::link(QFile::encodeName(path("a.qv")).constData(),
                   QFile::encodeName(m_dir.filePath(secondName)).constData()) == 0);

    QCOMPARE(save_set::recover(m_dir.path()), QString());
    QStringList expected = {live, liveRecord, lastCopy, QStringLiteral(".qvsave-1"),
                            QStringLiteral(".qvs12-xyzw"), QStringLiteral("a.qv")};
    expected.sort();
    QCOMPARE(names(), expected);
}

// A temporary file's own name is short whatever its target's.
void tst_save_set::longNames()
{
    const QString longest = m_dir.filePath(QString(255, QLatin1Char('n')));
    QVERIFY(write(longest, QStringLiteral("saved")));
    QCOMPARE(qvtest::readAll(longest), QByteArray("saved\r\n"));
    QCOMPARE(names().size(), 1);

    const QString tooLong = m_dir.filePath(QString(256, QLatin1Char('n')));
    QVERIFY(!write(tooLong, QStringLiteral("saved")));
    QCOMPARE(m_error, reasonOf(ENAMETOOLONG));
    QCOMPARE(names().size(), 1);
}

void tst_save_set::links_data()
{
    QTest::addColumn<QString>("points");   // where the link points; %1 a folder outside
    QTest::addColumn<bool>("followed");
    QTest::addColumn<QString>("written");  // the file the save replaces
    QTest::newRow("outside, a file") << "%1/theirs.qv" << false << QString();
    QTest::newRow("outside, no file") << "%1/missing.qv" << false << QString();
    QTest::newRow("outside, climbing out") << "../outside/theirs.qv" << false << QString();
    QTest::newRow("a folder below") << "sub/inner.qv" << false << QString();
    QTest::newRow("inside, no file") << "made.qv" << true << "made.qv";
    QTest::newRow("inside, a link to a file") << "hop.qv" << true << "real.qv";
}

// A link is followed only to a file of its own directory; one that leads
// anywhere else makes the write fail, naming where it leads, and nothing
// there is made or changed.
void tst_save_set::links()
{
    QFETCH(QString, points);
    QFETCH(bool, followed);
    QFETCH(QString, written);
    QTemporaryDir base;
    const QString model = base.filePath(QStringLiteral("model"));
    const QString outside = base.filePath(QStringLiteral("outside"));
    QVERIFY(QDir().mkpath(model + QStringLiteral("/sub")) && QDir().mkpath(outside));
    QVERIFY(qvtest::writeAll(outside + QStringLiteral("/theirs.qv"), "theirs\r\n"));
    QVERIFY(qvtest::writeAll(model + QStringLiteral("/sub/inner.qv"), "inner\r\n"));
    QVERIFY(qvtest::writeAll(model + QStringLiteral("/real.qv"), "real\r\n"));
    QVERIFY(QFile::link(QStringLiteral("real.qv"), model + QStringLiteral("/hop.qv")));
    const QString link = model + QStringLiteral("/link.qv");
    QVERIFY(QFile::link(QString(points).replace(QStringLiteral("%1"), outside), link));
    const QMap<QString, QByteArray> outsideBefore = qvtest::dirContents(outside);
    const QMap<QString, QByteArray> subBefore = qvtest::dirContents(model + QStringLiteral("/sub"));

    QCOMPARE(write(link, QStringLiteral("new")), followed);
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(qvtest::dirContents(outside), outsideBefore);
    QCOMPARE(qvtest::dirContents(model + QStringLiteral("/sub")), subBefore);
    if (followed) {
        QCOMPARE(qvtest::readAll(model + QLatin1Char('/') + written), QByteArray("new\r\n"));
    } else {
        QVERIFY2(m_error.startsWith(QStringLiteral("a symbolic link to ")), qPrintable(m_error));
        QVERIFY2(m_error.contains(QStringLiteral(", outside its directory ") + model), qPrintable(m_error));
        QCOMPARE(qvtest::readAll(model + QStringLiteral("/real.qv")), QByteArray("real\r\n"));
    }
    QStringList hidden = QDir(model).entryList(QDir::Hidden | QDir::Files | QDir::System);
    QCOMPARE(hidden.filter(QRegularExpression(QStringLiteral("^\\.qv"))), QStringList());
}

// A link put where the record or a new file would go is not written
// through: the file it leads to stays as it was.
void tst_save_set::nothingMadeThroughALink()
{
    QTemporaryDir outside;
    const QString theirs = outside.filePath(QStringLiteral("theirs"));
    QVERIFY(qvtest::writeAll(theirs, "theirs\n"));
    const qint64 pid = QCoreApplication::applicationPid();
    QVERIFY(QFile::link(theirs, m_dir.filePath(QStringLiteral(".qvr%1").arg(pid))));
    for (int n = 0; n < 16; ++n)
        QVERIFY(QFile::link(theirs, m_dir.filePath(QStringLiteral(".qvs%1-%2").arg(pid).arg(n, 4, 16, QLatin1Char('0')))));

    save_set set;
    {
        save_set::scope collecting(set);
        QVERIFY(write("a.qv", QStringLiteral("new a")));
        QVERIFY(write("b.qv", QStringLiteral("new b")));
    }
    QVERIFY(set.commit());
    QCOMPARE(qvtest::readAll(theirs), QByteArray("theirs\n"));
    QCOMPARE(qvtest::readAll(path("a.qv")), QByteArray("new a\r\n"));
}

void tst_save_set::readOnlyTarget()
{
    QVERIFY(qvtest::writeAll(path("a.qv"), "old\r\n"));
    QVERIFY(QFile::setPermissions(path("a.qv"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    QVERIFY(!write("a.qv", QStringLiteral("new")));
    QVERIFY2(m_error.startsWith(QStringLiteral("the file is read-only")), qPrintable(m_error));
    QCOMPARE(qvtest::readAll(path("a.qv")), QByteArray("old\r\n"));
    QCOMPARE(names(), QStringList({"a.qv"}));
}

// A replaced file keeps its owner and group, where the process may give
// them: root may give any.
void tst_save_set::ownerKept()
{
    if (::geteuid() != 0)
        QSKIP("only root may give a file to another user");
    QVERIFY(qvtest::writeAll(path("a.qv"), "old\r\n"));
    const QByteArray name = QFile::encodeName(path("a.qv"));
    QVERIFY(::chown(name.constData(), 4321, 4322) == 0);
    QVERIFY(::chmod(name.constData(), 0640) == 0);
    QVERIFY(write("a.qv", QStringLiteral("new")));
    struct stat st;
    QVERIFY(::stat(name.constData(), &st) == 0);
    QCOMPARE(int(st.st_uid), 4321);
    QCOMPARE(int(st.st_gid), 4322);
    QCOMPARE(int(st.st_mode & 07777), 0640);
    QCOMPARE(qvtest::readAll(path("a.qv")), QByteArray("new\r\n"));
}

void tst_save_set::reasons_data()
{
    QTest::addColumn<int>("making");    // errno at making the temporary file
    QTest::addColumn<int>("writing");   // errno at flushing it
    QTest::addColumn<bool>("directory");
    QTest::addColumn<int>("expected");
    QTest::newRow("disk full") << 0 << int(ENOSPC) << false << int(ENOSPC);
    QTest::newRow("no inodes") << int(ENOSPC) << 0 << false << int(ENOSPC);
    QTest::newRow("quota") << int(EDQUOT) << 0 << false << int(EDQUOT);
    QTest::newRow("permission denied") << int(EACCES) << 0 << false << int(EACCES);
    QTest::newRow("read-only file system") << int(EROFS) << 0 << false << int(EROFS);
    QTest::newRow("name too long") << int(ENAMETOOLONG) << 0 << false << int(ENAMETOOLONG);
    QTest::newRow("a directory in its place") << 0 << 0 << true << int(EISDIR);
}

// A write that fails says why, in the system's words, and replaces nothing.
void tst_save_set::reasons()
{
    QFETCH(int, making);
    QFETCH(int, writing);
    QFETCH(bool, directory);
    QFETCH(int, expected);
    QVERIFY(qvtest::writeAll(path("a.qv"), "old\r\n"));
    if (directory)
        QVERIFY(QDir().mkdir(path("b.qv")));
    save_set::faults faults;
    faults.making_errno = [making](const QString &target) {
        return target.endsWith(QLatin1String("b.qv")) ? making : 0;
    };
    faults.writing_errno = [writing](const QString &target) {
        return target.endsWith(QLatin1String("b.qv")) ? writing : 0;
    };
    save_set::set_faults(faults);

    save_set set;
    {
        save_set::scope collecting(set);
        QVERIFY(write("a.qv", QStringLiteral("new a")));
        QVERIFY(!write("b.qv", QStringLiteral("new b")));
        QCOMPARE(m_error, reasonOf(expected));
    }
    QCOMPARE(set.failed(), QStringList(path("b.qv")));
    QCOMPARE(set.reason(path("b.qv")), reasonOf(expected));
    QVERIFY(!set.commit());
    QCOMPARE(qvtest::readAll(path("a.qv")), QByteArray("old\r\n"));
}

void tst_save_set::partWritten_data()
{
    QTest::addColumn<int>("lineBytes");
    // Short lines gather in the file's buffer; a line longer than the
    // buffer goes to the disk in one write.
    QTest::newRow("buffered lines") << 100;
    QTest::newRow("one long line") << 40000;
}

// A disk that takes a write only in part (a full disk, here the size limit
// of the process) fails the file with the system's reason: neither a
// shortened file nor a reason-less failure.
void tst_save_set::partWritten()
{
    QFETCH(int, lineBytes);
    QVERIFY(qvtest::writeAll(path("a.qv"), "old\r\n"));
    const QString line(lineBytes, QLatin1Char('x'));
    const rlim_t limit = rlim_t(lineBytes) / 2;
    struct rlimit before;
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &before) == 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    const struct rlimit small = {limit, before.rlim_max};
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
    qv_file file(path("a.qv"));
    const bool written = file.open(QIODevice::WriteOnly);
    file.write_line(line);
    file.close();
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(written);
    QVERIFY(!file.write_ok());
    QCOMPARE(file.write_error(), reasonOf(EFBIG));
    QCOMPARE(qvtest::readAll(path("a.qv")), QByteArray("old\r\n"));
    QCOMPARE(names(), QStringList({"a.qv"}));
}

QTEST_MAIN(tst_save_set)
#include "tst_save_set.moc"
