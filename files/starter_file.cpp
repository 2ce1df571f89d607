// The starter file: the entry point of a model directory. It names the data
// and control files, holds the model program's run settings and ends with
// the data-file version, in the 3.30 layout or, when an older model is
// converted, in the older layout that ends with the check value 999.

#include "file_widget.h"

#include "data_file.h"
#include "qv_file.h"
#include "qv_model.h"
#include "qv_version.h"
#include "ui_file_widget.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

namespace {

// The values in file order: the label a reader reports at the end of the
// file, and the comment the writer puts after the value.
enum starter_value {
    // These names serve as indexes into entries, so the two lists must keep the same order.
    // v_data_file is 0 and picks the first entry. A value added to one list but not at the same
    // place in the other would shift the labels and comments of those after it.
    v_data_file, v_control_file, v_par_choice, v_detail_level, v_report, v_checkup,
    v_parm_trace, v_cumreport, v_prior_like, v_soft_bounds, v_datafiles, v_last_phase,
    v_mc_burn, v_mc_thin, v_jitter, v_sd_min_year, v_sd_max_year, v_num_sd_years,
    v_sd_year, v_convergence, v_retro_year, v_biomass_min_age, v_depletion_basis,
    v_depletion_denom, v_spr_basis, v_f_units, v_f_min_age, v_f_max_age, v_f_basis,
    v_mcmc_output, v_alk_tolerance, v_version
};

struct starter_entry {
    const char *label;
    const char *comment;
};

// The comment is empty for the sd year and for the two F ages because write_starter_values does
// not write them through starter_writer. It writes the years as one list and both ages on one line
// with its own wording.
const starter_entry entries[] = {
    {"data file", "data file name"},
    {"control file", "control file name"},
    {"qv3.par choice", "0=use init values in control file; 1=use qv.par"},
    {"run display detail", "run display detail (0,1,2)"},
    {"detail choice in Report.qvo", "detailed age-structured reports in REPORT.QVO (0,1,2)"},
    {"write EchoInput.qvo choice", "write detailed checkup.qvo file (0,1)"},
    {"what to write to ParmTrace.qvo",
     "write parm values to ParmTrace.qvo (0=no,1=good,active; 2=good,all; "
     "3=every_iter,all_parms; 4=every,active)"},
    {"what to write to CumReport.qvo",
     "write to cumreport.qvo (0=no,1=like&timeseries; 2=add survey fits)"},
    {"prior likelihood", "Include prior_like for non-estimated parameters (0,1)"},
    {"soft bounds", "Use Soft Boundaries to aid convergence (0,1) (recommended)"},
    {"number of datafiles",
     "Number of datafiles to produce: 1st is input, 2nd is estimates, 3rd and higher are "
     "bootstrap"},
    {"last estimation phase", "Turn off estimation for parameters entering after this phase"},
    {"MC burn interval", "MCeval burn interval"},
    {"MC thin interval", "MCeval thin interval"},
    {"jitter value", "jitter initial parm value by this fraction"},
    {"sd report begin year", "min yr for sdreport outputs (-1 for styr)"},
    {"sd report end year",
     "max yr for sdreport outputs (-1 for endyr; -2 for endyr+Nforecastyrs)"},
    {"extra sd report years", "N individual STD years"},
    {"sd year", ""},
    {"convergence criteria", "final convergence criteria (e.g. 1.0e-04)"},
    {"retrospective year", "retrospective year relative to end year (e.g. -4)"},
    {"summary biomass min age", "min age for calc of summary biomass"},
    {"depletion basis",
     "Depletion basis:  denom is: 0=skip; 1=rel X*B0; 2=rel X*Bmsy; 3=rel X*B_styr"},
    {"depletion denominator", "Fraction (X) for Depletion denominator (e.g. 0.4)"},
    {"SPR report basis",
     "SPR_report_basis:  0=skip; 1=(1-SPR)/(1-SPR_tgt); 2=(1-SPR)/(1-SPR_MSY); "
     "3=(1-SPR)/(1-SPR_Btarget); 4=rawSPR"},
    {"F std report",
     "F_report_units: 0=skip; 1=exploitation(Bio); 2=exploitation(Num); 3=sum(Frates); "
     "4=true F for range of ages"},
    {"F min age", ""},
    {"F max age", ""},
    {"F std report basis", "F_std_basis: 0=raw_F_report; 1=F/Fspr; 2=F/Fmsy ; 3=F/Fbtgt"},
    {"check value for end of file or something else",
     "MCMC output format (0=default;1=enhanced;2=full;3=make output subdir for each MCMC "
     "vector)"},
    {"ALK Tolerance", "ALK tolerance (example 0.0001)"},
    {"Version number", "check value for end of file and for version control"},
};

const char olderLayoutComment[] = "check value for end of file and for version control";
// The same number decides the layout on reading and closes the file on writing. A change here
// would make older files read as the newer layout, with 999 taken for the MCMC output choice.
const int olderLayoutCheck = 999;
// The F units for which the F ages line is a value line.
const int fUnitsWithAges = 4;
// Far above any real model; a larger count is a damaged file.
const int maxSdYears = 1000;

QString labelOf(starter_value v)
{
    return QString::fromLatin1(entries[v].label);
}

QString commentOf(starter_value v)
{
    return QString::fromLatin1(entries[v].comment);
}

// Reads the starter's values through one file, by their labels. A word
// reads as 0, but a number the value cannot hold ("nan", "inf", or beyond
// its type) ends the read with the range message.
class starter_reader
{
public:
    // Thrown after that message.
    struct stopped {};

