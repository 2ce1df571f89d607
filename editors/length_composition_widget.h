/*
 * Declares a QWidget that owns its form through a raw pointer; the forward declaration keeps the
 * form's generated header out of the includers.
 */
#ifndef LENGTH_COMPOSITION_WIDGET_H
#define LENGTH_COMPOSITION_WIDGET_H

#include <QWidget>

class Ui_composition_widget;

// The composition panel for length compositions.
class length_composition_widget : public QWidget
{
    Q_OBJECT

public:
    explicit length_composition_widget(QWidget *parent = nullptr);
    ~length_composition_widget() override;

private:
    Q_DISABLE_COPY(length_composition_widget)

    Ui_composition_widget *ui;
};

#endif // LENGTH_COMPOSITION_WIDGET_H
