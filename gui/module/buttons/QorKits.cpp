// The spin control, the calendar date field, the hyperlink label and the
// status bar, and their operations.
#include "gui/module/buttons/QorKits.h"

#include "gui/module/core/QorGui.h"
#include "gui/module/views/QorLayout.h"
#include "gui/module/views/QorView.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstring>

// ---------------------------------------------------------- spin control

QorSpinner::QorSpinner(const QPoint &at, const QString &name, const QString &labelText, int minimum, int maximum,
                       int step, QWidget *parent)
    : QorLabelledField(name, labelText, parent) {
    // A range the wrong way round is taken the right way round; a step
    // below 1 is 1.
    field->setRange(std::min(minimum, maximum), std::max(minimum, maximum));
    field->setSingleStep(std::max(step, 1));
    // Comes after the range is set, because a spin box's preferred width depends on the numbers it
    // may have to show.
    setGeometry(QRect(at, sizeHint()));
}

void QorSpinner::SetLabel(const QString &text) {
    label->setText(text);
    // A new label changes the preferred width, so the control is resized with its top left corner
    // kept. It goes through SetFrame rather than setGeometry, as the size option does, so that the
    // base knows the new frame.
    SetFrame(QRect(pos(), sizeHint()));
}

QSize QorSpinner::sizeHint() const {
    QSize hint = field->sizeHint();
    // An empty label takes no room, not even the 5-pixel gap. A label 40 wide beside a field 60
    // wide asks for 105.
    int labelWidth = label->text().isEmpty() ? 0 : label->sizeHint().width() + 5;
    return QSize(labelWidth + hint.width(), hint.height());
}

QString QorSpinner::Describe() const {
    return QString("label=%1 value=%2 range=%3..%4 step=%5")
        .arg(label->text())
        .arg(field->value())
        .arg(field->minimum())
        .arg(field->maximum())
        .arg(field->singleStep());
}

// In a control 120 wide a field that prefers 50 starts at 70. In one only 30 wide the field is cut
// to 30 and starts at 0, so the divider never turns negative and the label gives way first.
int QorSpinner::Divider() const { return width() - std::min(field->sizeHint().width(), width()); }

// ---------------------------------------------------------- calendar

QorCalendar::QorCalendar(const QPoint &at, const QString &name, bool monthFirst, int separator, const QDate &date,
                         QWidget *parent)
    : QorWidget(QRect(), name, parent), monthFirst(monthFirst) {
    QString mark = separator == 1 ? "/" : separator == 2 ? "-" : ".";
    // Month first with separator 1 gives "MM/dd/yyyy". Two digits, two digits and four digits is
    // also the layout date_of reads, so a date shown here can be handed back to it.
    setDisplayFormat(monthFirst ? "MM" + mark + "dd" + mark + "yyyy" : "dd" + mark + "MM" + mark + "yyyy");
    setCalendarPopup(true);
    setFocusPolicy(Qt::StrongFocus);  // a field one types into
    setDate(date);
    // The preferred size depends on the display format and the pop-up arrow, so it is asked for
    // after both are set.
    setGeometry(QRect(at, sizeHint()));
}

namespace {

// The date of a text "ff?ss?yyyy" (two digits, any separator, two digits,
// any separator, four digits), the first field the month when monthFirst;
// an invalid date for any other text.
QDate date_of(const char *text, bool monthFirst) {
    // Reads count digits from position from as a number, or gives -1 at the first character that
    // is no digit. Real values are never negative, so -1 can not be mistaken for one.
    auto digits = [text](int from, int count) {
        int value = 0;
        for (int i = from; i < from + count; i++) {
            if (text[i] < '0' || text[i] > '9') return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    // The length is checked before any digit is read, since positions up to 9 are used. Text after
    // the tenth character is ignored.
    if (!text || std::strlen(text) < 10) return QDate();
    int first = digits(0, 2), second = digits(3, 2), year = digits(6, 4);
    if (first < 0 || second < 0 || year < 0) return QDate();
    // "03/15/2024" gives 3, 15 and 2024: month first that is 15 March. Day first it asks for month
    // 15, and QDate turns out invalid, which the callers test for.
    return monthFirst ? QDate(year, first, second) : QDate(year, second, first);
}

}  // namespace

// ------------------------------------------------------- hyperlink label

QorUrlView::QorUrlView(const QPoint &at, const QString &name, const QString &text, const QString &url,
                       QWidget *parent)
    : QorWidget(QRect(), name, parent), text(text), url(url) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(QRect(at, sizeHint()));
}

QSize QorUrlView::sizeHint() const {
    return QSize(fontMetrics().horizontalAdvance(text) + 1, fontMetrics().height());
}

QString QorUrlView::Describe() const {
    auto rgb = [](const QColor &c) { return QString("%1:%2:%3").arg(c.red()).arg(c.green()).arg(c.blue()); };
    // The five texts go in with one arg call, so a "%1" inside the label's text or address is not
    // taken for a place to fill.
    return QString("text=%1 url=%2 colours=%3/%4/%5")
        .arg(text, url, rgb(normalColor), rgb(clickColor), rgb(hoverColor));
}

void QorUrlView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    QFont font = this->font();
    font.setUnderline(hovered);
    painter.setFont(font);
    // Pressed wins over hovered, so the click colour shows while the pointer is still on the
    // label. The underline depends on hovering alone.
    painter.setPen(pressed ? clickColor : hovered ? hoverColor : normalColor);
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
}

