// The buttons and simple controls family: the handlers of its command kinds,
// the wrappers of its function codes, and its qi_ bridges. Its widgets live
// in gui/module/buttons/.
#include "gui/module/handlers/handlers.h"

#include "gui/module/core/QorGui.h"

QOR_HANDLER(createbutton) {
    const char *view = text_arg(), *label = text_arg(), *id = text_arg();
    double y2 = number_arg(), x2 = number_arg(), y1 = number_arg(), x1 = number_arg();
    if (!ready(cmd, app)) return;
    qi_CreateButton(x1, y1, x2, y2, id, label, view, app);
}

// ---------------------------------------------------------------- bridges

void qi_CreateButton(double x1, double y1, double x2, double y2, const char *id, const char *label, const char *view,
                     QorInterface *app) {
    const char *shown = translated(label);
    on_gui(app, [=] { app->CreateButton(x1, y1, x2, y2, id, shown, view); });
}
