/*
 * Keeps the fecundity and hermaphroditism options as plain numbers and their parameter lines in
 * two tables created and deleted with the object. Option setters and reset() call
 * model_changes::note(), while the two row writers hand their values straight to the table.
 * Construction and reset() build the tables through the same helper, so both start with identical
 * labelled rows.
 */
#include "qv_fecundity.h"

#include "model_changes.h"
#include "parametermodel.h"

namespace {
const QStringList &hermaphLabels()
{
    static const QStringList labels{QStringLiteral("Hermaph_inflect_age"),
                                    QStringLiteral("Hermaph_std_dev"),
                                    QStringLiteral("Hermaph_asymp_rate")};
    return labels;
}

const QStringList &fecundityLabels()
{
    static const QStringList labels{QStringLiteral("Mat50%"), QStringLiteral("Mat_slope"),
                                    QStringLiteral("Eggs/kg_inter"),
                                    QStringLiteral("Eggs/kg_slope_wt")};
    return labels;
}

// Empty rows, one per label.
void setLabelledRows(parametermodel *table, const QStringList &labels)
{
    // Going down to zero rows first discards the old lines. Asking only for the final count would
    // remove nothing from a table that already has that many rows.
    table->setRowCount(0);
    table->setRowCount(labels.size());
    for (int row = 0; row < labels.size(); ++row)
        table->setRowHeader(row, labels.at(row));
}
}

qv_fecundity::qv_fecundity()
    : hermaph_params(new parametermodel(nullptr)),
      fecund_params(new parametermodel(nullptr))
{
    setLabelledRows(hermaph_params, hermaphLabels());
    setLabelledRows(fecund_params, fecundityLabels());
}

// These values must match the member initialisers in the class, where the season starts at 1 and
// the rest at 0. Both table pointers are const, so the tables are emptied and relabelled in place,
// and pointers held elsewhere stay valid.
void qv_fecundity::reset()
{
    model_changes::note();
    fec_option = 0;
    hermaph_option = 0;
    hermaph_season = 1;
    hermaph_males = 0;
    setLabelledRows(hermaph_params, hermaphLabels());
    setLabelledRows(fecund_params, fecundityLabels());
}

qv_fecundity::~qv_fecundity()
{
    delete hermaph_params;
    delete fecund_params;
}

int qv_fecundity::getFecundityOption() const { return fec_option; }
void qv_fecundity::setFecundityOption(int option) { fec_option = option; model_changes::note(); }

bool qv_fecundity::getHermaphroditism() const { return hermaph_option != 0; }
int qv_fecundity::getHermaphOption() const { return hermaph_option; }
void qv_fecundity::setHermaphroditism(int option)
{
    hermaph_option = option;
    model_changes::note();
}

int qv_fecundity::getHermaphSeason() const { return hermaph_season; }
void qv_fecundity::setHermaphSeason(int season) { hermaph_season = season; model_changes::note(); }
int qv_fecundity::getHermaphMales() const { return hermaph_males; }
void qv_fecundity::setHermaphMales(int males) { hermaph_males = males; model_changes::note(); }

void qv_fecundity::setHermaphParam(int row, const QStringList &values)
{
    hermaph_params->setRowData(row, values);
}

void qv_fecundity::setFecundityParam(int row, const QStringList &values)
{
    fecund_params->setRowData(row, values);
}
