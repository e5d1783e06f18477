// Image buttons and image check boxes, and the operations that create them.
#include "gui/module/buttons/QorPictureButton.h"

#include "gui/module/core/QorGui.h"
#include "gui/module/drawing/QorImages.h"
#include "gui/module/views/QorLayout.h"
#include "gui/module/views/QorView.h"

#include <QFileInfo>
#include <QPainter>

// Creates buttons that show pictures in place of a drawn button face. Both operations go through
// create_picture_button, which loads the pictures, sizes the button by the first and places it;
// paintEvent then picks one picture by the checked, pressed and enabled states. A picture that is
// not given or can not be loaded becomes a null pixmap, which paintEvent leaves undrawn.
QPixmap load_picture(QorInterface *app, const char *path) {
    if (!path || !*path) return QPixmap();
    QString folder;
    // The folder stays empty when there is no main file name.
    if (*app->MainFileName()) folder = QFileInfo(qtext(app->MainFileName())).absolutePath();
    QImage image;
    if (load_image(qtext(path), folder, image) != loadDone) return QPixmap();
    return QPixmap::fromImage(image);
}

QorPictureButton::QorPictureButton(const QRect &frame, const QString &name, bool twoState, const QPixmap &on,
                                   const QPixmap &off, const QPixmap &disabledOn, const QPixmap &disabledOff,
                                   QWidget *parent)
    : QorWidget(frame, name, parent), on(on), off(off), disabledOn(disabledOn), disabledOff(disabledOff),
      pictureSize(frame.size()) {
    setCheckable(twoState);
    // clicked comes after Qt has switched the state, so checked is the new one: "snap" queues
    // "snap:ON|" when turned on, while a plain button queues "snap|".
    connect(this, &QAbstractButton::clicked, this, [this](bool checked) {
        if (TwoState())
            Queue(Identifier() + (checked ? ":ON|" : ":OFF|"));
        else
            Queue(Identifier() + "|");
    });
}

void QorPictureButton::paintEvent(QPaintEvent *) {
    const QPixmap *picture;
    // While held down, an enabled check box previews the state a release would bring: a checked
    // one shows off, an unchecked one on.
    if (TwoState())
        picture = isEnabled() ? (isChecked() != isDown() ? &on : &off) : (isChecked() ? &disabledOn : &disabledOff);
    else
        picture = isEnabled() ? (isDown() ? &on : &off) : &disabledOff;
    QPainter painter(this);
    if (!picture->isNull()) painter.drawPixmap(0, 0, *picture);
}

namespace {

// Creates a picture button at x,y as big as its first picture (one pixel
// when that can not be read).
QorPictureButton *create_picture_button(QorInterface *app, double x, double y, const char *id, bool twoState,
                                        const char *onPath, const char *offPath, const char *disabledOnPath,
                                        const char *disabledOffPath, const char *view) {
    QorView *parent = lookup_view(app, view);
    if (!parent) return nullptr;
    QPixmap on = load_picture(app, onPath), off = load_picture(app, offPath);
    QPixmap disabledOn = load_picture(app, disabledOnPath), disabledOff = load_picture(app, disabledOffPath);
    // Only the first picture sets the size. The others are drawn unscaled from the top left
    // corner, so larger ones are cut off.
    QSize size = on.isNull() ? QSize(1, 1) : on.size();
    QRect frame(coordinate(x), coordinate(y), size.width(), size.height());
    auto *button = new QorPictureButton(frame, qtext(id), twoState, on, off, disabledOn, disabledOff, parent);
    button->PlaceNew(frame, follow::RIGHT_BOTTOM);
    return button;
}

}  // namespace

void QorInterface::ButtonImage(double x, double y, const char *id, const char *pressedImage, const char *normalImage,
                               const char *disabledImage, const char *view) {
    // A plain button never shows a disabled "on" picture, so none is passed.
    create_picture_button(this, x, y, id, false, pressedImage, normalImage, nullptr, disabledImage, view);
}

void QorInterface::CheckboxImage(double x, double y, const char *id, const char *onImage, const char *offImage,
                                 const char *disabledOnImage, const char *disabledOffImage, int checked,
                                 const char *view) {
    QorPictureButton *button =
        create_picture_button(this, x, y, id, true, onImage, offImage, disabledOnImage, disabledOffImage, view);
    // setChecked does not emit clicked, so the initial state queues no message. Zero and negative
    // values mean off.
    if (button) button->setChecked(checked > 0);
}
