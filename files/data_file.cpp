#include "data_file.h"
#include "data_file_sections.h"

#include "qv_file.h"
#include "qv_version.h"

#include "../model/composition.h"
#include "../model/fleet.h"
#include "../model/qv_model.h"
#include "../model/tablemodel.h"

#include <algorithm>
#include <cmath>

using namespace data_file;

bool read_data_file_330(qv_file *file, qv_model *model)
{
    if (file == nullptr || model == nullptr)
        return false;
    if (!file->open(QIODevice::ReadOnly)) {
        file->error(QStringLiteral("File is unreadable."));
        return false;
    }
    file->seek(0);
    file->read_comments();

    data_reader in(file, model);
    bool complete = true;
    try {
        read_dimensions(in);
        read_fleet_table(in);
        read_catch(in);
        read_abundance(in);
        read_discards(in);
        read_mean_body_size(in);
        read_length_bins(in);
        read_length_compositions(in);
        read_age_compositions(in);
        read_size_at_age(in);
        read_environment(in);
        read_size_frequencies(in);
        read_tags(in);
        read_morph_compositions(in);
        read_end(in);
    } catch (const read_stopped &) {
        complete = false;
    }
    file->close();
    return complete;
}

int write_data_file_330(qv_file *file, qv_model *model)
{
    if (file == nullptr || model == nullptr || !file->open(QIODevice::WriteOnly))
        return 0;

    data_writer out(file, model);
    write_head(out);
    write_dimensions(out);
    write_fleet_table(out);
    write_catch(out);
    write_abundance(out);
    write_discards(out);
    write_mean_body_size(out);
    write_length_bins(out);
    write_length_compositions(out);
    write_age_compositions(out);
    write_size_at_age(out);
    write_environment(out);
    write_size_frequencies(out);
    write_tags(out);
    write_morph_compositions(out);
    write_end(out);
    file->close();
    return out.bytes();
}

QList<Fleet *> written_fleets(const qv_model *model)
{
    QList<Fleet *> fleets;
    if (model == nullptr)
        return fleets;
    for (int i = 0; i < model->get_num_fleets(); ++i) {
        Fleet *fleet = model->getFleet(i);
        if (fleet != nullptr && fleet->isActive())
            fleets.append(fleet);
    }
    // Stable, so that a numbering left inconsistent by an edit still writes
    // every active fleet exactly once.
    std::stable_sort(fleets.begin(), fleets.end(), [](const Fleet *a, const Fleet *b) {
        return a->getNumber() < b->getNumber();
    });
    return fleets;
}

QString file_token(const QString &text, const QString &if_empty)
{
    if (text.isEmpty())
        return if_empty;
    QString token = text;
    for (QChar &c : token) {
        if (c.isSpace())
            c = QLatin1Char('_');
    }
    if (token.startsWith(QLatin1Char('#')))
        token[0] = QLatin1Char('_');
    return token;
}

