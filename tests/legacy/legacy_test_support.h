/*
 * Gives the tests of the 3.24 layout a way to read a model, write it and turn it into text for
 * comparison. readData and readForecast fill a model from a file, dataSnapshot and
 * forecastSnapshot describe it, and written runs a writer and returns the bytes found on disk. A
 * round trip reads, takes a snapshot, writes, reads into a second model and compares the two
 * texts. fixtureText and writeText convert line ends in opposite directions, so a fixture can be
 * edited with plain LF in between. The text builders share no state and leave the model as it is.
 */
#ifndef LEGACY_TEST_SUPPORT_H
#define LEGACY_TEST_SUPPORT_H

// Reading, writing and comparing models in the 3.24 layout, for the tests
// of the legacy files.

#include "data_file_324.h"
#include "forecast_file_324.h"
#include "qv_file.h"
#include "test_support.h"

#include "compositionage.h"
#include "compositiongeneral.h"
#include "compositionlength.h"
#include "compositionmorph.h"
#include "fleet.h"
#include "qv_forecast.h"
#include "qv_model.h"
#include "season.h"
#include "tablemodel.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace legacytest {

// The heading holds the column count, so tables of different width differ even when both have no
// rows. A table named ages with one row of three cells gives "ages (3 columns)" and then "
// 1|2|3". The table must not be null.
inline QString tableText(const tablemodel *table, const QString &name)
{
    QString text = QStringLiteral("%1 (%2 columns)\n").arg(name).arg(table->columnCount());
    for (int r = 0; r < table->rowCount(); ++r)
        text += QStringLiteral("  ") + table->getRowData(r).join(QLatin1Char('|')) + QLatin1Char('\n');
    return text;
}

inline QString compositionText(const composition *comp, const QString &name)
{
    // A missing composition is a valid state and gets a line of its own, so it differs from one
    // that is present but has no bins.
    if (comp == nullptr)
        return name + QStringLiteral(" none\n");
    return QStringLiteral("%1 method %2 %3 %4 %5 obs %6\n")
               .arg(name)
               .arg(comp->getAltBinMethod())
               .arg(comp->getAltBinWidth())
               .arg(comp->getAltBinMin())
               .arg(comp->getAltBinMax())
               .arg(comp->getNumObs())
           + tableText(comp->getBinsModel(), name + QStringLiteral(" bins"))
           + tableText(comp->getAltBinsModel(), name + QStringLiteral(" population bins"));
}

// Writes the scalars of a fleet, then its tables in a fixed order. Empty tables still give their
// heading, so the sections line up between two fleets.
inline QString fleetText(const Fleet *f)
{
    QString s;
    QTextStream out(&s);
    out << "fleet " << f->getName() << " number " << f->getNumber() << " type " << f->getTypeInt()
        << " active " << f->isActive() << " timing " << f->getSeasTiming() << " area " << f->getArea()
        << " units " << f->getCatchUnits() << " se " << f->catch_se() << ' ' << f->equ_catch_se()
        << " equil " << f->catch_equil() << " abundance " << f->getAbundUnits() << ' '
        << f->getAbundErrType() << " discards " << f->getDiscardUnits() << ' '
        << f->getDiscardErrType() << " df " << f->getMbwtDF() << " alloc " << f->getAllocGroup()
        << "\n  length " << f->getLengthMinTailComp() << ' ' << f->getLengthAddToData() << ' '
        << f->getLengthCombineGen() << " age " << f->getAgeMinTailComp() << ' '
        << f->getAgeAddToData() << ' ' << f->getAgeCombineGen() << " morph "
        << f->getMorphMinTailComp() << "\n";
    out.flush();
    s += tableText(f->getCatchModel(), QStringLiteral("catch"));
    s += tableText(f->getAbundanceModel(), QStringLiteral("abundance"));
    s += tableText(f->getDiscardModel(), QStringLiteral("discards"));
    s += tableText(f->getMbwtModel(), QStringLiteral("body weight"));
    s += tableText(f->getLengthModel(), QStringLiteral("lengths"));
    s += tableText(f->getAgeModel(), QStringLiteral("ages"));
    s += tableText(f->getSaaModel(), QStringLiteral("size at age"));
    s += tableText(f->getRecapModel(), QStringLiteral("recaptures"));
    s += tableText(f->getMorphModel(), QStringLiteral("morphs"));
    // The tail value and the table of a general composition share the index j, and the line with j
    // keeps tables of the same title apart.
    for (int j = 0; j < f->getGenModelTotal(); ++j) {
        s += QStringLiteral("general %1 tail %2\n").arg(j).arg(f->getGenMinTailComp(j));
        s += tableText(f->getGenModel(j), QStringLiteral("general"));
    }
    return s;
}

