// The base of the controls that are a label with a field beside it, the
// text control and the spin control: the label shows plain text, the field
// takes the keyboard focus for the control, and the label fills the width
// left of a divider each kind places, the field the rest.
#pragma once

#include <QLabel>
#include <QResizeEvent>

#include "gui/module/buttons/QorControl.h"
#include "gui/module/core/QorWidget.h"

#include <utility>

template <class Field>
class QorLabelledField : public QorWidget<QWidget>, public QorControl {
protected:
    // fieldArgs go to the field's constructor, before its parent.
    template <class... Args>
    QorLabelledField(const QString &name, const QString &labelText, QWidget *parent, Args &&...fieldArgs)
        : QorWidget(QRect(), name, parent), label(new QLabel(this)),
          field(new Field(std::forward<Args>(fieldArgs)..., this)) {
        label->setTextFormat(Qt::PlainText);
        label->setText(labelText);
        setFocusProxy(field);
    }

    QLabel *label;
    Field *field;

    // Where the field starts, within the control's width.
    virtual int Divider() const = 0;
    void resizeEvent(QResizeEvent *) override { PlaceParts(); }
    void PlaceParts() {
        int divider = Divider();
        label->setGeometry(0, 0, divider, height());
        field->setGeometry(divider, 0, width() - divider, height());
    }
};
