// Sliders and their operations: create (horizontal, or vertical and with a
// triangle thumb by option), the value, limit labels, hash marks and the
// colours of the bar.
#include "gui/module/buttons/QorSlider.h"

#include "gui/module/core/QorGui.h"
#include "gui/module/views/QorLayout.h"
#include "gui/module/views/QorView.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionSlider>

#include <algorithm>
#include <strings.h>

// ------------------------------------------------------------- the bar

QorSliderBar::QorSliderBar(Qt::Orientation orientation, QWidget *parent) : QSlider(orientation, parent) {
    // The bar takes the focus by the Tab key but not by a click, so dragging the thumb leaves the
    // focus where it was.
    setFocusPolicy(Qt::TabFocus);
}

// Thumb and groove are asked from the style, so the painting stays where QSlider itself looks for
// the thumb under the mouse. The order matters: the fill goes over the bar, and the thumb comes
// last to cover bar, fill and marks.
void QorSliderBar::paintEvent(QPaintEvent *) {
    QStyleOptionSlider option;
    initStyleOption(&option);
    QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    bool horizontal = orientation() == Qt::Horizontal;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);

    // The bar along the groove, centred on the thumb's middle line; the
    // filled part runs from the minimum's end to the thumb.
    QPoint centre = handle.center();
    // With the thumb's middle at y 15 and a thickness of 6, the bar starts at 15 - 3 = 12 and
    // covers rows 12 to 17.
    QRect barRect = horizontal ? QRect(groove.left(), centre.y() - thickness / 2, groove.width(), thickness)
                               : QRect(centre.x() - thickness / 2, groove.top(), thickness, groove.height());
    painter.setPen(palette().color(QPalette::Dark));
    painter.setBrush(barColor);
    // The pen draws the outline one pixel past the right and bottom of the rectangle it is given,
    // so both sides are pulled in by one.
    painter.drawRect(barRect.adjusted(0, 0, -1, -1));
    if (fillColor.isValid()) {
        // A vertical slider has its minimum at the bottom, so there the fill runs from the thumb
        // down. The inset of one pixel when it is painted keeps the bar's outline visible.
        QRect filled = horizontal ? QRect(barRect.left(), barRect.top(), centre.x() - barRect.left(), thickness)
                                  : QRect(barRect.left(), centre.y(), thickness, barRect.bottom() - centre.y());
        painter.fillRect(filled.adjusted(1, 1, -1, -1), fillColor);
    }

    // Hash marks: evenly from the thumb's place at the minimum to its place
    // at the maximum, no more than one per pixel.
    int length = horizontal ? handle.width() : handle.height();
    // The thumb's middle stops half a thumb short of either end of the groove: a groove from 0 to
    // 99 and a thumb 10 long give 5 and 94.
    int first = (horizontal ? groove.left() : groove.top()) + length / 2;
    int last = (horizontal ? groove.right() : groove.bottom()) - length / 2;
    // In a groove too short for the thumb the span can be negative; the inner max still allows one
    // mark, and a count of 0 draws none.
    int count = std::min(markCount, std::max(last - first + 1, 1));
    painter.setPen(palette().color(QPalette::Shadow));
    for (int i = 0; marks != MARKS_NONE && i < count; i++) {
        // Three marks between 5 and 94 fall at 5, 49 and 94. A single mark is taken apart, as the
        // division would be by zero, and the product is formed in 64 bits because it can outgrow
        // an int.
        int at = count == 1 ? first : first + int((long long)(last - first) * i / (count - 1));
        if (horizontal) {
            // The marks are bits, so MARKS_BOTH passes both tests. Each line runs from the thumb's
            // outer edge to just short of the bar.
            if (marks & MARKS_TOP_LEFT) painter.drawLine(at, handle.top(), at, barRect.top() - 2);
            if (marks & MARKS_BOTTOM_RIGHT) painter.drawLine(at, barRect.bottom() + 2, at, handle.bottom());
        } else {
            if (marks & MARKS_TOP_LEFT) painter.drawLine(handle.left(), at, barRect.left() - 2, at);
            if (marks & MARKS_BOTTOM_RIGHT) painter.drawLine(barRect.right() + 2, at, handle.right(), at);
        }
    }

    // The thumb: a block across the bar, or a triangle pointing at it.
    QColor face = isEnabled() ? palette().color(QPalette::Button) : palette().color(QPalette::Window);
    // The focus is shown by the colour of the thumb's outline alone.
    painter.setPen(hasFocus() ? palette().color(QPalette::Highlight) : palette().color(QPalette::Shadow));
    painter.setBrush(face);
    if (triangleThumb) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        QPainterPath path;
        if (horizontal) {
            // The tip touches the bar's near edge and the base lies on the thumb's far edge: below
            // a horizontal bar, to the right of a vertical one.
            path.moveTo(centre.x(), barRect.top());
            path.lineTo(handle.right(), handle.bottom());
            path.lineTo(handle.left(), handle.bottom());
        } else {
            path.moveTo(barRect.left(), centre.y());
            path.lineTo(handle.right(), handle.top());
            path.lineTo(handle.right(), handle.bottom());
        }
        path.closeSubpath();
        painter.drawPath(path);
    } else {
        // The block stands out 4 pixels on both sides of the bar, so a bar 6 thick gets a block 14
        // across.
        QRect block = horizontal ? QRect(handle.left(), barRect.top() - 4, handle.width(), thickness + 8)
                                 : QRect(barRect.left() - 4, handle.top(), thickness + 8, handle.height());
        painter.drawRect(block.adjusted(0, 0, -1, -1));
    }
}

