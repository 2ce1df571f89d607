#ifndef ITEM_DELEGATES_H
#define ITEM_DELEGATES_H

// The item delegates of the pages' table views: each makes the editor of a
// cell (chosen by the cell's column), loads the cell into it and writes the
// edited value back into the table, only when the user changed it. Number
// editors read and show numbers in the C locale's syntax.

#include <QItemDelegate>
#include <QVector>

class QLineEdit;

// What every delegate shares: a cell is loaded into whichever editor was
// made for it, the editor covers the cell, and an editor the user left
// unchanged writes nothing back. A changed editor writes its value as it
// stands: an integer, a real number or the text as typed.
class cellDelegate : public QItemDelegate
{
public:
    explicit cellDelegate(QWidget *parent = nullptr);

    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

protected:
    static bool userChanged(QWidget *editor);
    // The text the editor shows.
    static QString editorText(const QWidget *editor);
    // Number editors read typed text in the C locale.
    static QWidget *intEditor(QWidget *parent, int min, int max);
    static QWidget *realEditor(QWidget *parent, double min, double max, int decimals = 2);
    static QWidget *textEditor(QWidget *parent);
};

// Every column an integer spin box within minimum..maximum; writes an integer.
class spinBoxDelegate : public cellDelegate
{
    Q_OBJECT

public:
    using cellDelegate::cellDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

    int minimum = 0;
    int maximum = 100;
};

// Every column a real spin box within minimum..maximum; writes a real number.
class doubleSpinBoxDelegate : public cellDelegate
{
    Q_OBJECT

public:
    using cellDelegate::cellDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

    double minimum = 0.0;
    double maximum = 100.0;
};

// Every column a line edit; writes the text as typed.
class lineEditDelegate : public cellDelegate
{
public:
    using cellDelegate::cellDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
};

// A line edit with limits its checkText keeps a number within, once any
// limit is set. It writes the checked number back; a text that is not
// wholly a Number (for a real, one that a 32-bit real holds) leaves the
// cell.
template <typename Number>
class limitedEditDelegate : public lineEditDelegate
{
public:
    using lineEditDelegate::lineEditDelegate;

    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override
    {
        const QString text = editorText(editor);
        if (readsAsNumber(text) && userChanged(editor))
            model->setData(index, checkText(text), Qt::EditRole);
    }

    virtual QString checkText(const QString &text) const = 0;

    void setRange(Number a, Number b)
    {
        limited = true;
        minimum = qMin(a, b);
        maximum = qMax(a, b);
    }

    Number getMinimum() const { return minimum; }
    Number getMaximum() const { return maximum; }
    bool isLimited() const { return limited; }

protected:
    static bool readsAsNumber(const QString &text);

    // The value raised to the minimum and lowered to the maximum.
    Number limitedValue(Number value) const
    {
        if (value < minimum)
            value = minimum;
        if (value > maximum)
            value = maximum;
        return value;
    }

    bool limited = false;
    Number minimum = 0;
    Number maximum = 0;
};

template <>
bool limitedEditDelegate<int>::readsAsNumber(const QString &text);
template <>
bool limitedEditDelegate<double>::readsAsNumber(const QString &text);

// A line edit whose checkText keeps an integer within its limits.
class intEditDelegate : public limitedEditDelegate<int>
{
public:
    using limitedEditDelegate::limitedEditDelegate;

    void setMinimum(int value);
    void setMaximum(int value);
    QString checkText(const QString &text) const override;
};

// A year: a value of 0 or less counts back from the maximum.
class yearEditDelegate : public intEditDelegate
{
public:
    explicit yearEditDelegate(QWidget *parent = nullptr);

    QString checkText(const QString &text) const override;
};

// A line edit whose checkText keeps a real number within its limits.
class doubleEditDelegate : public limitedEditDelegate<double>
{
public:
    using limitedEditDelegate::limitedEditDelegate;

    void setDecimals(int n);
    void setMinimum(double value);
    void setMaximum(double value);
    QString checkText(const QString &text) const override;

private:
    int decimals = 6;
};

// The shared frame of the delegates whose editor follows the column: each
// lists the spin box of its columns in order, a column past the list (or
// before it) gets a line edit; every value is written back as text.
class columnDelegate : public cellDelegate
{
public:
    using cellDelegate::cellDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

protected:
    // A column's spin box, integer or real, and its limits.
    struct columnEditor
    {
        bool integer;
        double minimum;
        double maximum;
        int decimals;
    };
    static columnEditor intColumn(int min, int max) { return {true, double(min), double(max), 0}; }
    static columnEditor realColumn(double min, double max, int decimals = 2)
    {
        return {false, min, max, decimals};
    }

    // Listed anew for each editor: the limits may have changed since.
    virtual QVector<columnEditor> columnEditors() const = 0;
};

// Lambdas: component, phase, lambda, size-frequency method.
class lambdaDelegate : public columnDelegate
{
public:
    using columnDelegate::columnDelegate;

protected:
    QVector<columnEditor> columnEditors() const override;
};

// Catch rows: year, season, catch.
class catchdelegate : public columnDelegate
{
public:
    using columnDelegate::columnDelegate;

    int minYear = 1950;
    int maxYear = 2020;
    int maxSeason = 1;
    float maxCatch = 19999;

protected:
    QVector<columnEditor> columnEditors() const override;
};

// Abundance rows: year, month, value, error.
class abundancedelegate : public columnDelegate
{
public:
    using columnDelegate::columnDelegate;

    int minYear = 1950;
    int maxYear = 2020;
    double minValue = 0;
    double maxValue = 199999;

protected:
    QVector<columnEditor> columnEditors() const override;
};

// Mean body-weight rows: year, month, two small integers, value, fraction.
class mbweightdelegate : public columnDelegate
{
public:
    using columnDelegate::columnDelegate;

protected:
    QVector<columnEditor> columnEditors() const override;

private:
    int minYear = 1950;
    int maxYear = 2020;
    int col2Min = 0;
    int col2Max = 2;
    int col3Min = 0;
    int col3Max = 2;
    double valueMin = 0;
    double valueMax = 20;
    double fractionMin = 0;
    double fractionMax = 1;
};

#endif // ITEM_DELEGATES_H
