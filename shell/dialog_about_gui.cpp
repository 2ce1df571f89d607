/*
 * Fills the form's labels and text pane with the application's name, versions and build details,
 * taken from the version functions and the compiler's own macros. The two tool buttons pass their
 * clicks on as signals, so the receiver decides what opens.
 */
#include "dialog_about_gui.h"

#include "qv_version.h"
#include "ui_dialog_about_gui.h"

namespace {

// The compiler this editor was built with, by its own macros.
QString compilerName()
{
#if defined(__clang__)
    // Clang also defines __GNUC__, so this branch has to come before GCC's. Its version text can
    // end in a blank, which trimmed drops.
    return QStringLiteral("Clang " __clang_version__).trimmed();
#elif defined(__GNUC__)
    return QStringLiteral("GCC " __VERSION__);
#elif defined(_MSC_VER)
    // _MSC_VER is a number, not a string, so it cannot be joined to the literal: 1929 gives "MSVC
    // 1929".
    return QStringLiteral("MSVC %1").arg(_MSC_VER);
#else
    return QStringLiteral("an unnamed C++17 compiler");
#endif
}

} // namespace

Dialog_about_gui::Dialog_about_gui(QWidget *parent)
    : QDialog(parent), ui(new Ui_Dialog_about_gui)
{
    ui->setupUi(this);

    ui->label_app->setFont(QFont(QStringLiteral("Arial"), 14));
    ui->label_app->setText(getAppName());
    ui->label_ver->setFont(QFont(QStringLiteral("Arial"), 12));
    ui->label_ver->setText(QStringLiteral("%1 %2").arg(tr("Version"), getAppVersion()));
    ui->label_appliesTo->setFont(QFont(QStringLiteral("Arial"), 12));
    ui->label_appliesTo->setText(tr("For use with Quorvel version %1").arg(getQVVersion()));
    ui->label_copyright->setText(tr("Built %1, copyright %2").arg(getAppDate(), getAppOrganization()));

    ui->textEdit->setFont(QFont(QStringLiteral("Arial"), 10));
    // QT_VERSION_STR is the Qt the editor was compiled against, not the one loaded at run time.
    ui->textEdit->setPlainText(
        tr("This interface will let the user read and examine data files for Quorvel, ")
        + tr("run the QV3.exe program, and check for errors.\n\n")
        + tr("The interface was designed and programmed by the RUVO assessment group "
             "using the following tools:\n")
        + tr("    Qt ver %1 graphics libraries,\n").arg(QLatin1String(QT_VERSION_STR))
        + tr("    Qt Creator (a cross platform IDE), and\n")
        + tr("    %1.").arg(compilerName()));

    // The links leave this box open: the other box opens over it.
    connect(ui->toolButton_aboutQV, &QToolButton::clicked, this, &Dialog_about_gui::showAboutQV);
    connect(ui->toolButton_aboutQt, &QToolButton::clicked, this, &Dialog_about_gui::showAboutQt);
    connect(ui->pushButton_ok, &QPushButton::clicked, this, &QDialog::close);
}

Dialog_about_gui::~Dialog_about_gui()
{
    // Frees only the form's set of pointers; the widgets are the dialog's children and go after
    // it.
    delete ui;
}
