#ifndef FILE_SET_HOST_H
#define FILE_SET_HOST_H

#include "file_widget.h"
#include "model_host.h"
#include "qv_model.h"

#include <QWidget>

// A window, never shown, that holds a model and its Files page as the
// editor's main window does: the model asks it for the bare file names.
class file_set_host : public QWidget, public model_host
{
public:
    file_set_host()
    {
        model = new qv_model(this);
        files = new file_widget(model, this);
    }

    QString getDataFile() const override { return files ? files->getDataFileName() : QString(); }
    QString getControlFile() const override
    {
        return files ? files->getControlFileName() : QString();
    }

    qv_model *model = nullptr;
    file_widget *files = nullptr;
};

#endif // FILE_SET_HOST_H
