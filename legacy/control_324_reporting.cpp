// Sections 15 to 18 of the 3.24 control file: tag loss, variance
// adjustments, lambdas and the additional sd reporting.

#include "control_file_324.h"

#include "control_estimation.h"

#include "fleet.h"
#include "longparameter.h"
#include "qv_model.h"
#include "tablemodel.h"

namespace control_324 {

namespace {

// Some dozen components per fleet at most in a real model.
const int maxLambdaChanges = 100000;
// The nine values of the setup line. Positions 3, 5 and 8, counted from 0, hold the lengths of the
// three bin rows that follow it, so the row has to be fitted to this size before they are looked
// up.
const int setupValues = 9;

// Ties one adjustment row of the file to the fleet property behind it. The reader goes through the
// setter and the writer through the getter of the same entry, so the two cannot drift apart in row
// order.
struct variance_row
{
    QString comment;
    float (Fleet::*get)() const;
    void (Fleet::*set)(float);
};

// The order of the entries is the order of the rows in the file, for reading and writing alike.
// Moving an entry would assign the values of existing files to other properties without any
// message, since the rows are told apart by position alone.
const QList<variance_row> &variance_rows()
{
    static const QList<variance_row> rows = {
        {QStringLiteral("#_add_to_survey_CV"), &Fleet::getAddToSurveyCV, &Fleet::setAddToSurveyCV},
        {QStringLiteral("#_add_to_discard_stddev"), &Fleet::getAddToDiscardSD,
         &Fleet::setAddToDiscardSD},
        {QStringLiteral("#_add_to_bodywt_CV"), &Fleet::getAddToBodyWtCV, &Fleet::setAddToBodyWtCV},
        {QStringLiteral("#_mult_by_lencomp_N"), &Fleet::getMultByLenCompN,
         &Fleet::setMultByLenCompN},
        {QStringLiteral("#_mult_by_agecomp_N"), &Fleet::getMultByAgeCompN,
         &Fleet::setMultByAgeCompN},
        {QStringLiteral("#_mult_by_size-at-age_N"), &Fleet::getMultBySAA, &Fleet::setMultBySAA}};
    return rows;
}

// The length comes from the setup line, not from the number of bins held, so that the row agrees
// with the count printed above it. A negative count, or text that is no number, is taken as 0.
void write_bins(writer &out, const QStringList &bins, const QString &count, const QString &what)
{
    out.line(spaced(fitted_row(bins, qMax(count.toInt(), 0)))
             + QStringLiteral(" # vector with %1 std bin picks (-1 in first bin to "
                              "self-generate)").arg(what));
}

} // namespace

// ---- tag loss -------------------------------------------------------------------

void read_tag_loss(reader &in)
{
    // As the 3.30 layout reads it; the line is this layout's.
    control_file::read_tag_loss(in);
}

void write_tag_loss(writer &out)
{
    qv_model *model = out.model();
    out.line(QStringLiteral("#\n# Tag loss and Tag reporting parameters go next\n"
                            "%1 # TG_custom:  0=no read; 1=read if tags exist")
                 .arg(model->getTagLoss()));
    longParameter *parameter = model->getTagLossParameter();
    // The parameter line goes out only for a flag of 1 with a parameter at hand; otherwise a
    // commented placeholder takes its place.
    if (model->getTagLoss() == 1 && parameter != nullptr) {
        // Empty parts are dropped because two spaces in a row would otherwise give an empty value
        // and shift the later columns.
        const QStringList held = parameter->toText().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        out.line(writer::values(held, 14) + QStringLiteral(" # tag loss parameter"));
    } else {
        out.line(QStringLiteral("#_Cond -6 6 1 1 2 0.01 -4 0 0 0 0 0 0 0  #_placeholder if no "
                                "parameters"));
    }
}

// ---- variance adjustments ---------------------------------------------------------

// The flag is kept as read; its six rows are read and written when it is 1.
void read_variance_adjustments(reader &in)
{
    qv_model *model = in.model();
    const int flag = in.integer();
    model->setInputValueVariance(flag);
    if (flag != 1)
        return;
    // The file runs row by row, with one value per fleet in each row. With two fleets the first
    // two values are the survey CVs of fleets 1 and 2, the next two their discard additions, so
    // the loops cannot be exchanged.
    for (const variance_row &row : variance_rows()) {
        for (int i = 0; i < model->get_num_fleets(); ++i)
            (model->getFleet(i)->*row.set)(in.real());
    }
}

// The flag and the fleet heading are written whatever the flag is; the rows follow only for 1, the
// same test by which the reader decides whether to take them.
void write_variance_adjustments(writer &out)
{
    const qv_model *model = out.model();
    const int flag = model->getInputValueVariance();
    QString fleets = QStringLiteral("#_fleet");
    for (int k = 1; k <= out.fleets().count(); ++k)
        fleets += QStringLiteral(" %1").arg(k);
    out.line(QStringLiteral("#\n %1 #_Variance_adjustments_to_input_values").arg(flag));
    out.line(fleets + QLatin1Char('\n'));
    if (flag != 1)
        return;
    QString rows = QStringLiteral(" ");
    for (const variance_row &row : variance_rows()) {
        // The fleets come from the writer's list, the one that also gives the numbers in the file,
        // so the columns stand under the heading built above.
        for (const Fleet *fleet : out.fleets().fleets())
            rows += real_text(double((fleet->*row.get)())) + QLatin1Char(' ');
        rows += row.comment + QStringLiteral("\n ");
    }
    out.line(rows);
}

// ---- lambdas ---------------------------------------------------------------------

void read_lambdas(reader &in)
{
    qv_model *model = in.model();
    model->setLambdaMaxPhase(in.integer());
    model->setLambdaSdOffset(in.integer());
    const int changes = in.count(QStringLiteral("number of lambda changes"), 0, maxLambdaChanges);
    model->setLambdaNumChanges(changes);
    // The lambda tables are emptied first because appendLambda adds rows; lambdas held before the
    // read would otherwise stay among the new ones.
    for (int i = 0; i < model->get_num_fleets(); ++i)
        model->getFleet(i)->getLambdaModel()->setRowCount(0);
    for (int k = 0; k < changes; ++k) {
        // All five values of a line are taken before the fleet is looked up. A skipped line is
        // thus used up in full, and the next pass starts at the next component.
        const QString component = in.text();
        const qint64 number = in.text().toLongLong();
        const QStringList rest = in.values(3);
        // A line naming no fleet of the model is skipped with a message.
        Fleet *fleet = control_file::file_fleet(in, number, QStringLiteral("lambda"));
        // The row holds the component and the last three values, four cells in all. The fleet is
        // left out, as the table belongs to it, and a negative fleet number is remembered as a
        // flag beside the row.
        if (fleet != nullptr)
            fleet->appendLambda(QStringList(component) + rest, number < 0);
    }
}

// Collects the lines first and writes them last, because the count stands above them and has to
// match what follows. The lines come out grouped by fleet, whatever their order was when read.
void write_lambdas(writer &out)
{
    const qv_model *model = out.model();
    QStringList lines;
    for (const Fleet *fleet : out.fleets().fleets()) {
        const tablemodel *table = fleet->getLambdaModel();
        for (int row = 0; row < table->rowCount(); ++row) {
            // Four cells as the reader stored them, with the fleet put back in second place. The
            // cells 1, 2, 0.5, 1 of fleet 3 with the negative flag become "1 -3 2 0.5 1".
            const QStringList cells = fitted_row(table->getRowData(row), 4);
            const int number = out.fleets().number(fleet);
            lines.append(QStringLiteral(" %1 %2").arg(cells.at(0))
                             .arg(fleet->lambdaFleetNegative(row) ? -number : number)
                         + spaced(cells.mid(1)) + QLatin1Char('\n'));
        }
    }
    out.line(QStringLiteral("#\n%1 #_maxlambdaphase\n%2 #_sd_offset")
                 .arg(model->getLambdaMaxPhase()).arg(model->getLambdaSdOffset()));
    out.line(QStringLiteral("#\n%1 # number of changes to make to default Lambdas (default value "
                            "is 1.0)").arg(lines.size()));
    out.line(QStringLiteral("# Like_comp codes:  1=surv; 2=disc; 3=mnwt; 4=length; 5=age; "
                            "6=SizeFreq; 7=sizeage; 8=catch;"));
    out.line(QStringLiteral("# 9=init_equ_catch; 10=recrdev; 11=parm_prior; 12=parm_dev; "
                            "13=CrashPen; 14=Morphcomp; 15=Tag-comp; 16=Tag-negbin"));
    out.line(QStringLiteral("#like_comp fleet/survey  phase  value  sizefreq_method"));
    for (const QString &line : qAsConst(lines))
        out.line(line);
}

// ---- additional sd reporting ---------------------------------------------------------

void read_sd_reporting(reader &in)
{
    control_file::read_sd_reporting(in);
}

// Writes the lone 0 when the reporting is off. Otherwise the setup line comes first and then three
// bin rows, each as long as its own count in the setup says.
void write_sd_reporting(writer &out)
{
    const qv_model *model = out.model();
    if (model->getAddSdReprtActive() == 0) {
        out.line(QStringLiteral("0 # (0/1) read specs for more stddev reporting"));
        return;
    }
    QStringList setup = fitted_row(model->getAddSdReprtSetup(), setupValues);
    // The selectivity's fleet by its number in the file (0 when not written).
    if (setup.at(0).toLongLong() > 0)
        setup[0] = QString::number(out.fleets().number_at_position(setup.at(0).toLongLong()));
    out.line(QStringLiteral("1 # (0/1) read specs for more stddev reporting"));
    out.line(spaced(setup) + QStringLiteral(" # selex type, len/age, year, N selex bins, Growth "
                                            "pattern, N growth ages, NatAge_area(-1 for all), "
                                            "NatAge_yr, N Natages"));
    write_bins(out, model->getAddSdReprtSelex(), setup.at(3), QStringLiteral("selex"));
    write_bins(out, model->getAddSdReprtGrwth(), setup.at(5), QStringLiteral("growth"));
    write_bins(out, model->getAddSdReprtAtAge(), setup.at(8), QStringLiteral("NatAge"));
}

} // namespace control_324
