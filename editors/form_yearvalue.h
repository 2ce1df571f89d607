/*
 * Declares a plain widget around a generated form class, forward-declared so that includers do not
 * need its header.
 */
#ifndef FORM_YEARVALUE_H
#define FORM_YEARVALUE_H

#include <QWidget>

class Ui_Form_YearValue;

// One year with its value.
class Form_YearValue : public QWidget
{
    Q_OBJECT

public:
    explicit Form_YearValue(QWidget *parent = nullptr);
    ~Form_YearValue() override;

private:
    Q_DISABLE_COPY(Form_YearValue)

    Ui_Form_YearValue *ui;
};

#endif // FORM_YEARVALUE_H
