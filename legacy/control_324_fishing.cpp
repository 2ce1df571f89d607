// Sections 11 and 12 of the 3.24 control file: spawner-recruitment and
// fishing mortality.

#include "control_file_324.h"

#include "control_estimation.h"

#include "fleet.h"
#include "longparameter.h"
#include "parametermodel.h"
#include "population.h"
#include "qv_file.h"
#include "qv_forecast.h"
#include "qv_model.h"
#include "qv_mortality.h"
#include "qvobservation.h"
#include "spawn_recruit.h"

namespace control_324 {

namespace {

// The fisheries (fishing and bycatch fleets) have one initial-F line each:
// read in list order, the file's; written in the file's order, each
// named by its list position from 1.
QList<int> fishery_positions(const qv_model *model)
{
    QList<int> positions;
    for (int i = 0; i < model->get_num_fleets(); ++i) {
        if (legacy_fleets::is_fishery(model->getFleet(i)))
            positions.append(i + 1);
    }
    return positions;
}

QList<int> fishery_positions(const legacy_fleets &fleets)
{
    QList<int> positions;
    for (const Fleet *fleet : fleets.fisheries())
        positions.append(fleets.index(fleet) + 1);
    return positions;
}

// The parameter lines are short (the prior type before its sd); the model
// keeps them as full lines in the 3.30 order, each named, and the writer
// takes them by name, so that a table read in either layout is written in
// this one line for line.
void read_spawn_recruit_lines(reader &in, spawn_recruit *sr)
{
    // A code outside the functions both layouts know is a damaged file: read
    // on, its lines would be out of step with the function's.
    sr->sr_function = in.count(QStringLiteral("spawner-recruitment function"), 2, 8);
    const QStringList names = spawn_recruit::lineNames324(sr->sr_function);
    sr->sr_params->setRowCount(0);
    for (int row = 0; row < names.size(); ++row)
        control_file::store_row(sr->sr_params, row, held_line(in.values(7), 14), names.at(row));
    // The 3.30 layout's regime line, which this one lacks: fixed at no effect.
    control_file::store_row(sr->sr_params, names.size(), held_line(fixedShortLine324(), 14),
                            QStringLiteral("SR_regime"));
    sr->env_link = in.real();
    sr->env_target = in.integer();
}

void read_recruitment_deviations(reader &in, spawn_recruit *sr)
{
    sr->do_recdev = in.integer();
    sr->recdev_start_yr = in.integer();
    sr->recdev_end_yr = in.integer();
    sr->recdev_phase = in.integer();
    // Compared as text: only "0" turns the advanced options off.
    sr->advanced_opts = in.text() != QLatin1String("0");
    if (!sr->advanced_opts)
        return;

    sr->recdev_early_start = in.integer();
    sr->recdev_early_phase = in.integer();
    sr->fcast_recr_phase = in.integer();
    sr->fcast_recr_lambda = in.real();
    sr->nobias_last_early_yr = in.integer();
    sr->fullbias_first_yr = in.integer();
    sr->fullbias_last_yr = in.integer();
    sr->nobias_first_recent_yr = in.integer();
    sr->max_bias_adj = in.real();
    sr->rec_cycles = in.count(QStringLiteral("period of recruitment cycles"), 0, max_count);
    sr->recdev_min = in.integer();
    sr->recdev_max = in.integer();
    sr->num_rec_devs = in.count(QStringLiteral("number of specified recruitment deviations"),
                                0, max_list);

    // Row by row as read: a count the file does not hold ends at its end.
    sr->cycle_params->setRowCount(0);
    for (int row = 0; row < sr->rec_cycles; ++row)
        sr->setCycleParam(row, in.full_line());
    sr->rec_devs->setNumObs(0);
    for (int row = 0; row < sr->num_rec_devs; ++row)
        sr->rec_devs->setObservation(row, in.values(2));
}

} // namespace

// ---- section 11 ---------------------------------------------------------------

void read_spawn_recruit(reader &in)
{
    spawn_recruit *sr = in.pop()->SR();
    read_spawn_recruit_lines(in, sr);
    read_recruitment_deviations(in, sr);
    // The main recruitment devs span the benchmark and forecast recruitment.
    qv_forecast *forecast = in.model()->getForecast();
    forecast->set_benchmark_rec_beg(sr->recdev_start_yr);
    forecast->set_forecast_rec_beg(sr->recdev_start_yr);
    forecast->set_benchmark_rec_end(sr->recdev_end_yr);
    forecast->set_forecast_rec_end(sr->recdev_end_yr);
}

void write_spawn_recruit(writer &out)
{
    out.line(out.pop()->SR()->writeSpawnRecruit());
    out.newline();
}

// ---- section 12 ---------------------------------------------------------------

void read_fishing_mortality(reader &in)
{
    control_file::read_fishing_method(in);

    qv_mortality *mort = in.pop()->M();
    // Every fishing fleet's line is kept, named after its fleet.
    mort->init_f->setRowCount(0);
    const QList<int> positions = fishery_positions(in.model());
    for (int i = 0; i < positions.size(); ++i)
        control_file::store_row(mort->init_f, i, in.short_line(),
                                qv_mortality::initFLineName(positions.at(i)));
}

void write_fishing_mortality(writer &out)
{
    out.line(out.pop()->M()->writeFishingMort(fishery_positions(out.fleets())));
    out.newline();
}

} // namespace control_324
