#include "qv_file.h"
#include "save_set.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class tst_save_set : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void filesGoInPlaceTogether();
    void unfinishedFileReplacesNothing();
    void failedPlacingPutsBack();
    void linkAndPermissionsKept();

private:
    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }
    QStringList names() const
    {
        return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    // Writes `text` as one line of `name` through a qv_file.
    bool write(const char *name, const QString &text)
    {
        qv_file file(path(name));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write_line(text);
        file.close();
        return file.write_ok();
    }

    QTemporaryDir m_dir;
};

void tst_save_set::cleanup()
{
    save_set::set_faults(save_set::faults());
    for (const QString &name : names())
        QFile::remove(m_dir.filePath(name));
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
        return to == stuck && from.contains(QStringLiteral(".qvsave-"));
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
    QCOMPARE(set.restored(), QStringList(path("a.qv")));
    QVERIFY(set.kept_aside().isEmpty());
    QCOMPARE(qvtest::readAll(stuck), QByteArray("old b\r\n"));
    QVERIFY(!QFile::exists(path("a.qv")));
}

// A linked file is replaced where the link points, and keeps its permissions.
void tst_save_set::linkAndPermissionsKept()
{
    QVERIFY(qvtest::writeAll(path("real.qv"), "old\r\n"));
    const QFile::Permissions perms = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(path("real.qv"), perms));
    QVERIFY(QFile::link(path("real.qv"), path("link.qv")));

    QVERIFY(write("link.qv", QStringLiteral("new")));
    QVERIFY(QFileInfo(path("link.qv")).isSymLink());
    QCOMPARE(qvtest::readAll(path("real.qv")), QByteArray("new\r\n"));
    // Owner, group and others; not the bits of whoever runs the test.
    QCOMPARE(int(QFile::permissions(path("real.qv")) & 0x7077), int(perms));
    QCOMPARE(names(), QStringList({"link.qv", "real.qv"}));

    // A directory is no file to write.
    QVERIFY(QDir().mkdir(path("dir.qv")));
    QVERIFY(!write("dir.qv", QStringLiteral("x")));
    QVERIFY(QDir().rmdir(path("dir.qv")));
}

QTEST_MAIN(tst_save_set)
#include "tst_save_set.moc"