    // The file is borrowed: the reader neither opens, closes nor deletes it, so it must be open
    // already and outlive the reader.
    explicit starter_reader(qv_file *file) : m_file(file) {}

    // Each call takes the next value from the file, whatever label is passed. The label only names
    // the value in messages, so the order of the calls decides which value goes where.
    QString text(starter_value v) { return m_file->get_next_value(labelOf(v)); }
    // Converts strictly as an int first and looks at the text as a double only to judge a failure.
    // "12" gives 12. "abc" and "2.5" both fail toInt without being out of range, so they give 0.
    // "3000000000" is a number beyond INT_MAX and ends the read.
    int integer(starter_value v)
    {
        const QString value = text(v);
        bool ok = false;
        const int number = value.toInt(&ok);
        bool numeric = false;
        const double real = value.toDouble(&numeric);
        // The finite test stands apart from numeric because an overflowing text such as "1e400"
        // gives infinity with numeric left false. Testing numeric alone would let it through as 0.
        if (!ok && (!std::isfinite(real) || (numeric && (real < INT_MIN || real > INT_MAX))))
            out_of_range(labelOf(v), value, qint64(INT_MIN), qint64(INT_MAX));
        return number;
    }
    // A word converts to 0, which is finite and so accepted. Only "nan", "inf" or a number too
    // large for a double stops the read.
    double real(starter_value v)
    {
        const QString value = text(v);
        const double number = value.toDouble();
        if (!std::isfinite(number))
            out_of_range(labelOf(v), value, -DBL_MAX, DBL_MAX);
        return number;
    }
    // Takes text the caller has already read, so it does not move on in the file. The limit is
    // that of a float: "1e39" fits a double but becomes infinity here and is refused.
    float single(starter_value v, const QString &value)
    {
        const float number = value.toFloat();
        if (!std::isfinite(number))
            out_of_range(labelOf(v), value, -FLT_MAX, FLT_MAX);
        return number;
    }
    // A real number truncated to a whole one.
    int truncated(starter_value v, const QString &value)
    {
        // Going through a float lets a text with decimals keep its whole part: "1.9" gives 1 and
        // "-1.9" gives -1, where integer() would give 0 for both.
        const float number = value.toFloat();
        // The range is tested as a negated "inside" because every comparison with a NaN is false.
        // Written as "below or above", the test would let "nan" reach the cast to int, whose
        // result is then undefined.
        if (!(number >= float(INT_MIN) && number <= float(INT_MAX)))
            out_of_range(labelOf(v), value, qint64(INT_MIN), qint64(INT_MAX));
        return int(number);
    }

