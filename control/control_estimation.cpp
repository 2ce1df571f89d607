/*
 * Runs the later sections of the control file in sequence and holds the fleet and row lookups they
 * share. The read and the write sequence name their sections in the same order, so a section moved
 * in one has to move in the other. Fleet numbers from a file are resolved to fleets on reading and
 * turned into the written numbering on writing. A number that leads to no fleet gives a warning in
 * either direction, and the work goes on.
 */
#include "control_estimation.h"

#include "control_file.h"

#include "fleet.h"
#include "qv_model.h"
#include "tablemodel.h"

namespace control_file {

void read_recruitment_to_reporting(control_reader &in)
{
    read_spawn_recruit(in);
    read_recruitment_deviations(in);
    read_fishing_mortality(in);
    read_q_setup(in);
    read_q_parameters(in);
    read_selectivity_types(in);
    read_selectivity_lines(in);
    read_selectivity_timevary(in);
    read_tag_loss(in);
    read_variance_adjustments(in);
    read_lambdas(in);
    read_sd_reporting(in);
}

void write_recruitment_to_reporting(control_writer &out)
{
    write_spawn_recruit(out);
    write_recruitment_deviations(out);
    write_fishing_mortality(out);
    write_q_setup(out);
    write_q_parameters(out);
    write_selectivity_types(out);
    write_selectivity_lines(out);
    write_selectivity_timevary(out);
    write_tag_loss(out);
    write_variance_adjustments(out);
    write_lambdas(out);
    write_sd_reporting(out);
}

// ---- fleets ---------------------------------------------------------------

Fleet *file_fleet(control_reader &in, qint64 number, const QString &line_kind)
{
    const qv_model *model = in.model();
    const int index = read_fleet_index(model, number);
    if (index >= 0)
        return model->getFleet(index);
    in.warn(QStringLiteral("The %1 line names fleet %2, but the model has %3 fleets; "
                           "the line is skipped.")
                .arg(line_kind).arg(number).arg(model->get_num_fleets()));
    return nullptr;
}

QString written_reference(control_writer &out, const QString &field, const QString &unwritten)
{
    // An empty answer means that the fleet named by the field is not written; the warning and the
    // 0 below keep the line's number of fields unchanged.
    const QString written = out.numbering().written_field(field);
    if (!written.isEmpty())
        return written;
    out.warn(unwritten);
    return QStringLiteral("0");
}

QString written_mirror(control_writer &out, const QString &field, const Fleet *fleet,
                       const QString &setting)
{
    return written_reference(out, field,
                             QStringLiteral("The %1 of fleet %2 mirrors fleet %3, which is not "
                                            "written; the mirror is written as 0.")
                                 .arg(setting, fleet->getName(), field));
}

// ---- rows -----------------------------------------------------------------

QString held_name(const tablemodel *table, int row, const QString &fallback)
{
    if (table == nullptr || row < 0 || row >= table->rowCount())
        return fallback;
    const QString name = table->headerData(row, Qt::Vertical, Qt::EditRole).toString();
    return name.isEmpty() ? fallback : name;
}

QStringList row_by_name(const tablemodel *table, const QString &name, int position)
{
    if (table == nullptr)
        return QStringList();
    // The name is tried before the position, so a row that has moved is still found; the first
    // match wins. An empty `name` matches the first unnamed row.
    for (int row = 0; row < table->rowCount(); ++row) {
        if (held_name(table, row, QString()) == name)
            return table->getRowData(row);
    }
    // A row at `position` with another name belongs to a different line, so its values are not
    // borrowed.
    if (position >= 0 && position < table->rowCount()
        && held_name(table, position, QString()).isEmpty())
        return table->getRowData(position);
    return QStringList();
}

} // namespace control_file
