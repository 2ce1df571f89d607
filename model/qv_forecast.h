/*
 * Holds the forecast settings of one model as plain fields with starting values, next to six
 * tables that callers receive as live models. Values come in through slots, and inline getters
 * hand most of the fields back unchanged. The tables take a second way in: an edited
 * allocation-group cell reaches a private slot, and a flag separates such edits from the object's
 * own writes. Fleets run through several tables at once, so their columns and the fleet count have
 * to change together.
 */
#ifndef QV_FORECAST_H
#define QV_FORECAST_H

#include <QModelIndex>
#include <QObject>
#include <QStringList>

// A forward declaration is enough because only pointers to tables appear here. Code that calls a
// member of a returned table must include that class's header itself.
class tablemodel;

// Benchmark and forecast settings of one model: every value of the
// forecast file and the six tables behind them. The Forecast page and
// the forecast file connect to the slots by name, so their names and
// argument types must not change.
class qv_forecast : public QObject
{
    Q_OBJECT

public:
    qv_forecast(int fleets, int seasons, QObject *parent = nullptr);
    ~qv_forecast() override;

signals:
    // After every edit of a cell of the allocation-group table,
    // once the groups have been recounted.
    void allocGrpsChanged();

public slots:
    void reset();
    void clear();

    void set_benchmarks(int value);
    // The argument type picks the overload: a bool lands here, an int in the one above. A
    // connection by name must spell the type out, and one by member pointer needs QOverload, since
    // the bare name is ambiguous.
    void set_benchmarks(bool flag);
    int get_benchmarks() const { return benchmarks; }
    void set_MSY(int value);
    void set_combo_box_MSY(int index);
    int get_MSY() const { return msy; }
    // Takes a double, as spin boxes send, but the field is a float. After 0.45 is stored the
    // getter gives about 0.44999999, so comparing it with the double 0.45 using == fails; compare
    // with a tolerance.
    void set_spr_target(double value);
    float get_spr_target() const { return spr_target; }
    void set_biomass_target(double value);
    float get_biomass_target() const { return biomass_target; }

    void set_benchmark_years(int i, int yr);
    void set_benchmark_bio_beg(int yr);
    void set_benchmark_bio_end(int yr);
    void set_benchmark_sel_beg(int yr);
    void set_benchmark_sel_end(int yr);
    void set_benchmark_relf_beg(int yr);
    void set_benchmark_relf_end(int yr);
    void set_benchmark_rec_beg(int yr);
    void set_benchmark_rec_end(int yr);
    int get_benchmark_year(int i) const;
    void set_benchmark_rel_f(int value);
    void set_combo_box_relf_basis(int index);
    int get_benchmark_rel_f() const { return bmark_rel_f; }

    void set_forecast(int value);
    void set_combo_box_forecast(int index);
    int get_forecast() const { return forecast; }
    void set_num_forecast_years(int n);
    int get_num_forecast_years() const { return num_fcast_years; }
    void set_f_scalar(double value);
    float get_f_scalar() const { return f_scalar; }
    void set_forecast_year(int i, int yr);
    void set_forecast_sel_beg(int yr);
    void set_forecast_sel_end(int yr);
    void set_forecast_relf_beg(int yr);
    void set_forecast_relf_end(int yr);
    void set_forecast_rec_beg(int yr);
    void set_forecast_rec_end(int yr);
    int get_forecast_year(int i) const;

    void set_cr_method(int value);
    void set_combo_box_cr_method(int index);
    int get_cr_method() const { return cr_method; }
    void set_cr_biomass_const_f(double value);
    float get_cr_biomass_const_f() const { return cr_biomass_const_f; }
    void set_cr_biomass_no_f(double value);
    float get_cr_biomass_no_f() const { return cr_biomass_no_f; }
    void set_cr_target(double value);
    float get_cr_target() const { return cr_target; }