    // Callers with int limits cast them to qint64 to choose this overload. A plain int converts
    // equally well to qint64 and to double, so the call would be ambiguous.
    [[noreturn]] void out_of_range(const QString &name, const QString &value, qint64 min,
                                   qint64 max)
    {
        out_of_range(name, value, QString::number(min), QString::number(max));
    }
    [[noreturn]] void out_of_range(const QString &name, const QString &value, double min,
                                   double max)
    {
        out_of_range(name, value, QString::number(min, 'g', 6), QString::number(max, 'g', 6));
    }
    // The other two overloads only turn their limits into text and end here. It does not return,
    // so callers need no return or else after it; the throw leaves the conversion and lands in the
    // catch of read_starter_values.
    [[noreturn]] void out_of_range(const QString &name, const QString &value, const QString &min,
                                   const QString &max)
    {
        // All four texts go into one arg call, which replaces the markers in a single pass. With
        // chained calls, a "%3" inside the value read from the file would itself be replaced.
        m_file->error(QObject::tr("The %1 %2 is not in %3 to %4.")
                          .arg(name, quoted_value(value), min, max));
        throw stopped();
    }

private:
    // Not owned; read_starter_file closes it after the read, also when the read was stopped.
    qv_file *m_file;
};

// One value line: the value, blanks up to the width, "# " and the comment.
class starter_writer
{
public:
    // Works on a file the caller has opened and will close. Its methods take the comment from
    // entries, so the text after a value follows from the index passed and not from the value.
    explicit starter_writer(qv_file *file) : m_file(file) {}

    void text(starter_value v, const QString &value, int width = 5)
    {
        m_file->write_value(value, width, commentOf(v));
    }
    void integer(starter_value v, int value) { m_file->write_value(value, 5, commentOf(v)); }
    void real(starter_value v, double value) { m_file->write_value(value, 5, commentOf(v)); }

private:
    qv_file *m_file;
};

} // namespace

// Every value of one starter file, as read or as about to be written.
struct file_widget::starter_settings {
    QString data_file;
    QString control_file;
    int par_choice = 0;
    int detail_level = 0;
    int report = 0;
    int checkup = 0;
    int parm_trace = 0;
    int cumreport = 0;
    int prior_like = 0;
    int soft_bounds = 0;
    int datafiles = 0;
    int last_phase = 0;
    int mc_burn = 0;
    int mc_thin = 0;
    double jitter = 0;
    int sd_min_year = 0;
    int sd_max_year = 0;
    // Kept as the text read, not as numbers. The count has no field of its own: the writer takes
    // it from the length of this list, so count and list cannot disagree in the file.
    QStringList sd_years;
    double convergence = 0;
    int retro_year = 0;
    int biomass_min_age = 0;
    int depletion_basis = 0;
    double depletion_denom = 0;
    int spr_basis = 0;
    int f_units = 0;
    // Tells whether the two ages below were read as values. When false after a read, they are
    // still 0 and must not be passed to the model.
    bool has_f_ages = false;
    int f_min_age = 0;
    int f_max_age = 0;
    int f_basis = 0;
    // The older layout ends after the F basis with the check value 999.
    bool older_layout = false;
    int mcmc_output = 0;
    float alk_tolerance = 0;
    float version = 0;
};

// ---- reading --------------------------------------------------------------

