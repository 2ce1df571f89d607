#include "model_reader.h"

#include "qv_file.h"

#include <QVector>

#include <cfloat>
#include <climits>
#include <cmath>

namespace {

// Far beyond the tables of any real model (a few hundred thousand cells),
// and yet only tens of megabytes.
const qint64 base_cells = 1000000;
// A file holds at least one byte per value, so a larger file may fill more.
const qint64 cells_per_byte = 4;

// "nan", "inf" and numbers beyond a float: no number the model can hold,
// where a word reads as 0.
bool not_finite(const QString &value)
{
    return !std::isfinite(value.toFloat());
}

// A number outside min to max, in a form that is no whole number to
// Qt ("1e30", "99999999999" for an int): it is no word, and no 0.
bool number_beyond(const QString &value, double min, double max)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok && (number < min || number > max);
}

// The label of values read in rows: their end-of-file box names none.
const QString &no_label()
{
    static const QString none;
    return none;
}

// The name of a value in messages, when its reader gave none.
QString named(const QString &name)
{
    return name.isEmpty() ? QStringLiteral("value") : name;
}

} // namespace

model_reader::model_reader(qv_file *file, qv_model *model)
    : m_file(file), m_model(model)
{
}

QString model_reader::text(const QString &label)
{
    const QString value = m_file->get_next_value(label);
    if (m_file->eof_reached())
        throw stopped();
    return value;
}

// Inline: rows take every value of a file through it.
inline QStringView model_reader::next_value(const QString &label)
{
    const QStringView value = m_file->next_value(label);
    if (m_file->eof_reached())
        stop_at_end();
    return value;
}

void model_reader::stop_at_end()
{
    throw stopped();
}

int model_reader::integer(const QString &label)
{
    return integer_of(text(label), label);
}

float model_reader::real(const QString &label)
{
    return real_of(text(label), label);
}

int model_reader::integer_of(const QString &value, const QString &name)
{
    bool ok = false;
    const int number = value.toInt(&ok);
    if (!ok && (not_finite(value) || number_beyond(value, INT_MIN, INT_MAX)))
        stop(out_of_range(named(name), value, INT_MIN, INT_MAX));
    return number;
}

float model_reader::real_of(const QString &value, const QString &name)
{
    const float number = value.toFloat();
    if (!std::isfinite(number))
        stop(out_of_range(named(name), value, QString::number(-FLT_MAX, 'g', 6),
                          QString::number(FLT_MAX, 'g', 6)));
    return number;
}

QStringList model_reader::values(int n)
{
    return row(n).texts();
}

QStringList model_reader::values(const QStringList &labels)
{
    return row(labels).texts();
}

// A read stopped within a row leaves its cells in m_row; the next row
// starts afresh.
table_row model_reader::row(int n)
{
    m_row.clear();
    for (int i = 0; i < n; ++i)
        m_row.append(next_value(no_label()));
    return m_row.take();
}

table_row model_reader::row(const QStringList &labels)
{
    m_row.clear();
    for (const QString &label : labels)
        m_row.append(next_value(label));
    return m_row.take();
}

table_row model_reader::row(const QString &first, int more)
{
    m_row.clear();
    m_row.append(QStringView(first));
    for (int i = 0; i < more; ++i)
        m_row.append(next_value(no_label()));
    return m_row.take();
}

table_row model_reader::row_ended_by(int n, QLatin1String end)
{
    m_row.clear();
    while (m_row.size() < n) {
        const QStringView value = next_value(no_label());
        m_row.append(value);
        if (value.size() >= end.size() && value.contains(end)) {
            m_file->skip_line();
            break;
        }
    }
    return m_row.take();
}

int model_reader::count(const QString &label, const QString &name, int min, int max)
{
    return checked(text(label), name, min, max);
}

int model_reader::checked(const QString &value, const QString &name, qint64 min, qint64 max)
{
    bool ok = false;
    qint64 number = value.toLongLong(&ok);
    if (!ok) {
        if (not_finite(value) || number_beyond(value, double(min), double(max)))
            stop(out_of_range(name, value, min, max));
        number = not_whole(name, value, min, max);
    }
    if (number < min || number > max)
        stop(out_of_range(name, value, min, max));
    return int(number);
}

void model_reader::claim_cells(qint64 cells, const QString &what)
{
    m_cells += qMax<qint64>(cells, 0);
    if (m_cells > cell_allowance()) {
        stop(QStringLiteral("The %1 would make the model hold more than %2 table cells, far "
                            "more than a file of %3 bytes fills.")
                 .arg(what).arg(cell_allowance()).arg(m_file->size()));
    }
}

qint64 model_reader::cell_allowance() const
{
    return base_cells + cells_per_byte * m_file->size();
}

void model_reader::terminated_rows(const QStringList &labels, const QString &list, int max_rows,
                                   const row_taker &take)
{
    int rows = 0;
    for (;;) {
        table_row cells = row(labels);
        if (cells.text(0).toInt() == -9999)
            return;
        count_row(rows, list, max_rows);
        take(std::move(cells));
    }
}

void model_reader::terminated_rows(int width, const QString &list, int max_rows,
                                   const row_taker &take)
{
    terminated_rows(QVector<QString>(qMax(width, 0)).toList(), list, max_rows, take);
}

void model_reader::count_row(int &rows, const QString &list, int max_rows)
{
    if (++rows > max_rows)
        stop(QStringLiteral("The %1 list holds more than %2 rows.").arg(list).arg(max_rows));
}

void model_reader::warn(const QString &message)
{
    const QString shown = m_warnings.next(message);
    if (!shown.isEmpty())
        m_file->message(shown);
}

void model_reader::stop(const QString &message)
{
    m_file->error(message);
    throw stopped();
}

QString model_reader::out_of_range(const QString &name, const QString &value, qint64 min,
                                   qint64 max) const
{
    return out_of_range(name, value, QString::number(min), QString::number(max));
}

QString model_reader::out_of_range(const QString &name, const QString &value,
                                   const QString &min, const QString &max) const
{
    return QStringLiteral("The %1 %2 is outside the range %3 to %4.")
        .arg(name, quoted_value(value), min, max);
}

qint64 model_reader::not_whole(const QString &name, const QString &value, qint64 min, qint64 max)
{
    stop(out_of_range(name, value, min, max));
}

bool read_model_file(qv_file *file, qv_model *model, const std::function<bool()> &sections,
                     const model_file_reading &how)
{
    if (file == nullptr || model == nullptr)
        return false;
    if (!file->open(QIODevice::ReadOnly)) {
        file->error(how.unreadable);
        return false;
    }
    file->seek(0);
    if (how.comments)
        file->read_comments();

    bool complete = false;
    try {
        complete = sections();
    } catch (const model_reader::stopped &) {
        complete = false;
    }
    file->close();
    return complete;
}
