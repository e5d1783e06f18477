// The menus and containers family (menus, pop-up menus, scroll, split,
// stack and tab views): the handlers of its command kinds, the wrappers of
// its function codes, and its qi_ bridges. Its widgets live in
// gui/module/menus/.
#include "gui/module/handlers/handlers.h"

#include "gui/module/core/QorGui.h"
