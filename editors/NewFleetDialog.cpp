#include "NewFleetDialog.h"
#include "ui_NewFleetDialog.h"

NewFleetDialog::NewFleetDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui_NewFleetDialog)
{
    ui->setupUi(this);
}

// The form's widgets are the dialog's children and go with it.
NewFleetDialog::~NewFleetDialog() = default;
