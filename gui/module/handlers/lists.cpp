// The list controls family (list boxes, drop boxes, column boxes, tree
// boxes): the handlers of its command kinds, the wrappers of its function
// codes, and its qi_ bridges. Its widgets live in gui/module/lists/.
#include "gui/module/handlers/handlers.h"

#include "gui/module/core/QorGui.h"
