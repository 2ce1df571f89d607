// Every image of the resources on one contact sheet: each at its own size on
// a checkerboard (so transparency shows), the larger square ones also at 32
// pixels, the size they are shown at as icons, with the resource path below.

#include "page_test_support.h"
#include "qv_resources.h"

#include <QDirIterator>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QtTest>

#include <algorithm>

namespace {

QStringList resourceImages()
{
    QStringList paths;
    QDirIterator it(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Qt keeps resources of its own there too.
        const QString suffix = QFileInfo(path).suffix();
        const bool image = suffix == QLatin1String("png") || suffix == QLatin1String("jpg")
                           || suffix == QLatin1String("ico");
        if (image && !path.startsWith(QLatin1String(":/qt-project.org/")))
            paths << path;
    }
    return paths;
}

QBrush checkerboard()
{
    QPixmap tile(16, 16);
    tile.fill(QColor(0xf4, 0xf4, 0xf4));
    QPainter p(&tile);
    p.fillRect(0, 0, 8, 8, QColor(0xdc, 0xdc, 0xdc));
    p.fillRect(8, 8, 8, 8, QColor(0xdc, 0xdc, 0xdc));
    return QBrush(tile);
}

QLabel *pictureLabel(const QPixmap &pixmap)
{
    auto *label = new QLabel;
    label->setPixmap(pixmap);
    label->setFixedSize(pixmap.size());
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setBrush(QPalette::Window, checkerboard());
    label->setPalette(palette);
    return label;
}

// One image with its name: the folder on one line, the file on the next.
QFrame *cell(const QString &path, const QPixmap &pixmap)
{
    auto *frame = new QFrame;
    frame->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(frame);
    auto *pictures = new QHBoxLayout;
    pictures->addWidget(pictureLabel(pixmap), 0, Qt::AlignBottom);
    if (pixmap.width() == pixmap.height() && pixmap.width() > 32)
        pictures->addWidget(pictureLabel(QIcon(path).pixmap(32, 32)), 0, Qt::AlignBottom);
    pictures->addStretch();
    layout->addLayout(pictures);
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    auto *name = new QLabel(path.left(slash + 1) + QLatin1Char('\n') + path.mid(slash + 1));
    layout->addWidget(name);
    return frame;
}

} // namespace

class tst_screens_images : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qv_load_resources(); }
    void contactSheet();
};

void tst_screens_images::contactSheet()
{
    QStringList paths = resourceImages();
    QVERIFY(!paths.isEmpty());
    // Smallest first, so the rows of icons stay narrow and the banners end the sheet.
    auto area = [](const QString &path) {
        const QSize size = QPixmap(path).size();
        return size.width() * size.height();
    };
    std::stable_sort(paths.begin(), paths.end(),
                     [&](const QString &a, const QString &b) { return area(a) < area(b); });

    QWidget sheet;
    auto *grid = new QGridLayout(&sheet);
    const int columns = 7;
    int index = 0;
    for (const QString &path : qAsConst(paths)) {
        const QPixmap pixmap(path);
        QVERIFY2(!pixmap.isNull(), qPrintable(path));
        const bool wide = pixmap.width() > 300;
        if (wide && index % columns != 0)
            index += columns - index % columns;
        grid->addWidget(cell(path, pixmap), index / columns, index % columns, 1, wide ? columns : 1,
                        Qt::AlignLeft | Qt::AlignTop);
        index += wide ? columns : 1;
    }
    sheet.adjustSize();
    QVERIFY(qvtest::screenshot(&sheet, QStringLiteral("images_contact_sheet")));
}

QTEST_MAIN(tst_screens_images)
#include "tst_screens_images.moc"
