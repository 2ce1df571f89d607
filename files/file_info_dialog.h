#ifndef FILE_INFO_DIALOG_H
#define FILE_INFO_DIALOG_H

#include <QDialog>
#include <QString>
#include <QStringList>

class qv_file;
class Ui_file_info_dialog;

// Shows the name of one model file and edits its kept "#C" comments as
// plain text, one comment per line. Save hands the edited lines to the
// file; they reach the disk with the next write of that file.
class file_info_dialog : public QDialog
{
    Q_OBJECT

public:
    file_info_dialog(qv_file *ifile, QWidget *parent = nullptr);
    explicit file_info_dialog(QWidget *parent = nullptr);
    ~file_info_dialog() override;

signals:
    void select_file(qv_file *ifile);

public slots:
    void set_file_name(QString fname);
    void set_comments(QStringList comments);
    void change_comments();
    void choose_file();
    void accept() override;

private:
    Q_DISABLE_COPY(file_info_dialog)

    Ui_file_info_dialog *ui;
    qv_file *file = nullptr;
};

#endif // FILE_INFO_DIALOG_H