namespace data_file {

// ---- reading --------------------------------------------------------------

data_reader::data_reader(qv_file *file, qv_model *model)
    : m_file(file), m_model(model)
{
}

QString data_reader::text(const QString &label)
{
    const QString value = m_file->get_next_value(label);
    if (m_file->eof_reached())
        throw read_stopped();
    return value;
}

int data_reader::integer(const QString &label)
{
    return text(label).toInt();
}

float data_reader::real(const QString &label)
{
    return text(label).toFloat();
}

int data_reader::count(const QString &label, const QString &name, int min, int max)
{
    const QString value = text(label);
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    if (!ok)
        stop(QStringLiteral("The %1 is \"%2\", not a whole number.").arg(name, value));
    if (number < min || number > max)
        stop(out_of_range(name, value, min, max));
    return int(number);
}

int data_reader::truncated(const QString &name, int min, int max)
{
    const QString value = text();
    // Checked before the conversion, which is undefined beyond int.
    const double whole = std::trunc(double(value.toFloat()));
    if (!(whole >= double(min) && whole <= double(max)))
        stop(out_of_range(name, value, min, max));
    return int(whole);
}

QStringList data_reader::values(int n)
{
    QStringList row;
    for (int i = 0; i < n; ++i)
        row.append(text());
    return row;
}

QStringList data_reader::values(const QStringList &labels)
{
    QStringList row;
    for (const QString &label : labels)
        row.append(text(label));
    return row;
}

Fleet *data_reader::fleet(const QStringList &row, int column, const QString &list)
{
    const QString value = row.value(column);
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    const int fleets = m_model->get_num_fleets();
    // The sign only marks how the row is used.
    if (!ok || number == 0 || number < -fleets || number > fleets) {
        stop(QStringLiteral("The fleet %1 of this %2 row is not a fleet of the model (1 to %3).")
                 .arg(value, list).arg(fleets));
    }
    return m_model->getFleet(int(qAbs(number)) - 1);
}

void data_reader::terminated_rows(const QStringList &labels, const QString &list,
                                  const std::function<void(const QStringList &)> &take)
{
    int rows = 0;
    for (;;) {
        const QStringList row = values(labels);
        if (row.value(0).toInt() == -9999)
            return;
        count_row(rows, list);
        take(row);
    }
}

void data_reader::terminated_rows(int width, const QString &list,
                                  const std::function<void(const QStringList &)> &take)
{
    terminated_rows(QVector<QString>(width).toList(), list, take);
}

void data_reader::count_row(int &rows, const QString &list)
{
    if (++rows > max_rows)
        stop(QStringLiteral("The %1 list holds more than %2 rows.").arg(list).arg(max_rows));
}

void data_reader::stop(const QString &message)
{
    m_file->error(message);
    throw read_stopped();
}

QString data_reader::out_of_range(const QString &name, const QString &value,
                                  qint64 min, qint64 max)
{
    return QStringLiteral("The %1 is %2, outside the range %3 to %4.")
        .arg(name, value).arg(min).arg(max);
}

// ---- writing --------------------------------------------------------------

data_writer::data_writer(qv_file *file, qv_model *model)
    : m_file(file), m_model(model), m_fleets(written_fleets(model))
{
    for (int i = 0; i < m_fleets.count(); ++i)
        m_numbers.insert(m_fleets.at(i), i + 1);
}

void data_writer::line(const QString &text)
{
    add(m_file->write_line(text));
}

void data_writer::newline()
{
    add(m_file->write_newline());
}

void data_writer::list(const QStringList &items, int width, const QString &comment)
{
    add(m_file->write_list(items, width, comment));
}

void data_writer::file_header()
{
    add(write_file_header(m_file));
}

void data_writer::comments()
{
    add(m_file->write_comments());
}

void data_writer::add(int written)
{
    if (written < 0)
        m_failed = true;
    else
        m_bytes += written;
}

Fleet *data_writer::first_fleet() const
{
    return m_fleets.isEmpty() ? nullptr : m_fleets.first();
}

int data_writer::number(const Fleet *fleet) const
{
    return m_numbers.value(fleet, 0);
}

QString data_writer::name(const Fleet *fleet) const
{
    return file_token(fleet->getName(), QStringLiteral("New_Fleet"));
}

QList<written_row> data_writer::fleet_rows(const std::function<tablemodel *(Fleet *)> &table,
                                           int width, int fleet_column) const
{
    QList<written_row> rows;
    for (Fleet *fleet : m_fleets) {
        const tablemodel *model = table(fleet);
        if (model == nullptr)
            continue;
        for (int r = 0; r < model->rowCount(); ++r) {
            const QStringList cells = model->getRowData(r);
            if (cells.value(0).trimmed().isEmpty())
                continue;
            written_row row;
            row.values = fitted_row(cells, width);
            row.fleet = fleet;
            if (fleet_column >= 0 && fleet_column < width) {
                const bool negative = row.values.at(fleet_column).startsWith(QLatin1Char('-'));
                row.values[fleet_column] = QString::number(negative ? -number(fleet) : number(fleet));
            }
            rows.append(row);
        }
    }
    return rows;
}

void data_writer::rows(const QList<written_row> &written, int width, bool named)
{
    for (const written_row &row : written)
        list(row.values, width, named ? name(row.fleet) : QString());
}

// ---- shared forms ---------------------------------------------------------

QStringList fitted_row(const QStringList &cells, int width)
{
    QStringList row;
    for (int i = 0; i < width; ++i)
        row.append(file_token(cells.value(i).trimmed(), QStringLiteral("0")));
    return row;
}

QString spaced(const QStringList &values)
{
    QString text;
    for (const QString &value : values)
        text += QLatin1Char(' ') + value;
    return text;
}

QString real_text(double value)
{
    return QString::number(value, 'g', 6);
}

int gender_columns(const qv_model *model)
{
    return model->get_num_genders() == 1 ? 1 : 2;
}

int bin_count(const composition *comp)
{
    return comp == nullptr ? 0 : comp->getBinsModel()->columnCount();
}

void write_head(data_writer &out)
{
    out.line(QStringLiteral("#V") + getFileVersion());
    out.file_header();
    out.comments();
    out.line(QStringLiteral("#_observed data: "));
}

} // namespace data_file
