#ifndef DATA_FILE_SECTIONS_H
#define DATA_FILE_SECTIONS_H

// Shared by the data-file reader and writer only: the value reader with its
// checks, the line writer with the fleet numbering, and the sections.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Fleet;
class composition;
class qv_file;
class qv_model;
class tablemodel;

namespace data_file {

// Ceilings far beyond any real model; larger counts mean a damaged file.
const int max_dimension = 1000;       // fleets, seasons, areas, ages, bins ...
const int max_rows = 10000000;        // rows of one observation list

// Thrown by data_reader::stop after its message: ends the read.
struct read_stopped {};

class data_reader
{
public:
    data_reader(qv_file *file, qv_model *model);

    qv_file *file() const { return m_file; }
    qv_model *model() const { return m_model; }

    // The next value. At the end of the file the read stops; the file has
    // shown its end-of-file box.
    QString text(const QString &label = QString());
    int integer(const QString &label = QString());
    float real(const QString &label = QString());
    // A whole number from min to max; any other text stops the read with a
    // message that names `name` and the value.
    int count(const QString &label, const QString &name, int min, int max);
    // A real number truncated toward zero, from min to max.
    int truncated(const QString &name, int min, int max);

    QStringList values(int n);
    QStringList values(const QStringList &labels);

    // The fleet that the value at `column` of the row names: its magnitude
    // is the fleet's position from 1. Any other value stops the read.
    Fleet *fleet(const QStringList &row, int column, const QString &list);

    // Rows of one value per label up to the row whose first value is
    // -9999 (read and dropped); every other row goes to `take`.
    void terminated_rows(const QStringList &labels, const QString &list,
                         const std::function<void(const QStringList &)> &take);
    void terminated_rows(int width, const QString &list,
                         const std::function<void(const QStringList &)> &take);
    // Counts the rows of a list; too many stops the read.
    void count_row(int &rows, const QString &list);

    // Shows the message with the file's location and ends the read.
    [[noreturn]] void stop(const QString &message);

    // The message for a value outside its range.
    static QString out_of_range(const QString &name, const QString &value,
                                qint64 min, qint64 max);

private:
    qv_file *m_file;
    qv_model *m_model;
};

// One observation row as written, with the fleet that holds it.
struct written_row {
    QStringList values;
    Fleet *fleet = nullptr;
};

class data_writer
{
public:
    data_writer(qv_file *file, qv_model *model);

    qv_model *model() const { return m_model; }

    void line(const QString &text);
    void newline();
    void list(const QStringList &items, int width, const QString &comment = QString());
    void file_header();
    void comments();
    // The bytes written; 0 once a write failed.
    int bytes() const { return m_failed ? 0 : m_bytes; }

    // The written fleets, their numbers from 1 and their names as tokens.
    const QList<Fleet *> &fleets() const { return m_fleets; }
    Fleet *first_fleet() const;
    int number(const Fleet *fleet) const;
    QString name(const Fleet *fleet) const;

    // The rows of one table of every written fleet, in written order, each
    // fitted to `width` values with its fleet field (at `fleet_column`)
    // renumbered; a row without a first value is left out. `table` may
    // answer null for a fleet whose rows are not written.
    QList<written_row> fleet_rows(const std::function<tablemodel *(Fleet *)> &table,
                                  int width, int fleet_column) const;
    // Writes rows through write_list; with `named` the fleet's name is the
    // comment of each.
    void rows(const QList<written_row> &written, int width, bool named = false);

private:
    void add(int written);

    qv_file *m_file;
    qv_model *m_model;
    QList<Fleet *> m_fleets;
    QHash<const Fleet *, int> m_numbers;
    int m_bytes = 0;
    bool m_failed = false;
};

// A row fitted to the width the reader takes: cut or padded, every cell one
// token, an empty cell written as 0.
QStringList fitted_row(const QStringList &cells, int width);
// " %1" per value.
QString spaced(const QStringList &values);
// Short real form.
QString real_text(double value);
// The bin columns per bin of a composition row: 2 with two genders.
int gender_columns(const qv_model *model);
// The data bins of a composition; 0 without one.
int bin_count(const composition *comp);

// Sections, in file order.
void read_dimensions(data_reader &in);
void read_fleet_table(data_reader &in);
void read_catch(data_reader &in);
void read_abundance(data_reader &in);
void read_discards(data_reader &in);
void read_mean_body_size(data_reader &in);
void read_length_bins(data_reader &in);
void read_length_compositions(data_reader &in);
void read_age_compositions(data_reader &in);
void read_size_at_age(data_reader &in);
void read_environment(data_reader &in);
void read_size_frequencies(data_reader &in);
void read_tags(data_reader &in);
void read_morph_compositions(data_reader &in);
void read_end(data_reader &in);

void write_head(data_writer &out);
void write_dimensions(data_writer &out);
void write_fleet_table(data_writer &out);
void write_catch(data_writer &out);
void write_abundance(data_writer &out);
void write_discards(data_writer &out);
void write_mean_body_size(data_writer &out);
void write_length_bins(data_writer &out);
void write_length_compositions(data_writer &out);
void write_age_compositions(data_writer &out);
void write_size_at_age(data_writer &out);
void write_environment(data_writer &out);
void write_size_frequencies(data_writer &out);
void write_tags(data_writer &out);
void write_morph_compositions(data_writer &out);
void write_end(data_writer &out);

} // namespace data_file

#endif // DATA_FILE_SECTIONS_H
