#ifndef DIALOG_YEARLYVALUES_H
#define DIALOG_YEARLYVALUES_H

#include <QDialog>

class Ui_Dialog_YearlyValues;

// A scrollable page of values by year.
class Dialog_YearlyValues : public QDialog
{
    Q_OBJECT

public:
    explicit Dialog_YearlyValues(QWidget *parent = nullptr);
    ~Dialog_YearlyValues() override;

private:
    Q_DISABLE_COPY(Dialog_YearlyValues)

    Ui_Dialog_YearlyValues *ui;
};

#endif // DIALOG_YEARLYVALUES_H
