#ifndef DIALOG_VIEW_H
#define DIALOG_VIEW_H

#include <QDialog>
#include <QString>

class QFile;
class QTextDocument;

// A read-only viewer of a given text or a loaded file. It prints the last
// file it loaded, in a fixed-pitch font, whatever the pane shows.
class Dialog_view : public QDialog
{
    Q_OBJECT

public:
    explicit Dialog_view(QString filename = QString(), QWidget *parent = nullptr);
    ~Dialog_view() override;

public slots:
    void print();
    // Shows the text; what prints stays the last loaded file.
    void setText(QString text);
    // Loads the file to show and to print; an unreadable one is said so.
    void setFileName(QString name);

private:
    Q_DISABLE_COPY(Dialog_view)

    struct Widgets;
    Widgets *ui;
    QFile *file;
    QTextDocument *document;
};

#endif // DIALOG_VIEW_H
