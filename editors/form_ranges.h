#ifndef FORM_RANGES_H
#define FORM_RANGES_H

#include <QHash>
#include <QPair>

class QSpinBox;
class QWidget;

// The ranges a page's form gives its spin boxes, taken when the page is
// built. Showing a stored value widens a box beyond its form range only as
// far as that value needs, so that showing never clamps it, while what the
// user types stays within the form's range (or the stored value); the next
// showing narrows the box again.
class form_ranges
{
public:
    // Takes the ranges of every spin box below `page` as they are now.
    void take(const QWidget *page);

    // Sets `box` to `value` within its form range, widened to hold it; the
    // box emits no signal of it.
    void show(QSpinBox *box, int value) const;
    // The same within [minimum, maximum] in place of the form range.
    static void show(QSpinBox *box, int value, int minimum, int maximum);

    int minimum(const QSpinBox *box) const;
    int maximum(const QSpinBox *box) const;

private:
    QHash<const QSpinBox *, QPair<int, int>> m_ranges;
};

#endif // FORM_RANGES_H
