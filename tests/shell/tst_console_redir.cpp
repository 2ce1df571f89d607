// The shell wrapper: a shell started as a child process, its merged output
// coming out as signals, lines written to it, and programs run to their
// end beside it.

#include "console_redir.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Everything the shell said through its output signal.
struct output_log
{
    // Appends each piece of text in order of arrival. One line may come in several pieces, so the
    // tests wait for the joined text instead of counting signals.
    explicit output_log(console_redir &console)
    {
        QObject::connect(&console, &console_redir::OnChildStdOutWrite,
                         [this](const QString &text) { out += text; });
        QObject::connect(&console, &console_redir::OnChildStdErrWrite,
                         [this](const QString &text) { err += text; });
    }
    QString out;
    QString err;
};

} // namespace

class tst_console_redir : public QObject
{
    Q_OBJECT

private slots:
    void notStartedIsHarmless();
    void runsLinesAndForwardsMergedOutput();
    void writesUtf8ThenLineFeed();
    void runningUntilTerminated();
    void secondStartEndsTheFirstShell();
    void executeBlocksUntilTheProgramEnds();
};

void tst_console_redir::notStartedIsHarmless()
{
    console_redir console;
    QVERIFY(!console.parent());
    QVERIFY(!console.IsChildRunning());
    // Without a shell, both calls must return without starting one.
    console.WriteChildStdIn(QStringLiteral("echo nobody"));
    console.TerminateChildProcess();
    QVERIFY(!console.IsChildRunning());
}

void tst_console_redir::runsLinesAndForwardsMergedOutput()
{
    QObject owner;
    console_redir console(&owner);
    // The constructor argument does not become the QObject parent, so owner will not delete the
    // console; its lifetime stays with whoever made it.
    QVERIFY2(!console.parent(), "made without a parent");
    output_log log(console);
    QSignalSpy started(&console, &console_redir::OnChildStarted);
    QVERIFY(console.StartChildProcess());
    QVERIFY(console.IsChildRunning());
    console.WriteChildStdIn(QStringLiteral("echo hello"));
    console.WriteChildStdIn(QStringLiteral("echo oops 1>&2"));
    // Waits for the later of the two lines, so that the exact comparison below sees both.
    QTRY_VERIFY_WITH_TIMEOUT(log.out.contains(QLatin1String("oops\n")), 10000);
    QCOMPARE(log.out, QStringLiteral("hello\noops\n"));
    QVERIFY2(log.err.isEmpty(), "error output comes merged into the output");
    // A successful start is told by the return value of StartChildProcess, while OnChildStarted
    // stays silent.
    QCOMPARE(started.count(), 0);
}

void tst_console_redir::writesUtf8ThenLineFeed()
{
    console_redir console;
    output_log log(console);
    console.StartChildProcess(true);
    // The shell runs the command only once the line feed has come; od shows
    // the bytes it was given.
    console.WriteChildStdIn(QStringLiteral("printf %s 'Grüße' | od -An -tx1"));
    QTRY_VERIFY_WITH_TIMEOUT(log.out.contains(QLatin1Char('\n')), 10000);
    // Five characters make seven bytes: in UTF-8 ü is c3 bc and ß is c3 9f. printf %s adds no line
    // feed, so none shows up here. simplified() takes off the blanks and the line end that od
    // prints.
    QCOMPARE(log.out.simplified(), QStringLiteral("47 72 c3 bc c3 9f 65"));
}

void tst_console_redir::runningUntilTerminated()
{
    console_redir console;
    output_log log(console);
    QSignalSpy ended(&console, &console_redir::OnChildTerminate);
    console.StartChildProcess();
    console.WriteChildStdIn(QStringLiteral("echo bye; exit 0"));
    QTRY_VERIFY_WITH_TIMEOUT(log.out.contains(QLatin1String("bye")), 10000);
    // Gives the end of the shell time to be noticed, so that a running state cleared by it would
    // show in the next check.
    QTest::qWait(200);
    QVERIFY2(console.IsChildRunning(), "still counted as running after the shell ended");
    console.TerminateChildProcess();
    QVERIFY(!console.IsChildRunning());
    // Neither the shell's own exit nor TerminateChildProcess sends this signal.
    QCOMPARE(ended.count(), 0);
}

void tst_console_redir::secondStartEndsTheFirstShell()
{
    console_redir console;
    output_log log(console);
    console.StartChildProcess();
    // The shell replaces $$ by its process id. On Linux /proc has a directory of that name until
    // the process has ended and been reaped, so its absence later proves both.
    console.WriteChildStdIn(QStringLiteral("echo $$"));
    QTRY_VERIFY_WITH_TIMEOUT(log.out.endsWith(QLatin1Char('\n')), 10000);
    const QString firstShell = QStringLiteral("/proc/") + log.out.trimmed();
    QVERIFY(QFile::exists(firstShell));
    console.StartChildProcess();
    QVERIFY2(!QFile::exists(firstShell), "the first shell was left running");
    log.out.clear();
    console.WriteChildStdIn(QStringLiteral("echo second"));
    QTRY_VERIFY_WITH_TIMEOUT(log.out.contains(QLatin1String("second")), 10000);
}

void tst_console_redir::executeBlocksUntilTheProgramEnds()
{
    QTemporaryDir tmp;
    const QString mark = QDir(tmp.path()).filePath(QStringLiteral("done"));
    console_redir console;
    output_log log(console);
    QString program = QStringLiteral("/bin/sh");
    // sh -c takes the argument after the command text as $0, so the script writes to the path in
    // mark. The 0.3 second sleep comes first, so a call that returned early would find no file
    // yet.
    QStringList arguments{QStringLiteral("-c"), QStringLiteral("sleep 0.3; echo ran > \"$0\""), mark};
    console.execute(program, arguments);
    QVERIFY2(QFile::exists(mark), "returned before the program ended");
    QVERIFY2(console.IsChildRunning(), "the shell is started first");
    QCoreApplication::processEvents();
    QVERIFY2(!log.out.contains(QLatin1String("ran")), "the program's output is not the shell's");
}

QTEST_MAIN(tst_console_redir)
#include "tst_console_redir.moc"
