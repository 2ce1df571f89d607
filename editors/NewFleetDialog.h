#ifndef NEWFLEETDIALOG_H
#define NEWFLEETDIALOG_H

#include <QDialog>

#include <memory>

class Ui_NewFleetDialog;

// Names a new fleet, picks its type and tells where its data would come
// from. Accepting or rejecting only closes it; nothing reads its entries yet.
class NewFleetDialog : public QDialog
{
    Q_OBJECT

public:
    explicit NewFleetDialog(QWidget *parent = nullptr);
    ~NewFleetDialog() override;

private:
    Q_DISABLE_COPY(NewFleetDialog)

    std::unique_ptr<Ui_NewFleetDialog> ui;
};

#endif // NEWFLEETDIALOG_H
