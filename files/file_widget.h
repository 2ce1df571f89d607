#ifndef FILE_WIDGET_H
#define FILE_WIDGET_H

#include <QByteArray>
#include <QDir>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

class QFile;
class qv_file;
class qv_model;
class save_set;
class Ui_file_widget;

// The Files page and the owner of one model directory's file set: the
// starter, data, forecast, control, run-number, parameter and profile-values
// files, the bare data and control file names the starter records, the
// data-file version and the error log qv_error.txt.
//
// Data and control files are read from wherever they were named (the
// starter, or the user's choice), but every save writes them into the model
// directory under their bare names, which is what the starter records.
class file_widget : public QWidget
{
    Q_OBJECT

public:
    file_widget(qv_model *model_inf, QWidget *parent = nullptr);
    ~file_widget() override;

    // The starter settings that live only on this page, back to their
    // defaults.
    void reset_starter_defaults();

    // Names the data and control files in the model directory under their
    // bare names; a save calls it before it writes them, so the files
    // written are the ones the written starter names.
    void name_files_for_saving();

    // True when a data or control file name taken from a starter file stays
    // inside the model directory: not absolute, no ".." part ("/" and "\"
    // both count as separators).
    static bool names_file_inside(const QString &name);

    // The open-file dialog of error_no_file; tools and tests without a
    // display install their own. Null restores the dialog.
    using file_chooser = QString (*)(QWidget *parent, const QString &caption,
                                     const QString &dir, const QString &filter);
    static void set_file_chooser(file_chooser chooser);

    // The control-file reader and writer live in a library above this one;
    // the application and the tools install them at start-up. Without them
    // read_files fails at the control file and write_files reports it.
    using control_read_fn = bool (*)(qv_file *file, qv_model *model);
    using control_write_fn = int (*)(qv_file *file, qv_model *model);
    static void set_control_file_io(control_read_fn read, control_write_fn write);

    // Whether the directory's files are known to hold the model: true after
    // a whole read or a whole save. While false, a save that would replace
    // existing files asks first. A conversion that read an older model sets
    // it once the model is read.
    void set_read_whole(bool whole);
    bool is_read_whole() const;

    // Whether the last read_files read the starter file, so that the
    // data-file version held is that file's and not the previous model's.
    bool starter_was_read() const;

    // The set as a save would write it now, by the path a save writes each
    // file to, without the run-number file (the model program's, not the
    // user's). It is written into a temporary directory: the model directory,
    // the model and this page are left as they are. Empty when a file could
    // not be written.
    QMap<QString, QByteArray> written_set();

signals:
    void directory_changed(QString dirname);
    void starter_file_changed(QString fname);
    void forecast_file_changed(QString fname);
    void control_file_changed(QString fname);
    void data_file_changed(QString fname);
    void choose_control_file();
    void save_control_file();
    void choose_data_file();
    void save_data_file();
    // "Read current files": the window asks about unsaved edits first.
    void read_current_files();

public slots:
    void set_starter_file(QString fname, bool keep = false);
    QString get_starter_file();
    void set_forecast_file(QString fname, bool keep = false);
    QString get_forecast_file();
    // The user's choice of a control or data file: it is read on the next
    // read in place of the starter's name, and saved into the starter.
    void set_control_file(QString fname, bool keep = false);
    QString get_control_file();
    void set_data_file(QString fname, bool keep = false);
    QString get_data_file();
    QString get_param_file();
    QString get_profile_file();
    QString get_run_num_file();
    QString getDataFileName();
    QString getControlFileName();
    qv_model *this_model();

    float get_version_number(QString token);
    QString getDatafileVersion();
    void setDatafileVersion(double ver, bool flag = true);

    void increase_font();
    void decrease_font();

    void set_default_file_names(QString dir, bool keep = false);
    void new_directory(QString dir, bool keep = false);

    // False when anything was not read: the starter, a version outside
    // 3.30 to 3.40 (3.40 and above are reported as not supported), or a
    // file of the set (the read stops at the first such file).
    bool read_files(qv_model *model_inf = nullptr);
    // False when the starter is missing, unreadable, ends early, or names
    // a data or control file outside the model directory.
    bool read_starter_file(QString filename = QString());
    int read_run_num_file(QString filename = QString());
    // False when the user declined to replace files that were not read, or
    // when the set could not be saved: every file is written to a temporary
    // file first and all are put in place only when every one was written
    // whole; one message says which file failed, and the old files stay (a
    // file that could not be put back is named with the copy that keeps it).
    bool write_files();
    // False when the file could not be written whole; the old file is then
    // left as it was.
    bool write_starter_file(QString filename = QString());
    bool write_run_num_file(QString filename = QString());
    void print_files();

