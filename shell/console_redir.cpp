/*
 * Keeps one shell process at a time and relays its output as text signals. The process pointer is
 * the shared state: StartChildProcess sets it, TerminateChildProcess clears it, and
 * WriteChildStdIn and execute test it first. Output arrives through the event loop, chunk by
 * chunk.
 */
#include "console_redir.h"

#include <QProcess>

namespace {

// Output as text, up to its first NUL byte.
QString textOf(const QByteArray &bytes)
{
    // For the five bytes "ab\0cd", nul is 2 and "ab" is returned; without a NUL it is -1 and the
    // whole chunk is converted.
    const int nul = bytes.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? bytes : bytes.left(nul));
}

} // namespace

console_redir::console_redir(QObject *)
    : QObject(nullptr)
{
}

console_redir::~console_redir()
{
    TerminateChildProcess();
}

bool console_redir::StartChildProcess(bool)
{
    // A second start would otherwise leave the first shell running, owned
    // by no one.
    TerminateChildProcess();
    process = new QProcess();
    // Error output joins standard output here, so both reach OnChildStdOutWrite.
    process->setProcessChannelMode(QProcess::MergedChannels);
    connect(process, &QProcess::readyReadStandardOutput, this,
            &console_redir::readyReadStandardOutput);
    connect(process, &QProcess::readyReadStandardError, this,
            &console_redir::readyReadStandardError);
    process->start(QStringLiteral("/bin/sh"), QStringList(), QIODevice::ReadWrite);
    return true;
}

bool console_redir::StartChildProcess()
{
    return StartChildProcess(false);
}

bool console_redir::IsChildRunning()
{
    return process != nullptr;
}

void console_redir::TerminateChildProcess()
{
    if (!process)
        return;
    process->close();
    delete process;
    // Null makes a repeated call do nothing, such as the destructor's after an explicit stop.
    process = nullptr;
}

void console_redir::WriteChildStdIn(QString text)
{
    if (!process)
        return;
    process->write(text.toUtf8());
    process->write("\n");
}

void console_redir::execute(QString &program, QStringList &arguments)
{
    if (!process)
        StartChildProcess(false);
    QProcess::execute(program, arguments);
}

void console_redir::readyReadStandardOutput()
{
    emit OnChildStdOutWrite(textOf(process->readAllStandardOutput()));
}

void console_redir::readyReadStandardError()
{
    emit OnChildStdErrWrite(textOf(process->readAllStandardError()));
}
