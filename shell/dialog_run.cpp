#include "dialog_run.h"

#include "dialog_fileview.h"
#include "settings_keys.h"
#include "text_bytes.h"
#include "ui_dialog_run.h"
#include "user_dialogs.h"

#include <QCoreApplication>
#include <QTextCursor>

namespace {

// The widest piece of a line the output pane shows as one paragraph.
constexpr int pieceBytes = 255;

// Where a piece of at most pieceBytes of `line` from `from` ends, not
// cutting a UTF-8 character in two.
int pieceEnd(const QByteArray &line, int from)
{
    int end = qMin(from + pieceBytes, line.size());
    if (end == line.size())
        return end;
    int back = end;
    while (back > from && (static_cast<unsigned char>(line.at(back)) & 0xC0) == 0x80)
        --back;
    return back > from ? back : end;
}

// The line without its line feed and a carriage return before it, and cut
// at its first NUL byte.
QByteArray lineText(QByteArray line)
{
    const int nul = line.indexOf('\0');
    if (nul >= 0)
        line.truncate(nul);
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

} // namespace

Dialog_run::Dialog_run(QWidget *parent)
    : QDialog(parent), ui(new Ui_Dialog_run)
{
    ui->setupUi(this);
    ui->pushButton_pause->hide();
    ui->plainTextEdit_output->setCenterOnScroll(true);

    warnView = new Dialog_fileView(this);
    warnView->hide();
    echoView = new Dialog_fileView(this);
    echoView->hide();

    connect(ui->pushButton_changeExe, &QPushButton::clicked, this, &Dialog_run::changeExe);
    connect(ui->pushButton_run, &QPushButton::clicked, this, &Dialog_run::startRun);
    connect(ui->pushButton_pause, &QPushButton::clicked, this, &Dialog_run::pauseRun);
    connect(ui->pushButton_stop, &QPushButton::clicked, this, &Dialog_run::stopRun);
    connect(ui->pushButton_cancel, &QPushButton::clicked, this, &Dialog_run::rejected);
    connect(ui->pushButton_showWarn, &QPushButton::clicked, this, &Dialog_run::showWarnFile);
    connect(ui->pushButton_showEcho, &QPushButton::clicked, this, &Dialog_run::showEchoFile);

    process = new QProcess(this);
    // The program's input is closed, so one that asks for input gets its end
    // at once instead of waiting on the editor.
    process->setStandardInputFile(QProcess::nullDevice());
    connect(process, &QProcess::started, this, &Dialog_run::runStarted);
    connect(process, &QProcess::readyReadStandardOutput, this, &Dialog_run::stdOutput);
    connect(process, &QProcess::readyReadStandardError, this, &Dialog_run::stdError);
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &Dialog_run::runCompleted);
    // A program that cannot start never finishes: only this signal tells.
    connect(process, &QProcess::errorOccurred, this, &Dialog_run::runFailed);

    ui->pushButton_run->setEnabled(true);
    ui->pushButton_pause->setEnabled(false);
    ui->pushButton_stop->setEnabled(false);
}

Dialog_run::~Dialog_run()
{
    // A program still running ends with the dialog, without reporting to it.
    process->disconnect(this);
    if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished();
    }
    delete process;
    delete ui;
}

void Dialog_run::runQV()
{
    const QString options = ui->lineEdit_options->text();
    ui->plainTextEdit_output->clear();
    ui->plainTextEdit_error->clear();
    ui->plainTextEdit_output->appendPlainText(QStringLiteral("%1 %2\n").arg(program, options));
    stopped = false;
    // The program and its arguments, never a command line for a shell.
    process->start(program, options.split(QLatin1Char(' '), Qt::SkipEmptyParts),
                   QIODevice::ReadOnly);
}

void Dialog_run::startRun()
{
    // A stopped program may not have ended yet: let its run finish first.
    if (process->state() != QProcess::NotRunning)
        process->waitForFinished(5000);
    ui->pushButton_run->setEnabled(false);
    ui->pushButton_pause->setEnabled(true);
    ui->pushButton_stop->setEnabled(true);
    runQV();
}

void Dialog_run::pauseRun()
{
    // The program gets no input, so there is nothing to write to it.
    ui->pushButton_run->setEnabled(true);
    ui->pushButton_pause->setEnabled(false);
    ui->pushButton_stop->setEnabled(true);
}

void Dialog_run::stopRun()
{
    stopped = process->state() != QProcess::NotRunning;
    process->kill();
    ui->pushButton_run->setEnabled(true);
    ui->pushButton_pause->setEnabled(false);
    ui->pushButton_stop->setEnabled(false);
}

void Dialog_run::rejected()
{
    reject();
}

void Dialog_run::runStarted()
{
    ui->pushButton_pause->setEnabled(true);
    ui->pushButton_stop->setEnabled(true);
    enableControls(false);
    running = true;
}

void Dialog_run::runCompleted(int code)
{
    drainOutput();
    stdError();
    finishRun(endingText(code));
}

