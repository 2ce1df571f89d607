#ifndef ERRORFLOATDIALOG_H
#define ERRORFLOATDIALOG_H

#include <QDialog>
#include <QList>
#include <QString>

class QDoubleSpinBox;
class Ui_ErrorFloatDialog;

// A row of real values, with an optional read-only sum, that can be held
// to add up to a target sum.
class ErrorFloatDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ErrorFloatDialog(QWidget *parent = nullptr);
    ErrorFloatDialog(QWidget *parent, QString title, QString label, int count, bool showSum);
    ~ErrorFloatDialog() override;

    void setTitle(QString title);
    void setLabel(QString label);
    void setValuesLabel(QString label);
    void setSumLabel(QString label);
    void setSumVisible(bool visible);
    void setSum(float sum);

    // The row check: when on, acceptedClicked and rejectedClicked refuse
    // while the values do not add up to the target (off, target 1).
    void setSumCheck(bool on);
    void setTargetSum(float sum);

    int getNumValues() const { return valueBoxes.count(); }
    void setNumValues(int n);
    // A text that is no number sets 0; an index outside the row is ignored.
    void setValue(int i, QString text);
    void setValue(int i, float value);
    // 0 for an index outside the row.
    float getValue(int i) const;
    float getSum() const;
    // Each value after one blank: " 0.25 0.75".
    QString getValues() const;
    // Blank-separated values; the row takes their number.
    void setValues(QString text);
    bool checkSum() const;

public slots:
    void acceptedClicked();
    void rejectedClicked();

private:
    Q_DISABLE_COPY(ErrorFloatDialog)

    bool sumCheck = false;
    QList<QDoubleSpinBox *> valueBoxes;
    float targetSum = 1.0f;
    Ui_ErrorFloatDialog *ui;
};

#endif // ERRORFLOATDIALOG_H
