// The images: every one that a form or the code names is in the resources
// and loads; the resource list and the committed files agree with what the
// generator draws.

#include "qv_resources.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

QString sourceDir()
{
    return QStringLiteral(QV_SOURCE_DIR);
}

// Image resource paths in a text, mapped to the line naming them first.
// Forms write them between tags (<pixmap>:/a.png</pixmap>), rich text in
// a form between &quot;, code between double quotes; ":a.png" names the
// same resource as ":/a.png".
QMap<QString, int> imagePathsIn(const QString &text)
{
    static const QRegularExpression re(
        QStringLiteral("[\">;(](:/?[A-Za-z0-9_][^\"<>()\\s]*\\.(?:png|jpe?g|ico|svg|gif|bmp))"),
        QRegularExpression::CaseInsensitiveOption);
    QMap<QString, int> found;
    auto it = re.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        QString path = match.captured(1);
        if (!path.startsWith(QLatin1String(":/")))
            path.insert(1, QLatin1Char('/'));
        if (!found.contains(path))
            found.insert(path, text.leftRef(match.capturedStart(1)).count(QLatin1Char('\n')) + 1);
    }
    return found;
}

// The forms and the sources of the pages, the shell and the Files page.
QStringList scannedFiles()
{
    QStringList files;
    const QDir root(sourceDir());
    QDirIterator forms(root.filePath(QStringLiteral("forms")), {QStringLiteral("*.ui")}, QDir::Files);
    while (forms.hasNext())
        files << forms.next();
    for (const char *folder : {"editors", "shell", "files"}) {
        QDirIterator it(root.filePath(QLatin1String(folder)),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
    }
    return files;
}

// Every image path named, with the first place naming it ("forms/x.ui:12").
QMap<QString, QString> namedImages()
{
    QMap<QString, QString> named;
    const QDir root(sourceDir());
    for (const QString &path : scannedFiles()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QMap<QString, int> found = imagePathsIn(QString::fromUtf8(file.readAll()));
        for (auto it = found.cbegin(); it != found.cend(); ++it)
            if (!named.contains(it.key()))
                named.insert(it.key(), root.relativeFilePath(path) + QLatin1Char(':')
                                           + QString::number(it.value()));
    }
    return named;
}

// The files of the resource list, relative to resources/ (prefix "/").
QStringList resourceList()
{
    QFile qrc(sourceDir() + QStringLiteral("/resources/quorvel.qrc"));
    if (!qrc.open(QIODevice::ReadOnly))
        return {};
    QStringList files;
    QXmlStreamReader xml(&qrc);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("file"))
            files << xml.readElementText();
    }
    files.sort();
    return files;
}

// The image files below `dir`, relative to it.
QStringList imageFilesBelow(const QString &dir)
{
    QStringList files;
    QDirIterator it(dir, {QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.ico")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(dir).relativeFilePath(it.next());
    files.sort();
    return files;
}

} // namespace

class tst_resources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qv_load_resources(); }
    void scannerFindsPaths_data();
    void scannerFindsPaths();
    void namedImagesLoad_data();
    void namedImagesLoad();
    void listedImagesMatchTheirNames_data();
    void listedImagesMatchTheirNames();
    void generatorDrawsTheResourceList();
};

void tst_resources::scannerFindsPaths_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("form icon") << "<normaloff>:/images/icons/file-new.png</normaloff>"
                               << QStringList{":/images/icons/file-new.png"};
    QTest::newRow("code literal") << "QPixmap(QStringLiteral(\":/icons/book_32.png\"));"
                                  << QStringList{":/icons/book_32.png"};
    QTest::newRow("no slash") << "setWindowIcon(QIcon(\":icons/Quorvel_icon_128.png\"));"
                              << QStringList{":/icons/Quorvel_icon_128.png"};
    QTest::newRow("rich text in a form") << "&lt;img src=&quot;:/images/images/pln_thumbnail.jpg&quot;/&gt;"
                                         << QStringList{":/images/images/pln_thumbnail.jpg"};
    QTest::newRow("style sheet") << "\"border-image: url(:/icons/flat_go_button.png);\""
                                 << QStringList{":/icons/flat_go_button.png"};
    QTest::newRow("web address") << "\"http://example.org/logo.png\"" << QStringList();
    QTest::newRow("not an image") << "\":/docs/manual.pdf\"" << QStringList();
}

void tst_resources::scannerFindsPaths()
{
    QFETCH(QString, text);
    QFETCH(QStringList, paths);
    QCOMPARE(imagePathsIn(text).keys(), paths);
}

void tst_resources::namedImagesLoad_data()
{
    QTest::addColumn<QString>("path");
    const QMap<QString, QString> named = namedImages();
    // The Files page names its images in its form: the scan must see them.
    QVERIFY2(named.contains(QStringLiteral(":/images/icons/file-read.png")), "the forms were not scanned");
    for (auto it = named.cbegin(); it != named.cend(); ++it)
        QTest::addRow("%s (%s)", qPrintable(it.key()), qPrintable(it.value())) << it.key();
}

void tst_resources::namedImagesLoad()
{
    QFETCH(QString, path);
    QVERIFY2(QFile::exists(path), "named, but not in the resources");
    QVERIFY2(!QImage(path).isNull(), "in the resources, but no image");
}

void tst_resources::listedImagesMatchTheirNames_data()
{
    QTest::addColumn<QString>("path");
    const QStringList files = resourceList();
    QVERIFY2(!files.isEmpty(), "no resource list");
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << QStringLiteral(":/") + file;
}

// Sizes and transparency as the names promise them.
void tst_resources::listedImagesMatchTheirNames()
{
    QFETCH(QString, path);
    const QImage image(path);
    QVERIFY2(!image.isNull(), "does not load");
    static const QRegularExpression sized(QStringLiteral("_(\\d+)\\.\\w+$"));
    const QRegularExpressionMatch size = sized.match(path);
    if (size.hasMatch())
        QCOMPARE(image.width(), size.captured(1).toInt());
    if (path.contains(QLatin1String("trans")) || path.contains(QLatin1String("no_background"))) {
        QVERIFY(image.hasAlphaChannel());
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    }
    if (path.endsWith(QLatin1String(".ico")))
        QVERIFY2(QImageReader(path).imageCount() > 1, "an application icon holds several sizes");
}

void tst_resources::generatorDrawsTheResourceList()
{
    QTemporaryDir out;
    QVERIFY(out.isValid());
    QProcess generator;
    generator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    generator.start(QStringLiteral(QV_DRAW_IMAGES), {out.path()});
    QVERIFY(generator.waitForFinished(120000));
    QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
    QCOMPARE(generator.exitCode(), 0);
    const QStringList listed = resourceList();
    QCOMPARE(imageFilesBelow(out.path()), listed);
    // And the drawn images are all committed, none left over.
    QCOMPARE(imageFilesBelow(sourceDir() + QStringLiteral("/resources")), listed);
}

QTEST_MAIN(tst_resources)
#include "tst_resources.moc"