bool file_widget::read_starter_file(QString filename)
{
    // An empty filename means the one shown in the starter label; write_starter_file follows the
    // same rule.
    const QString name = filename.isEmpty() ? ui->label_starter_file->text() : filename;
    // A fresh object: no comments survive from the file read before.
    delete starter_file;
    starter_file = new qv_file(name, this);

    // Only a missing file for which error_no_file returns false ends here. When it returns true,
    // control goes on to the open below, which has its own failure path.
    if (!starter_file->exists() && !error_no_file(starter_file)) {
        error_unreadable(ui->label_starter_file->text());
        return false;
    }
    if (!starter_file->open(QIODevice::ReadOnly)) {
        error_unreadable(ui->label_starter_file->text());
        return false;
    }
    starter_file->seek(0);
    starter_file->read_comments();
    starter_settings values;
    // The values go into a local object first, so a read that fails halfway leaves the model, the
    // widgets and the file names as they were.
    const bool whole = read_starter_values(starter_file, values);
    starter_file->close();
    // A starter that ends early changes nothing: its missing values would
    // all read as "EOF".
    if (!whole || model == nullptr)
        return false;
    // The settings are applied even when a name was refused. The caller then gets false although
    // the run settings did change, so false does not always mean that nothing happened.
    const bool names_ok = apply_starter_names(values);
    apply_starter_settings(values);
    return names_ok;
}

// False when the file ended before its last value (the end-of-file box has
// been shown) or holds a count or number no model can have.
bool file_widget::read_starter_values(qv_file *file, starter_settings &values)
{
    // The values are known only by their position, so this sequence must match the one in
    // write_starter_values. One read too many or too few would give each later setting its
    // neighbour's value.
    starter_reader in(file);
    try {
        values.data_file = in.text(v_data_file);
        values.control_file = in.text(v_control_file);
        values.par_choice = in.integer(v_par_choice);
        values.detail_level = in.integer(v_detail_level);
        values.report = in.integer(v_report);
        values.checkup = in.integer(v_checkup);
        values.parm_trace = in.integer(v_parm_trace);
        values.cumreport = in.integer(v_cumreport);
        values.prior_like = in.integer(v_prior_like);
        values.soft_bounds = in.integer(v_soft_bounds);
        values.datafiles = in.integer(v_datafiles);
        values.last_phase = in.integer(v_last_phase);
        values.mc_burn = in.integer(v_mc_burn);
        values.mc_thin = in.integer(v_mc_thin);
        values.jitter = in.real(v_jitter);
        values.sd_min_year = in.integer(v_sd_min_year);
        values.sd_max_year = in.integer(v_sd_max_year);

        const int num_years = in.integer(v_num_sd_years);
        if (num_years < 0 || num_years > maxSdYears)
            in.out_of_range(QStringLiteral("number of sd report years"),
                            QString::number(num_years), qint64(0), qint64(maxSdYears));
        // The end-of-file test keeps a damaged count from filling the list: with a count of 1000
        // and a file that ends after two years, the loop stops early instead of running to 1000.
        for (int i = 0; i < num_years && !file->eof_reached(); ++i)
            values.sd_years.append(in.text(v_sd_year));
        // Whatever follows the last year on its line is not a value.
        file->skip_line();

        values.convergence = in.real(v_convergence);
        values.retro_year = in.integer(v_retro_year);
        values.biomass_min_age = in.integer(v_biomass_min_age);
        values.depletion_basis = in.integer(v_depletion_basis);
        values.depletion_denom = in.real(v_depletion_denom);
        values.spr_basis = in.integer(v_spr_basis);
        values.f_units = in.integer(v_f_units);
        // For other F units the ages line is a "#COND" comment.
        values.has_f_ages = (values.f_units == fUnitsWithAges);
        // The ages are read only for F units 4. With units 2, the next value in the file is
        // already the F basis, and reading ages there would swallow it.
        if (values.has_f_ages) {
            values.f_min_age = in.integer(v_f_min_age);
            values.f_max_age = in.integer(v_f_max_age);
        }
        values.f_basis = in.integer(v_f_basis);

        // This position holds one of two things, so it is read as text before its meaning is
        // known. "999" marks the older layout and nothing more is read. "1" is the MCMC output
        // choice, and the ALK tolerance and the version follow.
        const QString check = in.text(v_mcmc_output);
        values.older_layout = (check.toInt() == olderLayoutCheck);
        if (!values.older_layout) {
            values.mcmc_output = in.truncated(v_mcmc_output, check);
            values.alk_tolerance = in.single(v_alk_tolerance, in.text(v_alk_tolerance));
            const QString version = in.text(v_version);
            values.version = get_version_number(version);
            // "nan" would pass both version checks.
            if (!std::isfinite(values.version))
                in.out_of_range(labelOf(v_version), version, -FLT_MAX, FLT_MAX);
        }
    } catch (const starter_reader::stopped &) {
        return false;
    }
    // Running out of values throws nothing, since "EOF" reads as 0 like other words. This one test
    // at the end is what turns a short file into a failed read.
    return !file->eof_reached();
}

