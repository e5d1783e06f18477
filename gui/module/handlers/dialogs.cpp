// The dialogs, desktop and threads family: the handlers of its command kinds,
// the wrappers of its function codes, its qi_ bridges, and the desktop keys
// of peek. Its widgets live in gui/module/dialogs/.
#include "gui/module/handlers/handlers.h"

#include <cstdio>
#include <cstring>

// The desktop keys of peek (deskbar position and size, screen size, scroll
// bar width, menu and tab heights): only the menu height is answered yet
// (by the menus family).
double gui_peek_key(const char *key, QorInterface *app) {
    if (std::strcmp(key, "menuheight") == 0) return qi_MenuHeight(app);
    char text[200];
    std::snprintf(text, sizeof text, "peek(\"%s\") not yet available", key);
    host->report_error(text);
    return 0;
}
