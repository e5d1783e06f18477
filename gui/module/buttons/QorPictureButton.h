// Image buttons and image check boxes: a button that paints the picture of
// its state instead of a label. A one-state button shows its normal picture,
// the pressed one while it is held, and the disabled one when disabled; a
// two-state button (the image check box) shows on or off, each with its
// disabled form.
#pragma once

#include <QAbstractButton>
#include <QPixmap>

#include "gui/module/buttons/QorControl.h"
#include "gui/module/core/QorWidget.h"

class QorPictureButton : public QorWidget<QAbstractButton>, public QorControl {
public:
    // One state: on = pressed, off = normal, disabledOff = disabled.
    // Two states: on, off, disabledOn, disabledOff.
    QorPictureButton(const QRect &frame, const QString &name, bool twoState, const QPixmap &on, const QPixmap &off,
                     const QPixmap &disabledOn, const QPixmap &disabledOff, QWidget *parent);
    bool TwoState() const { return isCheckable(); }
    void SetLabel(const QString &) override {}  // pictures only
    QSize sizeHint() const override { return pictureSize; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap on, off, disabledOn, disabledOff;
    QSize pictureSize;
};

class QorInterface;

// The picture of an image file, found as draw image finds it (a relative
// path from the program's folder first); an empty picture when the file can
// not be read.
QPixmap load_picture(QorInterface *app, const char *path);
