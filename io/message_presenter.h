#ifndef MESSAGE_PRESENTER_H
#define MESSAGE_PRESENTER_H

#include <QList>
#include <QMessageBox>
#include <QString>

class QWidget;

// Every message box of the file and model layers goes through the current
// presenter: by default a modal QMessageBox; tests and command-line tools
// install a recorder instead, so that nothing ever waits on a box.
class message_presenter
{
public:
    struct request {
        QWidget *parent = nullptr;
        QMessageBox::Icon icon = QMessageBox::Information;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons = QMessageBox::Ok;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    };

    virtual ~message_presenter();
    // Returns the button pressed (a QMessageBox::StandardButton).
    virtual int present(const request &req) = 0;

    static message_presenter *current();
    // Installs p (not owned); null restores the modal box.
    static void install(message_presenter *p);
};

// Shows a message through the current presenter; returns the button pressed.
int show_message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                 const QString &text,
                 QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                 QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// The modal box.
class message_box_presenter : public message_presenter
{
public:
    int present(const request &req) override;
};

// Keeps every message and answers as told. Installs itself on construction and
// puts back the previous presenter on destruction.
class message_recorder : public message_presenter
{
public:
    message_recorder();
    ~message_recorder() override;

    int present(const request &req) override;

    // The answer to every later box; by default the box's default button,
    // else its first button of Ok, Yes, Save.
    void setAnswer(QMessageBox::StandardButton answer);
    // Answers given once each, in order, before the standing answer.
    void queueAnswer(QMessageBox::StandardButton answer);

    const QList<request> &messages() const { return m_messages; }
    int count() const { return m_messages.count(); }
    QStringList titles() const;
    QStringList texts() const;
    void clear() { m_messages.clear(); }

private:
    message_recorder(const message_recorder &) = delete;
    message_recorder &operator=(const message_recorder &) = delete;

    QList<request> m_messages;
    QList<QMessageBox::StandardButton> m_queued;
    QMessageBox::StandardButton m_answer = QMessageBox::NoButton;
    message_presenter *m_previous = nullptr;
};

#endif // MESSAGE_PRESENTER_H
