#ifndef CATCHABILITY_H
#define CATCHABILITY_H

#include <QWidget>

// A place for a fleet's catchability settings; it holds nothing yet.
class Catchability : public QWidget
{
    Q_OBJECT

public:
    explicit Catchability(QWidget *parent = nullptr);
    ~Catchability() override;

private:
    Q_DISABLE_COPY(Catchability)
};

#endif // CATCHABILITY_H