void QorUrlView::mousePressEvent(QMouseEvent *event) {
    QorWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton) return;
    // Only a left press arms the label; mouseReleaseEvent opens nothing unless this is set.
    pressed = true;
    update();
}

// The address opens when the button is let go over the label.
void QorUrlView::mouseReleaseEvent(QMouseEvent *event) {
    QorWidget::mouseReleaseEvent(event);
    if (!pressed || event->button() != Qt::LeftButton) return;
    // Cleared before the position is tested, so letting go outside the label cancels the click and
    // still restores the colour. Releasing another button meanwhile leaves the press armed.
    pressed = false;
    update();
    if (rect().contains(event->position().toPoint())) QDesktopServices::openUrl(QUrl::fromUserInput(url));
}

void QorUrlView::enterEvent(QEnterEvent *event) {
    QorWidget::enterEvent(event);
    hovered = true;
    update();
}

void QorUrlView::leaveEvent(QEvent *event) {
    QorWidget::leaveEvent(event);
    hovered = false;
    update();
}

// ------------------------------------------------------------ status bar

QorStatusBar::QorStatusBar(const QString &name, const QString &label, const QString &trailing, QWidget *parent)
    : QorWidget(QRect(), name, parent), label(label), trailing(trailing), bar(new QProgressBar(this)) {
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    setFocusPolicy(Qt::NoFocus);
}

void QorStatusBar::Set(const QString &newLabel, const QString &newTrailing, double value) {
    label = newLabel;
    trailing = newTrailing;
    // NaN is caught first: clamp would pass it through, and converting it to int is undefined.
    // Fractions are cut off, so 72.9 shows 72, while 130 shows 100.
    bar->setValue(std::isnan(value) ? 0 : int(std::clamp(value, 0.0, 100.0)));
    // The bar repaints itself, but the labels are drawn by paintEvent and need this.
    update();
}

QString QorStatusBar::Describe() const {
    return QString("label=%1 trailing=%2 value=%3").arg(label, trailing).arg(bar->value());
}

// The labels above the bar: 13 pixels, or as much as the font needs.
int QorStatusBar::LabelsHeight() const { return std::max(13, fontMetrics().height()); }

void QorStatusBar::resizeEvent(QResizeEvent *) {
    // With labels 16 high, a control of height 40 gets a bar 24 high starting at 16. One lower
    // than its labels gets a bar of height 0, never a negative one.
    int top = std::min(LabelsHeight(), height());
    bar->setGeometry(0, top, width(), height() - top);
}

void QorStatusBar::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // Both labels share this one row, one at each end; in a narrow control they can overlap.
    QRect row(0, 0, width(), LabelsHeight());
    painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, label);
    painter.drawText(row, Qt::AlignRight | Qt::AlignVCenter, trailing);
}

// ---------------------------------------------------------- operations

namespace {

// These kind tests are passed to lookup_widget, and the static_casts on its results below rely on
// them.
bool is_spinner(QWidget *widget) { return dynamic_cast<QorSpinner *>(widget) != nullptr; }
bool is_calendar(QWidget *widget) { return dynamic_cast<QorCalendar *>(widget) != nullptr; }
bool is_url_view(QWidget *widget) { return dynamic_cast<QorUrlView *>(widget) != nullptr; }
bool is_status_bar(QWidget *widget) { return dynamic_cast<QorStatusBar *>(widget) != nullptr; }

}  // namespace

void QorInterface::SpinControl(double x, double y, const char *id, const char *label, int minimum, int maximum,
                               int step, const char *view) {
    QorView *parent = lookup_view(this, view);
    if (!parent) return;
    QPoint at(coordinate(x), coordinate(y));
    auto *spinner = new QorSpinner(at, qtext(id), qtext(label), minimum, maximum, step, parent);
    // The constructor has already worked out the frame from the position and preferred size, so
    // placing reuses it.
    spinner->PlaceNew(spinner->geometry(), follow::RIGHT_BOTTOM);
}

