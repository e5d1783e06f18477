// Alerts: a modal message box titled "Alert!" with an icon of its type and
// one to three buttons, left to right, the last one taking Return. It runs
// on the GUI thread in a loop of its own, so the program's windows keep
// repainting and queueing messages while the interpreter waits for it.
#include "gui/module/core/QorGui.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

// The type keywords, tested in this order; none gives no icon.
QMessageBox::Icon alert_icon(const char *type) {
    if (has_keyword(type, "info")) return QMessageBox::Information;
    if (has_keyword(type, "idea")) return QMessageBox::Question;  // the desktop has no light bulb
    if (has_keyword(type, "warning")) return QMessageBox::Warning;
    if (has_keyword(type, "stop")) return QMessageBox::Critical;
    return QMessageBox::NoIcon;
}

// Shows the alert and returns the number of the pressed button (1 first).
// An alert has no cancel: Escape and the close box do nothing, so the
// answer is always one of its buttons.
int run_alert(const char *text, const char *const *buttons, int count, const char *type) {
    QMessageBox box(alert_icon(type), "Alert!", QString::fromUtf8(text));
    box.setObjectName("alert");
    QList<QPushButton *> pressable;
    for (int i = 0; i < count; i++) {
        if (i > 0 && !*buttons[i]) continue;
        QPushButton *button = box.addButton(QString::fromUtf8(buttons[i]), QMessageBox::ActionRole);
        button->setObjectName(QString("alert-button%1").arg(i + 1));
        button->setProperty("qorNumber", i + 1);
        pressable << button;
    }
    box.setDefaultButton(pressable.last());
    box.exec();
    QAbstractButton *pressed = box.clickedButton();
    return pressed ? pressed->property("qorNumber").toInt() : 1;
}

}  // namespace

void QorInterface::CreateAlert(const char *text, const char *button, const char *type) {
    const char *buttons[] = {button};
    run_alert(text, buttons, 1, type);
}

int QorInterface::NewAlert(const char *text, const char *button1, const char *button2, const char *button3,
                           const char *type) {
    const char *buttons[] = {button1, button2, button3};
    return run_alert(text, buttons, 3, type);
}
