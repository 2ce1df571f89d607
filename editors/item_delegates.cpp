/*
 * Makes, loads and reads back the editors that table views open on their cells. createEditor picks
 * an integer box, a real box or a line edit; setEditorData fills it from the model and remembers
 * the text it then shows; setModelData compares against that text and writes only after a change.
 * The column delegates choose the editor from a per-column list, while the integer, year and real
 * edit delegates turn text into a normalised number through checkText.
 */
#include "item_delegates.h"

#include "model_numbers.h"
#include "typed_spin_box.h"

#include <QDoubleSpinBox>
#include <QLocale>
#include <QLineEdit>
#include <QSpinBox>

namespace {

// What an editor showed when it was loaded.
const char loadedText[] = "qv_loaded_text";

// The precision counts significant digits, not places after the point: at 6, 1234.5678 gives
// 1234.57 and 1234567 gives 1.23457e+06.
QString realText(double value, int precision = 6)
{
    return QString::number(value, 'g', precision);
}

// Typed numbers read in the C locale's syntax whatever the desktop's is,
// and as the whole text when the edit is finished: an editor that took
// each keystroke kept 100 of a typed 1001 and 0 of "0,22".
template <typename Editor>
Editor *numberEditor(Editor *editor)
{
    editor->setLocale(QLocale::c());
    editor->setKeyboardTracking(false);
    return editor;
}

QString editorText(const QWidget *editor)
{
    if (auto *spin = qobject_cast<const QAbstractSpinBox *>(editor))
        return spin->text();
    if (auto *line = qobject_cast<const QLineEdit *>(editor))
        return line->text();
    // An editor of another kind reads the same before and after, so on text alone it never counts
    // as changed.
    return QString();
}

// The editor's value as it stands: an integer, a real number or the text.
QVariant editorValue(const QWidget *editor)
{
    // Each box type is tried by itself because QAbstractSpinBox, which serves for the text, has no
    // value().
    if (auto *spin = qobject_cast<const QSpinBox *>(editor))
        return spin->value();
    if (auto *real = qobject_cast<const QDoubleSpinBox *>(editor))
        return real->value();
    if (auto *line = qobject_cast<const QLineEdit *>(editor))
        return line->text();
    return QVariant();
}

// Loads a cell into whichever editor was made for it.
void loadEditor(QWidget *editor, const QModelIndex &index)
{
    const QVariant value = index.model()->data(index, Qt::EditRole);
    if (auto *spin = qobject_cast<QSpinBox *>(editor))
        spin->setValue(value.toInt());
    else if (auto *real = qobject_cast<QDoubleSpinBox *>(editor))
        real->setValue(value.toDouble());
    else if (auto *line = qobject_cast<QLineEdit *>(editor))
        line->setText(value.toString());
    // Taken from the editor after loading, not from the cell: a stored 150 in a 0 to 99 box is
    // remembered as 99, so closing the box untouched does not count as a change.
    editor->setProperty(loadedText, editorText(editor));
}

// True when the user typed into the editor or changed its value. An editor
// closed without a change writes nothing, so a cell an editor cannot show
// as it is (a fraction in an integer box, a value beyond the box's range,
// a word) keeps what it holds.
bool userChanged(QWidget *editor)
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    // A spin box keeps its line edit as a child, and that child carries the modified flag.
    if (!line)
        line = editor->findChild<QLineEdit *>();
    // Read before interpretText, which may rewrite the text; QLineEdit::setText clears the
    // modified flag.
    const bool typed = line && line->isModified();
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(editor))
        spin->interpretText();
    // The text comparison catches changes made without typing, such as arrow steps. Typing the
    // loaded number again still counts as a change through the flag.
    return typed || editorText(editor) != editor->property(loadedText).toString();
}

} // namespace

cellDelegate::cellDelegate(QWidget *parent)
    : QItemDelegate(parent)
{
}

void cellDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    loadEditor(editor, index);
}

void cellDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                const QModelIndex &index) const
{
    // userChanged must run before editorValue: with keyboard tracking off, its interpretText call
    // is what turns typed text into the box's value.
    if (userChanged(editor))
        model->setData(index, editorValue(editor), Qt::EditRole);
}

void cellDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                        const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

bool cellDelegate::userChanged(QWidget *editor)
{
    // The leading :: reaches the function at file scope; without it this member would call itself
    // without end.
    return ::userChanged(editor);
}

QString cellDelegate::editorText(const QWidget *editor)
{
    return ::editorText(editor);
}

QWidget *cellDelegate::intEditor(QWidget *parent, int min, int max)
{
    auto *editor = numberEditor(new whole_spin_box(parent));
    editor->setRange(min, max);
    return editor;
}

QWidget *cellDelegate::realEditor(QWidget *parent, double min, double max, int decimals)
{
    auto *editor = numberEditor(new real_spin_box(parent));
    // A QDoubleSpinBox rounds its limits to the decimals it has when they are set; at two decimals
    // 12.999 would become 13.
    editor->setDecimals(decimals);
    editor->setRange(min, max);
    return editor;
}

QWidget *cellDelegate::textEditor(QWidget *parent)
{
    return new QLineEdit(parent);
}

QWidget *spinBoxDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                       const QModelIndex &) const
{
    // The limits are read when the editor is made, so changing them later does not affect a box
    // already open.
    return intEditor(parent, minimum, maximum);
}

