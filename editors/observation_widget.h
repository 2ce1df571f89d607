#ifndef OBSERVATION_WIDGET_H
#define OBSERVATION_WIDGET_H

#include <QString>
#include <QStringList>
#include <QWidget>

class qvObservation;
class Ui_observation_widget;

// One observation line as a row of boxes (year, season, fleet, gender,
// partition, ageing error, low and high length bin, sample size) and the
// data values after them. It shows the first row of the observation it is
// given; an edit writes back only the value the user changed.
class observation_widget : public QWidget
{
    Q_OBJECT

public:
    explicit observation_widget(QWidget *parent = nullptr);
    ~observation_widget() override;

signals:
    // The user changed a value of the observation.
    void dataChanged();

public slots:
    void setText(QString text);
    // A blank and the year.
    QString text();
    void set_observation(qvObservation *obs);
    qvObservation *get_observation();

private slots:
    void leadingValueEdited();
    void dataValuesEdited();

private:
    Q_DISABLE_COPY(observation_widget)

    void fill();
    // The observation's first row with every leading value present, a
    // missing one taken as its box shows it.
    QStringList rowWithLeading() const;

    Ui_observation_widget *ui;
    qvObservation *observation = nullptr;
    bool filling = false;
};

#endif // OBSERVATION_WIDGET_H
