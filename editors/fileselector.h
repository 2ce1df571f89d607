#ifndef FILESELECTOR_H
#define FILESELECTOR_H

#include <QString>
#include <QWidget>

class Ui_FileSelector;

// A file name, typed or chosen with its Select File button.
class FileSelector : public QWidget
{
    Q_OBJECT

public:
    explicit FileSelector(QWidget *parent = nullptr);
    ~FileSelector() override;

    QString fileName() const;
    void setFileName(const QString &name);

private slots:
    // A cancelled choice keeps the name.
    void chooseFile();

private:
    Q_DISABLE_COPY(FileSelector)

    Ui_FileSelector *ui;
};

#endif // FILESELECTOR_H
