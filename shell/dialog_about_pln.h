#ifndef DIALOG_ABOUT_PLN_H
#define DIALOG_ABOUT_PLN_H

#include <QDialog>
#include <QString>

class Ui_Dialog_About_PLN;

// The about box of the family of fisheries programs the editor belongs to.
class Dialog_About_PLN : public QDialog
{
    Q_OBJECT

public:
    explicit Dialog_About_PLN(QWidget *parent = nullptr);
    ~Dialog_About_PLN() override;

signals:
    void show_webpage(QString pg);

public slots:
    void goToWebpage();

private:
    Q_DISABLE_COPY(Dialog_About_PLN)

    Ui_Dialog_About_PLN *ui;
};

#endif // DIALOG_ABOUT_PLN_H
