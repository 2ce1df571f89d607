/*
 * Turns a refusal, or text with group separators, into Intermediate so that editing can go on.
 */
#include "typed_spin_box.h"

QValidator::State typed_text_state(QValidator::State state, const QString &text,
                                   const QLocale &locale)
{
    if (state == QValidator::Invalid || text.contains(locale.groupSeparator()))
        return QValidator::Intermediate;
    return state;
}
