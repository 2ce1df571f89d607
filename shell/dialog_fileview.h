#ifndef DIALOG_FILEVIEW_H
#define DIALOG_FILEVIEW_H

#include <QDialog>
#include <QString>

class Ui_Dialog_fileView;

// Shows one text file read-only, with its path, and prints it. The run
// window keeps one for the warning file and one for the echo file; Close
// only hides it, so it can be shown again.
class Dialog_fileView : public QDialog
{
    Q_OBJECT

public:
    explicit Dialog_fileView(QWidget *parent = nullptr);
    ~Dialog_fileView() override;

public slots:
    // Shows the path and the file's text, or that it cannot be opened.
    void viewFile(QString name);

private slots:
    void print();

private:
    Q_DISABLE_COPY(Dialog_fileView)

    Ui_Dialog_fileView *ui;
};

#endif // DIALOG_FILEVIEW_H
