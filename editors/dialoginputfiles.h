#ifndef DIALOGINPUTFILES_H
#define DIALOGINPUTFILES_H

#include <QDialog>
#include <QList>
#include <QStringList>

class FileSelector;
class Ui_DialogInputFiles;

// A list of data files, one FileSelector each; + adds one at the end,
// - takes the last one away.
class DialogInputFiles : public QDialog
{
    Q_OBJECT

public:
    explicit DialogInputFiles(QWidget *parent = nullptr);
    ~DialogInputFiles() override;

    QStringList fileNames() const;
    void setFileNames(const QStringList &names);

private slots:
    void addFile();
    void deleteFile();

private:
    Q_DISABLE_COPY(DialogInputFiles)

    Ui_DialogInputFiles *ui;
    QList<FileSelector *> selectors;
};

#endif // DIALOGINPUTFILES_H
