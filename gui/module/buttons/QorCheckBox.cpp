// Check boxes and radio buttons, and the operations that create and set
// them. Both are as big as their label needs.
#include "gui/module/buttons/QorCheckBox.h"

#include "gui/module/buttons/QorPictureButton.h"
#include "gui/module/core/QorGui.h"
#include "gui/module/views/QorLayout.h"
#include "gui/module/views/QorView.h"

// Clicks on either control are queued as text: a check box named cb sends "cb:ON|" or "cb:OFF|", a
// radio button only its identifier and "|". Qt emits clicked for user clicks but not for
// setChecked, so states set by the program through the create and set operations queue nothing.
// Both controls start with an empty frame and get their size from the label when placed, and again
// whenever the label changes.
QorCheckBox::QorCheckBox(const QString &name, const QString &label, QWidget *parent)
    : QorWidget(QRect(), name, button_label(label), parent) {
    connect(this, &QCheckBox::clicked, this, [this](bool on) { Queue(Identifier() + (on ? ":ON|" : ":OFF|")); });
}

void QorCheckBox::SetLabel(const QString &label) {
    setText(button_label(label));
    // The top left corner stays put while width and height follow the new text, so setText has to
    // come first.
    SetFrame(QRect(geometry().topLeft(), sizeHint()));
}

QorRadioButton::QorRadioButton(const QString &name, const QString &label, QWidget *parent)
    : QorWidget(QRect(), name, button_label(label), parent) {
    connect(this, &QRadioButton::clicked, this, [this] { Queue(Identifier() + "|"); });
}

void QorRadioButton::SetLabel(const QString &label) {
    setText(button_label(label));
    SetFrame(QRect(geometry().topLeft(), sizeHint()));
}

// Switching on can rely on Qt to clear the other buttons of the group. Switching off needs
// exclusivity lifted for a moment, and restored afterwards so that later clicks still deselect the
// neighbours.
void QorRadioButton::SetValue(bool on) {
    if (on) {
        setChecked(true);
        return;
    }
    setAutoExclusive(false);  // Qt keeps one of a group on otherwise
    setChecked(false);
    setAutoExclusive(true);
}

namespace {

// Puts a check box or radio button at x,y in its preferred size.
template <class Control>
void place_at_preferred_size(Control *control, double x, double y) {
    // sizeHint depends on the label, which the constructor has already set.
    control->PlaceNew(QRect(QPoint(coordinate(x), coordinate(y)), control->sizeHint()), follow::RIGHT_BOTTOM);
}

bool is_checkbox(QWidget *widget) { return dynamic_cast<QorCheckBox *>(widget) != nullptr; }

bool is_image_checkbox(QWidget *widget) {
    auto *button = dynamic_cast<QorPictureButton *>(widget);
    return button && button->TwoState();
}

bool is_radio_button(QWidget *widget) { return dynamic_cast<QorRadioButton *>(widget) != nullptr; }

}  // namespace

void QorInterface::CreateCheckBox(double x, double y, const char *id, const char *label, int checked,
                                  const char *view) {
    QorView *parent = lookup_view(this, view);
    if (!parent) return;
    auto *box = new QorCheckBox(qtext(id), qtext(label), parent);
    box->setChecked(checked > 0);
    place_at_preferred_size(box, x, y);
}

void QorInterface::CreateRadioButton(double x, double y, const char *id, const char *label, int selected,
                                     const char *view) {
    QorView *parent = lookup_view(this, view);
    if (!parent) return;
    auto *radio = new QorRadioButton(qtext(id), qtext(label), parent);
    radio->SetValue(selected > 0);
    place_at_preferred_size(radio, x, y);
}

void QorInterface::CheckboxSet(const char *id, int value) {
    // A plain check box wins over a two-state picture button with the same identifier; the error
    // is raised only when both searches fail.
    QWidget *found = find_widget(this, id, is_checkbox);
    if (!found) found = find_widget(this, id, is_image_checkbox);
    if (!found) {
        Error(id, "CHECKBOX");
        return;
    }
    qobject_cast<QAbstractButton *>(found)->setChecked(value > 0);
}

void QorInterface::RadioSet(const char *id, int value) {
    // The downcast is valid only for widgets that is_radio_button accepts.
    auto *radio = static_cast<QorRadioButton *>(lookup_widget(this, id, is_radio_button, "RADIOBUTTON"));
    if (radio) radio->SetValue(value > 0);
}
