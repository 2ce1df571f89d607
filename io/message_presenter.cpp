/*
 * Routes questions to whichever presenter is current and returns its answer. show_message and
 * show_choice pack their arguments into a request; the modal presenter shows it, while a recorder
 * stores it and answers at once. Recorders chain through the installed pointer, so nested ones
 * must be destroyed in reverse order of construction.
 */
#include "message_presenter.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QList>
#include <QStringList>

namespace {
message_box_presenter defaultPresenter;
// Null means that defaultPresenter answers; the pointer never owns its target.
message_presenter *installed = nullptr;

QMessageBox::StandardButton naturalAnswer(const message_presenter::request &req)
{
    if (req.defaultButton != QMessageBox::NoButton)
        return req.defaultButton;
    const QMessageBox::StandardButton order[] = {QMessageBox::Ok, QMessageBox::Yes,
                                                 QMessageBox::Save};
    for (QMessageBox::StandardButton b : order)
        if (req.buttons.testFlag(b))
            return b;
    // Reached when the box offers none of the three, for instance only Cancel.
    return QMessageBox::NoButton;
}
}

message_presenter::~message_presenter() = default;

message_presenter *message_presenter::current()
{
    return installed ? installed : &defaultPresenter;
}

void message_presenter::install(message_presenter *p)
{
    installed = p;
}

int show_message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                 const QString &text, QMessageBox::StandardButtons buttons,
                 QMessageBox::StandardButton defaultButton)
{
    message_presenter::request req;
    req.parent = parent;
    req.icon = icon;
    req.title = title;
    req.text = text;
    req.buttons = buttons;
    req.defaultButton = defaultButton;
    return message_presenter::current()->present(req);
}

int show_choice(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                const QString &text, const QString &detailedText,
                const QStringList &choices)
{
    message_presenter::request req;
    req.parent = parent;
    req.icon = icon;
    req.title = title;
    req.text = text;
    req.detailedText = detailedText;
    // With no standard buttons, the answer can only be an index into choices.
    req.buttons = QMessageBox::NoButton;
    req.choices = choices;
    return message_presenter::current()->present(req);
}

int message_box_presenter::present(const request &req)
{
    QMessageBox box(req.icon, req.title, req.text, req.buttons, req.parent);
    // Texts carry file names and values from the files: never render them as markup.
    box.setTextFormat(Qt::PlainText);
    if (!req.detailedText.isEmpty())
        box.setDetailedText(req.detailedText);
    if (req.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(req.defaultButton);
    QList<QAbstractButton *> own;
    for (int i = 0; i < req.choices.count(); ++i) {
        // Qt takes a lone reject-role button as the escape button, so pressing Escape can answer
        // 1.
        const QMessageBox::ButtonRole role = i == 0 ? QMessageBox::AcceptRole
            : i == 1                                ? QMessageBox::RejectRole
                                                    : QMessageBox::NoRole;
        own.append(box.addButton(req.choices.at(i), role));
    }
    const int answer = box.exec();
    if (own.isEmpty())
        return answer;
    // For added buttons exec() returns an opaque value, so the index comes from the clicked button
    // instead; indexOf gives -1 if it is not in the list.
    return own.indexOf(box.clickedButton());
}

// The raw pointer is saved, not current(), so a null is later restored as null.
message_recorder::message_recorder()
    : m_previous(installed)
{
    install(this);
}

message_recorder::~message_recorder()
{
    install(m_previous);
}

// Choice boxes use only m_choices and leave the other queue untouched. For standard boxes, with
// Yes and No queued and Cancel as the standing answer, three calls return Yes, No, Cancel. A told
// answer is returned even if the box does not offer that button.
int message_recorder::present(const request &req)
{
    m_messages.append(req);
    if (!req.choices.isEmpty())
        return m_choices.isEmpty() ? 0 : m_choices.takeFirst();
    if (!m_queued.isEmpty())
        return m_queued.takeFirst();
    if (m_answer != QMessageBox::NoButton)
        return m_answer;
    return naturalAnswer(req);
}

// Passing NoButton clears the standing answer, so each box's natural answer applies again.
void message_recorder::setAnswer(QMessageBox::StandardButton answer)
{
    m_answer = answer;
}

void message_recorder::queueAnswer(QMessageBox::StandardButton answer)
{
    m_queued.append(answer);
}

void message_recorder::queueChoice(int index)
{
    m_choices.append(index);
}

QStringList message_recorder::titles() const
{
    QStringList list;
    for (const request &r : m_messages)
        list << r.title;
    return list;
}

QStringList message_recorder::texts() const
{
    QStringList list;
    for (const request &r : m_messages)
        list << r.text;
    return list;
}
