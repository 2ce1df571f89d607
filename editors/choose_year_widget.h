#ifndef CHOOSE_YEAR_WIDGET_H
#define CHOOSE_YEAR_WIDGET_H

#include <QWidget>

class Ui_choose_year_widget;

// A year given by its kind, as an absolute year and as a relative one.
class choose_year_widget : public QWidget
{
    Q_OBJECT

public:
    explicit choose_year_widget(QWidget *parent = nullptr);
    ~choose_year_widget() override;

private:
    Q_DISABLE_COPY(choose_year_widget)

    Ui_choose_year_widget *ui;
};

#endif // CHOOSE_YEAR_WIDGET_H