// ---------------------------------------------------------- the slider

QorSlider::QorSlider(const QString &name, const QString &labelText, int minimum, int maximum,
                     Qt::Orientation orientation, QWidget *parent)
    : QorWidget(QRect(), name, parent), bar(new QorSliderBar(orientation, this)), label(labelText) {
    // A range given the wrong way round is taken the right way round.
    bar->setRange(std::min(minimum, maximum), std::max(minimum, maximum));
    // From -2147483648 to 2147483647 the range is 4294967295, and its tenth fits an int again. A
    // range of 0 to 100 gives a page step of 10; 0 to 5 would give 0 and is raised to 1.
    long long range = static_cast<long long>(bar->maximum()) - bar->minimum();  // the widest does not fit an int
    bar->setPageStep(static_cast<int>(std::max(range / 10, 1LL)));
    if (orientation == Qt::Vertical) bar->thickness = 10;
    // Focus given to the slider passes to the bar, which handles the keys.
    setFocusProxy(bar);
    // Keys and clicks beside the thumb are reported here, while a drag stays silent until the
    // release below. Connecting after setRange matters: a range of 5 to 10 moves the value from 0
    // to 5, which must not be reported.
    connect(bar, &QSlider::valueChanged, this, [this] {
        if (!programSets && !bar->isSliderDown()) Report();
    });
    // Letting go reports once, even when the thumb is back at the value it started from.
    connect(bar, &QSlider::sliderReleased, this, [this] { Report(); });
}

// A slider named "s1" at 40 queues "s1:40|".
void QorSlider::Report() { Queue(Identifier() + ":" + std::to_string(bar->value()) + "|"); }

// QSlider emits valueChanged before setValue returns, so the flag is up just while the handler
// could report. A value outside the range is brought to its nearer end: 150 in 0 to 100 becomes
// 100.
void QorSlider::SetValue(int value) {
    programSets = true;
    bar->setValue(value);
    programSets = false;
}

void QorSlider::SetLabel(const QString &text) {
    label = text;
    // The label's row may appear or vanish without a change of size, so the bar is placed anew by
    // a direct call; resizeEvent does not read its argument.
    resizeEvent(nullptr);
    update();
}

