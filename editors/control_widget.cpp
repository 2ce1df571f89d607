#include "control_widget.h"
#include "ui_control_widget.h"

#include "item_delegates.h"
#include "message_presenter.h"
#include "qv_file.h"
#include "tableview.h"

control_widget::control_widget(QWidget *parent)
    : QWidget(parent), ui(new Ui_control_widget), view(new tableview)
{
    ui->setupUi(this);
    delegate = new lambdaDelegate(this);
    view->setItemDelegate(delegate);
    view->setAcceptDrops(true);
    ui->comboBox_mortality_method->addItems({tr("Constant"), tr("Segmented"), tr("Lorenzen"),
                                             tr("Age specific"),
                                             tr("Age specific plus interpolated by season")});
}

// The view goes before the delegate, which the page deletes as its child.
control_widget::~control_widget() = default;

void control_widget::read_file(const QString &fname)
{
    run_file(input_file, fname, QIODevice::ReadOnly, &control_widget::read_data);
}

void control_widget::read_file()
{
    read_file(QString());
}

void control_widget::write_file(const QString &fname)
{
    run_file(output_file, fname, QIODevice::WriteOnly, &control_widget::write_data);
}

void control_widget::write_file()
{
    write_file(QString());
}

// The file is open only while run works on it.
void control_widget::run_file(std::unique_ptr<qv_file> &file, const QString &fname,
                              QIODevice::OpenMode mode, int (control_widget::*run)())
{
    if (!fname.isEmpty()) {
        file_name = fname;
        file = std::make_unique<qv_file>(fname);
    }
    if (file_name.isEmpty())
        return;
    if (!file) {
        // The name came from the other direction: run finds no file of this
        // one and says so.
        (this->*run)();
        return;
    }
    file->open(mode);
    (this->*run)();
    file->close();
}

int control_widget::read_data()
{
    if (!input_file)
        return no_file(tr("No file is open for reading: give the name of the file to read."));
    QString token = input_file->get_next_token();
    while (token.compare(QLatin1String("EOF"), Qt::CaseInsensitive) != 0) {
        show_message(this, QMessageBox::Information, tr("Current Token"),
                     tr("token from file %1 is %2").arg(file_name, token), QMessageBox::Ok);
        if (token.toInt() == 999)
            break;
        input_file->skip_line();
        token = input_file->get_next_token();
    }
    return 1;
}

int control_widget::write_data()
{
    if (!output_file)
        return no_file(tr("No file is open for writing: give the name of the file to write."));
    // The page has no growth-pattern or block-pattern counts of its own.
    const QString patterns = QString::number(ui->spinBox_lambda_num->value());
    const QString blocks = QString::number(ui->spinBox_break_points->value());
    int written = output_file->write_line(patterns + QStringLiteral(" #_N_Growth_Patterns "));
    written += output_file->write_line(patterns
                                       + QStringLiteral(" #_N_Morphs_within_growthpattern "));
    written += output_file->write_line(blocks + QStringLiteral(" #_N_Block_patterns"));
    written += output_file->write_line(QStringLiteral("999"));
    return written;
}

// Without a file object of its direction a call does nothing and says so.
int control_widget::no_file(const QString &text)
{
    show_message(this, QMessageBox::Warning, tr("No file"), text, QMessageBox::Ok);
    return 0;
}
