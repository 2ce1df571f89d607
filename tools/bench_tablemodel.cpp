// Times and memory of tablemodel against a plain QStandardItemModel at the
// size of a real fleet's length-composition table.
//
//   bench_tablemodel [rows] [columns]      (defaults 5000 and 206)
//
// Each variant runs in a child process of its own, so that the peak memory of
// one never hides in the freed memory of the other.

#include "tablemodel.h"
#include "tool_support.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QStandardItemModel>
#include <QStringList>
#include <QTextStream>

#include <malloc.h>

#include <cstdio>
#include <functional>

namespace {

// The defaults give 5000 x 206 = 1,030,000 cells, the figure that the per-cell memory results are
// divided by when no arguments are given.
const int defaultRows = 5000;
const int defaultColumns = 206;

// A row as a reader makes it: fresh texts, mostly "0", some counts, some reals.
QStringList makeRow(int row, int columns)
{
    // The texts depend on row and column alone, so both variants, in separate processes, are fed
    // identical cells without sharing data. With fewer than six columns only the first entries of
    // lead are used.
    QStringList cells;
    cells.reserve(columns);
    const int lead[] = {1980 + row % 40, 1 + row % 12, 1 + row % 5, 3, 0, 50 + row % 70};
    for (int c = 0; c < columns; ++c) {
        if (c < 6) {
            cells << QString::number(lead[c]);
            continue;
        }
        // The multiplications come before the exclusive or, and unsigned arithmetic wraps by
        // definition, so large rows give no undefined overflow. In row 0, column 7 gives h =
        // 283521, kind 1 and "0"; column 9 gives 364527, kind 7 and 1 + 36452 % 30 = "3"; column 6
        // gives 243018, kind 8 and 43018 / 812345 = "0.0529553".
        const unsigned h = unsigned(row) * 2654435761u ^ unsigned(c) * 40503u;
        const unsigned kind = h % 10;
        if (kind < 6)
            cells << QString::number(0);
        else if (kind < 8)
            cells << QString::number(1 + int(h / 10 % 30));
        else
            cells << QString::number(double(h % 100000) / 812345.0, 'g', 6);
    }
    return cells;
}

// Adds the blocks handed out from the arenas to those that malloc mapped on their own. Large
// blocks are mapped separately, so leaving out hblkhd would miss a table that keeps its cells in
// big buffers. Only differences between two calls are of use, since the total covers the whole
// process.
qint64 heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

// Results of one variant in one child. runChild prints them under short names such as "fill" and
// "heap", and runAll looks them up by the same names, so a new figure has to be added in both
// places.
struct figures
{
    double fillMs = 0;
    double readMs = 0;
    double listsMs = 0;
    double overwriteMs = 0;
    qint64 heapBytes = 0;   // held by the filled table
    qint64 peakKb = 0;      // peak resident set above the start
    qint64 checksum = 0;    // keeps the reads from being optimised away
};

// Times only the model calls: rows are made outside the timed part.
class stopwatch
{
public:
    // Adds to the running total instead of replacing it, so one stopwatch can be started once per
    // row while the row itself is built between the calls. The cost of calling through
    // std::function is included, for both variants alike.
    void time(const std::function<void()> &work)
    {
        QElapsedTimer timer;
        timer.start();
        work();
        nanoseconds += timer.nsecsElapsed();
    }
    double ms() const { return double(nanoseconds) / 1e6; }

private:
    qint64 nanoseconds = 0;
};

// The first block fills one table and reads it twice; the second writes into a new one. The scopes
// matter: the first table is destroyed before the second is built, so the peak never covers two
// full tables at once.
figures runTable(int rows, int columns)
{
    figures result;
    const qint64 heapStart = heapInUse();
    {
        tablemodel table;
        stopwatch fill;
        for (int r = 0; r < rows; ++r) {
            const QStringList cells = makeRow(r, columns);
            // Writing at index rowCount() is what appends a row here, so the table grows by one
            // row per call and the cost of growing is part of the fill time.
            fill.time([&] { table.setRowData(table.rowCount(), cells); });
        }
        result.fillMs = fill.ms();
        // Taken before the reads, while the last row's string list is already gone, so the
        // difference is what the filled table holds and not what reading it may add.
        result.heapBytes = heapInUse() - heapStart;

        // Every cell as a writer takes it: the row as stored, its texts in
        // place.
        stopwatch read;
        read.time([&] {
            for (int r = 0; r < rows; ++r) {
                // isAscii() is asked per row and decides which accessor is used for its cells, so
                // no string list is built here, unlike in the getRowData loop below.
                const table_row &cells = table.getRowCells(r);
                for (int c = 0; c < cells.size(); ++c)
                    result.checksum += cells.isAscii() ? cells.ascii(c).size() : cells.text(c).size();
            }
        });
        result.readMs = read.ms();

        stopwatch lists;
        lists.time([&] {
            for (int r = 0; r < rows; ++r) {
                const QStringList cells = table.getRowData(r);
                // last() needs a row that is not empty; main guarantees this by refusing fewer
                // than one column.
                result.checksum += cells.size() + cells.last().size();
            }
        });
        result.listsMs = lists.ms();
    }
    {
        tablemodel table;
        stopwatch overwrite;
        // Setting the size counts towards the overwrite time; the rows are then written to indexes
        // that already exist.
        overwrite.time([&] {
            table.setColumnCount(columns);
            table.setRowCount(rows);
        });
        for (int r = 0; r < rows; ++r) {
            const QStringList cells = makeRow(r, columns);
            overwrite.time([&] { table.setRowData(r, cells); });
        }
        result.overwriteMs = overwrite.ms();
    }
    return result;
}

// Follows the same steps in the same order as runTable, so that each figure has a counterpart. A
// step changed in one function must be changed in the other, or the ratios compare different work.
figures runItems(int rows, int columns)
{
    figures result;
    const qint64 heapStart = heapInUse();
    {
        QStandardItemModel table;
        stopwatch fill;
        for (int r = 0; r < rows; ++r) {
            const QStringList cells = makeRow(r, columns);
            fill.time([&] {
                // Creating the items is timed on purpose, because this model cannot hold a text
                // without one. appendRow takes ownership of them, so they are freed with the table
                // at the end of the block.
                QList<QStandardItem *> items;
                items.reserve(columns);
                for (const QString &text : cells)
                    items << new QStandardItem(text);
                table.appendRow(items);
            });
        }
        result.fillMs = fill.ms();
        result.heapBytes = heapInUse() - heapStart;

        stopwatch read;
        read.time([&] {
            for (int r = 0; r < rows; ++r) {
                for (int c = 0; c < columns; ++c)
                    result.checksum += table.item(r, c)->text().size();
            }
        });
        result.readMs = read.ms();

        stopwatch lists;
        lists.time([&] {
            for (int r = 0; r < rows; ++r) {
                QStringList cells;
                cells.reserve(columns);
                for (int c = 0; c < columns; ++c)
                    cells << table.item(r, c)->text();
                result.checksum += cells.size() + cells.last().size();
            }
        });
        result.listsMs = lists.ms();
    }
    {
        QStandardItemModel table;
        stopwatch overwrite;
        overwrite.time([&] {
            table.setColumnCount(columns);
            table.setRowCount(rows);
        });
        for (int r = 0; r < rows; ++r) {
            const QStringList cells = makeRow(r, columns);
            // Sizing the model creates no items, so each cell gets a new one here, which the model
            // then owns.
            overwrite.time([&] {
                for (int c = 0; c < columns; ++c)
                    table.setItem(r, c, new QStandardItem(cells.at(c)));
            });
        }
        result.overwriteMs = overwrite.ms();
    }
    return result;
}

// Runs inside the child process. Any variant other than "table" runs the item model. Standard
// output carries the results back to runVariant, so anything else printed there in the form of two
// words would be taken for a figure.
int runChild(const QString &variant, int rows, int columns)
{
    // Warm up the allocator and the text formatting before the start is taken.
    makeRow(0, columns);
    const qint64 rssStart = tool_support::statusKb("VmRSS");
    const figures f = variant == QLatin1String("table") ? runTable(rows, columns)
                                                        : runItems(rows, columns);
    // VmHWM is a high-water mark that does not fall when memory is freed, so one reading at the
    // end covers both blocks of the run and reports the larger.
    const qint64 peak = tool_support::statusKb("VmHWM") - rssStart;
    std::printf("fill %.3f\nread %.3f\nlists %.3f\noverwrite %.3f\nheap %lld\npeak %lld\n"
                "checksum %lld\n",
                f.fillMs, f.readMs, f.listsMs, f.overwriteMs, static_cast<long long>(f.heapBytes),
                static_cast<long long>(peak), static_cast<long long>(f.checksum));
    return 0;
}

// Starts this same program again with the --child arguments and waits without a time limit, so two
// children never compete for the machine. An empty map means failure, which runAll tests for the
// two main runs.
QMap<QString, double> runVariant(const QString &variant, int rows, int columns)
{
    QProcess child;
    // The child's error messages go straight to the terminal and stay out of the output parsed
    // below.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--child"), variant, QString::number(rows), QString::number(columns)});
    QMap<QString, double> values;
    if (!child.waitForFinished(-1) || child.exitCode() != 0) {
        std::fprintf(stderr, "bench_tablemodel: the %s run failed\n", qPrintable(variant));
        return values;
    }
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
    for (const QString &line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(QLatin1Char(' '));
        if (parts.size() == 2)
            values.insert(parts.at(0), parts.at(1).toDouble());
    }
    return values;
}

// A ratio above 1 favours tablemodel: 10 ms against 60 ms prints 6.0x. A tablemodel figure of zero
// or less prints 0.0x instead of dividing by it.
void printRatio(const char *what, double table, double items, const char *unit,
                const char *target = "")
{
    const double ratio = table > 0 ? items / table : 0;
    std::printf("  %-22s %12.1f %s %12.1f %s %8.1fx  %s\n", what, table, unit, items, unit, ratio,
                target);
}

int runAll(int rows, int columns)
{
    // Converting before multiplying keeps large sizes from overflowing int.
    const double cells = double(rows) * columns;
    std::printf("tablemodel against QStandardItemModel, %d rows x %d columns (%.0f cells)\n\n",
                rows, columns, cells);
    std::printf("Operations: fill = append every row (tablemodel::setRowData at rowCount();\n"
                "  item model: one QStandardItem per cell, appendRow); read = every cell's\n"
                "  text, as writers take it (getRowCells(r) and the cells' texts in place;\n"
                "  item model: item(r, c)->text() per cell); read as lists = every row as a\n"
                "  string list (getRowData; item model: the texts of item(r, c) in a list);\n"
                "  overwrite = a pre-sized table written row by row by index (setRowData(r);\n"
                "  item model: setItem(r, c) per cell). Only model calls are timed; rows\n"
                "  are made outside.\n"
                "Memory: each variant runs in its own child process. 'heap' is the malloc\n"
                "  heap in use (mallinfo2) held by the filled table; 'peak' is the peak\n"
                "  resident set (VmHWM) above the child's resident set before the runs.\n"
                "Ratio: item model / tablemodel (above 1: tablemodel faster or smaller).\n\n");

    const QMap<QString, double> table = runVariant(QStringLiteral("table"), rows, columns);
    const QMap<QString, double> items = runVariant(QStringLiteral("items"), rows, columns);
    if (table.isEmpty() || items.isEmpty())
        return 1;

    std::printf("  %-22s %15s %15s %9s\n", "", "tablemodel", "item model", "ratio");
    printRatio("fill", table["fill"], items["fill"], "ms", "(target 5x)");
    printRatio("read", table["read"], items["read"], "ms", "(target 20x)");
    printRatio("read as lists", table["lists"], items["lists"], "ms");
    printRatio("overwrite", table["overwrite"], items["overwrite"], "ms", "(target 5x)");
    printRatio("heap per cell", table["heap"] / cells, items["heap"] / cells, "B ",
               "(target 12 B a cell)");
    // The peak arrives in kB, hence the factor 1024: 10300 kB over 1,030,000 cells is 10.24 B a
    // cell.
    printRatio("peak RSS per cell", table["peak"] * 1024 / cells, items["peak"] * 1024 / cells, "B ");
    std::printf("  %-22s %12.1f MB %12.1f MB\n", "peak RSS", table["peak"] / 1024,
                items["peak"] / 1024);

    std::printf("\nGrowth with the rows (time at twice the rows / time; 2 is linear, 4 square):\n");
    std::printf("  %-22s %10s %10s %10s %10s\n", "", "fill", "read", "as lists", "overwrite");
    // The full-size runs above serve again as one end of each comparison, so only three more
    // children are needed. With 5000 rows, tablemodel is compared at 2500, 5000 and 10000, the
    // item model at 2500 and 5000. An odd count halves downwards: 5 rows are compared with 2,
    // where linear growth would show 2.5.
    const QMap<QString, double> half = runVariant(QStringLiteral("table"), rows / 2, columns);
    const QMap<QString, double> twice = runVariant(QStringLiteral("table"), rows * 2, columns);
    const QMap<QString, double> itemsHalf = runVariant(QStringLiteral("items"), rows / 2, columns);
    auto growth = [](const char *what, const QMap<QString, double> &small,
                     const QMap<QString, double> &large) {
        std::printf("  %-22s %10.2f %10.2f %10.2f %10.2f\n", what, large["fill"] / small["fill"],
                    large["read"] / small["read"], large["lists"] / small["lists"],
                    large["overwrite"] / small["overwrite"]);
    };
    growth(qPrintable(QString("tablemodel %1->%2").arg(rows / 2).arg(rows)), half, table);
    growth(qPrintable(QString("tablemodel %1->%2").arg(rows).arg(rows * 2)), table, twice);
    growth(qPrintable(QString("item model %1->%2").arg(rows / 2).arg(rows)), itemsHalf, items);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Tested before the sizes are read, since a child started by runVariant has to run its one
    // variant and not start children of its own.
    if (args.size() == 5 && args.at(1) == QLatin1String("--child"))
        return runChild(args.at(2), args.at(3).toInt(), args.at(4).toInt());

    const int rows = args.size() > 1 ? args.at(1).toInt() : defaultRows;
    const int columns = args.size() > 2 ? args.at(2).toInt() : defaultColumns;
    // toInt() gives 0 for text that is not a number, so such arguments end here too. At least two
    // rows are needed because the growth runs use rows / 2, which would be 0 for a single row.
    if (rows < 2 || columns < 1) {
        std::fprintf(stderr, "usage: bench_tablemodel [rows >= 2] [columns >= 1]\n");
        return 2;
    }
    return runAll(rows, columns);
}
