/*
 * Works out which short lines must follow a base parameter line, then reads or writes them. Both
 * directions take the list from names(), so they agree on the order: block or trend lines, then
 * env, then dev. A writer indexes its table by row name once, when it is made, and each write()
 * uses up entries of that index. The table must therefore outlive the writer and keep its rows in
 * place until the last write().
 */
#include "timevary_lines.h"

#include "control_file.h"

#include "blockpattern.h"
#include "qv_model.h"
#include "tablemodel.h"

namespace {
// Indexes count from 0, so 7, 8 and 12 are the 8th, 9th and 13th texts of a base line.
const int envColumn = 7;
const int devColumn = 8;
const int blockColumn = 12;
const int shortWidth = 7;
}

QStringList timevary_lines::block_names(const qv_model *model, int pattern,
                                        const QString &base_name)
{
    // Only the patterns the block-pattern section writes count.
    const bool known = model && pattern > 0 && pattern <= model->getNumBlockPatterns();
    // Parameter lines number patterns from 1, the model from 0: Block 2 fetches
    // getBlockPattern(1).
    const BlockPattern *blocks = known ? model->getBlockPattern(pattern - 1) : nullptr;
    QStringList list;
    if (blocks == nullptr)
        return list;
    for (int i = 0; i < blocks->getNumBlocks(); ++i) {
        const int begin = blocks->getBlock(i).value(0).toInt();
        // Base name X, pattern 2 and a block that begins in 1990 give X_BLK2add_1990.
        list.append(QStringLiteral("%1_BLK%2add_%3").arg(base_name).arg(pattern).arg(begin));
    }
    return list;
}

QString timevary_lines::env_name(const QString &base_name)
{
    return base_name + QStringLiteral("_ENV_add");
}

QStringList timevary_lines::dev_names(const QString &base_name)
{
    return {base_name + QStringLiteral("_dev_se"), base_name + QStringLiteral("_dev_autocorr")};
}

QStringList timevary_lines::names(const qv_model *model, const QStringList &base,
                                  const QString &base_name, int *missing_pattern)
{
    // value() answers an empty text past the end of a short base line, and toInt() makes 0 of it,
    // so a missing column asks for no lines.
    const int env = base.value(envColumn).toInt();
    const int dev = base.value(devColumn).toInt();
    const int block = base.value(blockColumn).toInt();
    if (missing_pattern)
        *missing_pattern = 0;

    QStringList list;
    if (block > 0) {
        list = block_names(model, block, base_name);
        // A pattern that exists but has no blocks also gives an empty list; only a pattern the
        // model cannot supply is reported.
        if (list.isEmpty() && (model == nullptr || block > model->getNumBlockPatterns()
                               || model->getBlockPattern(block - 1) == nullptr)) {
            if (missing_pattern)
                *missing_pattern = block;
        }
    } else if (block < 0) {
        // These texts serve as keys too: row_for() looks them up among the row headers, and a row
        // stored under another spelling would be passed over for the default values.
        list.append(base_name + QStringLiteral("_TrendFinal_frac_"));
        list.append(base_name + QStringLiteral("_TrendInfl_frac_"));
        list.append(base_name + QStringLiteral("_TreandWidth_yr_"));
    }
    if (env != 0)
        list.append(env_name(base_name));
    if (dev != 0)
        list += dev_names(base_name);
    return list;
}

QStringList timevary_lines::default_values()
{
    return {QStringLiteral("-2"), QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("0"),
            QStringLiteral("-1"), QStringLiteral("99"), QStringLiteral("-2")};
}

QString timevary_lines::missing_pattern_message(const QString &base_name, int pattern,
                                                int patterns)
{
    return QStringLiteral("The parameter %1 names block pattern %2, but the model has %3 "
                          "block patterns; the parameter has no block lines.")
        .arg(base_name).arg(pattern).arg(patterns);
}

void timevary_lines::read(control_file::control_reader &in, tablemodel *table,
                          const QStringList &base, const QString &base_name)
{
    int missing = 0;
    const QStringList lines = names(in.model(), base, base_name, &missing);
    if (missing != 0)
        in.warn(missing_pattern_message(base_name, missing, in.model()->getNumBlockPatterns()));
    // One line is taken from the file per name, so the number of names decides where the next
    // reading starts.
    for (const QString &name : lines)
        control_file::store_row(table, table->rowCount(), in.short_line(), name);
}

timevary_lines::timevary_lines(control_file::control_writer &out, const tablemodel *table,
                               int width)
    : m_out(&out), m_table(table), m_width(width)
{
    // Without a table the index stays empty, so row_for() answers the defaults and never touches
    // m_table.
    if (m_table == nullptr)
        return;
    // Rows with equal names share one list, which happens when two blocks of a pattern begin in
    // the same year.
    for (int row = 0; row < m_table->rowCount(); ++row)
        m_rows[m_table->getRowHeader(row)].append(row);
}

QStringList timevary_lines::row_for(const QString &name)
{
    auto it = m_rows.find(name);
    if (it == m_rows.end() || it->isEmpty())
        return default_values();
    // Taking the number out makes a repeated name move on to its next row. With rows 3 and 8 both
    // named A, three requests give row 3, row 8 and then the defaults.
    return m_table->getRowData(it->takeFirst());
}

int timevary_lines::write(const QStringList &base, const QString &base_name)
{
    int missing = 0;
    const QStringList lines = names(m_out->model(), base, base_name, &missing);
    if (missing != 0)
        m_out->warn(missing_pattern_message(base_name, missing,
                                            m_out->model()->getNumBlockPatterns()));
    for (const QString &name : lines)
        m_out->list(fitted_row(row_for(name), shortWidth), m_width, name);
    m_written += lines.size();
    return lines.size();
}
