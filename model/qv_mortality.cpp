/*
 * Holds the fishing-mortality settings, reads them from the older file layout and writes the
 * control-file section. Two tables refer to fleets by list position from 1: the detailed inputs in
 * their first column, the initial-F lines through a row header such as Fleet3. The reader sets
 * those headers, the writer looks lines up by them, and deleteFleet removes or renames them when a
 * fleet leaves, so all three must agree on the form of the name.
 */
#include "qv_mortality.h"

#include "fleet_positions.h"
#include "line_forms.h"
#include "longparameter.h"
#include "model_changes.h"
#include "parametermodel.h"
#include "qv_file.h"
#include "qv_version.h"

namespace {
// Used for the table's width, for the number of values read per row and for the row written, so
// the three cannot drift apart.
const int detailedColumns = 6;
// deleteFleet and the writer find lines through this prefix. The reader spells the same word out
// in its own header text, so a change has to be made in both places.
const QString initFPrefix = QStringLiteral("Fleet");

parametermodel *newInitFTable()
{
    parametermodel *table = new parametermodel(nullptr);
    table->setColumnCount(7);
    return table;
}

parametermodel *newDetailedTable()
{
    parametermodel *table = new parametermodel(nullptr);
    table->setColumnCount(detailedColumns);
    table->setHeader({QStringLiteral("fleet"), QStringLiteral("year"), QStringLiteral("seas"),
                      QStringLiteral("F"), QStringLiteral("se"), QStringLiteral("phase")});
    // Fleet, year, season and phase are whole numbers. F and its standard error, columns 3 and 4,
    // may have decimals.
    table->setWholeColumns({0, 1, 2, 5});
    return table;
}
}

qv_mortality::qv_mortality(int fleets)
    : init_f(newInitFTable()),
      detailed_f(newDetailedTable())
{
    // Both tables already exist here, which setDefaults needs because it empties the detailed one.
    setDefaults();
    num_fisheries = fleets;
}

qv_mortality::~qv_mortality()
{
    // The tables were created without a parent, so nothing else frees them.
    delete init_f;
    delete detailed_f;
}

void qv_mortality::reset()
{
    model_changes::note();
    setDefaults();
    num_fisheries = 1;
}

void qv_mortality::setDefaults()
{
    ballpark = 0.3f;
    // The section's own label says that a negative year disables the ballpark, so the default
    // leaves it off.
    ballpark_year = -2001;
    method = 3;
    max_f = 2.9f;
    start_f = 0.0f;
    phase = 0;
    num_detailed_inputs = 0;
    num_tuning_iters = 4;
    detailed_f->setRowCount(0);
}

void qv_mortality::deleteFleet(int position)
{
    model_changes::note();
    // Column 0 of the detailed inputs holds the fleet's list position.
    follow_deletion_in_rows(detailed_f, 0, position);
    // Runs from the last row up, because removing a row moves the later ones and a forward loop
    // would skip one.
    for (int row = init_f->rowCount() - 1; row >= 0; --row) {
        const QString name = init_f->getRowHeader(row);
        bool ok = false;
        const int held =
            name.startsWith(initFPrefix) ? name.mid(initFPrefix.size()).toInt(&ok) : 0;
        // Lines of earlier fleets stay as they are, and so does a header without the prefix or
        // without a number after it, for which ok stays false.
        if (!ok || held < position)
            continue;
        // Deleting position 2 from Fleet1, Fleet2, Fleet3 first renames the last line to Fleet2
        // and then removes the old Fleet2. Working by row keeps the two apart while they briefly
        // share a name.
        if (held == position)
            init_f->removeRow(row);
        else
            init_f->setRowHeader(row, initFLineName(position_after_deletion(held, position)));
    }
}

QString qv_mortality::initFLineName(int position)
{
    return initFPrefix + QString::number(position);
}

void qv_mortality::setStartYear(int year) { start_year = year; }
int qv_mortality::getStartYear() const { return start_year; }
void qv_mortality::setTotalYears(int years) { total_years = years; }
int qv_mortality::getTotalYears() const { return total_years; }

void qv_mortality::setYears(int first, int last)
{
    start_year = first;
    // The years 1980 and 2010 give 31 years. A last value of 25 with a first of 1980 is taken as
    // the number of years itself.
    total_years = (last >= first) ? last - first + 1 : last;
}

float qv_mortality::getBallpark() const { return ballpark; }
// This setter and the ones after it mark the model as changed; the year setters above do not.
void qv_mortality::setBallpark(float value) { ballpark = value; model_changes::note(); }
int qv_mortality::getBallparkYear() const { return ballpark_year; }
void qv_mortality::setBallparkYear(int year) { ballpark_year = year; model_changes::note(); }
int qv_mortality::getMethod() const { return method; }
void qv_mortality::setMethod(int value) { method = value; model_changes::note(); }
float qv_mortality::getMaxF() const { return max_f; }
void qv_mortality::setMaxF(float value) { max_f = value; model_changes::note(); }
float qv_mortality::getStartF() const { return start_f; }
void qv_mortality::setStartF(float value) { start_f = value; model_changes::note(); }
int qv_mortality::getPhase() const { return phase; }
void qv_mortality::setPhase(int value) { phase = value; model_changes::note(); }
int qv_mortality::getNumTuningIters() const { return num_tuning_iters; }
void qv_mortality::setNumTuningIters(int iters) { num_tuning_iters = iters; model_changes::note(); }

