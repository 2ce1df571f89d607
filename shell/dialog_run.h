#ifndef DIALOG_RUN_H
#define DIALOG_RUN_H

#include <QByteArray>
#include <QDialog>
#include <QProcess>
#include <QString>

class Dialog_fileView;
class Ui_Dialog_run;

// Runs an outside console program (the model program or the converter) in
// the model directory and shows what it prints: standard output line by
// line, error output as it comes, then how the run ended. The program is
// started as itself with the options as its arguments, never through a
// shell, and never gets any input. The caller gives the directory, the
// program and the options, then runs the dialog modally.
class Dialog_run : public QDialog
{
    Q_OBJECT

public:
    explicit Dialog_run(QWidget *parent = nullptr);
    ~Dialog_run() override;

signals:
    void complete();
    void canceled();

public slots:
    void runQV();
    void startRun();
    void pauseRun();
    void stopRun();
    void rejected();
    void runStarted();
    // The program ended; the argument is its exit code.
    void runCompleted(int code);
    // The working directory of the program.
    void setDir(QString dir);
    // The program that Run starts.
    void setExe(QString exe);
    // Options split at blanks into the program's arguments; an empty text
    // keeps the field as it is.
    void setOptions(QString options);
    void setOptions();
    void changeExe();
    void stdOutput();
    void stdError();
    void outputLine();
    void showWarnFile();
    void showEchoFile();
    // The console forms of output, kept for a console that feeds the dialog.
    void onProcessStarted();
    void onProcessStdOutWrite(QString text);
    void onProcessStdErrWrite(QString text);
    void onProcessTerminate();

public:
    // Exit, the two viewer buttons and the options field together.
    void enableControls(bool enable);
    void clearRunning();

private slots:
    void runFailed(QProcess::ProcessError error);

private:
    Q_DISABLE_COPY(Dialog_run)

    void showLine(const QByteArray &line);
    void drainOutput();
    void addError(const QString &text);
    // How the finished run ended, as shown in the error pane.
    QString endingText(int code) const;
    void finishRun(const QString &message);
    void showViewer(Dialog_fileView *view, const QString &fileName);

    Ui_Dialog_run *ui;
    Dialog_fileView *warnView;
    Dialog_fileView *echoView;
    int outputPos = 0;
    QProcess *process;
    QString lastLine;
    bool running = false;
    // Stop ended the running program: its end is told as stopped, not crashed.
    bool stopped = false;
    // Held apart from its label, which only shows it.
    QString program;
};

#endif // DIALOG_RUN_H
