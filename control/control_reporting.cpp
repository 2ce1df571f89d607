/*
 * Reads and writes four sections: tag loss, variance adjustments, lambdas and additional sd
 * reporting. Variance adjustments and lambdas are lists of rows closed by a -9999 row; their
 * values are handed out to the fleets on reading and gathered from them again on writing. Tag loss
 * and sd reporting belong to the model and start with a switch that tells whether more values
 * follow. The writers give fleets their written numbers, which can differ from their list
 * positions.
 */
#include "control_estimation.h"

#include "control_file.h"

#include "fleet.h"
#include "longparameter.h"
#include "qv_file.h"
#include "qv_model.h"
#include "sd_reporting.h"
#include "tablemodel.h"

#include <cmath>

namespace control_file {

namespace {

const int terminator = -9999;
const int setupValues = 9;
// What a fleet keeps of a lambda line: the code and the three values behind the fleet number. The
// line in the file has five fields, as the fleet number is held apart.
const int lambdaValues = 4;

// The six variance adjustment factors a fleet holds, numbered from 1.
struct variance_factor
{
    int number;
    float base;   // the default, not written
    QString comment;
    // Pointers to members, so that reader and writer work from one table and need no switch over
    // the factor numbers.
    float (Fleet::*get)() const;
    void (Fleet::*set)(float);
};

const QList<variance_factor> &variance_factors()
{
    // Must stay in the order of the numbers without a gap: the reader finds factor n at index n -
    // 1, and the writer treats the first entry separately. It is built once, on the first call.
    static const QList<variance_factor> factors = {
        {1, 0.0f, QStringLiteral("#_add_to_survey_CV"), &Fleet::getAddToSurveyCV,
         &Fleet::setAddToSurveyCV},
        {2, 0.0f, QStringLiteral("#_add_to_discard_stddev"), &Fleet::getAddToDiscardSD,
         &Fleet::setAddToDiscardSD},
        {3, 0.0f, QStringLiteral("#_add_to_bodywt_CV"), &Fleet::getAddToBodyWtCV,
         &Fleet::setAddToBodyWtCV},
        {4, 1.0f, QStringLiteral("#_mult_by_lencomp_N"), &Fleet::getMultByLenCompN,
         &Fleet::setMultByLenCompN},
        {5, 1.0f, QStringLiteral("#_mult_by_agecomp_N"), &Fleet::getMultByAgeCompN,
         &Fleet::setMultByAgeCompN},
        {6, 1.0f, QStringLiteral("#_mult_by_size-at-age_N"), &Fleet::getMultBySAA,
         &Fleet::setMultBySAA}};
    return factors;
}

// A value less than 1e-7 from the default counts as the default, unless it is negative. Near 1
// that is about one float step: the next float below 1 is some 6e-8 away and counts as 1, while
// the next above, some 1.2e-7 away, is written.
bool differs_from_default(float value, float base)
{
    return value < 0.0f || std::fabs(double(value) - double(base)) >= 1e-7;
}

void write_variance_line(control_writer &out, const variance_factor &factor, int fleet,
                         float value)
{
    out.line(QStringLiteral("    %1    %2    %3  %4").arg(factor.number).arg(fleet)
                 .arg(real_text(double(value)), factor.comment));
}

// A bin count of the sd-reporting setup: the number of values that follow.
int bin_count(control_reader &in, const QStringList &setup, int index, const QString &name)
{
    // value() yields an empty text when the index is past the end, so a short setup goes to the
    // check and not out of range.
    return in.checked(setup.value(index), name, 0, max_count);
}

// One cell with anything but white space is enough; a cell of blanks counts as empty.
bool has_setup(const QStringList &setup)
{
    for (const QString &value : setup) {
        if (!value.trimmed().isEmpty())
            return true;
    }
    return false;
}

void write_bins(control_writer &out, const QStringList &bins, const QString &count,
                const QString &comment)
{
    // Fitted to the count in the setup line, because the reader takes that many values whatever
    // the table holds. A negative count, or text that is no whole number, gives 0 and leaves only
    // the comment on the line.
    out.line(spaced(fitted_row(bins, qMax(count.toInt(), 0))) + QLatin1Char(' ') + comment);
}

// The tag loss line's phase, use_dev, dev years, block and its function.
const QList<int> &tag_loss_whole_columns()
{
    // Counted from 0, so 6 is the seventh value of the line.
    static const QList<int> columns = {6, 8, 9, 10, 12, 13};
    return columns;
}

} // namespace

// ---- tag loss -----------------------------------------------------------------

void read_tag_loss(control_reader &in)
{
    qv_model *model = in.model();
    model->setTagLoss(in.integer());
    // Only 1 announces a parameter line. For any other value nothing more is taken, and the
    // parameter already held stays as it is.
    if (model->getTagLoss() != 1)
        return;
    // Taken value by value, wherever the line ends fall, and held as
    // numbers: "nan", or a whole number beyond an int, would read as 0.
    const QStringList line = in.full_line();
    const QString name = QStringLiteral("tag loss parameter");
    for (int column = 0; column < line.size(); ++column) {
        // Both calls are made for their checks alone, as the line is stored as text. Every value
        // has to pass as a number, and those in the listed columns as a whole number too.
        in.real_of(line.at(column), name);
        if (tag_loss_whole_columns().contains(column))
            in.integer_of(line.at(column), name);
    }
    model->setTagLossParameter(line.join(QLatin1Char(' ')));
}

void write_tag_loss(control_writer &out)
{
    qv_model *model = out.model();
    out.line(QStringLiteral("# Tag loss and Tag reporting parameters go next"));
    out.value(model->getTagLoss(), QStringLiteral("# TG_custom:  0=no read; 1=read if tags exist"));
    longParameter *parameter = model->getTagLossParameter();
    if (model->getTagLoss() == 1 && parameter != nullptr)
        out.line(QStringLiteral(" %1 # tag loss parameter").arg(parameter->toText()));
    else
        out.line(QStringLiteral("#_Cond -6 6 1 1 2 0.01 -4 0 0 0 0 0 0 0  #_placeholder if no "
                                "parameters"));
    out.line(QStringLiteral("#"));
}

// ---- variance adjustments -------------------------------------------------------

void read_variance_adjustments(control_reader &in)
{
    qv_model *model = in.model();
    // Cleared first and set again by the first row before the terminator, even when that row's
    // fleet or factor turns out not to be kept.
    model->setInputValueVariance(0);
    for (;;) {
        // Kept as text so that the warning can quote what was written; the conversion turns
        // anything unreadable into 0. All three fields are taken before the terminator test, which
        // leaves the input behind the closing row.
        const QString factorText = in.text();
        const qint64 fleetNumber = in.text().toLongLong();
        const float value = in.real();
        const int factor = factorText.toInt();
        if (factor == terminator)
            break;
        model->setInputValueVariance(1);
        Fleet *fleet = file_fleet(in, fleetNumber, QStringLiteral("variance adjustment"));
        if (fleet == nullptr)
            continue;
        // Keeps the index below within the table. Factor 7, which the written header lists, has no
        // entry there, so it is warned about and skipped while the loop goes on with the next row.
        if (factor < 1 || factor > variance_factors().count()) {
            in.warn(QStringLiteral("The variance adjustment factor %1 (fleet %2) is not kept "
                                   "by the editor and will not be written back.")
                        .arg(quoted_value(factorText)).arg(fleetNumber));
            continue;
        }
        (fleet->*variance_factors().at(factor - 1).set)(value);
    }
}

void write_variance_adjustments(control_writer &out)
{
    const fleet_numbering &fleets = out.numbering();
    out.line(QStringLiteral("# Input variance adjustments factors: "));
    out.line(QStringLiteral(" #_1=add_to_survey_CV"));
    out.line(QStringLiteral(" #_2=add_to_discard_stddev"));
    out.line(QStringLiteral(" #_3=add_to_bodywt_CV"));
    out.line(QStringLiteral(" #_4=mult_by_lencomp_N"));
    out.line(QStringLiteral(" #_5=mult_by_agecomp_N"));
    out.line(QStringLiteral(" #_6=mult_by_size-at-age_N"));
    out.line(QStringLiteral(" #_7=mult_by_generalized_sizecomp"));
    out.line(QStringLiteral("#_Factor  Fleet  Value"));

    // The first factor of every fleet, then the others fleet by fleet.
    auto write_factor = [&out, &fleets](const Fleet *fleet, const variance_factor &factor) {
        // A factor at its default gets no line, so a fleet with nothing changed does not appear in
        // the list at all.
        const float value = (fleet->*factor.get)();
        if (differs_from_default(value, factor.base))
            write_variance_line(out, factor, fleets.number(fleet), value);
    };
    for (const Fleet *fleet : fleets.fleets())
        write_factor(fleet, variance_factors().first());
    for (const Fleet *fleet : fleets.fleets()) {
        // Starts at 1 because index 0, the survey factor, was written for all fleets in the loop
        // before.
        for (int i = 1; i < variance_factors().count(); ++i)
            write_factor(fleet, variance_factors().at(i));
    }
    out.line(QStringLiteral(" -9999    1     0  # terminator"));
    out.line(QStringLiteral("#"));
}

// ---- lambdas ------------------------------------------------------------------

void read_lambdas(control_reader &in)
{
    qv_model *model = in.model();
    model->setLambdaMaxPhase(in.integer());
    model->setLambdaSdOffset(in.integer());
    for (;;) {
        const QString code = in.text();
        const qint64 fleetNumber = in.text().toLongLong();
        // The row is taken to its end before the code is tested, as the terminator row also has
        // five fields.
        const QStringList rest = in.values(lambdaValues - 1);
        if (code.toInt() == terminator)
            break;
        Fleet *fleet = file_fleet(in, fleetNumber, QStringLiteral("lambda"));
        // The sign of the fleet number is kept as a flag beside the row, since the number itself
        // may change when written. Code and rest together make the four cells that write_lambdas
        // expects.
        if (fleet != nullptr)
            fleet->appendLambda(QStringList(code) + rest, fleetNumber < 0);
    }
}

void write_lambdas(control_writer &out)
{
    const fleet_numbering &fleets = out.numbering();
    // Collected before anything is written, because the header comment states their number.
    QStringList lines;
    for (const Fleet *fleet : fleets.fleets()) {
        const tablemodel *table = fleet->getLambdaModel();
        for (int row = 0; row < table->rowCount(); ++row) {
            const QStringList cells = fitted_row(table->getRowData(row), lambdaValues);
            const int number = fleets.number(fleet);
            // The sign goes back onto the written number: the cells 4, 2, 0.5, 1 of a flagged
            // fleet numbered 3 give the fields 4 -3 2 0.5 1.
            lines.append(QStringLiteral(" %1 %2").arg(cells.at(0))
                             .arg(fleet->lambdaFleetNegative(row) ? -number : number)
                         + spaced(cells.mid(1)));
        }
    }

    out.value(out.model()->getLambdaMaxPhase(), QStringLiteral("#_maxlambdaphase"));
    out.value(out.model()->getLambdaSdOffset(), QStringLiteral("#_sd_offset"));
    out.line(QStringLiteral("# read %1 changes to default Lambdas (default value is 1.0)")
                 .arg(lines.count()));
    out.line(QStringLiteral("# Like_comp codes:  1=surv; 2=disc; 3=mnwt; 4=length; 5=age; "
                            "6=SizeFreq; 7=sizeage; 8=catch; 9=init_equ_catch; "));
    out.line(QStringLiteral("# 10=recrdev; 11=parm_prior; 12=parm_dev; 13=CrashPen; "
                            "14=Morphcomp; 15=Tag-comp; 16=Tag-negbin; 17=F_ballpark"));
    out.line(QStringLiteral("#like_comp  fleet  phase  value  sizefreq_method"));
    for (const QString &line : qAsConst(lines))
        out.line(line);
    out.line(QStringLiteral(" -9999  1  1  1  1  # terminator"));
}

// ---- additional sd reporting -----------------------------------------------------

void read_sd_reporting(control_reader &in)
{
    qv_model *model = in.model();
    const QString text = in.text();
    int value = in.integer_of(text, QStringLiteral("additional sd reporting"));
    if (value != 0 && value != 1) {
        // Active without a setup would be written as an empty setup.
        in.warn(QStringLiteral("The additional sd reporting value %1 is neither 0 nor 1; it is "
                               "read as 0.").arg(quoted_value(text)));
        value = 0;
    }
    model->setAddVariance(value);
    if (value == 0)
        return;

    const QStringList setup = in.values(setupValues);
    // Items 3, 5 and 8 of the setup, counted from 0, are the lengths of the three vectors that
    // follow. A setup of 0 1 -1 5 1 5 1 -1 5 calls for 5, 5 and 5, so fifteen more values are
    // taken.
    const int selex = bin_count(in, setup, 3, QStringLiteral("number of selectivity sd bins"));
    const int growth = bin_count(in, setup, 5, QStringLiteral("number of growth sd ages"));
    const int atAge = bin_count(in, setup, 8, QStringLiteral("number of numbers-at-age sd bins"));
    sd_reporting *reporting = model->getAddSdReporting();
    reporting->setSetup(setup);
    // The vectors stand in the file in this order, selectivity, growth, numbers at age, without
    // marks between them; swapping two calls would give each the other's values.
    reporting->setSelexBins(in.values(selex));
    reporting->setGrowthBins(in.values(growth));
    reporting->setNumAtAgeBins(in.values(atAge));
}

// The setup's first value names a fleet by list position; it is written
// in the written numbering, like every fleet field.
QString written_sd_fleet(control_writer &out, const QString &field)
{
    // Zero and negative values refer to no list position and stay as they are, as does text that
    // does not convert.
    if (field.toLongLong() <= 0)
        return field;
    return written_reference(out, field,
                             QStringLiteral("The additional sd reporting names fleet %1, which "
                                            "is not written; it is written as 0.")
                                 .arg(field));
}

void write_sd_reporting(control_writer &out)
{
    const qv_model *model = out.model();
    QStringList setup = fitted_row(model->getAddSdReprtSetup(), setupValues);
    setup[0] = written_sd_fleet(out, setup.at(0));
    // Writes 1 only when there is a setup to go with it, and tests the setup as the model holds
    // it, not the fitted copy.
    if (model->getAddSdReprtActive() != 0 && has_setup(model->getAddSdReprtSetup())) {
        out.line(QStringLiteral("1 # (0/1) read specs for more stddev reporting "));
        out.line(spaced(setup) + QStringLiteral(" # selex type, len/age, year, N selex bins, "
                                                "Growth pattern, N growth ages, NatAge_area(-1 "
                                                "for all), NatAge_yr, N Natages"));
        // This vector and the two after it take their lengths from the setup line just written, so
        // the counts and the values agree when read back.
        write_bins(out, model->getAddSdReprtSelex(), setup.at(3),
                   QStringLiteral("# vector with selex std bin picks (-1 in first bin to "
                                  "self-generate)"));
        write_bins(out, model->getAddSdReprtGrwth(), setup.at(5),
                   QStringLiteral("# vector with growth std bin picks (-1 in first bin to "
                                  "self-generate)"));
        write_bins(out, model->getAddSdReprtAtAge(), setup.at(8),
                   QStringLiteral("# vector with NatAge std bin picks (-1 in first bin to "
                                  "self-generate)"));
        return;
    }
    // With 0 the reader stops at once, so all lines below are comments and carry no values.
    out.line(QStringLiteral("0 # (0/1) read specs for more stddev reporting "));
    out.line(QStringLiteral("#_Cond_0 # 0 1 -1 5 1 5 1 -1 5 # placeholder for selex type, "
                            "len/age, year, N selex bins, Growth pattern, N growth ages, "
                            "NatAge_area(-1 for all), NatAge_yr, N Natages"));
    out.line(QStringLiteral("#_Cond_0 # placeholder for vector of selex bins to be reported"));
    out.line(QStringLiteral("#_Cond_0 # placeholder for vector of growth ages to be reported"));
    out.line(QStringLiteral("#_Cond_0 # placeholder for vector of NatAges ages to be reported"));
}

} // namespace control_file
