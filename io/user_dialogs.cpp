/*
 * Keeps one static pointer, installed, that decides who answers a dialog request: callers go
 * through current(), which falls back to a static object forwarding to Qt. A dialog_script puts
 * itself behind that pointer for its lifetime, logs each request before answering it, and takes
 * the answer from queues and settings. Those have to be filled before the code that opens the
 * dialogs runs.
 */
#include "user_dialogs.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace {
desktop_dialogs realDialogs;
user_dialogs *installed = nullptr;
}

user_dialogs::~user_dialogs() = default;

user_dialogs *user_dialogs::current()
{
    return installed ? installed : &realDialogs;
}

void user_dialogs::install(user_dialogs *d)
{
    // Just the pointer is kept, so d has to stay alive until something else is installed.
    installed = d;
}

QString desktop_dialogs::openFileName(QWidget *parent, const QString &caption,
                                      const QString &dir, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString desktop_dialogs::saveFileName(QWidget *parent, const QString &caption,
                                      const QString &dir, const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, dir, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

QString desktop_dialogs::existingDirectory(QWidget *parent, const QString &caption,
                                           const QString &dir)
{
    return QFileDialog::getExistingDirectory(parent, caption, dir);
}

QString desktop_dialogs::text(QWidget *parent, const QString &title, const QString &label,
                              const QString &value, bool *ok)
{
    // A cancelled box gives back a null string, while dialog_script gives back value, so callers
    // have to decide by ok and not by the text.
    return QInputDialog::getText(parent, title, label, QLineEdit::Normal, value, ok);
}

bool desktop_dialogs::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

bool desktop_dialogs::choosePrinter(QWidget *parent, QPrinter *printer, const QString &title)
{
    QPrintDialog dialog(printer, parent);
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    return dialog.exec() == QDialog::Accepted;
}

int desktop_dialogs::exec(QDialog *dialog)
{
    return dialog->exec();
}

void desktop_dialogs::aboutQt(QWidget *parent, const QString &title)
{
    QMessageBox::aboutQt(parent, title);
}

// m_previous is read from installed before install(this) overwrites it. Scripts can therefore
// nest, provided they are destroyed in the reverse order of construction; otherwise a destructor
// could reinstall a script that is already gone.
dialog_script::dialog_script()
    : m_previous(installed)
{
    install(this);
}

dialog_script::~dialog_script()
{
    install(m_previous);
}

void dialog_script::queuePath(const QString &path)
{
    m_paths.append(path);
}

void dialog_script::queueText(const QString &text, bool ok)
{
    m_texts.append(qMakePair(text, ok));
}

void dialog_script::printTo(const QString &pdfPath)
{
    m_pdf = pdfPath;
}

void dialog_script::setOpenSucceeds(bool ok)
{
    m_openSucceeds = ok;
}

void dialog_script::onDialog(std::function<int(QDialog *)> answer)
{
    m_dialogAnswer = std::move(answer);
}

QList<dialog_script::request> dialog_script::requests(const QString &kind) const
{
    QList<request> found;
    for (const request &r : m_requests)
        if (r.kind == kind)
            found << r;
    return found;
}

// Empties the log but not the script: queued paths and texts, the PDF path, the opener's result
// and the dialog handler stay in force.
void dialog_script::clear()
{
    m_requests.clear();
    m_urls.clear();
}

// The file and directory choosers share this one queue, so paths must be queued in the order of
// the calls, whatever their kind. takeFirst needs a non-empty list, hence the check.
QString dialog_script::nextPath()
{
    return m_paths.isEmpty() ? QString() : m_paths.takeFirst();
}

QString dialog_script::openFileName(QWidget *, const QString &caption, const QString &dir,
                                    const QString &filter)
{
    m_requests.append({QStringLiteral("open"), caption, dir, filter});
    return nextPath();
}

QString dialog_script::saveFileName(QWidget *, const QString &caption, const QString &dir,
                                    const QString &filter)
{
    m_requests.append({QStringLiteral("save"), caption, dir, filter});
    return nextPath();
}

QString dialog_script::existingDirectory(QWidget *, const QString &caption, const QString &dir)
{
    m_requests.append({QStringLiteral("directory"), caption, dir});
    return nextPath();
}

QString dialog_script::text(QWidget *, const QString &title, const QString &label,
                            const QString &value, bool *ok)
{
    m_requests.append({QStringLiteral("text"), title, label});
    if (m_texts.isEmpty()) {
        if (ok)
            *ok = false;
        return value;
    }
    // The entry is used up even when it stands for a refusal. After queueText("x", false), a call
    // with value "old" sets ok to false and returns "old".
    const QPair<QString, bool> answer = m_texts.takeFirst();
    if (ok)
        *ok = answer.second;
    return answer.second ? answer.first : value;
}

bool dialog_script::openUrl(const QUrl &url)
{
    m_requests.append({QStringLiteral("url"), QString(), url.toString()});
    m_urls.append(url);
    return m_openSucceeds;
}

bool dialog_script::choosePrinter(QWidget *, QPrinter *printer, const QString &title)
{
    m_requests.append({QStringLiteral("print"), title, m_pdf});
    if (m_pdf.isEmpty())
        return false;
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(m_pdf);
    return true;
}

int dialog_script::exec(QDialog *dialog)
{
    m_requests.append({QStringLiteral("dialog"), dialog->windowTitle(),
                       QString::fromLatin1(dialog->metaObject()->className())});
    if (!m_dialogAnswer)
        return QDialog::Rejected;
    // show() returns at once, unlike exec(), so the handler gets a visible dialog and no nested
    // event loop is started here.
    dialog->show();
    const int result = m_dialogAnswer(dialog);
    // Makes dialog->result() agree with the value returned, even if the handler called accept() or
    // reject() with another outcome.
    dialog->setResult(result);
    dialog->hide();
    return result;
}

void dialog_script::aboutQt(QWidget *, const QString &title)
{
    m_requests.append({QStringLiteral("aboutQt"), title, QString()});
}
