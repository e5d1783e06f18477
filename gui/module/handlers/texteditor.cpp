// The text editor family: the handlers of its command kinds, the wrappers of
// its function codes, and its qi_ bridges. Its widgets live in
// gui/module/texteditor/.
#include "gui/module/handlers/handlers.h"

#include "gui/module/core/QorGui.h"