void QorInterface::SpinControl(const char *id, int value) {
    auto *spinner = static_cast<QorSpinner *>(lookup_widget(this, id, is_spinner, "SPINCONTROL"));
    // The spin box keeps the value within its range: 150 in a range of 0 to 100 becomes 100.
    if (spinner) spinner->SetValue(value);
}

int QorInterface::SpinControlGet(const char *id) {
    auto *spinner = static_cast<QorSpinner *>(lookup_widget(this, id, is_spinner, "SPINCONTROL"));
    // 0 stands for a control that was not found, and can also be a real value.
    return spinner ? spinner->Value() : 0;
}

// "MD" in the format puts the month first; "/", else "-", else "." is the
// separator. A date text that is no date shows today.
void QorInterface::Calendar(double x, double y, const char *id, const char *format, const char *date,
                            const char *view) {
    QorView *parent = lookup_view(this, view);
    if (!parent) return;
    bool monthFirst = has_keyword(format, "MD");
    int separator = std::strchr(format, '/') ? 1 : std::strchr(format, '-') ? 2 : 0;
    QDate shown = date_of(date, monthFirst);
    if (!shown.isValid()) shown = QDate::currentDate();
    QPoint at(coordinate(x), coordinate(y));
    auto *calendar = new QorCalendar(at, qtext(id), monthFirst, separator, shown, parent);
    calendar->PlaceNew(calendar->geometry(), follow::RIGHT_BOTTOM);
}

void QorInterface::Calendar(const char *id, const char *date) {
    auto *calendar = static_cast<QorCalendar *>(lookup_widget(this, id, is_calendar, "CALENDAR"));
    if (!calendar) return;
    // Read in the order fixed when the field was created. A text that is no date leaves the shown
    // date as it is, unlike at creation, where today steps in.
    QDate shown = date_of(date, calendar->MonthFirst());
    if (shown.isValid()) calendar->setDate(shown);
}

std::string QorInterface::Calendar(const char *id) {
    auto *calendar = static_cast<QorCalendar *>(lookup_widget(this, id, is_calendar, "CALENDAR"));
    // The text as displayed, in the field's own order and with its separator; empty when there is
    // no such field.
    return calendar ? utf8(calendar->text()) : std::string();
}

void QorInterface::TextURL(double x, double y, const char *id, const char *text, const char *url, const char *view) {
    QorView *parent = lookup_view(this, view);
    if (!parent) return;
    QPoint at(coordinate(x), coordinate(y));
    auto *link = new QorUrlView(at, qtext(id), qtext(text), qtext(url), parent);
    link->PlaceNew(link->geometry(), follow::RIGHT_BOTTOM);
}

// Each keyword found overrides the one before: "label" the normal colour,
// "click" the colour while pressed, "mouse-over" the hover colour.
void QorInterface::TextURL(const char *id, const char *option, int r, int g, int b) {
    auto *link = static_cast<QorUrlView *>(lookup_widget(this, id, is_url_view, "TEXTURL"));
    if (!link) return;
    QColor *target = nullptr;
    if (has_keyword(option, "label")) target = &link->normalColor;
    if (has_keyword(option, "click")) target = &link->clickColor;
    if (has_keyword(option, "mouse-over")) target = &link->hoverColor;
    // An option with none of the three keywords changes nothing and reports no error.
    if (!target) return;
    *target = program_colour(r, g, b);
    // The colours are plain members, so changing one does not repaint by itself.
    link->update();
}

// The status bar is placed as given: it does not follow its parent.
void QorInterface::StatusBar(double x1, double y1, double x2, double y2, const char *id, const char *label,
                             const char *trailingLabel, const char *view) {
    QorView *parent = lookup_view(this, view);
    if (!parent) return;
    auto *bar = new QorStatusBar(qtext(id), qtext(label), qtext(trailingLabel), parent);
    // The constructor sets no frame of its own; the bar gets its size here, from the two corners
    // given.
    bar->PlaceNewFixed(frame_rect(x1, y1, x2, y2), follow::LEFT | follow::TOP);
}

void QorInterface::StatusBarSet(const char *id, const char *label, const char *trailingLabel, double value) {
    auto *bar = static_cast<QorStatusBar *>(lookup_widget(this, id, is_status_bar, "STATUSBAR"));
    if (bar) bar->Set(qtext(label), qtext(trailingLabel), value);
}
