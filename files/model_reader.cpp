#include "model_reader.h"

#include "qv_file.h"

#include <QVector>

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

int model_reader::integer(const QString &label)
{
    return text(label).toInt();
}

float model_reader::real(const QString &label)
{
    return text(label).toFloat();
}

QStringList model_reader::values(int n)
{
    QStringList row;
    row.reserve(qMax(n, 0));
    for (int i = 0; i < n; ++i)
        row.append(text());
    return row;
}

QStringList model_reader::values(const QStringList &labels)
{
    QStringList row;
    row.reserve(labels.count());
    for (const QString &label : labels)
        row.append(text(label));
    return row;
}

int model_reader::count(const QString &label, const QString &name, int min, int max)
{
    return checked(text(label), name, min, max);
}

int model_reader::checked(const QString &value, const QString &name, qint64 min, qint64 max)
{
    bool ok = false;
    qint64 number = value.toLongLong(&ok);
    if (!ok)
        number = not_whole(name, value, min, max);
    if (number < min || number > max)
        stop(out_of_range(name, value, min, max));
    return int(number);
}

void model_reader::terminated_rows(const QStringList &labels, const QString &list, int max_rows,
                                   const row_taker &take)
{
    int rows = 0;
    for (;;) {
        const QStringList row = values(labels);
        if (row.value(0).toInt() == -9999)
            return;
        count_row(rows, list, max_rows);
        take(row);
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
    return QStringLiteral("The %1 %2 is outside the range %3 to %4.")
        .arg(name, value).arg(min).arg(max);
}

qint64 model_reader::not_whole(const QString &name, const QString &value, qint64 min, qint64 max)
{
    stop(out_of_range(name, value, min, max));
}
