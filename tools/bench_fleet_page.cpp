// Times showing a fleet on the Fleets page whose length-composition table
// is as large as a real one (5,000 rows of 206 cells: six fixed columns and
// 100 bins for each of two genders), against reading those rows from the
// model with tablemodel::getRowData, every cell's text visited. Showing is
// set_current_fleet with its views and their column sizing, the Length tab
// chosen: with the page hidden, and with the page on screen. The first
// drawing of the page on screen comes after, from the event loop; it is
// timed too, for information: it depends on the cells in sight only.
//
//   bench_fleet_page [rows]      (default 5000)
//
// Each figure is the median of several rounds; showing should take at
// most three times the read.

#include "fleet_widget.h"
#include "qv_model.h"
#include "tablemodel.h"
#include "tool_support.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const int defaultRows = 5000;
const int lengthBins = 100;
const int genders = 2;
const int rounds = 9;

// A composition row as a reader makes it: fresh texts, mostly "0", some
// counts, some proportions.
QStringList makeRow(int row, int columns)
{
    QStringList cells;
    cells.reserve(columns);
    const int lead[] = {1900 + row % 100, 1 + row % 12, 2, 3, 0, 50 + row % 70};
    for (int c = 0; c < columns; ++c) {
        if (c < 6) {
            cells << QString::number(lead[c]);
            continue;
        }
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

double medianMs(const std::function<void()> &work, const std::function<void()> &between)
{
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        if (between)
            between();
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

}

int main(int argc, char **argv)
{
    tool_support::offscreenByDefault();
    QApplication app(argc, argv);
    const int rows = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : defaultRows;

    qv_model model;
    model.set_num_genders(genders);
    model.set_num_fleets(2);
    Fleet *large = model.getFleet(1);
    large->setLengthNumBins(lengthBins);
    tablemodel *table = large->getLengthModel();
    const int columns = table->columnCount();
    for (int r = 0; r < rows; ++r)
        table->setRowData(r, makeRow(r, columns));

    qint64 checksum = 0;
    const double readMs = medianMs([&] {
        for (int r = 0; r < table->rowCount(); ++r) {
            const QStringList cells = table->getRowData(r);
            for (const QString &cell : cells)
                checksum += cell.size();
        }
    }, nullptr);

    fleet_widget page(&model);
    page.resize(1000, 800);
    page.showLengthObs();
    const auto showSmall = [&] {
        page.set_current_fleet(0);
        app.processEvents();
    };
    const auto showLarge = [&] { page.set_current_fleet(1); };
    const double hiddenMs = medianMs(showLarge, showSmall);

    page.show();
    app.processEvents();
    const double shownMs = medianMs(showLarge, showSmall);
    const double drawnMs = medianMs([&] {
        showLarge();
        app.processEvents();
    }, showSmall);

    std::printf("length-composition table: %d rows x %d columns\n", table->rowCount(), columns);
    std::printf("read the rows with getRowData:        %8.2f ms\n", readMs);
    std::printf("show the fleet, page hidden:          %8.2f ms  (%.2f x the read)\n", hiddenMs,
                hiddenMs / readMs);
    std::printf("show the fleet, page on screen:       %8.2f ms  (%.2f x the read)\n", shownMs,
                shownMs / readMs);
    std::printf("the same and its first drawing:       %8.2f ms  (%.2f x the read)\n", drawnMs,
                drawnMs / readMs);
    const bool within = std::max(hiddenMs, shownMs) <= 3 * readMs;
    std::printf("showing within 3 x the read: %s   (checksum %lld)\n", within ? "yes" : "no",
                static_cast<long long>(checksum));
    return 0;
}