// False when a name is refused: it would lead out of the model directory.
bool file_widget::apply_starter_names(const starter_settings &values)
{
    // The two names are judged apart: a refused data file name does not keep a good control file
    // name from being taken, but either refusal makes the result false.
    bool ok = true;
    // A file the user chose holds against the starter's name until the
    // starter has been saved with it.
    if (!data_file_chosen) {
        if (names_file_inside(values.data_file)) {
            name_data_file(QStringLiteral("%1/%2").arg(current_dir_path, values.data_file));
        } else {
            refuse_starter_name(tr("data"), values.data_file);
            ok = false;
        }
    }
    if (!control_file_chosen) {
        if (names_file_inside(values.control_file)) {
            name_control_file(QStringLiteral("%1/%2").arg(current_dir_path, values.control_file));
        } else {
            refuse_starter_name(tr("control"), values.control_file);
            ok = false;
        }
    }
    return ok;
}

void file_widget::apply_starter_settings(const starter_settings &values)
{
    // The widgets take a reduced form of some numbers, while keep_option is given the number as
    // read. A report value of 2 ticks the box just as 1 does, but option_report is handed the 2.
    set_par_file(values.par_choice != 0);
    keep_option(option_par_file, values.par_choice);
    ui->comboBox_detail_level->setCurrentIndex(values.detail_level);
    keep_option(option_detail_level, values.detail_level);
    ui->checkBox_report->setChecked(values.report != 0);
    keep_option(option_report, values.report);
    ui->checkBox_checkup->setChecked(values.checkup != 0);
    keep_option(option_checkup, values.checkup);
    set_parmtr_write(values.parm_trace);
    keep_option(option_parm_trace, values.parm_trace);
    ui->comboBox_cumreport->setCurrentIndex(values.cumreport);
    keep_option(option_cumreport, values.cumreport);
    // The two switches treat other numbers differently: a 2 turns prior likelihood off but soft
    // bounds on. The model is given only the bool, so the number from the file goes no further.
    model->set_prior_likelihood(values.prior_like == 1);
    model->set_use_softbounds(values.soft_bounds != 0);
    ui->spinBox_datafiles->setValue(values.datafiles);
    keep_option(option_datafiles, values.datafiles);
    model->set_last_estim_phase(values.last_phase);
    model->set_mc_burn(values.mc_burn);
    model->set_mc_thin(values.mc_thin);
    model->set_jitter_param(values.jitter);
    model->set_bio_sd_min_year(values.sd_min_year);
    model->set_bio_sd_max_year(values.sd_max_year);
    model->set_num_std_years(values.sd_years.count());
    for (int i = 0; i < values.sd_years.count(); ++i)
        model->set_std_year(i, values.sd_years.at(i));
    model->set_convergence_criteria(values.convergence);
    model->set_retrospect_year(values.retro_year);
    model->set_biomass_min_age(values.biomass_min_age);
    model->set_depletion_basis(values.depletion_basis);
    model->set_depletion_denom(values.depletion_denom);
    model->set_spr_basis(values.spr_basis);
    model->set_f_units(values.f_units);
    // For other F units the model keeps the ages it already had, rather than being given the zeros
    // of an unread field.
    if (values.has_f_ages) {
        model->set_f_min_age(values.f_min_age);
        model->set_f_max_age(values.f_max_age);
    }
    model->set_f_basis(values.f_basis);

    if (values.older_layout) {
        // Any version below 3.3 makes current_starter_settings choose the older layout, so a
        // starter read with 999 is also saved with 999 unless datafile_version is changed in
        // between.
        datafile_version = 3.2f;
        ui->comboBox_MCMC_output->setCurrentIndex(0);
        keep_option(option_mcmc_output, 0);
        // The older layout has no tolerance line, so the value is set to 0 here instead of leaving
        // that of a model read before.
        model->setALKTol(0);
    } else {
        ui->comboBox_MCMC_output->setCurrentIndex(values.mcmc_output);
        keep_option(option_mcmc_output, values.mcmc_output);
        // Held between 0 and 0.1: 0.5 becomes 0.1 and -1 becomes 0. A later save therefore writes
        // the limit and not the number the file had.
        model->setALKTol(std::min(std::max(values.alk_tolerance, 0.0f), 0.1f));
        datafile_version = values.version;
    }
}