void QorSlider::SetLimitLabels(const QString &minimum, const QString &maximum) {
    minLabel = minimum;
    maxLabel = maximum;
    resizeEvent(nullptr);
    update();
}

// An empty label takes no room; otherwise the row is the font's height and 2 pixels, 18 for a font
// 16 high.
int QorSlider::LabelHeight() const { return label.isEmpty() ? 0 : fontMetrics().height() + 2; }

// One limit label is enough to keep the row. This is the height of a single row; a vertical slider
// lays out two.
int QorSlider::LimitsHeight() const {
    return minLabel.isEmpty() && maxLabel.isEmpty() ? 0 : fontMetrics().height() + 2;
}

QString QorSlider::Describe() const {
    // Indexed by the Marks bits, so the order must follow their values 0 to 3.
    static const char *const places[] = {"none", "top-left", "bottom-right", "both"};
    QString text = QString("label=%1 value=%2 range=%3..%4 marks=%5 count=%6 thumb=%7")
                       .arg(label)
                       .arg(bar->value())
                       .arg(bar->minimum())
                       .arg(bar->maximum())
                       .arg(places[bar->marks])
                       .arg(bar->markCount)
                       .arg(bar->triangleThumb ? "triangle" : "block");
    if (!minLabel.isEmpty() || !maxLabel.isEmpty()) text += " limits=" + minLabel + "/" + maxLabel;
    if (bar->orientation() == Qt::Vertical) text += " vertical";
    return text;
}

QSize QorSlider::sizeHint() const {
    QSize hint = bar->sizeHint();
    int extra = LabelHeight() + LimitsHeight();
    // The limit labels share one row in a horizontal slider, so they are measured together with
    // two spaces between them.
    int textWidth = std::max(fontMetrics().horizontalAdvance(label),
                             fontMetrics().horizontalAdvance(minLabel + "  " + maxLabel));
    if (bar->orientation() == Qt::Horizontal) return QSize(std::max(hint.width(), textWidth), hint.height() + 8 + extra);
    return QSize(std::max(hint.width() + 8, textWidth), std::max(hint.height(), 100) + extra);
}

void QorSlider::resizeEvent(QResizeEvent *) {
    int top = LabelHeight(), limits = LimitsHeight();
    if (bar->orientation() == Qt::Horizontal) {
        // In a height of 60 with rows of 18 for label and limits, the bar starts at 18 and is 24
        // high. Too little height gives 0, not a negative size.
        bar->setGeometry(0, top, width(), std::max(height() - top - limits, 0));
    } else {
        // The maximum's label sits above the bar, the minimum's below it.
        int across = std::min(width(), 30);
        // The bar is at most 30 wide and centred, at x 25 in a width of 80. In a height of 200
        // with rows of 18 it starts at 36 and is 146 high.
        bar->setGeometry((width() - across) / 2, top + limits, across, std::max(height() - top - 2 * limits, 0));
    }
}

// Paints the texts alone, in the rows that resizeEvent leaves free; the bar is a child widget and
// paints itself.
void QorSlider::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    int line = fontMetrics().height();
    if (!label.isEmpty()) painter.drawText(QRect(0, 0, width(), line), Qt::AlignLeft | Qt::AlignVCenter, label);
    if (minLabel.isEmpty() && maxLabel.isEmpty()) return;
    if (bar->orientation() == Qt::Horizontal) {
        QRect row(0, height() - line, width(), line);
        painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, minLabel);
        painter.drawText(row, Qt::AlignRight | Qt::AlignVCenter, maxLabel);
    } else {
        painter.drawText(QRect(0, LabelHeight(), width(), line), Qt::AlignHCenter | Qt::AlignVCenter, maxLabel);
        painter.drawText(QRect(0, height() - line, width(), line), Qt::AlignHCenter | Qt::AlignVCenter, minLabel);
    }
}

// ---------------------------------------------------------- operations

