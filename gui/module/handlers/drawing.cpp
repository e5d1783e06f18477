// The drawing and bitmaps family (drawing, bitmaps, canvas, images): the
// handlers of its command kinds, the wrappers of its function codes, and its
// qi_ bridges. Its widgets live in gui/module/drawing/.
#include "gui/module/handlers/handlers.h"

#include "gui/module/core/QorGui.h"