void qv_mortality::readFishingMort(qv_file *file, int fleets)
{
    if (file == nullptr)
        return;
    const QString none;
    // The values have no names in the file and are told apart by order alone, so one read added or
    // left out would shift everything after it.
    ballpark = file->get_next_value(none).toFloat();
    ballpark_year = file->get_next_value(none).toInt();
    method = file->get_next_value(none).toInt();
    max_f = file->get_next_value(none).toFloat();

    // Values that the chosen method does not bring are set to 0, not to the defaults, so nothing
    // remains from an earlier file. After reading method 1 or 2 the tuning iterations are
    // therefore 0 and not 4.
    start_f = 0.0f;
    phase = 0;
    num_detailed_inputs = 0;
    num_tuning_iters = 0;
    // The method decides how many values follow: three for method 2, one for method 3 and none
    // otherwise.
    if (method == 2) {
        start_f = file->get_next_value(none).toFloat();
        phase = file->get_next_value(none).toInt();
        num_detailed_inputs = file->get_next_value(none).toInt();
    } else if (method == 3) {
        num_tuning_iters = file->get_next_value(none).toInt();
    }

    // A damaged count must not make the reader ask past the end of the file
    // for row after row: the list stops at the end of the file.
    detailed_f->setRowCount(0);
    for (int row = 0; row < num_detailed_inputs && !file->eof_reached(); ++row) {
        QStringList values;
        for (int col = 0; col < detailedColumns; ++col)
            values.append(file->get_next_value(none));
        // A row during which the file ended is dropped, so the table may hold fewer rows than
        // num_detailed_inputs says.
        if (file->eof_reached())
            break;
        detailed_f->setRowData(row, values);
    }

    init_f->setRowCount(qMax(fleets, 0));
    for (int row = 0; row < fleets; ++row) {
        init_f->setRowData(row, read_short_parameter(file));
        // The header ties the line to its fleet from here on. The row number stops matching the
        // position once a fleet has been deleted.
        init_f->setRowHeader(row, QStringLiteral("Fleet%1").arg(row + 1));
    }
}

QStringList qv_mortality::defaultInitF()
{
    // The order is low, high, initial value, prior, standard deviation, prior type and phase. The
    // initial value is 0, and the negative phase keeps it from being estimated.
    return {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"),
            QStringLiteral("99"), QStringLiteral("0"), QStringLiteral("-1")};
}

QString qv_mortality::writeFishingMort(const QList<int> &fisheries) const
{
    QStringList lines;
    lines << QStringLiteral("#Fishing Mortality info ")
          << QStringLiteral("%1 # F ballpark for tuning early phases").arg(real_text(double(ballpark)))
          << QStringLiteral("%1 # F ballpark year (neg value to disable)").arg(ballpark_year)
          << QStringLiteral("%1 # F_Method: 1=Pope; 2=instan. F; 3=hybrid (hybrid is recommended)")
                 .arg(method)
          << QStringLiteral("%1 # max F or harvest rate, depends on F_Method").arg(real_text(double(max_f)))
          << QStringLiteral("# no additional F input needed for Fmethod 1")
          << QStringLiteral("# if Fmethod=2; read overall start F value; overall phase; N detailed "
                            "inputs to read")
          << QStringLiteral("# if Fmethod=3; read N iterations for tuning for Fmethod 3");
    if (method == 2) {
        // The count comes from the table and not from num_detailed_inputs, so it matches the rows
        // written below even after rows were dropped or deleted.
        lines << QStringLiteral("%1 # overall start F value").arg(real_text(double(start_f)))
              << QStringLiteral("%1 # overall phase").arg(phase)
              << QStringLiteral("%1 # N detailed inputs").arg(detailed_f->rowCount());
        for (int row = 0; row < detailed_f->rowCount(); ++row)
            lines << spaced(fitted_row(detailed_f->getRowData(row), detailedColumns))
                         + QStringLiteral(" # ");
    } else if (method == 3) {
        lines << QStringLiteral("%1 # N iterations for tuning Fin hybrid method (recommend 3 to 7)")
                     .arg(num_tuning_iters);
    }

    lines << QStringLiteral("#")
          << QStringLiteral("#_initial_F_params; count = %1").arg(fisheries.size())
          << QStringLiteral("#_LO HI INIT PRIOR PR_TYPE SD PHASE");
    for (int i = 0; i < fisheries.size(); ++i) {
        // Looked up by name, since the table may lack a line for this fleet or hold it in another
        // row.
        const int row = init_f->findRow(initFLineName(fisheries.at(i)));
        const QStringList held = row >= 0 ? init_f->getRowData(row) : defaultInitF();
        // Stored lines have the standard deviation before the prior type, while the heading
        // written above wants them the other way round. The label counts the fisheries and not the
        // positions: fleets 2 and 5 are written as InitF_1 and InitF_2.
        lines << spaced(priorColumnsSwapped(fitted_row(held, 7)))
                     + QStringLiteral(" # InitF_%1 ").arg(i + 1);
    }
    lines << QStringLiteral("# ");
    return lines.join(QLatin1Char('\n'));
}
