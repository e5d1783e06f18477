// What the option statements know of the controls of this family: a control
// has a label the program can change and can be disabled. The helpers here
// are shared by every control of the family.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QorControl {
public:
    virtual ~QorControl() = default;
    // Shows a new label (controls without one keep their look).
    virtual void SetLabel(const QString &label) = 0;
};

// A control of this family (option set "label").
bool is_control(QWidget *widget);
// What option set "enabled" accepts: the controls, and the list family's
// drop box.
bool can_be_disabled(QWidget *widget);

// A label for a Qt button: "&" is shown as itself, not as a shortcut mark.
QString button_label(const QString &label);

// A program's colour components, each kept within 0 to 255.
QColor program_colour(int r, int g, int b);
