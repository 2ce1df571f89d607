#ifndef FILECONVERSIONDIALOG_H
#define FILECONVERSIONDIALOG_H

#include <QDialog>

class Ui_FileConversionDialog;

// A notice for a model older than the supported layout, naming the three
// ways on: convert it, choose another model, leave the program.
class FileConversionDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FileConversionDialog(QWidget *parent = nullptr);
    ~FileConversionDialog() override;

private:
    Q_DISABLE_COPY(FileConversionDialog)

    Ui_FileConversionDialog *ui;
};

#endif // FILECONVERSIONDIALOG_H
