#ifndef DIALOG_ABOUT_H
#define DIALOG_ABOUT_H

#include <QDialog>
#include <QString>

class Ui_Dialog_about;

// The model program's about box: its name, version and description, with
// the ways to its user manual and its web page.
class Dialog_about : public QDialog
{
    Q_OBJECT

public:
    explicit Dialog_about(QWidget *parent = nullptr);
    ~Dialog_about() override;

signals:
    void show_manual();
    void show_webpage(QString pg);

public slots:
    void goToWebsite();

private:
    Q_DISABLE_COPY(Dialog_about)

    Ui_Dialog_about *ui;
};

#endif // DIALOG_ABOUT_H
