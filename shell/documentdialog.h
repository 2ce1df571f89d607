#ifndef DOCUMENTDIALOG_H
#define DOCUMENTDIALOG_H

#include <QDialog>
#include <QString>

class Ui_documentDialog;

// Names the two PDF documents of the model (user manual, technical
// description). Shows the stored paths when built and stores both fields
// when it goes away, whichever button closed it.
class documentDialog : public QDialog
{
    Q_OBJECT

public:
    explicit documentDialog(QWidget *parent = nullptr);
    ~documentDialog() override;

public slots:
    void chooseManual();
    void chooseTechnical();
    // The chosen document's path; empty when the user cancelled.
    QString chooseDocument(QString title);

private:
    Q_DISABLE_COPY(documentDialog)

    Ui_documentDialog *ui;
};

#endif // DOCUMENTDIALOG_H