// Everything the 3.24 data file moves, as text.
inline QString dataSnapshot(const qv_model *model)
{
    QString s;
    QTextStream out(&s);
    out << "years " << model->get_start_year() << ' ' << model->get_end_year() << " seasons";
    // Seasons are counted from 1 up to and including the number of seasons, while fleets, error
    // definitions and general methods below are counted from 0. With four seasons the calls are
    // getSeason(1) to getSeason(4).
    for (int season = 1; season <= model->get_num_seasons(); ++season)
        out << ' ' << model->getSeason(season)->getNumMonths();
    out << " subseasons " << model->get_num_subseasons() << " spawn " << model->get_spawn_season()
        << " areas " << model->get_num_areas() << " genders " << model->get_num_genders()
        << " ages " << model->get_num_ages() << " fleets " << model->get_num_fleets()
        << "\nbody weight " << model->getUseMeanBwt() << " size at age " << model->getUseMeanSAA()
        << " environment " << model->getNumEnvironVars() << " tags " << model->get_do_tags() << ' '
        << model->get_tag_latency() << ' ' << model->get_tag_max_periods() << " morphs "
        << model->getDoMorphComp() << "\n";
    out.flush();
    for (int i = 0; i < model->get_num_fleets(); ++i)
        s += fleetText(model->getFleet(i));
    s += compositionText(model->get_length_composition(), QStringLiteral("length"));
    const compositionAge *age = model->get_age_composition();
    s += compositionText(age, QStringLiteral("age"));
    // compositionText has already written "age none" for a null pointer; the test is needed here
    // because the error definitions are read from the object itself. Each definition gives two
    // lines, first the means and then the deviations.
    if (age != nullptr) {
        s += QStringLiteral("age errors %1\n").arg(age->getNumberErrorDefs());
        for (int k = 0; k < age->getNumberErrorDefs(); ++k)
            s += age->getErrorDefMean(k).join(QLatin1Char('|')) + QLatin1Char('\n')
                 + age->getErrorDefStdv(k).join(QLatin1Char('|')) + QLatin1Char('\n');
    }
    for (int j = 0; j < model->getNumGeneralCompMethods(); ++j) {
        const compositionGeneral *method = model->getGeneralCompMethod(j);
        s += QStringLiteral("general units %1 scale %2 mincomp %3\n")
                 .arg(method->getUnits()).arg(method->getScale()).arg(double(method->getMinComp()));
        s += compositionText(method, QStringLiteral("general"));
    }
    // The morph composition is written only when the model uses it. The scalars above include the
    // same switch, so models that differ in it differ there as well.
    if (model->getDoMorphComp())
        s += compositionText(model->get_morph_composition(), QStringLiteral("morph"));
    s += tableText(model->getEnvVariables(), QStringLiteral("environment"));
    s += tableText(model->get_tag_observations(), QStringLiteral("releases"));
    return s;
}

