#ifndef FILE_INFO_WIDGET_H
#define FILE_INFO_WIDGET_H

#include <QWidget>

class Ui_file_info_widget;

// A file name with its comment lines, one per text line.
class file_info_widget : public QWidget
{
    Q_OBJECT

public:
    explicit file_info_widget(QWidget *parent = nullptr);
    ~file_info_widget() override;

private:
    Q_DISABLE_COPY(file_info_widget)

    Ui_file_info_widget *ui;
};

#endif // FILE_INFO_WIDGET_H