void Dialog_run::runFailed(QProcess::ProcessError error)
{
    if (error == QProcess::FailedToStart)
        finishRun(tr("Quorvel failed to start\n"));
}

void Dialog_run::setDir(QString dir)
{
    process->setWorkingDirectory(dir);
    ui->label_directory->setText(dir);
}

void Dialog_run::setExe(QString exe)
{
    program = exe;
    ui->label_executable->setText(exe);
}

void Dialog_run::setOptions(QString options)
{
    if (!options.isEmpty())
        ui->lineEdit_options->setText(options);
}

void Dialog_run::setOptions()
{
    setOptions(QString());
}

void Dialog_run::changeExe()
{
    // For this dialog only: the main window's stored program stays.
    const QString chosen = user_dialogs::current()->openFileName(
        this, tr("Executable"), QCoreApplication::applicationDirPath(),
        settings_keys::programFilter);
    if (!chosen.isEmpty())
        setExe(chosen);
}

void Dialog_run::stdOutput()
{
    while (process->canReadLine()) {
        const QByteArray line = process->readLine();
        lastLine = text_bytes::toText(line);
        showLine(line);
    }
}

void Dialog_run::stdError()
{
    const QByteArray bytes = process->readAllStandardError();
    if (!bytes.isEmpty())
        addError(text_bytes::toText(bytes));
}

void Dialog_run::outputLine()
{
    showLine(process->readLine(pieceBytes + 1));
}

void Dialog_run::showWarnFile()
{
    showViewer(warnView, QStringLiteral("/warning.qvo"));
}

void Dialog_run::showEchoFile()
{
    showViewer(echoView, QStringLiteral("/echoinput.qvo"));
}

void Dialog_run::onProcessStarted()
{
    enableControls(false);
}

void Dialog_run::onProcessStdOutWrite(QString text)
{
    QString rest = text;
    if (outputPos != 0) {
        const int lineEnd = rest.indexOf(QLatin1Char('\n'));
        if (lineEnd >= 0)
            rest = rest.mid(lineEnd + 1);
    }
    const QString clearScreen = QStringLiteral("\f\r\n");
    if (rest.endsWith(clearScreen)) {
        ui->plainTextEdit_output->clear();
        rest.chop(clearScreen.size());
    }
    ui->plainTextEdit_output->insertPlainText(rest);
    outputPos = ui->plainTextEdit_output->textCursor().position();
}

void Dialog_run::onProcessStdErrWrite(QString text)
{
    ui->plainTextEdit_output->appendPlainText(text);
    outputPos = ui->plainTextEdit_output->textCursor().position();
}

void Dialog_run::onProcessTerminate()
{
    enableControls(true);
}

void Dialog_run::enableControls(bool enable)
{
    ui->pushButton_cancel->setEnabled(enable);
    ui->pushButton_showWarn->setEnabled(enable);
    ui->pushButton_showEcho->setEnabled(enable);
    ui->lineEdit_options->setEnabled(enable);
}

void Dialog_run::clearRunning()
{
    running = false;
}

// One line of output, or what came after the last line end: a paragraph for
// every piece of at most 255 bytes.
void Dialog_run::showLine(const QByteArray &line)
{
    const QByteArray text = lineText(line);
    int from = 0;
    do {
        const int end = pieceEnd(text, from);
        ui->plainTextEdit_output->appendPlainText(QString::fromUtf8(text.mid(from, end - from)));
        from = end;
    } while (from < text.size());
}

// The complete lines left, then any output after the last line end: a
// program's last words often have none.
void Dialog_run::drainOutput()
{
    stdOutput();
    const QByteArray rest = process->readAllStandardOutput();
    if (!rest.isEmpty()) {
        lastLine = text_bytes::toText(rest);
        showLine(rest);
    }
}

void Dialog_run::addError(const QString &text)
{
    // At the end, wherever a click in the pane has put its cursor.
    ui->plainTextEdit_error->moveCursor(QTextCursor::End);
    ui->plainTextEdit_error->insertPlainText(text);
}

// A program that ended by a signal has no exit code: Stop's, or a crash.
// One that ended of itself has one, and only 0 is success.
QString Dialog_run::endingText(int code) const
{
    if (process->exitStatus() == QProcess::CrashExit)
        return stopped ? tr("Quorvel was stopped.\n") : tr("Quorvel crashed.\n");
    if (code == 0)
        return tr("Quorvel executed with no errors.\n");
    return tr("Quorvel ended with exit code %1.\n").arg(code);
}

void Dialog_run::finishRun(const QString &message)
{
    enableControls(true);
    addError(message);
    ui->pushButton_run->setEnabled(true);
    ui->pushButton_pause->setEnabled(false);
    ui->pushButton_stop->setEnabled(false);
}

void Dialog_run::showViewer(Dialog_fileView *view, const QString &fileName)
{
    view->viewFile(process->workingDirectory() + fileName);
    view->show();
    view->raise();
}
