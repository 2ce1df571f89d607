#ifndef DATA_INPUT_DIALOG_H
#define DATA_INPUT_DIALOG_H

#include <QDialog>

class Ui_data_input_dialog;

// A scrollable page of data-input lines under their description.
class data_input_dialog : public QDialog
{
    Q_OBJECT

public:
    explicit data_input_dialog(QWidget *parent = nullptr);
    ~data_input_dialog() override;

private:
    Q_DISABLE_COPY(data_input_dialog)

    Ui_data_input_dialog *ui;
};

#endif // DATA_INPUT_DIALOG_H