// ---- writing --------------------------------------------------------------

file_widget::starter_settings file_widget::current_starter_settings() const
{
    // Collects from three places: the file names and version from this widget, the choices passed
    // to keep_option through option_to_write, and the rest from the model. The model is used
    // unchecked, so callers must have ruled out a null one, as write_starter_file does.
    starter_settings values;
    values.data_file = file_token(data_file_name, QStringLiteral("datafile.dat"));
    values.control_file = file_token(control_file_name, QStringLiteral("controlfile.ctl"));
    values.par_choice = option_to_write(option_par_file);
    values.detail_level = option_to_write(option_detail_level);
    values.report = option_to_write(option_report);
    values.checkup = option_to_write(option_checkup);
    values.parm_trace = option_to_write(option_parm_trace);
    values.cumreport = option_to_write(option_cumreport);
    values.prior_like = model->get_prior_likelihood() ? 1 : 0;
    values.soft_bounds = model->get_use_softbounds() ? 1 : 0;
    values.datafiles = option_to_write(option_datafiles);
    values.last_phase = model->get_last_estim_phase();
    values.mc_burn = model->mc_burn();
    values.mc_thin = model->mc_thin();
    values.jitter = model->jitter_param();
    values.sd_min_year = model->bio_sd_min_year();
    values.sd_max_year = model->bio_sd_max_year();
    // An empty cell would drop a token from the years line.
    for (const QString &year : model->get_std_years())
        values.sd_years.append(year.trimmed().isEmpty() ? QStringLiteral("0") : year);
    values.convergence = model->get_convergence_criteria();
    values.retro_year = model->get_retrospect_year();
    values.biomass_min_age = model->get_biomass_min_age();
    values.depletion_basis = model->get_depletion_basis();
    values.depletion_denom = model->get_depletion_denom();
    values.spr_basis = model->get_spr_basis();
    values.f_units = model->get_f_units();
    // Must stay the same test as in read_starter_values, or the writer would put the ages in a
    // comment where the reader expects values, or the reverse. The ages are fetched for every unit
    // because the comment form shows them too.
    values.has_f_ages = (values.f_units == fUnitsWithAges);
    values.f_min_age = model->get_f_min_age();
    values.f_max_age = model->get_f_max_age();
    values.f_basis = model->get_f_basis();
    values.older_layout = (datafile_version < 3.3f);
    values.mcmc_output = option_to_write(option_mcmc_output);
    values.alk_tolerance = model->getALKTol();
    values.version = datafile_version;
    return values;
}

