#ifndef COMPOSITION_WIDGET_H
#define COMPOSITION_WIDGET_H

#include <QWidget>

class Ui_composition_widget;

// The settings of one kind of composition data: bin method, tail
// compression, the constant added, bins, gender combining and observations.
class composition_widget : public QWidget
{
    Q_OBJECT

public:
    explicit composition_widget(QWidget *parent = nullptr);
    ~composition_widget() override;

private:
    Q_DISABLE_COPY(composition_widget)

    Ui_composition_widget *ui;
};

#endif // COMPOSITION_WIDGET_H
