#ifndef MESSAGE_PRESENTER_H
#define MESSAGE_PRESENTER_H

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>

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
        QString detailedText;
        // Buttons of the caller's own, in order; when there are any, the
        // answer is the index of the one pressed (-1: the box was closed).
        QStringList choices;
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

// Asks a question with buttons of the caller's own (added in order, the first
// with the accept role, the second with the reject role, the others with
// none); returns the index of the button pressed, -1 when none was.
int show_choice(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                const QString &text, const QString &detailedText,
                const QStringList &choices);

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
    // For boxes with buttons of their own: the index to answer, once each, in
    // order; without one such a box answers 0.
    void queueChoice(int index);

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
    QList<int> m_choices;
    QMessageBox::StandardButton m_answer = QMessageBox::NoButton;
    message_presenter *m_previous = nullptr;
};

#endif // MESSAGE_PRESENTER_H