QWidget *doubleSpinBoxDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                             const QModelIndex &) const
{
    return realEditor(parent, minimum, maximum);
}

QWidget *lineEditDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                        const QModelIndex &) const
{
    return textEditor(parent);
}

// Only whole decimal integers pass; empty text, "1.5" and "0x1F" are refused.
template <>
bool limitedEditDelegate<int>::readsAsNumber(const QString &text)
{
    bool ok = false;
    text.toInt(&ok, 10);
    return ok;
}

template <>
bool limitedEditDelegate<double>::readsAsNumber(const QString &text)
{
    return readsAsFloat(text);
}

// Turns limiting on. A minimum above the current maximum replaces that maximum with 32768: with a
// maximum of 10, setMinimum(50) gives 50 to 32768, so the order of the two setters matters.
void intEditDelegate::setMinimum(int value)
{
    limited = true;
    minimum = value;
    if (value > maximum)
        maximum = 32768;
}

// A maximum below the current minimum moves the minimum to 100 beneath it: with a minimum of 50,
// setMaximum(10) gives -90 to 10.
void intEditDelegate::setMaximum(int value)
{
    limited = true;
    maximum = value;
    if (value < minimum)
        minimum = value - 100;
}

// Text that is no integer comes back unchanged. A number is rewritten even without limits, so
// "007" becomes "7".
QString intEditDelegate::checkText(const QString &text) const
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        return text;
    return QString::number(limited ? limitedValue(value) : value);
}

yearEditDelegate::yearEditDelegate(QWidget *parent)
    : intEditDelegate(parent)
{
    // Set directly rather than through the setters, which would turn limiting on. A later
    // setMinimum(1950) then gives 1950 to 3000.
    minimum = -50;
    maximum = 3000;
}

QString yearEditDelegate::checkText(const QString &text) const
{
    bool ok = false;
    int value = text.toInt(&ok);
    if (!ok)
        return text;
    if (limited) {
        // Zero and negative years count back from the maximum: with 2020, 0 becomes 2020 and -3
        // becomes 2017. This comes before limitedValue so that the limits apply to the resulting
        // year, not to the offset.
        if (value <= 0)
            value += maximum;
        value = limitedValue(value);
    }
    return QString::number(value);
}

void doubleEditDelegate::setDecimals(int n)
{
    decimals = n;
}

// Works like the integer setter, but a maximum that is passed moves to one above the new minimum:
// from a maximum of 1, setMinimum(2.5) gives 2.5 to 3.5.
void doubleEditDelegate::setMinimum(double value)
{
    limited = true;
    minimum = value;
    if (value > maximum)
        maximum = value + 1.0;
}

void doubleEditDelegate::setMaximum(double value)
{
    limited = true;
    maximum = value;
    // With a minimum of 2, setMaximum(0.5) gives -0.5 to 0.5.
    if (value < minimum)
        minimum = value - 1.0;
}

QString doubleEditDelegate::checkText(const QString &text) const
{
    double value = 0;
    if (!readsAsFloat(text, &value))
        return text;
    return realText(limited ? limitedValue(value) : value, decimals);
}

QWidget *columnDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                      const QModelIndex &index) const
{
    // The list is built anew for each editor, so limits changed on the delegate apply from the
    // next editor on. A column past its end gets a plain text editor.
    const QVector<columnEditor> editors = columnEditors();
    if (index.column() < 0 || index.column() >= editors.size())
        return textEditor(parent);
    const columnEditor &column = editors.at(index.column());
    if (column.integer)
        return intEditor(parent, int(column.minimum), int(column.maximum));
    return realEditor(parent, column.minimum, column.maximum, column.decimals);
}

// Integers as decimal text, reals in six significant digits, text as typed;
// the spin boxes' values are taken as they stand. An unchanged editor
// writes nothing.
void columnDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                  const QModelIndex &index) const
{
    // This check also commits typed text to the box, so it has to stay ahead of editorValue.
    if (!userChanged(editor))
        return;
    const QVariant value = editorValue(editor);
    const QString text = value.type() == QVariant::Double ? realText(value.toDouble())
                                                          : value.toString();
    model->setData(index, text, Qt::EditRole);
}

// An entry's place in the list is its column number, so inserting one shifts the editors of the
// columns after it.
QVector<columnDelegate::columnEditor> lambdaDelegate::columnEditors() const
{
    return {intColumn(0, 99), intColumn(0, 99), intColumn(0, 99), realColumn(0.0, 99.99),
            intColumn(0, 99)};
}

QVector<columnDelegate::columnEditor> catchdelegate::columnEditors() const
{
    return {intColumn(minYear, maxYear), intColumn(1, maxSeason), realColumn(0.0, maxCatch)};
}

QVector<columnDelegate::columnEditor> abundancedelegate::columnEditors() const
{
    return {intColumn(minYear, maxYear), realColumn(1.0, 12.999), realColumn(minValue, maxValue),
            realColumn(0.0, 1.0, 3)};
}

QVector<columnDelegate::columnEditor> mbweightdelegate::columnEditors() const
{
    // The col2 and col3 limits count columns from zero and so bound the third and fourth entries.
    return {intColumn(minYear, maxYear),   realColumn(1.0, 12.999),
            intColumn(col2Min, col2Max),   intColumn(col3Min, col3Max),
            realColumn(valueMin, valueMax), realColumn(fractionMin, fractionMax, 3)};
}
