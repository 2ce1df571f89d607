#ifndef PAGE_FILL_H
#define PAGE_FILL_H

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QPointer>
#include <QWidget>

// Held while a page copies the model into its controls. The page's own
// editing slots return at once while it is held, and the signals of the
// controls it names are blocked, so that showing the model never writes
// anything back into it (a refresh fires no setter).
class page_fill
{
public:
    // `filling` is the page's flag, set for the guard's life.
    explicit page_fill(bool &filling)
        : m_filling(filling), m_was(filling)
    {
        m_filling = true;
    }

    // Also blocks the signals of every input control below `page` (spin
    // and combo boxes, buttons, line and text edits, checkable group boxes), so that connections
    // made straight from a control to a model slot stay quiet. Views, their
    // headers and scroll bars keep theirs.
    page_fill(bool &filling, QWidget *page)
        : page_fill(filling)
    {
        const QList<QWidget *> children = page->findChildren<QWidget *>();
        for (QWidget *w : children)
            if (is_input_control(w) && !w->signalsBlocked()) {
                w->blockSignals(true);
                m_blocked << w;
            }
    }

    ~page_fill()
    {
        for (const QPointer<QWidget> &w : m_blocked)
            if (w)
                w->blockSignals(false);
        m_filling = m_was;
    }

private:
    Q_DISABLE_COPY(page_fill)

    static bool is_input_control(QWidget *w)
    {
        if (qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QComboBox *>(w)
            || qobject_cast<QAbstractButton *>(w) || qobject_cast<QTextEdit *>(w)
            || qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QGroupBox *>(w))
            return true;
        // A spin or combo box's own line edit is part of that control.
        return qobject_cast<QLineEdit *>(w) && !qobject_cast<QAbstractSpinBox *>(w->parent())
            && !qobject_cast<QComboBox *>(w->parent());
    }

    bool &m_filling;
    bool m_was;
    QList<QPointer<QWidget>> m_blocked;
};

#endif // PAGE_FILL_H
