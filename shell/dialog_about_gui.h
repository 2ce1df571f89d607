#ifndef DIALOG_ABOUT_GUI_H
#define DIALOG_ABOUT_GUI_H

#include <QDialog>

class Ui_Dialog_about_gui;

// The editor's own about box: its name, version, the model version it
// serves and the credits, with links to the model's and the toolkit's boxes.
class Dialog_about_gui : public QDialog
{
    Q_OBJECT

public:
    explicit Dialog_about_gui(QWidget *parent = nullptr);
    ~Dialog_about_gui() override;

signals:
    void showAboutQV();
    void showAboutQt();

private:
    Q_DISABLE_COPY(Dialog_about_gui)

    Ui_Dialog_about_gui *ui;
};

#endif // DIALOG_ABOUT_GUI_H
