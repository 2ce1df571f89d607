#ifndef DIALOG_ABOUT_ADMB_H
#define DIALOG_ABOUT_ADMB_H

#include <QDialog>
#include <QString>

// The about box of ADMB, the modelling toolkit the model program is built
// with. Its widgets are built here, without a form.
class Dialog_About_ADMB : public QDialog
{
    Q_OBJECT

public:
    explicit Dialog_About_ADMB(QWidget *parent = nullptr);
    ~Dialog_About_ADMB() override;

signals:
    void show_webpage(QString pg);

public slots:
    void goToWebpage();

private:
    Q_DISABLE_COPY(Dialog_About_ADMB)
};

#endif // DIALOG_ABOUT_ADMB_H
