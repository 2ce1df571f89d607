/*
 * Declares a QWidget that holds its form by a raw, owned pointer, with the form class only forward
 * declared to spare includers its header.
 */
#ifndef MORPH_COMPOSITION_WIDGET_H
#define MORPH_COMPOSITION_WIDGET_H

#include <QWidget>

class Ui_composition_widget;

// The composition panel for morph compositions.
class morph_composition_widget : public QWidget
{
    Q_OBJECT

public:
    explicit morph_composition_widget(QWidget *parent = nullptr);
    ~morph_composition_widget() override;

private:
    Q_DISABLE_COPY(morph_composition_widget)

    Ui_composition_widget *ui;
};

#endif // MORPH_COMPOSITION_WIDGET_H
