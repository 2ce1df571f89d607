#ifndef QV_RESOURCES_H
#define QV_RESOURCES_H

// Makes the editor's images (":/icons", ":/images") available; call once,
// before the first form is built.
void qv_load_resources();

#endif // QV_RESOURCES_H
