#ifndef MODEL_HOST_H
#define MODEL_HOST_H

#include <QString>

// What the model asks of the window that holds it: the bare names of the
// data and control files as the Files page holds them. The main window
// implements it; a model without such a parent answers empty names.
class model_host
{
public:
    virtual ~model_host() = default;
    virtual QString getDataFile() const = 0;
    virtual QString getControlFile() const = 0;
};

#endif // MODEL_HOST_H