namespace {

bool is_slider(QWidget *widget) { return dynamic_cast<QorSlider *>(widget) != nullptr; }

// The static cast relies on lookup_widget applying is_slider; callers must still test for null.
QorSlider *find_slider(QorInterface *app, const char *id) {
    return static_cast<QorSlider *>(lookup_widget(app, id, is_slider, "SLIDER"));
}

void create_slider(QorInterface *app, double x1, double y1, double x2, double y2, const char *id, const char *label,
                   int minimum, int maximum, const char *options, const char *view) {
    QorView *parent = lookup_view(app, view);
    if (!parent) return;
    // Keywords are found anywhere in the options and in any case; null options hold none and give
    // a horizontal slider with a block thumb.
    Qt::Orientation orientation = has_keyword(options, "vertical") ? Qt::Vertical : Qt::Horizontal;
    auto *slider = new QorSlider(qtext(id), qtext(label), minimum, maximum, orientation, parent);
    slider->Bar()->triangleThumb = has_keyword(options, "triangle");
    slider->PlaceNew(frame_rect(x1, y1, x2, y2), follow::RIGHT_BOTTOM);
}

}  // namespace

void QorInterface::Slider(double x1, double y1, double x2, double y2, const char *id, const char *label, int minimum,
                          int maximum, const char *view) {
    create_slider(this, x1, y1, x2, y2, id, label, minimum, maximum, "", view);
}

void QorInterface::Slider(double x1, double y1, double x2, double y2, const char *id, const char *label, int minimum,
                          int maximum, const char *options, const char *view) {
    create_slider(this, x1, y1, x2, y2, id, label, minimum, maximum, options, view);
}

void QorInterface::SetSlider(const char *id, const char *minLabel, const char *maxLabel) {
    if (QorSlider *slider = find_slider(this, id)) slider->SetLimitLabels(qtext(minLabel), qtext(maxLabel));
}

// Each keyword found overrides the one before, in this order; none of them
// gives marks on both sides.
void QorInterface::SetSlider(const char *id, const char *location, int count) {
    static const struct {
        const char *keyword;
        int marks;
    } places[] = {{"none", QorSliderBar::MARKS_NONE},
                  {"left", QorSliderBar::MARKS_TOP_LEFT},
                  {"right", QorSliderBar::MARKS_BOTTOM_RIGHT},
                  {"top", QorSliderBar::MARKS_TOP_LEFT},
                  {"bottom", QorSliderBar::MARKS_BOTTOM_RIGHT}};
    QorSlider *slider = find_slider(this, id);
    if (!slider) return;
    // The later entry of the table wins, not the later word: "bottom top" gives the marks of
    // "bottom". "left" and "top" share a bit, as the bar's orientation decides which side it
    // means.
    int marks = QorSliderBar::MARKS_BOTH;
    for (const auto &p : places)
        if (has_keyword(location, p.keyword)) marks = p.marks;
    slider->Bar()->marks = marks;
    slider->Bar()->markCount = std::max(count, 0);
    // The fields are plain data, so a repaint has to be asked for.
    slider->Bar()->update();
}

// An option beginning with "fillcolor" colours the bar; any other fills
// the part before the thumb with the colour.
void QorInterface::SetSlider(const char *id, const char *option, int r, int g, int b) {
    QorSlider *slider = find_slider(this, id);
    if (!slider) return;
    QColor colour = program_colour(r, g, b);
    // Only the first nine letters count, in any case; a null option sets the fill.
    if (option && strncasecmp(option, "fillcolor", 9) == 0)
        slider->Bar()->barColor = colour;
    else
        slider->Bar()->fillColor = colour;
    slider->Bar()->update();
}

void QorInterface::SetSlider(const char *id, int value) {
    // Going through SetValue keeps the change from being queued as the user's.
    if (QorSlider *slider = find_slider(this, id)) slider->SetValue(value);
}

int QorInterface::SliderGet(const char *id) {
    QorSlider *slider = find_slider(this, id);
    // 0 also stands for a slider that was not found.
    return slider ? slider->Value() : 0;
}
