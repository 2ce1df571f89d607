/*
 * Keeps the names of a model's files, its directory and its starter options behind one form. A
 * name passes through name_file into a file object and from there to a label, while the bare data
 * and control names are held apart so that they can be joined to another directory. new_directory
 * has to settle interrupted saves before the default names are set and the log is emptied. Option
 * values that a control cannot show are kept beside the controls and written back until the
 * control changes. Read errors go through one method that logs them and then asks the user.
 */
#include "file_widget.h"

#include "data_file.h"
#include "file_info_dialog.h"
#include "message_presenter.h"
#include "qv_file.h"
#include "qv_model.h"
#include "qv_version.h"
#include "save_set.h"
#include "ui_file_widget.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char defaultDataName[] = "datafile.dat";
const char defaultControlName[] = "controlfile.ctl";

QString defaultChooser(QWidget *parent, const QString &caption, const QString &dir,
                       const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

// One chooser serves every widget in the process, because the pointer lives at file scope.
// error_no_file calls it, and set_file_chooser replaces it.
file_widget::file_chooser currentChooser = defaultChooser;

QString joined(const QString &dir, const QString &name)
{
    return QStringLiteral("%1/%2").arg(dir, name);
}

// A bare name as the starter records it: one token, never a directory.
QString bareToken(const QString &bare, const char *fallback)
{
    const QString token = file_token(bare, QString::fromLatin1(fallback));
    // Joined to a directory, these two would name the directory itself or its parent instead of a
    // file in it.
    if (token == QLatin1String(".") || token == QLatin1String(".."))
        return QString::fromLatin1(fallback);
    return token;
}

// The log is used only where it is a plain file of its own: a link, a
// second name of another file or anything else by that name is left alone.
// A change of directory empties it (`make` false), and the first message
// makes it where there is none (`make` true), so that opening a model adds
// nothing to its directory while nothing goes wrong. An empty log is left
// untouched. O_NONBLOCK: a pipe swapped in must not hang.
bool openLog(QFile *log, const QString &path, bool make)
{
    const QByteArray name = QFile::encodeName(path);
    // lstat() looks at the link itself where stat() would follow it, so a link is refused by the
    // regular-file test below.
    struct stat st;
    int flags = O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    if (::lstat(name.constData(), &st) != 0) {
        if (!make)
            return false;
        // With O_EXCL the open fails if something has appeared under this name since lstat() found
        // nothing.
        flags |= O_CREAT | O_EXCL;
    } else if (!S_ISREG(st.st_mode) || st.st_nlink != 1) {
        return false;
    } else if (make) {
        // Messages already in the log are kept, and new ones go after them.
        flags |= O_APPEND;
    }
    const int fd = ::open(name.constData(), flags, 0666);
    if (fd < 0)
        return false;
    // The tests are repeated on the open descriptor, since the name may have come to mean another
    // file after lstat(). Only then is the content cut. Once log->open() succeeds the log closes
    // the descriptor itself; on any earlier failure it has to be closed here.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1
        || (!make && st.st_size != 0 && ::ftruncate(fd, 0) != 0)
        || !log->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

} // namespace

file_widget::file_widget(qv_model *model_inf, QWidget *parent)
    : QWidget(parent), ui(new Ui_file_widget)
{
    ui->setupUi(this);
    // Hidden controls still hold state: get_cumrpt_write reads the two boxes below although the
    // user does not see them.
    ui->label_version->hide();
    ui->doubleSpinBox_version->hide();
    ui->checkBox_cumrpt_fits->hide();
    ui->checkBox_cumrpt_like->hide();

    starter_file = new qv_file(QStringLiteral("starter.qv"), this);
    forecast_file = new qv_file(QStringLiteral("forecast.qv"), this);
    data_file = new qv_file(QString::fromLatin1(defaultDataName), this);
    control_file = new qv_file(QString::fromLatin1(defaultControlName), this);
    run_num_file = new qv_file(QStringLiteral("runnumber.qv"), this);
    param_file = new qv_file(QStringLiteral("qv3.par"), this);
    profile_file = new qv_file(QStringLiteral("ProfileValues.qv"), this);

    model = model_inf;
    // Comes after the model is stored, because the call also tells the model whether months are
    // read.
    setDatafileVersion(3.3, false);

    ui->label_note_check_value->hide();
    ui->label_check_value->hide();
    ui->label_check_value_info->hide();

    connect_form();
    // The spin box clamps to this range, so a value such as 0 shows as 1. keep_option can hold the
    // real value beside it.
    ui->spinBox_datafiles->setRange(1, 10);

    set_par_file(false);
    set_pro_file(false);
    parm_trace_changed(false);
    ui->tabWidget->setCurrentWidget(ui->tab_input);

    // The log object, the directory and the two bare names must exist before
    // set_default_file_names, which closes and reopens the log and joins the names to the
    // directory.
    error_log = new QFile(this);
    current_dir = QDir(QCoreApplication::applicationDirPath());
    current_dir_path = current_dir.absolutePath();

    data_file_name = QString::fromLatin1(defaultDataName);
    control_file_name = QString::fromLatin1(defaultControlName);
    set_default_file_names(current_dir_path);
}

file_widget::~file_widget()
{
    error_log->close();
    // A file object made later by name_file has no parent, so the files are deleted by hand. Those
    // that are children of this widget leave its child list when deleted, and are not deleted
    // twice.
    delete error_log;
    delete starter_file;
    delete data_file;
    delete forecast_file;
    delete control_file;
    delete run_num_file;
    delete param_file;
    delete profile_file;
    delete ui;
}

void file_widget::connect_form()
{
    connect(ui->toolButton_file_read, &QToolButton::clicked, this,
            &file_widget::read_current_files);
    connect(ui->toolButton_control_file_new, &QToolButton::clicked, this,
            &file_widget::choose_control_file);
    connect(ui->toolButton_control_file_save_as, &QToolButton::clicked, this,
            &file_widget::save_control_file);
    connect(ui->toolButton_data_file_new, &QToolButton::clicked, this,
            &file_widget::choose_data_file);
    connect(ui->toolButton_data_file_save_as, &QToolButton::clicked, this,
            &file_widget::save_data_file);

    connect(ui->pushButton_starter_file, &QPushButton::clicked, this,
            &file_widget::show_starter_file_info);
    connect(ui->pushButton_fcast_file, &QPushButton::clicked, this,
            &file_widget::show_forecast_file_info);
    connect(ui->pushButton_data_file, &QPushButton::clicked, this,
            &file_widget::show_data_file_info);
    connect(ui->pushButton_control_file, &QPushButton::clicked, this,
            &file_widget::show_control_file_info);
    connect(ui->pushButton_par_file, &QPushButton::clicked, this,
            &file_widget::show_param_file_info);
    connect(ui->pushButton_pro_file, &QPushButton::clicked, this,
            &file_widget::show_prof_file_info);

    connect(ui->checkBox_parm_trace, &QCheckBox::toggled, this, &file_widget::parm_trace_changed);
    connect(ui->checkBox_cumrpt_fits, &QCheckBox::toggled, this,
            &file_widget::cumrpt_fits_changed);
    connect(ui->checkBox_cumrpt_like, &QCheckBox::toggled, this,
            &file_widget::cumrpt_like_changed);
    // The overload is picked by its bool argument, since the same name also takes a file name.
    connect(ui->checkBox_par_file, &QCheckBox::toggled, this,
            qOverload<bool>(&file_widget::set_par_file));
    connect(ui->checkBox_pro_file, &QCheckBox::toggled, this,
            qOverload<bool>(&file_widget::set_pro_file));
    connect(ui->pushButton_runnum_file, &QPushButton::clicked, this,
            [this] { reset_run_num(); });
    connect(ui->doubleSpinBox_version, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            [this](double ver) { setDatafileVersion(ver); });
}

void file_widget::set_file_chooser(file_chooser chooser)
{
    // Null brings back the standard file dialog.
    currentChooser = chooser ? chooser : defaultChooser;
}

// ---- naming ---------------------------------------------------------------

void file_widget::name_file(qv_file *&file, const QString &fname)
{
    // The pointer is taken by reference so that a file made here lands in the caller's member. An
    // existing object is renamed in place, and pointers to it held elsewhere stay valid.
    if (file == nullptr)
        file = new qv_file(fname);
    else if (file->fileName() != fname)
        file->setFileName(fname);
}

void file_widget::set_starter_file(QString fname, bool)
{
    ui->label_starter_file->setText(fname);
    // Enters the name only when it is an existing directory.
    current_dir.cd(current_dir.absoluteFilePath(fname));
    current_dir_path = current_dir.absolutePath();
    name_file(starter_file, fname);
}

QString file_widget::get_starter_file()
{
    return ui->label_starter_file->text();
}

void file_widget::set_forecast_file(QString fname, bool)
{
    ui->label_fcast_file->setText(fname);
    name_file(forecast_file, fname);
}

QString file_widget::get_forecast_file()
{
    return ui->label_fcast_file->text();
}

void file_widget::name_control_file(const QString &fname)
{
    // The full name goes to the file and the label, and only the last part becomes the bare name:
    // "/m/run.ctl" and "m\run.ctl" both pass "run.ctl" to bareToken. A name with a forward slash
    // is split at forward slashes only.
    name_file(control_file, fname);
    const QChar sep = fname.contains(QLatin1Char('/')) ? QLatin1Char('/') : QLatin1Char('\\');
    control_file_name = bareToken(fname.section(sep, -1, -1), defaultControlName);
    ui->label_control_file->setText(fname);
}

void file_widget::set_control_file(QString fname, bool)
{
    // Marks the name as a deliberate choice. The default and saving paths call name_control_file
    // directly, so a name they set does not count as chosen.
    name_control_file(fname);
    control_file_chosen = true;
}

QString file_widget::get_control_file()
{
    return ui->label_control_file->text();
}

void file_widget::name_data_file(const QString &fname)
{
    name_file(data_file, fname);
    // Cuts at the last forward slash and then at the last backslash, so "m/sub\run.dat" leaves
    // "run.dat".
    const QString bare = fname.section(QLatin1Char('/'), -1, -1).section(QLatin1Char('\\'), -1, -1);
    data_file_name = bareToken(bare, defaultDataName);
    ui->label_data_file->setText(data_file->fileName());
}

void file_widget::set_data_file(QString fname, bool)
{
    // As with the control file, only this route sets the chosen flag.
    name_data_file(fname);
    data_file_chosen = true;
}

QString file_widget::get_data_file()
{
    return ui->label_data_file->text();
}

QString file_widget::get_param_file()
{
    // The label keeps its text while it is hidden, so a name comes back even when the option is
    // off. uses_par_file tells whether it is in use.
    return ui->label_parameter_file->text();
}

QString file_widget::get_profile_file()
{
    return ui->label_profile_file->text();
}

QString file_widget::get_run_num_file()
{
    return QStringLiteral("RunNumber.QV");
}

QString file_widget::getDataFileName()
{
    return data_file_name;
}

QString file_widget::getControlFileName()
{
    return control_file_name;
}

qv_model *file_widget::this_model()
{
    return model;
}

void file_widget::name_files_for_saving()
{
    // Moves both names into the current directory, wherever the files were read from: with the
    // directory /m, /old/run.dat becomes /m/run.dat. The chosen flags stay as they were.
    name_data_file(joined(current_dir_path, data_file_name));
    name_control_file(joined(current_dir_path, control_file_name));
}

bool file_widget::names_file_inside(const QString &name)
{
    // The test works on the text alone and does not look at the disk. An empty name is refused, as
    // is one that starts at a root of either style.
    if (name.isEmpty() || QDir::isAbsolutePath(name) || name.startsWith(QLatin1Char('\\')))
        return false;
    // A drive letter, as in models made on another system.
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (drive.match(name).hasMatch())
        return false;
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    const QStringList parts = name.split(separators);
    // Whole parts are compared, so "sub/a..b.dat" passes while "sub/../a.dat" and "..\a.dat" do
    // not.
    return !parts.contains(QStringLiteral(".."));
}

QStringList file_widget::starter_names(const QString &dir)
{
    // The exact spelling wins without a search. Otherwise the result holds each file whose name
    // differs only in case, which may be none or several.
    const QString exact = QStringLiteral("starter.qv");
    if (QFileInfo::exists(joined(dir, exact)))
        return {exact};
    // Name filters ignore case.
    return QDir(dir).entryList({exact}, QDir::Files | QDir::Hidden, QDir::Name);
}

void file_widget::set_default_file_names(QString dir, bool)
{
    // A model from a file system blind to case may hold Starter.qv.
    const QStringList starters = starter_names(dir);
    // With two candidates such as Starter.qv and STARTER.QV there is no ground to prefer one, so
    // the plain lower-case name is used, as it is when there is none.
    set_starter_file(joined(dir, starters.size() == 1 ? starters.first() : QStringLiteral("starter.qv")));
    set_forecast_file(joined(dir, QStringLiteral("forecast.qv")));
    // The bare names in use carry over to the new directory: after run.dat, the default there is
    // dir/run.dat and not datafile.dat.
    name_data_file(joined(dir, data_file_name));
    name_control_file(joined(dir, control_file_name));
    set_par_file(joined(dir, QStringLiteral("qv3.par")));
    set_pro_file(joined(dir, QStringLiteral("ProfileValues.qv")));

    ui->label_comp_report_file->setText(joined(dir, QStringLiteral("CompReport.qvo")));
    ui->label_cum_report_file->setText(joined(dir, QStringLiteral("CumReport.qvo")));
    ui->label_fcast_report_file->setText(joined(dir, QStringLiteral("ForecastReport.qvo")));
    ui->label_report_file->setText(joined(dir, QStringLiteral("Report.qvo")));

    // Setting the two names above switched their options on. They are switched off here, with the
    // names left ready for when the user ticks the boxes.
    set_par_file(false);
    set_pro_file(false);
    parm_trace_changed(false);
    ui->tabWidget->setCurrentWidget(ui->tab_input);

    // Emptied for every directory opened; a failed open is not reported.
    error_log->close();
    // The path is remembered even when no log is opened, because report_read_error makes the file
    // from it at the first message.
    error_log_path = joined(dir, QStringLiteral("qv_error.txt"));
    openLog(error_log, error_log_path, false);
}

void file_widget::new_directory(QString dir, bool)
{
    current_dir.cd(dir);
    current_dir_path = current_dir.absolutePath();
    ui->label_current_dir->setText(dir);
    // A choice made for the old directory does not carry over to a model
    // read from the new one.
    data_file_chosen = false;
    control_file_chosen = false;
    // Comes before the default names, because the search for the starter file depends on which
    // files are in the directory. It needs current_dir_path to be up to date.
    recover_saves();
    set_default_file_names(dir);
}

void file_widget::recover_saves()
{
    const QString text = save_set::recover(current_dir_path);
    // An empty text means there is nothing to tell the user.
    if (!text.isEmpty())
        show_message(parentWidget(), QMessageBox::Warning, tr("Interrupted Save"), text);
}

void file_widget::print_files()
{
}

void file_widget::set_par_file(bool flag)
{
    // The box's toggled signal is connected to this same method. setChecked() signals only on a
    // change, so the nested call finds the box already set and the recursion ends there.
    ui->checkBox_par_file->setChecked(flag);
    ui->label_parameter_file->setVisible(flag);
    ui->pushButton_par_file->setVisible(flag);
}

void file_widget::set_par_file(QString fname, bool)
{
    // An empty name switches the option off and leaves the earlier file name in place.
    if (fname.isEmpty()) {
        set_par_file(false);
        return;
    }
    name_file(param_file, fname);
    ui->label_parameter_file->setText(fname);
    set_par_file(true);
}

bool file_widget::uses_par_file() const
{
    return ui->checkBox_par_file->isChecked();
}

bool file_widget::uses_pro_file() const
{
    return ui->checkBox_pro_file->isChecked();
}

void file_widget::set_pro_file(bool flag)
{
    // Reenters through the toggled signal once at most, as set_par_file does.
    ui->checkBox_pro_file->setChecked(flag);
    ui->label_profile_file->setVisible(flag);
    ui->pushButton_pro_file->setVisible(flag);
}

void file_widget::set_pro_file(QString fname, bool)
{
    if (fname.isEmpty()) {
        set_pro_file(false);
        return;
    }
    name_file(profile_file, fname);
    ui->label_profile_file->setText(fname);
    set_pro_file(true);
}

// ---- versions -------------------------------------------------------------

float file_widget::get_version_number(QString token)
{
    // A plain number such as "3.30" converts at once; the parts are looked at only when the whole
    // text does not.
    bool ok = false;
    float v = token.toFloat(&ok);
    if (!ok) {
        // "major.minor" leads; a missing part counts as 0 and anything
        // after the minor part ("3.30.12") is not part of the number.
        const QStringList parts = token.split(QLatin1Char('.'), Qt::SkipEmptyParts);
        const float major = parts.value(0).toFloat(&ok);
        if (!ok) {
            // Text without a leading number, an empty one included, counts as version 2.4.
            v = 2.4f;
        } else {
            static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
            static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
            const QString minor = parts.value(1);
            v = major;
            // The parts are joined as text, which keeps a leading zero: "3.05.1" gives 3.05. Both
            // must be plain digits, apart from a sign on the first, or an exponent could slip in:
            // "3.1e5.2" stays 3.
            if (integer.match(parts.at(0)).hasMatch() && digits.match(minor).hasMatch())
                v = QStringLiteral("%1.%2").arg(parts.at(0), minor).toFloat();
        }
    }
    // Lifts a value that rounding left just below its decimal, so that comparisons with "at least"
    // hold. Near 3.3 a float step is about 0.00000024, so the addition is not lost.
    return v + 0.0000005f;
}

QString file_widget::getDatafileVersion()
{
    // Whole hundredths only: 3.30 gives "330.0.0", and a third decimal is cut off.
    return QStringLiteral("%1.0.0").arg(int(datafile_version * 100));
}

void file_widget::setDatafileVersion(double ver, bool)
{
    // The millionth keeps 3.30 from truncating to 329.
    datafile_version = float(ver + 0.000001);
    // Months are read from version 3.30 on, so 3.24 turns them off. The widget also works without
    // a model.
    if (model)
        model->setReadMonths(datafile_version >= 3.3f);
    ui->label_version_33_note->hide();
    ui->label_version_32_note->hide();
    setFileVersion(datafile_version);
}

// ---- fonts and tabs -------------------------------------------------------

void file_widget::increase_font()
{
    const QFont current = font();
    // Steps of two points from at most 23, so the size ends at 24 or 25. The new font takes over
    // only family and size; bold or italic is not carried along.
    if (current.pointSize() <= 23)
        setFont(QFont(current.family(), current.pointSize() + 2));
}

void file_widget::decrease_font()
{
    const QFont current = font();
    // The last step starts above 12, so an even size stops at 12 and an odd one at 11.
    if (current.pointSize() > 12)
        setFont(QFont(current.family(), current.pointSize() - 2));
}

void file_widget::show_input_files()
{
    ui->tabWidget->setCurrentWidget(ui->tab_input);
}

void file_widget::show_output_files()
{
    ui->tabWidget->setCurrentWidget(ui->tab_output);
}

// ---- output choices -------------------------------------------------------

void file_widget::set_parmtr_write(int flag)
{
    // Selector indexes (iterations, parameters) for the values 1 to 4.
    static const int iter[] = {0, 0, 1, 1};
    // Flag 3 reads index 2 in both tables and selects 1 and 1, while flag 4 selects 1 and 0. A
    // flag outside 0 to 4 leaves the controls as they are.
    static const int param[] = {0, 1, 1, 0};
    if (flag == 0) {
        ui->checkBox_parm_trace->setChecked(false);
    } else if (flag >= 1 && flag <= 4) {
        ui->checkBox_parm_trace->setChecked(true);
        ui->comboBox_parm_trace_iter->setCurrentIndex(iter[flag - 1]);
        ui->comboBox_parm_trace_param->setCurrentIndex(param[flag - 1]);
    }
}

int file_widget::parmtr_write() const
{
    // The inverse of set_parmtr_write. The box counts 1, the iteration selector 2 and the
    // parameter selector 4, less 1: both selectors at 1 with the box ticked give index 6 and value
    // 3. With the box clear the index is -1 or odd, and the result is 0. A change to the tables
    // there needs the matching change here.
    static const int values[] = {1, 0, 4, 0, 2, 0, 3};
    const int checked = ui->checkBox_parm_trace->isChecked() ? 1 : 0;
    const int index = checked + 2 * ui->comboBox_parm_trace_iter->currentIndex()
                      + 4 * ui->comboBox_parm_trace_param->currentIndex() - 1;
    return (index >= 0 && index <= 6) ? values[index] : 0;
}

int file_widget::get_par_file_choice() const
{
    // Goes through option_to_write, so a kept value that the box cannot show is returned while the
    // box is unchanged.
    return option_to_write(option_par_file);
}

int file_widget::get_parmtr_write()
{
    // Gives what the controls show, without regard to a kept value.
    return parmtr_write();
}

void file_widget::set_cumrpt_write(int flag)
{
    // The levels are nested: 1 is the likelihood box alone and 2 is both boxes. Other values
    // change nothing.
    switch (flag) {
    case 0:
        ui->checkBox_cumrpt_like->setChecked(false);
        ui->checkBox_cumrpt_fits->setChecked(false);
        break;
    case 1:
        ui->checkBox_cumrpt_like->setChecked(true);
        ui->checkBox_cumrpt_fits->setChecked(false);
        break;
    case 2:
        ui->checkBox_cumrpt_like->setChecked(true);
        ui->checkBox_cumrpt_fits->setChecked(true);
        break;
    default:
        break;
    }
}

int file_widget::get_cumrpt_write()
{
    // Tested first because this box being ticked implies the other one.
    if (ui->checkBox_cumrpt_fits->isChecked())
        return 2;
    return ui->checkBox_cumrpt_like->isChecked() ? 1 : 0;
}

void file_widget::parm_trace_changed(bool flag)
{
    ui->comboBox_parm_trace_iter->setVisible(flag);
    ui->comboBox_parm_trace_param->setVisible(flag);
}

void file_widget::cumrpt_fits_changed(bool flag)
{
    // This slot and the next keep one rule between them: fits are not ticked without likelihoods.
    // Ticking fits adds likelihoods, and clearing likelihoods clears fits.
    if (flag)
        ui->checkBox_cumrpt_like->setChecked(true);
}

void file_widget::cumrpt_like_changed(bool flag)
{
    if (!flag)
        ui->checkBox_cumrpt_fits->setChecked(false);
}

void file_widget::reset_starter_defaults()
{
    set_par_file(false);
    ui->comboBox_detail_level->setCurrentIndex(1);
    ui->checkBox_report->setChecked(true);
    ui->checkBox_checkup->setChecked(false);
    set_parmtr_write(0);
    set_cumrpt_write(1);
    set_pro_file(false);
    ui->spinBox_datafiles->setValue(0);
    // Kept values must go as well. One recorded while its control stood at the default would
    // otherwise match again and be written in place of the default.
    for (kept_option &kept : kept_options)
        kept = kept_option();
}

// ---- values the controls may not show -------------------------------------

int file_widget::option_shown(starter_option option) const
{
    // Gives the control's state as a number: 0 or 1 for a box, the index for a list. keep_option
    // and option_to_write both compare through this method, so a kept value depends on the two
    // calls reading a control alike.
    switch (option) {
    case option_par_file:
        return ui->checkBox_par_file->isChecked() ? 1 : 0;
    case option_detail_level:
        return ui->comboBox_detail_level->currentIndex();
    case option_report:
        return ui->checkBox_report->isChecked() ? 1 : 0;
    case option_checkup:
        return ui->checkBox_checkup->isChecked() ? 1 : 0;
    case option_parm_trace:
        return parmtr_write();
    case option_cumreport:
        return ui->comboBox_cumreport->currentIndex();
    case option_datafiles:
        return ui->spinBox_datafiles->value();
    case option_mcmc_output:
        return ui->comboBox_MCMC_output->currentIndex();
    case option_count:
        break;
    }
    return 0;
}

void file_widget::keep_option(starter_option option, int value)
{
    kept_option &kept = kept_options[option];
    kept.value = value;
    // Records what the control shows now, so the control must be set before this call. Setting it
    // afterwards would look like a change by the user and drop the kept value.
    kept.shown = option_shown(option);
    kept.held = true;
}

int file_widget::option_to_write(starter_option option) const
{
    const int shown = option_shown(option);
    const kept_option &kept = kept_options[option];
    // For example, a kept 0 beside a spin box showing 1 is written as 0. If the user moves the box
    // to 3, 3 is written; back at 1, the kept 0 counts again.
    return (kept.held && kept.shown == shown) ? kept.value : shown;
}

// ---- messages -------------------------------------------------------------

int file_widget::report_read_error(const QString &logged, const QString &shown)
{
    // The log may not exist yet, since opening a directory does not create it. If it cannot be
    // opened now either, the message is still shown.
    if (!error_log->isOpen() && !error_log_path.isEmpty())
        openLog(error_log, error_log_path, true);
    if (error_log->isOpen()) {
        error_log->write(logged.toUtf8());
        // Puts the text in the file at once instead of leaving it in the buffer while the message
        // box waits.
        error_log->flush();
    }
    return show_message(parentWidget(), QMessageBox::Critical, tr("File Read Error"), shown,
                        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::NoButton);
}

bool file_widget::error_no_file(qv_file *file)
{
    // True means that the file now names an existing file, so the read can be tried again. A null
    // file, a refusal or a cancelled choice gives false.
    if (file == nullptr)
        return false;
    const QString msg = tr("File %1 does not exist.\n").arg(file->fileName());
    // The question goes only to the screen; the log gets the bare message.
    const int answer = report_read_error(msg, msg + tr(" Do you want to select a new file?"));
    if (answer != QMessageBox::Ok)
        return false;
    const QString chosen = currentChooser(this, tr("Select File"), current_dir_path,
                                          tr("Quorvel files (*.qv);;all files (*.*)"));
    file->setFileName(chosen);
    return !chosen.isEmpty() && QFile::exists(chosen);
}

void file_widget::error_unreadable(QString fname)
{
    const QString msg = tr("File %1 is unreadable.\n").arg(fname);
    report_read_error(msg, msg);
}

void file_widget::error_problem(qv_file *file)
{
    if (file == nullptr)
        return;
    // The file tells its line count only in its location text.
    QString location;
    file->add_location(location);
    // Takes what follows the last "Line: ", so a text ending in "Line: 42" gives "42". Without
    // that mark the whole text is used.
    const QString line = location.section(QStringLiteral("Line: "), -1, -1).trimmed();
    const QString msg = tr("Problem in reading file %1, line %2.\n").arg(file->fileName(), line);
    report_read_error(msg, msg);
}

void file_widget::refuse_starter_name(const QString &what, const QString &name)
{
    // Only reports the name. No file object, label or chosen flag is changed here.
    const QString msg = tr("The starter file names the %1 file %2, which is not inside the "
                           "model directory %3. The file set is not read through this name.\n")
                            .arg(what, quoted_value(name), current_dir_path);
    report_read_error(msg, msg);
}

// ---- comments -------------------------------------------------------------

void file_widget::show_file_info(qv_file *file)
{
    if (file == nullptr)
        return;
    // The dialog runs modally and hands edited comments to the file itself on Save, so the result
    // of exec() is not needed.
    file_info_dialog dialog(file, nullptr);
    dialog.exec();
}

void file_widget::show_starter_file_info()
{
    // The member is read at the click, so the dialog shows the name the file has by then.
    show_file_info(starter_file);
}

void file_widget::show_forecast_file_info()
{
    show_file_info(forecast_file);
}

void file_widget::show_data_file_info()
{
    show_file_info(data_file);
}

void file_widget::show_control_file_info()
{
    show_file_info(control_file);
}

void file_widget::show_param_file_info()
{
    // The button for this is visible only while the parameter file option is on, and the profile
    // button follows its own option in the same way.
    show_file_info(param_file);
}

void file_widget::show_prof_file_info()
{
    show_file_info(profile_file);
}
