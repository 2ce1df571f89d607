#ifndef CONSOLE_REDIR_H
#define CONSOLE_REDIR_H

#include <QObject>
#include <QString>
#include <QStringList>

class QProcess;

// A command shell (/bin/sh) running as a child process: its output and
// error output come out as signals, lines go to its input, and a program
// can be run to completion beside it.
class console_redir : public QObject
{
    Q_OBJECT

public:
    // The parent is not taken: the object is made without one.
    explicit console_redir(QObject *parent = nullptr);
    ~console_redir() override;

signals:
    void OnChildStarted();
    void OnChildStdOutWrite(QString text);
    void OnChildStdErrWrite(QString text);
    void OnChildTerminate();

public slots:
    // Starts the shell; showing its window has no meaning here. A shell
    // already started is ended first.
    bool StartChildProcess(bool show);
    bool StartChildProcess();
    // True from the start until TerminateChildProcess, also after the
    // shell has ended by itself.
    bool IsChildRunning();
    void TerminateChildProcess();
    // The text and a line feed, as UTF-8.
    void WriteChildStdIn(QString text);
    // Runs the program to its end; its output goes to this program's own
    // standard output and error.
    void execute(QString &program, QStringList &arguments);

private slots:
    void readyReadStandardOutput();
    void readyReadStandardError();

private:
    Q_DISABLE_COPY(console_redir)

    QProcess *process = nullptr;
};

#endif // CONSOLE_REDIR_H
