#ifndef ITEM_DELEGATES_H
#define ITEM_DELEGATES_H

// The item delegates of the pages' table views: each makes the editor of a
// cell (chosen by the cell's column), loads the cell into it and writes the
// edited value back into the table, only when the user changed it. Number
// editors read and show numbers in the C locale's syntax.

#include <QItemDelegate>

class QLineEdit;

// What every delegate shares: a cell is loaded into whichever editor was
// made for it, the editor covers the cell, and an editor the user left
// unchanged writes nothing back.
class cellDelegate : public QItemDelegate
{
public:
    explicit cellDelegate(QWidget *parent = nullptr);

    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

protected:
    static bool userChanged(QWidget *editor);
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
    explicit spinBoxDelegate(QWidget *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

    int minimum = 0;
    int maximum = 100;
};

// Every column a real spin box within minimum..maximum; writes a real number.
class doubleSpinBoxDelegate : public cellDelegate
{
    Q_OBJECT

public:
    explicit doubleSpinBoxDelegate(QWidget *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

    double minimum = 0.0;
    double maximum = 100.0;
};

// Every column a line edit; writes the text as typed.
class lineEditDelegate : public cellDelegate
{
public:
    explicit lineEditDelegate(QWidget *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
};

// A line edit whose checkText keeps an integer within its limits.
class intEditDelegate : public lineEditDelegate
{
public:
    explicit intEditDelegate(QWidget *parent = nullptr);

    void setMinimum(int value);
    void setMaximum(int value);
    void setRange(int a, int b);
    QString checkText(const QString &text) const;

    int getMinimum() const { return minimum; }
    int getMaximum() const { return maximum; }
    bool isLimited() const { return limited; }

protected:
    // The value raised to the minimum and lowered to the maximum.
    int limitedValue(int value) const;

    bool limited = false;
    int minimum = 0;
    int maximum = 0;
};

// A year: a value of 0 or less counts back from the maximum.
class yearEditDelegate : public intEditDelegate
{
public:
    explicit yearEditDelegate(QWidget *parent = nullptr);

    QString checkText(const QString &text) const;
};

// A line edit whose checkText keeps a real number within its limits. It
// writes the checked number back; a text that is no number, or none that a
// 32-bit real holds, leaves the cell.
class doubleEditDelegate : public lineEditDelegate
{
public:
    explicit doubleEditDelegate(QWidget *parent = nullptr);

    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

    void setDecimals(int n);
    void setMinimum(double value);
    void setMaximum(double value);
    void setRange(double a, double b);
    QString checkText(const QString &text) const;

    double getMinimum() const { return minimum; }
    double getMaximum() const { return maximum; }
    bool isLimited() const { return limited; }

private:
    int decimals = 6;
    bool limited = false;
    double minimum = 0.0;
    double maximum = 0.0;
};

// The shared frame of the delegates whose editor follows the column: a
// column without an editor of its own gets a line edit; every value is
// written back as text.
class columnDelegate : public cellDelegate
{
public:
    explicit columnDelegate(QWidget *parent = nullptr);

    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
};

// Lambdas: component, phase, lambda, size-frequency method.
class lambdaDelegate : public columnDelegate
{
public:
    explicit lambdaDelegate(QWidget *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
};

// Catch rows: year, season, catch.
class catchdelegate : public columnDelegate
{
public:
    explicit catchdelegate(QWidget *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

    int minYear = 1950;
    int maxYear = 2020;
    int maxSeason = 1;
    float maxCatch = 19999;
};

// Abundance rows: year, month, value, error.
class abundancedelegate : public columnDelegate
{
public:
    explicit abundancedelegate(QWidget *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

    int minYear = 1950;
    int maxYear = 2020;
    double minValue = 0;
    double maxValue = 199999;
};

// Mean body-weight rows: year, month, two small integers, value, fraction.
class mbweightdelegate : public columnDelegate
{
public:
    explicit mbweightdelegate(QWidget *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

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
