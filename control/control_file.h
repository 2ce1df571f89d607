#ifndef CONTROL_FILE_H
#define CONTROL_FILE_H

#include "line_forms.h"
#include "model_reader.h"
#include "model_writer.h"

#include <QString>
#include <QStringList>

#include <functional>

class qv_file;
class qv_model;
class population;
class qv_growth;
class tablemodel;

// The control file in the 3.30 layout.

// Reads the file into the model. Returns false when the file cannot be
// opened or a reading problem stopped the read (the end of the file, a
// count no real model has); one message names the problem, and what was
// read before it stays in the model.
bool read_control_file_330(qv_file *file, qv_model *model);

// Writes the model; returns the bytes written, 0 when the file cannot be
// opened for writing or a write failed.
int write_control_file_330(qv_file *file, qv_model *model);

// Shared by the control-file sections only.
namespace control_file {

// Ceilings far beyond any real model; larger counts mean a damaged file.
const int max_count = 1000;     // platoons, block patterns, blocks, breakpoints
// Every growth pattern carries dozens of lines, and real models have a few.
const int max_growth_patterns = 100;
const int max_list = 10000;     // settlement assignments, movement definitions

using read_stopped = model_reader::stopped;

// A whole read in either layout, in the model files' frame
// (read_model_file) with the control file's wording; `sections` make
// their own reader, which takes the file's comments. False when the file
// cannot be opened or a reading problem stopped the read.
bool read_whole(qv_file *file, qv_model *model, const std::function<void()> &sections);

// Takes the values of the control file; a count that is no whole number
// reads as 0 before its range is checked.
class control_reader : public model_reader
{
public:
    using model_reader::model_reader;

    population *pop() const;
    qv_growth *growth() const;

    // A full parameter line holds 14 values, a short one 7, answered in the
    // order of this layout's columns; a layout that orders them otherwise
    // reorders them here.
    virtual QStringList full_line() { return values(14); }
    virtual QStringList short_line() { return values(7); }

protected:
    qint64 not_whole(const QString &name, const QString &value, qint64 min, qint64 max) override;
};

class control_writer : public model_writer
{
public:
    using model_writer::model_writer;

    population *pop() const;
    qv_growth *growth() const;

    // A full parameter line: 14 values, each after a blank, then " # comment".
    void full_line(const QStringList &cells, const QString &comment);
};

// A row stored and then named (storing a row drops its name).
void store_row(tablemodel *table, int row, const QStringList &values, const QString &name);

// The sections, in file order.
void read_head(control_reader &in);
void read_weight_at_age(control_reader &in);
void read_growth_patterns(control_reader &in);
void read_platoons(control_reader &in);
void read_recruitment_distribution(control_reader &in);
void read_movement(control_reader &in);
void read_block_patterns(control_reader &in);
void read_timevary_controls(control_reader &in);
void read_natural_mortality(control_reader &in);
void read_growth(control_reader &in);
void read_maturity(control_reader &in);
void read_biology_lines(control_reader &in);
void read_biology_timevary(control_reader &in);
void read_seasonal_effects(control_reader &in);
void read_end(control_reader &in);

void write_head(control_writer &out);
void write_weight_at_age(control_writer &out);
void write_growth_patterns(control_writer &out);
void write_platoons(control_writer &out);
void write_recruitment_distribution(control_writer &out);
void write_movement(control_writer &out);
void write_block_patterns(control_writer &out);
void write_timevary_controls(control_writer &out);
void write_natural_mortality(control_writer &out);
void write_growth(control_writer &out);
void write_maturity(control_writer &out);
void write_biology_lines(control_writer &out);
void write_biology_timevary(control_writer &out);
void write_seasonal_effects(control_writer &out);
void write_end(control_writer &out);

// The structure sections as the 3.24 layout reads and writes them too:
// where the layouts differ only in the words of a comment line or in
// whether a value is in the file, the caller says which.
// `rounded_count`: any count is taken as the model rounds it (below 2 is
// 1, 2 is 3, above 3 is 5), as the 3.24 layout reads it; else a count
// other than 1, 3 or 5 stops the read.
void read_platoons(control_reader &in, bool rounded_count);
// `unread`: the reader takes no ratio and distribution for the count, so
// both are written as comments, the distribution as `unread_dist_line`.
void write_platoons(control_writer &out, const QString &count_comment, bool unread,
                    const QString &unread_dist_line);
// The 3.24 layout holds the first age of movement whatever the count.
void read_movement(control_reader &in, bool first_age_always);
void write_movement(control_writer &out, const QString &count_comment,
                    const QString &columns_comment, bool first_age_always);
// `numbered`: each pattern's years end with " # pattern N", else with " #".
void write_block_patterns(control_writer &out, const QString &counts_comment, bool numbered);
// `named_vectors`: the age vectors of types 3 and 4 end with their gender
// and growth pattern.
void write_natural_mortality(control_writer &out, const QString &breakpoints_comment,
                             bool named_vectors);
// Without `decay_read` the file holds neither the decay nor the reserved
// value after it, and the decay is the fixed 0.2.
void read_growth(control_reader &in, bool decay_read);
void write_growth(control_writer &out, const QString &model_comment, bool with_decay);
// From the maturity option to the parameter offset approach. Both layouts
// write the age-maturity vector as stored. The 3.24 layout takes the read
// of wtatage.qv from maturity option 5, writes a blank line after the
// vector (not so `without_blank_line`) and the hermaphroditism option as
// 0 or 1.
void read_maturity(control_reader &in, bool option_sets_wtatage);
void write_maturity(control_writer &out, bool without_blank_line, const QString &hermaph_comment,
                    bool hermaph_as_flag);

// The length of the age vectors of natural-mortality types 3 and 4 and of
// maturity options 3 and 4: one value per age of the model. Reader and
// writer both use it.
int age_vector_length(const qv_model *model);
// The age-specific natural mortality of types 3 and 4: the female vector of
// every growth pattern, then the male ones.
void read_age_natmort(control_reader &in);

} // namespace control_file

#endif // CONTROL_FILE_H
