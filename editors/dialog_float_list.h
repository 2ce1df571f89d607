#ifndef DIALOG_FLOAT_LIST_H
#define DIALOG_FLOAT_LIST_H

#include <QDialog>

class Ui_Dialog_float_list;

// A row of real values under a caption, with Save and Discard.
class Dialog_float_list : public QDialog
{
    Q_OBJECT

public:
    explicit Dialog_float_list(QWidget *parent = nullptr);
    ~Dialog_float_list() override;

private:
    Q_DISABLE_COPY(Dialog_float_list)

    Ui_Dialog_float_list *ui;
};

#endif // DIALOG_FLOAT_LIST_H
