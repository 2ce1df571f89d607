/*
 * Records each spin box's form limits in take and computes later ranges from that record, so one
 * widening never becomes the base of the next. take has to run before the first show.
 */
#include "form_ranges.h"

#include <QSignalBlocker>
#include <QSpinBox>
#include <QWidget>

#include <algorithm>

void form_ranges::take(const QWidget *page)
{
    const QList<QSpinBox *> boxes = page->findChildren<QSpinBox *>();
    for (const QSpinBox *box : boxes)
        m_ranges.insert(box, qMakePair(box->minimum(), box->maximum()));
}

void form_ranges::show(QSpinBox *box, int value) const
{
    show(box, value, minimum(box), maximum(box));
}

// Showing is no edit: the box tells nothing of it.
void form_ranges::show(QSpinBox *box, int value, int minimum, int maximum)
{
    const QSignalBlocker quiet(box);
    // The range goes first because setValue clamps: 15 in a 0 to 10 box needs 0 to 15.
    box->setRange(std::min(minimum, value), std::max(maximum, value));
    box->setValue(value);
}

int form_ranges::minimum(const QSpinBox *box) const
{
    return m_ranges.value(box, qMakePair(box->minimum(), box->maximum())).first;
}

int form_ranges::maximum(const QSpinBox *box) const
{
    return m_ranges.value(box, qMakePair(box->minimum(), box->maximum())).second;
}
