/*
 * Wraps the composition form in a widget for age data; the forward declaration spares files that
 * include it the generated form header.
 */
#ifndef AGE_COMPOSITION_WIDGET_H
#define AGE_COMPOSITION_WIDGET_H

#include <QWidget>

class Ui_composition_widget;

// The composition panel for age compositions.
class age_composition_widget : public QWidget
{
    Q_OBJECT

public:
    explicit age_composition_widget(QWidget *parent = nullptr);
    ~age_composition_widget() override;

private:
    Q_DISABLE_COPY(age_composition_widget)

    Ui_composition_widget *ui;
};

#endif // AGE_COMPOSITION_WIDGET_H
