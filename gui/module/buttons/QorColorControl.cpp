// Colour controls and their operations: create, set the colour and read a
// component.
#include "gui/module/buttons/QorColorControl.h"

#include "gui/module/core/QorGui.h"
#include "gui/module/views/QorLayout.h"
#include "gui/module/views/QorView.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Paints a palette of colour cells beside three number fields and keeps the two in step. The
// fields are the only store of the colour: Value reads them, SetValue writes them, and painting
// and reporting go through Value. A user's change to a field reports through its valueChanged
// connection, while a clicked cell sets the fields silently and then reports once. The operations
// at the end create a control or find one by its identifier, then use the same Value and SetValue.
constexpr int GRID_WIDTH = QorColorControl::COLUMNS * QorColorControl::CELL;
constexpr int GRID_HEIGHT = QorColorControl::ROWS * QorColorControl::CELL;
// 64 / 3 is 21, so the three fields cover 63 of the grid's 64 pixels.
constexpr int FIELD_HEIGHT = GRID_HEIGHT / 3;
const char *const component_names[3] = {"Red", "Green", "Blue"};

}  // namespace

QorColorControl::QorColorControl(const QPoint &at, const QString &name, QWidget *parent)
    : QorWidget(QRect(), name, parent) {
    int labelWidth = 0;
    for (const char *component : component_names)
        labelWidth = std::max(labelWidth, fontMetrics().horizontalAdvance(component));
    int fieldWidth = 0;
    for (int i = 0; i < 3; i++) {
        auto *label = new QLabel(component_names[i], this);
        // Starts 8 pixels right of the grid and ends at GRID_WIDTH + 12 + labelWidth, which is
        // fieldLeft below.
        label->setGeometry(GRID_WIDTH + 8, i * FIELD_HEIGHT, labelWidth + 4, FIELD_HEIGHT);
        fields[i] = new QSpinBox(this);
        fields[i]->setRange(0, 255);
        fields[i]->setKeyboardTracking(false);  // a change counts once it is complete
        fieldWidth = std::max(fieldWidth, fields[i]->sizeHint().width());
        // The signal fires for the user's and the program's changes alike; programSets tells them
        // apart. Both repaint, so that the framed cell follows the fields.
        connect(fields[i], &QSpinBox::valueChanged, this, [this] {
            if (!programSets) Report();
            update();
        });
    }
    int fieldLeft = GRID_WIDTH + 12 + labelWidth;
    // Placed in a second pass because the common width is known only once all three fields have
    // been measured.
    for (int i = 0; i < 3; i++) fields[i]->setGeometry(fieldLeft, i * FIELD_HEIGHT, fieldWidth, FIELD_HEIGHT);
    setGeometry(QRect(at, QSize(fieldLeft + fieldWidth, GRID_HEIGHT)));
}

QColor QorColorControl::CellColour(int column, int row) {
    // Dividing by COLUMNS - 1 makes the ramp reach both ends: column 0 gives 0, column 16 gives
    // 131 and column 31 gives 255.
    if (row == 0) return QColor::fromRgb(column * 255 / (COLUMNS - 1), column * 255 / (COLUMNS - 1),
                                         column * 255 / (COLUMNS - 1));
    static const struct {
        int saturation, value;
    } shades[ROWS - 1] = {{255, 110}, {255, 180}, {255, 255}, {190, 255}, {130, 255}, {80, 255}, {40, 255}};
    // Dividing by COLUMNS keeps the last hue below 360, so red is not repeated: column 8 gives 90
    // and column 31 gives 348.
    return QColor::fromHsv(column * 360 / COLUMNS, shades[row - 1].saturation, shades[row - 1].value);
}

QColor QorColorControl::Value() const { return QColor(fields[0]->value(), fields[1]->value(), fields[2]->value()); }

void QorColorControl::SetValue(const QColor &colour) {
    // Each setValue that changes a field signals at once. Without the flag one new colour could
    // queue three messages, the first two with a mix of old and new components.
    programSets = true;
    fields[0]->setValue(colour.red());
    fields[1]->setValue(colour.green());
    fields[2]->setValue(colour.blue());
    programSets = false;
}

QString QorColorControl::Describe() const {
    QColor c = Value();
    return QString("colour=%1:%2:%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

void QorColorControl::Report() {
    QColor c = Value();
    // Pure red from a control named "pal" is queued as "pal:255:0:0|".
    Queue(Identifier() + ":" + std::to_string(c.red()) + ":" + std::to_string(c.green()) + ":" +
          std::to_string(c.blue()) + "|");
}

void QorColorControl::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    QColor current = Value();
    for (int row = 0; row < ROWS; row++)
        for (int column = 0; column < COLUMNS; column++)
            painter.fillRect(column * CELL, row * CELL, CELL, CELL, CellColour(column, row));
    // The cell of the present colour, if it is one of them, is framed.
    for (int row = 0; row < ROWS; row++)
        for (int column = 0; column < COLUMNS; column++)
            if (CellColour(column, row).rgb() == current.rgb()) {
                painter.setPen(current.lightness() > 128 ? Qt::black : Qt::white);
                // A one-pixel outline covers one pixel more than the size given, so CELL - 1 keeps
                // it inside the cell.
                painter.drawRect(column * CELL, row * CELL, CELL - 1, CELL - 1);
            }
    if (!isEnabled()) painter.fillRect(0, 0, GRID_WIDTH, GRID_HEIGHT, QColor(255, 255, 255, 128));
}

void QorColorControl::mousePressEvent(QMouseEvent *event) {
    QorWidget::mousePressEvent(event);
    QPoint at = event->position().toPoint();
    if (event->button() != Qt::LeftButton || at.x() >= GRID_WIDTH || at.y() >= GRID_HEIGHT) return;
    // A click at 100,20 picks column 12, row 2.
    QColor picked = CellColour(at.x() / CELL, at.y() / CELL);
    // Compared through rgb() because cells below the first row are HSV colours, and QColor's ==
    // also compares the colour model.
    if (picked.rgb() == Value().rgb()) return;
    SetValue(picked);
    Report();
    update();
}

// ---------------------------------------------------------- operations

namespace {

bool is_color_control(QWidget *widget) { return dynamic_cast<QorColorControl *>(widget) != nullptr; }

}  // namespace

void QorInterface::ColorControl(double x, double y, const char *id, const char *view) {
    QorView *parent = lookup_view(this, view);
    if (!parent) return;
    auto *control = new QorColorControl(QPoint(coordinate(x), coordinate(y)), qtext(id), parent);
    control->PlaceNew(control->geometry(), follow::RIGHT_BOTTOM);
}

void QorInterface::ColorControl(const char *id, int r, int g, int b) {
    auto *control = static_cast<QorColorControl *>(lookup_widget(this, id, is_color_control, "COLORCONTROL"));
    // Components out of range are clamped first, and SetValue queues nothing.
    if (control) control->SetValue(program_colour(r, g, b));
}

int QorInterface::ColorControlGet(const char *id, const char *component) {
    auto *control = static_cast<QorColorControl *>(lookup_widget(this, id, is_color_control, "COLORCONTROL"));
    if (!control) return 0;
    QColor colour = control->Value();
    if (has_keyword(component, "red")) return colour.red();
    if (has_keyword(component, "green")) return colour.green();
    if (has_keyword(component, "blue")) return colour.blue();
    ErrorGen("Unknown option");
    return 0;
}