    void set_par_file(bool flag);
    void set_par_file(QString fname, bool keep = false);
    // The starter's "use qv3.par" value as a save writes it.
    int get_par_file_choice() const;
    void set_pro_file(bool flag);
    void set_pro_file(QString fname, bool keep = false);
    bool uses_par_file() const;
    bool uses_pro_file() const;

    void set_parmtr_write(int flag = 0);
    int get_parmtr_write();
    void set_cumrpt_write(int flag = 0);
    int get_cumrpt_write();

    void show_input_files();
    void show_output_files();

private slots:
    void parm_trace_changed(bool flag);
    void cumrpt_fits_changed(bool flag);
    void cumrpt_like_changed(bool flag);
    void show_file_info(qv_file *file);
    void show_starter_file_info();
    void show_forecast_file_info();
    void show_data_file_info();
    void show_control_file_info();
    void show_param_file_info();
    void show_prof_file_info();
    bool reset_run_num();
    bool error_no_file(qv_file *file);
    void error_unreadable(QString fname);
    void error_problem(qv_file *file);

private:
    Q_DISABLE_COPY(file_widget)

    // The starter values held by page controls, in file order.
    enum starter_option {
        option_par_file,
        option_detail_level,
        option_report,
        option_checkup,
        option_parm_trace,
        option_cumreport,
        option_datafiles,
        option_mcmc_output,
        option_count
    };
    // A value the control may not be able to show (an index out of range, a
    // count beyond the spin box): it is written back as read for as long as
    // the control shows what the read left in it.
    struct kept_option {
        int value = 0;
        int shown = 0;
        bool held = false;
    };
    struct starter_settings;

    void connect_form();
    // The starter files of a directory: starter.qv when it is there, else
    // every file whose name is starter.qv in another case.
    static QStringList starter_names(const QString &dir);
    bool starter_is_one_file();
    // Finishes or undoes a save that was stopped in the model directory,
    // with one message saying which.
    void recover_saves();
    void name_file(qv_file *&file, const QString &fname);
    void name_data_file(const QString &fname);
    void name_control_file(const QString &fname);
    // Logs a message to qv_error.txt and shows it; answers the button.
    int report_read_error(const QString &logged, const QString &shown);
    void refuse_starter_name(const QString &what, const QString &name);

    bool read_model_files();
    bool read_control_file();
    QStringList files_to_write() const;
    bool confirm_replacing(const QStringList &names);
    QStringList write_model_files();
    static QString failure(const qv_file *file);
    void report_rows_left_out();
    void report_write_failures(const QStringList &failures);
    void report_commit_failure(const save_set &set);

    bool read_starter_values(qv_file *file, starter_settings &values);
    bool apply_starter_names(const starter_settings &values);
    void apply_starter_settings(const starter_settings &values);
    starter_settings current_starter_settings() const;
    // Writes the starter as the page holds it into `file`; false when it was
    // not written whole.
    bool write_starter_to(qv_file *file);
    static void write_starter_values(qv_file *file, const starter_settings &values);

    void keep_option(starter_option option, int value);
    int option_shown(starter_option option) const;
    int option_to_write(starter_option option) const;
    int parmtr_write() const;

    Ui_file_widget *ui;
    qv_model *model;
    QDir current_dir;
    QString current_dir_path;
    qv_file *starter_file = nullptr;
    qv_file *data_file = nullptr;
    qv_file *forecast_file = nullptr;
    qv_file *control_file = nullptr;
    qv_file *run_num_file = nullptr;
    qv_file *param_file = nullptr;
    qv_file *profile_file = nullptr;
    QString control_file_name;
    QString data_file_name;
    float datafile_version = 0;
    QFile *error_log = nullptr;
    QString error_log_path;

    // Set by set_data_file / set_control_file, cleared when the starter has
    // been written with the choice or the directory changes.
    bool data_file_chosen = false;
    bool control_file_chosen = false;
    kept_option kept_options[option_count];
    // True only after the set was read whole (or saved whole), so a save
    // over a set that was not read can ask first.
    bool read_whole = false;
    bool starter_read = false;
};

#endif // FILE_WIDGET_H
