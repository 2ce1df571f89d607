#ifndef CONTROL_FILE_H
#define CONTROL_FILE_H

#include <QString>
#include <QStringList>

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
const int max_count = 1000;     // growth patterns, platoons, block patterns, blocks, breakpoints
const int max_list = 10000;     // settlement assignments, movement definitions

// Thrown by control_reader after its message: ends the read.
struct read_stopped {};

// Takes the file's values one token at a time, wherever the line ends
// fall. At the end of the file the read stops (the file has shown its
// end-of-file box), so no end-of-file text is ever stored.
class control_reader
{
public:
    control_reader(qv_file *file, qv_model *model);

    qv_file *file() const { return m_file; }
    qv_model *model() const { return m_model; }
    population *pop() const;
    qv_growth *growth() const;

    QString text();
    // A text that is not a whole number reads as 0, as does one that is
    // not a real number for real().
    int integer();
    float real();
    // A whole number from min to max; a value outside stops the read with
    // a message naming `name`. A text that is no number reads as 0 first.
    int count(const QString &name, int min, int max);
    QStringList values(int n);
    QStringList full_line() { return values(14); }
    QStringList short_line() { return values(7); }

    // A problem that does not stop the read. Only the first few are shown,
    // so that a damaged file cannot bring up box after box.
    void warn(const QString &message);
    [[noreturn]] void stop(const QString &message);

private:
    qv_file *m_file;
    qv_model *m_model;
    int m_warnings = 0;
};

// Writes whole lines and adds up their bytes.
class control_writer
{
public:
    control_writer(qv_file *file, qv_model *model);

    qv_file *file() const { return m_file; }
    qv_model *model() const { return m_model; }
    population *pop() const;
    qv_growth *growth() const;

    void line(const QString &text);
    void newline();
    // The value, one blank, then the comment (which brings its own "#").
    void value(const QString &text, const QString &comment);
    void value(int number, const QString &comment);
    void value(double number, const QString &comment);
    // Right-aligned fields, each followed by a blank, then "# comment".
    void list(const QStringList &items, int width, const QString &comment);
    // A full parameter line: 14 values, each after a blank, then " # comment".
    void full_line(const QStringList &cells, const QString &comment);
    // Counts the bytes that a qv_file writing call reports.
    void add(int written);

    // A problem found while writing; like the reader's, only the first few
    // are shown.
    void warn(const QString &message);

    // The bytes written; 0 once a write failed.
    int bytes() const { return m_failed ? 0 : m_bytes; }

private:
    qv_file *m_file;
    qv_model *m_model;
    int m_bytes = 0;
    bool m_failed = false;
    int m_warnings = 0;
};

// Real numbers in the general form with 6 significant digits.
QString real_text(double value);
// " %1" per value.
QString spaced(const QStringList &values);
// Exactly `width` cells, each one file token: cut or padded, an empty cell
// written as 0, so that every written line reads back in step.
QStringList fitted(const QStringList &cells, int width);
// A row stored and then named (storing a row drops its name).
void store_row(tablemodel *table, int row, const QStringList &values, const QString &name);
// The text of the range message of count().
QString out_of_range(const QString &name, const QString &value, qint64 min, qint64 max);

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

// The length of the age vectors of natural-mortality types 3 and 4 and of
// maturity options 3 and 4: one value per age of the model. Reader and
// writer both use it.
int age_vector_length(const qv_model *model);

} // namespace control_file

#endif // CONTROL_FILE_H