    void set_num_forecast_loops(int value);
    int get_num_forecast_loops() const { return num_loops; }
    void set_forecast_loop_recruitment(int value);
    int get_forecast_loop_recruitment() const { return loop_recruitment; }
    void set_forecast_loop_ctl3(int value);
    int get_forecast_loop_ctl3() const { return loop_ctl3; }
    void set_forecast_loop_ctl4(int value);
    int get_forecast_loop_ctl4() const { return loop_ctl4; }
    void set_forecast_loop_ctl5(int value);
    int get_forecast_loop_ctl5() const { return loop_ctl5; }

    void set_caps_alloc_st_year(int year);
    int get_caps_alloc_st_year() const { return caps_alloc_st_year; }
    void set_log_catch_std_dev(double value);
    float get_log_catch_std_dev() const { return log_catch_std_dev; }

    void set_do_rebuilder(bool flag);
    bool get_do_rebuilder() const { return do_rebuilder; }
    void set_rebuilder_first_year(int year);
    int get_rebuilder_first_year() const { return rebuilder_first_year; }
    void set_rebuilder_curr_year(int year);
    int get_rebuilder_curr_year() const { return rebuilder_curr_year; }

    void set_fleet_rel_f(int value);
    void set_combo_box_fleet_relf(int index);
    int get_fleet_rel_f() const { return fleet_rel_f; }
    void set_catch_tuning_basis(int basis);
    void set_combo_box_catch_tuning(int index);
    int get_catch_tuning_basis() const { return catch_tuning_basis; }

    void set_num_genders(int n);
    void set_num_catch_levels(int n);
    int num_catch_levels() const { return catch_levels; }
    // Any basis other than 2, 3, 99 and -1 becomes 2, also in the caller's variable.
    void set_input_catch_basis(int &basis);
    // The accepted bases 2, 3, 99 and -1 are not consecutive, so a position in a list cannot serve
    // as the basis itself and needs this separate slot.
    void set_combo_box_catch_input(int index);
    int get_input_catch_basis() const { return input_catch_basis; }

    void set_num_seasons(int n);
    int get_num_seasons() const { return num_seasons; }
    void set_num_fleets(int n);
    int get_num_fleets() const;
    void set_num_areas(int n);
    // Unlike seasons and fleets, areas have no count field of their own in this class.
    int get_num_areas() const;
    // Removes fleet `index`'s column from every per-fleet table, so the
    // later fleets keep their own values. Call it before telling the
    // new number of fleets.
    void delete_fleet(int index);

    // Hands out the object's own table, not a copy, even though the method is const: a cell
    // changed through the pointer changes these settings. Deleting the table from outside would
    // leave the field dangling. The other table getters work alike.
    tablemodel *getSeasFleetRelFTable() const { return seas_fleet_relf; }
    QStringList getSeasFleetRelF(int seas) const;
    // The list comes by value, which is cheap because Qt shares its data until one side changes
    // it; changes made to it here never reach the caller's list.
    void setSeasFleetRelF(int seas, QStringList values);
    float get_seas_fleet_rel_f(int seas, int flt) const;
    void set_seas_fleet_rel_f(int seas, int flt, float f);
    void add_seas_fleet_rel_f(int seas, int flt, float f);
    void reset_seas_fleet_relf();

    tablemodel *getMaxCatchFleetTable() const { return max_catch_fleets; }
    QStringList getMaxCatchFleets() const;
    void setMaxCatchFleets(QStringList values);
    float getMaxCatchFleet(int flt) const;
    float max_catch_fleet(int flt) const;
    void set_max_catch_fleet(int flt, float ctch);

    tablemodel *getMaxCatchAreaTable() const { return max_catch_areas; }
    QStringList getMaxCatchAreas() const;
    void setMaxCatchAreas(QStringList values);
    float getMaxCatchArea(int ar) const;
    float max_catch_area(int ar) const;
    void set_max_catch_area(int ar, float ctch);