// Everything the 3.24 forecast file moves, as text.
inline QString forecastSnapshot(const qv_model *model)
{
    const qv_forecast *fc = model->getForecast();
    QString s;
    QTextStream out(&s);
    out << fc->get_benchmarks() << ' ' << fc->get_MSY() << ' ' << fc->get_spr_target() << ' '
        << fc->get_biomass_target() << " years";
    // The ten benchmark years and, further down, the six forecast years are fixed counts, so all
    // places are written whether or not they are in use.
    for (int i = 0; i < 10; ++i)
        out << ' ' << fc->get_benchmark_year(i);
    out << " relf " << fc->get_benchmark_rel_f() << " forecast " << fc->get_forecast() << ' '
        << fc->get_num_forecast_years() << ' ' << fc->get_f_scalar() << " years";
    for (int i = 0; i < 6; ++i)
        out << ' ' << fc->get_forecast_year(i);
    out << "\nrule " << fc->get_cr_method() << ' ' << fc->get_cr_biomass_const_f() << ' '
        << fc->get_cr_biomass_no_f() << ' ' << fc->get_cr_target() << " loops "
        << fc->get_num_forecast_loops() << ' ' << fc->get_forecast_loop_recruitment() << ' '
        << fc->get_forecast_loop_ctl3() << ' ' << fc->get_forecast_loop_ctl4() << ' '
        << fc->get_forecast_loop_ctl5() << " caps " << fc->get_caps_alloc_st_year() << ' '
        << fc->get_log_catch_std_dev() << " rebuilder " << fc->get_do_rebuilder() << ' '
        << fc->get_rebuilder_first_year() << ' ' << fc->get_rebuilder_curr_year() << " fleet relf "
        << fc->get_fleet_rel_f() << " tuning " << fc->get_catch_tuning_basis() << " groups "
        << fc->get_num_alloc_groups() << " levels " << fc->num_catch_levels() << " basis "
        << fc->get_input_catch_basis() << "\nfleet groups";
    // Allocation groups are stored in the fleets, not in the forecast object, so they are
    // collected from the model here. fleetText writes them too: a forecast read that changes them
    // also changes a later dataSnapshot.
    for (int i = 0; i < model->get_num_fleets(); ++i)
        out << ' ' << model->getFleet(i)->getAllocGroup();
    out << "\n";
    out.flush();
    s += tableText(fc->getSeasFleetRelFTable(), QStringLiteral("relative F"));
    s += tableText(fc->getMaxCatchFleetTable(), QStringLiteral("max catch by fleet"));
    s += tableText(fc->getMaxCatchAreaTable(), QStringLiteral("max catch by area"));
    s += tableText(fc->getAllocGrps(), QStringLiteral("groups"));
    s += tableText(fc->getAllocFractModel(), QStringLiteral("fractions"));
    s += tableText(fc->getFixedFcastCatchModel(), QStringLiteral("fixed catches"));
    return s;
}

// Fills the model in place and returns what the reader reports. The comments are copied out before
// the local qv_file goes away, and also after a failed read, so callers should test the result
// before relying on them.
inline bool readData(const QString &path, qv_model &model, QStringList *comments = nullptr)
{
    qv_file file(path);
    const bool read = read_data_file_324(&file, &model);
    if (comments != nullptr)
        *comments = file.get_comments();
    return read;
}

// Works as readData does, with the forecast reader. It does not read the data file, so a model
// that needs its fleets and years first has to get them from an earlier call.
inline bool readForecast(const QString &path, qv_model &model, QStringList *comments = nullptr)
{
    qv_file file(path);
    const bool read = read_forecast_file_324(&file, &model);
    if (comments != nullptr)
        *comments = file.get_comments();
    return read;
}

using writer = int (*)(qv_file *, qv_model *);

// Writes with the comments given and answers the bytes of the file; warns
// when the count returned is not the file's size.
inline QByteArray written(writer write, const QString &path, qv_model &model,
                          const QStringList &comments = QStringList())
{
    qv_file file(path);
    // The comments have to be set before the writer runs, since it is given only the file and the
    // model.
    file.set_comments(comments);
    const int bytes = write(&file, &model);
    // The bytes are read back by path while the qv_file still exists, so the writer must have put
    // everything on disk by the time it returns; otherwise the content comes out short and the
    // sizes differ.
    const QByteArray content = qvtest::readAll(path);
    // A difference is only a warning: the content is returned all the same and the caller's
    // comparison decides the test. The cast to int fits the size to %d.
    if (bytes != content.size())
        qWarning("the writer reported %d bytes for %d", bytes, int(content.size()));
    return content;
}

// A fixture of tests/fixtures/legacy with LF line ends, for small edits.
inline QString fixtureText(const QString &name)
{
    QString text = QString::fromUtf8(qvtest::readAll(qvtest::fixture(QStringLiteral("legacy/") + name)));
    // Text edits in a test can then match "\n" whatever line ends the fixture was stored with.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

// Writes a text with LF line ends as a file with CR LF line ends.
inline bool writeText(const QString &path, const QString &text)
{
    // Works on a copy, so the caller's text keeps its LF. The input must not hold CR LF already:
    // "1\r\n" would become "1\r\r\n".
    QString crlf = text;
    crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return qvtest::writeAll(path, crlf.toUtf8());
}

} // namespace legacytest

#endif // LEGACY_TEST_SUPPORT_H
