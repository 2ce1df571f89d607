#ifndef TYPED_SPIN_BOX_H
#define TYPED_SPIN_BOX_H

#include <QDoubleSpinBox>
#include <QLocale>
#include <QSpinBox>
#include <QString>
#include <QValidator>

// The state a typed spin box gives its text, from the state its toolkit
// box gives it: never Invalid, and never Acceptable for a text holding the
// locale's group separator.
QValidator::State typed_text_state(QValidator::State state, const QString &text,
                                   const QLocale &locale);

// A spin box that takes a typed text whole or not at all. The toolkit's box
// refuses a keystroke that would leave no number or one beyond its range,
// and takes what is left when the edit is finished: 60 typed into a box of
// 1..50 gave 6, 999 typed over a count of 150 gave 99, "0,25" gave 25 (the
// comma refused, or read as a group separator). Here the text stays as
// typed while it is edited; a text that is not a number within the range
// then gives way to the value the box had, which stays stored, as the
// number fields of the pages do.
template <typename Box>
class typed_spin_box : public Box
{
public:
    using Box::Box;

    QValidator::State validate(QString &text, int &pos) const override
    {
        return typed_text_state(Box::validate(text, pos), text, this->locale());
    }

    // The toolkit's fixup drops group separators, which reads "0,25" as 25.
    void fixup(QString &) const override {}
};

using whole_spin_box = typed_spin_box<QSpinBox>;
using real_spin_box = typed_spin_box<QDoubleSpinBox>;

#endif // TYPED_SPIN_BOX_H
