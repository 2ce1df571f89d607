#ifndef CONTROL_WIDGET_H
#define CONTROL_WIDGET_H

#include <QIODevice>
#include <QString>
#include <QWidget>

#include <memory>

class Ui_control_widget;
class lambdaDelegate;
class qv_file;
class tableview;

// The settings of a control file gathered on one tab widget, with two file
// operations of its own: a token dump (the first token of each line, one box
// after another, up to the 999 marker) and a four-line counts file. The page
// holds no model: its controls only show what is typed into them.
class control_widget : public QWidget
{
    Q_OBJECT

public:
    explicit control_widget(QWidget *parent = nullptr);
    ~control_widget() override;

public slots:
    // A name replaces the file object of its direction and the page's file
    // name, which both directions share; an empty one reuses them.
    void read_file(const QString &fname);
    void read_file();
    void write_file(const QString &fname);
    void write_file();
    // Shows the first token of each line of the input file; returns 1.
    int read_data();
    // Writes the counts file; returns the bytes written (negative ones for
    // failed lines).
    int write_data();

private:
    Q_DISABLE_COPY(control_widget)

    void run_file(std::unique_ptr<qv_file> &file, const QString &fname,
                  QIODevice::OpenMode mode, int (control_widget::*run)());
    int no_file(const QString &text);

    std::unique_ptr<Ui_control_widget> ui;
    std::unique_ptr<tableview> view;
    lambdaDelegate *delegate = nullptr;
    QString file_name;
    std::unique_ptr<qv_file> input_file;
    std::unique_ptr<qv_file> output_file;
};

#endif // CONTROL_WIDGET_H
