#ifndef USER_DIALOGS_H
#define USER_DIALOGS_H

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class QDialog;
class QPrinter;
class QWidget;

// Every modal dialog the editor opens that is not a message box (those go
// through message_presenter) passes through the current user_dialogs: file
// and directory choosers, the text-input box, the desktop opener, the print
// dialog, the toolkit's about box and the editor's own modal dialogs. By
// default they are the real ones; tests install a dialog_script, so that no
// test ever waits on a modal dialog.
class user_dialogs
{
public:
    virtual ~user_dialogs();

    // The chosen path; empty when the user cancelled. The save chooser does
    // not ask before an existing file is chosen: the caller asks, so that the
    // question is the same whichever dialogs are installed.
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter) = 0;
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter) = 0;
    virtual QString existingDirectory(QWidget *parent, const QString &caption,
                                      const QString &dir) = 0;
    // The text entered; ok tells whether the user accepted.
    virtual QString text(QWidget *parent, const QString &title, const QString &label,
                         const QString &value, bool *ok) = 0;
    // Hands a web address or a local file to the desktop; false when it failed.
    virtual bool openUrl(const QUrl &url) = 0;
    // Lets the user set up the printer; false when the print was cancelled.
    virtual bool choosePrinter(QWidget *parent, QPrinter *printer, const QString &title) = 0;
    // Runs a dialog modally; its result (QDialog::Accepted or Rejected).
    virtual int exec(QDialog *dialog) = 0;
    // The toolkit's own about box.
    virtual void aboutQt(QWidget *parent, const QString &title) = 0;

    static user_dialogs *current();
    // Installs d (not owned); null restores the real dialogs.
    static void install(user_dialogs *d);
};

// The real dialogs.
class desktop_dialogs : public user_dialogs
{
public:
    QString openFileName(QWidget *parent, const QString &caption, const QString &dir,
                         const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                         const QString &filter) override;
    QString existingDirectory(QWidget *parent, const QString &caption,
                              const QString &dir) override;
    QString text(QWidget *parent, const QString &title, const QString &label,
                 const QString &value, bool *ok) override;
    bool openUrl(const QUrl &url) override;
    bool choosePrinter(QWidget *parent, QPrinter *printer, const QString &title) override;
    int exec(QDialog *dialog) override;
    void aboutQt(QWidget *parent, const QString &title) override;
};

// Answers from a script and records what was asked. Installs itself on
// construction and puts back the previous dialogs on destruction.
class dialog_script : public user_dialogs
{
public:
    // One thing the editor asked: its kind ("open", "save", "directory",
    // "text", "url", "print", "dialog", "aboutQt"), its caption or title, the
    // directory, label, address or dialog class it named, and a file
    // chooser's filter.
    struct request {
        QString kind;
        QString caption;
        QString detail;
        QString filter = QString();
    };

    dialog_script();
    ~dialog_script() override;

    // Paths answered by the file and directory choosers, once each, in
    // order; when none is left they answer empty (cancelled).
    void queuePath(const QString &path);
    // Texts answered by the text-input box, once each; none left: cancelled.
    void queueText(const QString &text, bool ok = true);
    // Printing goes into this PDF file; without one the print is cancelled.
    void printTo(const QString &pdfPath);
    // Whether the desktop opener succeeds (default true).
    void setOpenSucceeds(bool ok);
    // Called for every modal dialog instead of running it (the dialog is
    // shown, not run); its return is the dialog's result. Without one, every
    // dialog is rejected.
    void onDialog(std::function<int(QDialog *)> answer);

    const QList<request> &requests() const { return m_requests; }
    // The requests of one kind.
    QList<request> requests(const QString &kind) const;
    QList<QUrl> openedUrls() const { return m_urls; }
    void clear();

    QString openFileName(QWidget *parent, const QString &caption, const QString &dir,
                         const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                         const QString &filter) override;
    QString existingDirectory(QWidget *parent, const QString &caption,
                              const QString &dir) override;
    QString text(QWidget *parent, const QString &title, const QString &label,
                 const QString &value, bool *ok) override;
    bool openUrl(const QUrl &url) override;
    bool choosePrinter(QWidget *parent, QPrinter *printer, const QString &title) override;
    int exec(QDialog *dialog) override;
    void aboutQt(QWidget *parent, const QString &title) override;

private:
    dialog_script(const dialog_script &) = delete;
    dialog_script &operator=(const dialog_script &) = delete;

    QString nextPath();

    QList<request> m_requests;
    QStringList m_paths;
    QList<QPair<QString, bool>> m_texts;
    QString m_pdf;
    bool m_openSucceeds = true;
    QList<QUrl> m_urls;
    std::function<int(QDialog *)> m_dialogAnswer;
    user_dialogs *m_previous = nullptr;
};

#endif // USER_DIALOGS_H
