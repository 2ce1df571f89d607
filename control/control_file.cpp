#include "control_file.h"
#include "control_sections2.h"

#include "../files/data_file.h"
#include "../files/qv_file.h"
#include "../files/qv_version.h"
#include "../model/population.h"
#include "../model/qv_model.h"
#include "../model/tablemodel.h"

using namespace control_file;

bool read_control_file_330(qv_file *file, qv_model *model)
{
    if (file == nullptr || model == nullptr)
        return false;
    if (!file->open(QIODevice::ReadOnly)) {
        file->error(QStringLiteral("Control file is unreadable."));
        return false;
    }
    file->seek(0);

    control_reader in(file, model);
    bool complete = true;
    try {
        read_head(in);
        read_weight_at_age(in);
        read_growth_patterns(in);
        read_platoons(in);
        read_recruitment_distribution(in);
        read_movement(in);
        read_block_patterns(in);
        read_timevary_controls(in);
        read_natural_mortality(in);
        read_growth(in);
        read_maturity(in);
        read_biology_lines(in);
        read_biology_timevary(in);
        read_seasonal_effects(in);
        read_recruitment_to_reporting(in);
        read_end(in);
    } catch (const read_stopped &) {
        complete = false;
    }
    file->close();
    return complete;
}

int write_control_file_330(qv_file *file, qv_model *model)
{
    if (file == nullptr || model == nullptr
        || !file->open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;

    control_writer out(file, model);
    write_head(out);
    write_weight_at_age(out);
    write_growth_patterns(out);
    write_platoons(out);
    write_recruitment_distribution(out);
    write_movement(out);
    write_block_patterns(out);
    write_timevary_controls(out);
    write_natural_mortality(out);
    write_growth(out);
    write_maturity(out);
    write_biology_lines(out);
    write_biology_timevary(out);
    write_seasonal_effects(out);
    write_recruitment_to_reporting(out);
    write_end(out);
    file->close();
    // The old file stays in place when the new one could not be written whole.
    return file->write_ok() ? out.bytes() : 0;
}

namespace control_file {

namespace {
// Problems shown before the reader or writer falls silent.
const int shownWarnings = 5;

QString silenceNote()
{
    return QStringLiteral("Further problems of this kind are not shown.");
}
}

// ---- reading --------------------------------------------------------------

control_reader::control_reader(qv_file *file, qv_model *model)
    : m_file(file), m_model(model)
{
}

population *control_reader::pop() const
{
    return m_model->getPopulation();
}

qv_growth *control_reader::growth() const
{
    return pop()->Grow();
}

QString control_reader::text()
{
    const QString value = m_file->get_next_value(QString());
    if (m_file->eof_reached())
        throw read_stopped();
    return value;
}

int control_reader::integer()
{
    return text().toInt();
}

float control_reader::real()
{
    return text().toFloat();
}

int control_reader::count(const QString &name, int min, int max)
{
    const QString value = text();
    bool ok = false;
    qint64 number = value.toLongLong(&ok);
    if (!ok)
        number = 0;
    if (number < min || number > max)
        stop(out_of_range(name, value, min, max));
    return int(number);
}

QStringList control_reader::values(int n)
{
    QStringList row;
    row.reserve(n);
    for (int i = 0; i < n; ++i)
        row.append(text());
    return row;
}

void control_reader::warn(const QString &message)
{
    ++m_warnings;
    if (m_warnings <= shownWarnings)
        m_file->message(message);
    else if (m_warnings == shownWarnings + 1)
        m_file->message(silenceNote());
}

void control_reader::stop(const QString &message)
{
    m_file->error(message);
    throw read_stopped();
}

// ---- writing --------------------------------------------------------------

control_writer::control_writer(qv_file *file, qv_model *model)
    : m_file(file), m_model(model)
{
}

population *control_writer::pop() const
{
    return m_model->getPopulation();
}

qv_growth *control_writer::growth() const
{
    return pop()->Grow();
}

void control_writer::add(int written)
{
    if (written < 0)
        m_failed = true;
    else
        m_bytes += written;
}

void control_writer::line(const QString &text)
{
    add(m_file->write_line(text));
}

void control_writer::newline()
{
    add(m_file->write_newline());
}

void control_writer::value(const QString &text, const QString &comment)
{
    line(text + QLatin1Char(' ') + comment);
}

void control_writer::value(int number, const QString &comment)
{
    value(QString::number(number), comment);
}

void control_writer::value(double number, const QString &comment)
{
    value(real_text(number), comment);
}

void control_writer::list(const QStringList &items, int width, const QString &comment)
{
    add(m_file->write_list(items, width, comment));
}

void control_writer::full_line(const QStringList &cells, const QString &comment)
{
    line(spaced(fitted(cells, 14)) + QStringLiteral(" # ") + comment);
}

void control_writer::warn(const QString &message)
{
    ++m_warnings;
    if (m_warnings <= shownWarnings)
        writing_message(message);
    else if (m_warnings == shownWarnings + 1)
        writing_message(silenceNote());
}

// ---- shared forms ---------------------------------------------------------

QString real_text(double value)
{
    return QString::number(value, 'g', 6);
}

QString spaced(const QStringList &values)
{
    QString text;
    for (const QString &value : values) {
        text += QLatin1Char(' ');
        text += value;
    }
    return text;
}

QStringList fitted(const QStringList &cells, int width)
{
    QStringList row;
    row.reserve(width);
    for (int i = 0; i < width; ++i)
        row.append(file_token(cells.value(i).trimmed(), QStringLiteral("0")));
    return row;
}

void store_row(tablemodel *table, int row, const QStringList &values, const QString &name)
{
    table->setRowData(row, values);
    if (!name.isEmpty())
        table->setRowHeader(row, name);
}

QString out_of_range(const QString &name, const QString &value, qint64 min, qint64 max)
{
    return QStringLiteral("The %1 %2 is outside the range %3 to %4.")
        .arg(name, value).arg(min).arg(max);
}

int age_vector_length(const qv_model *model)
{
    return qMax(model->get_num_ages(), 0);
}

// ---- opening lines and end --------------------------------------------------

// Only the "#C" lines of the head are kept; the rest is regenerated.
void read_head(control_reader &in)
{
    in.file()->read_comments();
}

void write_head(control_writer &out)
{
    out.line(QStringLiteral("#V%1").arg(getFileVersion()));
    out.add(write_file_header(out.file()));
    out.add(out.file()->write_comments());
    out.line(QStringLiteral("#_data_and_control_files: %1 // %2")
                 .arg(out.model()->getDataFileName(), out.model()->getControlFileName()));
    out.line(QStringLiteral("#"));
}

void read_end(control_reader &in)
{
    // A file read out of step ends anywhere but on 999: the read failed.
    const int token = in.integer();
    if (token != 999) {
        in.stop(QStringLiteral("Problem reading control file. The end of data token "
                               "'%1' does not match '999'").arg(token));
    }
}

void write_end(control_writer &out)
{
    out.line(QStringLiteral("999"));
    out.newline();
}

} // namespace control_file