    void set_num_alloc_groups(int n);
    int get_num_alloc_groups() const { return num_alloc_groups; }
    tablemodel *getAllocGrps() const { return alloc_groups; }
    QStringList getAllocGrpList() const;
    void setAllocGrpList(QStringList values);
    int getAllocGrp(int flt) const;
    void setAllocGrp(int flt, int grp);
    void set_alloc_group(int flt, int grp);
    void setAllocGrps();
    void changeAllocGrps(QModelIndex topLeft, QModelIndex bottomRight);

    tablemodel *getAllocFractModel() const { return alloc_fractions; }
    void set_alloc_fractions(int yr, QStringList values);
    void setAllocFractions(int index, QStringList values);
    QStringList get_alloc_fractions(int yr) const;
    QStringList getAllocFractions(int index) const;

    tablemodel *getFixedFcastCatchModel() const { return fixed_catches; }
    void setNumFixedFcastCatch(int rows);
    int getNumFixedFcastCatch() const;
    void addFixedFcastCatch(QStringList values);
    void add_fixed_catch_value(QStringList values);
    void setFixedFcastCatch(int row, QStringList values);
    QStringList getFixedFcastCatch(int row) const;

private slots:
    // The arguments match the first two of Qt's dataChanged signal, so one call can cover a whole
    // block of cells, not just one.
    void groupCellsEdited(const QModelIndex &topLeft, const QModelIndex &bottomRight);

private:
    Q_DISABLE_COPY(qv_forecast)

    void writeCell(tablemodel *table, int row, int col, const QString &text);
    void setFleetColumnLabels();
    void labelFleetRows();
    void writeRange(tablemodel *table, int row, int firstCol, int endCol, const QString &text);
    void labelRow(tablemodel *table, int row);
    void setRelFRange(int row, int firstCol, int endCol, const QString &text);

    // Both counts start at 0, not at the constructor's arguments, so code run before they are set
    // sees no seasons and no fleets.
    int num_seasons = 0;
    int num_fleets = 0;
    // No getter returns this, so outside code can set the value but not read it back.
    int num_genders = 1;
    int benchmarks = 1;
    int msy = 2;
    float spr_target = 0.45f;
    float biomass_target = 0.4f;
    // Valid positions are 0 to 9, and the empty braces start all ten at 0.
    int bmark_years[10] = {};
    int bmark_rel_f = 1;
    int forecast = 1;
    int num_fcast_years = 1;
    float f_scalar = 1.0f;
    // Valid positions are 0 to 5, all starting at 0.
    int fcast_years[6] = {};
    int cr_method = 1;
    float cr_biomass_const_f = 0.4f;
    float cr_biomass_no_f = 0.1f;
    float cr_target = 0.75f;
    int num_loops = 3;
    int loop_recruitment = 3;
    int loop_ctl3 = 0;
    int loop_ctl4 = 0;
    int loop_ctl5 = 0;
    int caps_alloc_st_year = 2015;
    float log_catch_std_dev = 0.0f;
    bool do_rebuilder = false;
    int rebuilder_first_year = 2004;
    int rebuilder_curr_year = -1;
    int fleet_rel_f = 1;
    int catch_tuning_basis = 2;
    // Null until a table is assigned. The inline getters return the pointer unchecked, so the
    // tables must exist before any caller asks for one.
    tablemodel *seas_fleet_relf = nullptr;
    tablemodel *max_catch_fleets = nullptr;
    tablemodel *max_catch_areas = nullptr;
    // A stored count, not one worked out on each call: get_num_alloc_groups is only as current as
    // the last recount or set.
    int num_alloc_groups = 0;
    tablemodel *alloc_groups = nullptr;
    tablemodel *alloc_fractions = nullptr;
    int catch_levels = 0;
    // Starts at the same 2 that set_input_catch_basis falls back on: 5 becomes 2, while 99 stays.
    // That slot takes a reference, so callers must pass a variable, not a literal.
    int input_catch_basis = 2;
    tablemodel *fixed_catches = nullptr;

    // Set while the object writes the group row itself: such writes are
    // no edits and must neither recount nor signal.
    bool writing_groups = false;
};

#endif // QV_FORECAST_H
