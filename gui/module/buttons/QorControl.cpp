// The helpers every control of the buttons and simple controls family
// shares.
#include "gui/module/buttons/QorControl.h"

#include "gui/module/lists/QorMenuField.h"

#include <algorithm>

// Tests which widgets the option statements accept, and prepares labels and colours for Qt.
bool is_control(QWidget *widget) { return dynamic_cast<QorControl *>(widget) != nullptr; }

bool can_be_disabled(QWidget *widget) { return is_control(widget) || dynamic_cast<QorMenuField *>(widget); }

QString button_label(const QString &label) {
    QString shown = label;
    // "Save & Exit" becomes "Save && Exit"; the caller's label is untouched.
    return shown.replace('&', "&&");
}

QColor program_colour(int r, int g, int b) {
    // 300 becomes 255, -5 becomes 0.
    auto component = [](int value) { return std::clamp(value, 0, 255); };
    return QColor(component(r), component(g), component(b));
}
