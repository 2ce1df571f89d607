/*
 * Shows text in a read-only pane and prints from a separate document. Loading a file fills both
 * with the same text, while setText changes the pane alone, so the two can differ. After a failed
 * load the pane holds the message and the document still holds the previous file, or nothing when
 * none was loaded.
 */
#include "dialog_view.h"

#include "text_bytes.h"
#include "user_dialogs.h"

#include <QFile>
#include <QFont>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextDocument>
#include <QVBoxLayout>

// The viewer's widgets, built in code: it has no form of its own.
struct Dialog_view::Widgets
{
    explicit Widgets(QDialog *dialog);

    // Not owned here: the widgets and layouts belong to the dialog through Qt's parent tree, so
    // deleting this struct leaves them alive.
    QVBoxLayout *verticalLayout;
    QPlainTextEdit *plainTextEdit;
    QHBoxLayout *horizontalLayout_buttons;
    QPushButton *pushButton_print;
    QPushButton *pushButton_done;
};

Dialog_view::Widgets::Widgets(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("Dialog_view"));
    dialog->resize(640, 480);
    dialog->setWindowTitle(QObject::tr("Dialog"));
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    plainTextEdit = new QPlainTextEdit(dialog);
    plainTextEdit->setObjectName(QStringLiteral("plainTextEdit"));
    plainTextEdit->setReadOnly(true);
    verticalLayout->addWidget(plainTextEdit);

    horizontalLayout_buttons = new QHBoxLayout;
    horizontalLayout_buttons->setObjectName(QStringLiteral("horizontalLayout_buttons"));
    pushButton_print = new QPushButton(QObject::tr("Print"), dialog);
    pushButton_print->setObjectName(QStringLiteral("pushButton_print"));
    horizontalLayout_buttons->addWidget(pushButton_print);
    horizontalLayout_buttons->addItem(
        new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pushButton_done = new QPushButton(QObject::tr("Done"), dialog);
    pushButton_done->setObjectName(QStringLiteral("pushButton_done"));
    horizontalLayout_buttons->addWidget(pushButton_done);
    verticalLayout->addLayout(horizontalLayout_buttons);
}

// The QDialog base is built before ui, so Widgets can already set its layout and title. The file
// and the document are children of the dialog and need no delete.
Dialog_view::Dialog_view(QString filename, QWidget *parent)
    : QDialog(parent), ui(new Widgets(this)), file(new QFile(this)),
      document(new QTextDocument(this))
{
    connect(ui->pushButton_done, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->pushButton_print, &QPushButton::clicked, this, &Dialog_view::print);
    if (!filename.isEmpty())
        setFileName(filename);
}

Dialog_view::~Dialog_view()
{
    delete ui;
}

void Dialog_view::print()
{
    QPrinter printer(QPrinter::ScreenResolution);
    if (user_dialogs::current()->choosePrinter(this, &printer, tr("Print Document")))
        document->print(&printer);
}

void Dialog_view::setText(QString text)
{
    ui->plainTextEdit->clear();
    ui->plainTextEdit->appendPlainText(text);
}

void Dialog_view::setFileName(QString name)
{
    file->setFileName(name);
    // Untranslated: line ends stay as they stand in the file.
    if (!file->open(QIODevice::ReadOnly)) {
        setText(text_bytes::unopened(*file));
        return;
    }
    // Line by line: a NUL byte cuts the rest of its own line only. Lines are
    // read whole, so no character is cut in two.
    QString text;
    // readLine keeps the line feed, so joining the pieces keeps the line breaks. An empty file
    // skips the loop and leaves both pane and document empty.
    while (!file->atEnd())
        text += text_bytes::toText(file->readLine());
    // Closed so that the same QFile can take another name and be opened again at the next load.
    file->close();
    document->setPlainText(text);
    // The font is set on the printed document only; the pane keeps its own.
    document->setDefaultFont(QFont(QStringLiteral("Courier New"), 11));
    setText(text);
}
