#ifndef OBSERVATION_DIALOG_H
#define OBSERVATION_DIALOG_H

#include <QDialog>
#include <QString>
#include <QStringList>

class Ui_observation_dialog;

// A list of observation lines; one at a time is edited in an
// observation_widget (double-click a line, or editItem).
class observation_dialog : public QDialog
{
    Q_OBJECT

public:
    explicit observation_dialog(QWidget *parent = nullptr);
    ~observation_dialog() override;

    void setLines(const QStringList &lines);
    QStringList lines() const;
    QString itemText(int row) const;

signals:
    void itemChanged(int row);

public slots:
    void dataChanged();
    // Edits line `row` and answers its text after the edit; while another
    // edit is under way, the line unchanged.
    QString editItem(int row);

private:
    Q_DISABLE_COPY(observation_dialog)

    int editingRow = -1;
    bool changed = false;
    Ui_observation_dialog *ui;
};

#endif // OBSERVATION_DIALOG_H