bool file_widget::write_starter_file(QString filename)
{
    if (model == nullptr)
        return false;
    const QString name = filename.isEmpty() ? ui->label_starter_file->text() : filename;
    // An existing object is reused and at most renamed, so the comments collected when the starter
    // was read are written to the new file as well.
    if (starter_file == nullptr)
        starter_file = new qv_file(name, this);
    else if (starter_file->fileName() != name)
        starter_file->setFileName(name);
    // On failure the two chosen flags below stay set, so a later read still prefers the user's
    // files to the names in a starter that was not saved.
    if (!write_starter_to(starter_file))
        return false;
    // The chosen data and control files are now the starter's.
    data_file_chosen = false;
    control_file_chosen = false;
    return true;
}

bool file_widget::write_starter_to(qv_file *file)
{
    if (!file->open(QIODevice::WriteOnly))
        return false;
    write_starter_values(file, current_starter_settings());
    file->close();
    return file->write_ok();
}

void file_widget::write_starter_values(qv_file *file, const starter_settings &values)
{
    file->write_line(QStringLiteral("#V%1").arg(getFileVersion()));
    write_file_header(file);
    file->write_comments();

    starter_writer out(file);
    out.text(v_data_file, values.data_file, 24);
    out.text(v_control_file, values.control_file, 24);
    out.integer(v_par_choice, values.par_choice);
    out.integer(v_detail_level, values.detail_level);
    out.integer(v_report, values.report);
    out.integer(v_checkup, values.checkup);
    out.integer(v_parm_trace, values.parm_trace);
    out.integer(v_cumreport, values.cumreport);
    out.integer(v_prior_like, values.prior_like);
    out.integer(v_soft_bounds, values.soft_bounds);
    out.integer(v_datafiles, values.datafiles);
    out.integer(v_last_phase, values.last_phase);
    out.integer(v_mc_burn, values.mc_burn);
    out.integer(v_mc_thin, values.mc_thin);
    out.real(v_jitter, values.jitter);
    out.integer(v_sd_min_year, values.sd_min_year);
    out.integer(v_sd_max_year, values.sd_max_year);
    out.integer(v_num_sd_years, values.sd_years.count());
    // Starts with "#", so it stands as a comment line between the count and the years and is not
    // taken for a year.
    file->write_value(QStringLiteral("#vector of year values"), 5, QString());
    file->write_list(values.sd_years, 6, QString());
    out.real(v_convergence, values.convergence);
    out.integer(v_retro_year, values.retro_year);
    out.integer(v_biomass_min_age, values.biomass_min_age);
    out.integer(v_depletion_basis, values.depletion_basis);
    out.real(v_depletion_denom, values.depletion_denom);
    out.integer(v_spr_basis, values.spr_basis);
    out.integer(v_f_units, values.f_units);

    // With ages 3 and 7 and F units 4 the line begins " 3 7 #_min", two values and a comment. With
    // other units it begins "#COND 3 7 #_min". The leading blank is what separates "#COND" from
    // the first age.
    QString ages = QStringLiteral(" %1 %2 #_min and max age over which average F will be calculated")
                       .arg(values.f_min_age)
                       .arg(values.f_max_age);
    // Only the reader of F units 4 takes the ages; for others it is a comment.
    if (!values.has_f_ages)
        ages = QStringLiteral("#COND") + ages + QStringLiteral(" with F_reporting=4");
    file->write_line(ages);
    out.integer(v_f_basis, values.f_basis);

    // 999 is written at the very place where the reader looks for the MCMC output choice, and the
    // return makes it the last value. Anything written after it would not be read.
    if (values.older_layout) {
        file->write_value(olderLayoutCheck, 5, QString::fromLatin1(olderLayoutComment));
        return;
    }
    out.integer(v_mcmc_output, values.mcmc_output);
    out.real(v_alk_tolerance, double(values.alk_tolerance));
    // Two decimals are always written, so 3.3 appears as "3.30". This must stay the last value,
    // because the reader takes the version last.
    out.text(v_version, QString::number(values.version, 'f', 2));
}
