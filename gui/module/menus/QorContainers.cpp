// The container views and their operations: tab views with their pages and
// tab changes, split views with their panes and divider, stack views with
// their pages, and scroll frames around an existing view.
#include "gui/module/menus/QorContainers.h"

#include "gui/module/core/QorGui.h"
#include "gui/module/core/QorList.h"
#include "gui/module/menus/QorMenu.h"
#include "gui/module/views/QorLayout.h"
#include "gui/module/views/QorView.h"
#include "gui/module/views/QorWindow.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace {

// A page or pane: a view that fills its place in the container.
QorView *inner_view(QorInterface *app, const QString &name, QWidget *parent) {
    // The view starts with an empty rectangle because the splitter or stack that receives it
    // decides its size. Adding it to viewList under its name is what lets later statements address
    // a pane or page like any other view.
    auto *view = new QorView(QRect(), name, parent);
    app->viewList->AddView(utf8(name).c_str(), view, 1);
    return view;
}

// Handed to lookup_widget as the type test for an identifier. The callers then use static_cast on
// the result, so Kind and the type they cast to must stay the same.
template <class Kind>
bool is(QWidget *widget) {
    return dynamic_cast<Kind *>(widget) != nullptr;
}

}  // namespace

// ------------------------------------------------------------ tab views

QorTabView::QorTabView(const QRect &frame, const QString &id, QorMessageHub *messageHub, QWidget *parent)
    : QorWidget(frame, id, parent), hub(messageHub), state(messageHub->AddTabView(utf8(id))) {
    // Connected before any page exists, so the first addTab, which makes index 0 current, already
    // reports tab 1. Qt sends -1 when no tab is left, and that is not passed on.
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        if (index >= 0) hub->SetCurrentTab(state.get(), index + 1);
    });
}

// Hands back the state that AddTabView returned in the constructor. The hub is held as a plain
// pointer, so it must outlive every tab view.
QorTabView::~QorTabView() { hub->RemoveTabView(state); }

QorView *QorTabView::AddPage(const QString &label) {
    // The name is taken before addTab raises count(): a tab view "T" with two pages names the next
    // one "T3". TabDel removes nothing, so the count does not fall and a name is not given out
    // twice.
    auto *page = new QorView(QRect(), objectName() + QString::number(count() + 1), nullptr);
    // addTab moves the page into the tab widget's inner stack. The page was made without a parent,
    // so parentWidget() below can be used only after this call.
    addTab(page, shown_text(label));
    // The page has its final size before anything is put into it, so that
    // what follows its edges stays where the program put it.
    page->setGeometry(page->parentWidget()->rect());
    return page;
}

// The orientation is settled before the widget is made, so an invalid option leaves nothing half
// built. "top" is tested first and wins if both words are present.
void QorInterface::Tab(double x1, double y1, double x2, double y2, const char *id, const char *orientation,
                       const char *view) {
    QorView *parent = lookup_view(this, view);
    if (!parent) return;
    QTabWidget::TabPosition position;
    if (has_keyword(orientation, "top"))
        position = QTabWidget::North;
    else if (has_keyword(orientation, "bottom"))
        position = QTabWidget::South;
    else {
        ErrorGen("Invalid Option");
        return;
    }
    auto *tabs = new QorTabView(QRect(), qtext(id), &gui->hub, parent);
    tabs->setTabPosition(position);
    tabs->PlaceNew(frame_rect(x1, y1, x2, y2), follow::ALL);
}

// The page is registered only after AddPage has given it its label, name and size, so no statement
// can find it by name earlier.
void QorInterface::TabAdd(const char *id, const char *label) {
    auto *tabs = static_cast<QorTabView *>(lookup_widget(this, id, is<QorTabView>, "TABVIEW"));
    if (!tabs) return;
    QorView *page = tabs->AddPage(qtext(label));
    viewList->AddView(utf8(page->objectName()).c_str(), page, 1);
}

// Programs count tabs from 1 and Qt from 0; numbers outside 1 to count() are ignored. A real
// change also fires currentChanged, so the hub hears of it just as it does of a user's click.
void QorInterface::TabSet(const char *id, int n) {
    auto *tabs = static_cast<QorTabView *>(lookup_widget(this, id, is<QorTabView>, "TABVIEW"));
    if (tabs && n >= 1 && n <= tabs->count()) tabs->setCurrentIndex(n - 1);
}

void QorInterface::TabDel(const char *id, int) {
    // Accepted; the tabs stay, so that page names and tab numbers agree.
    lookup_widget(this, id, is<QorTabView>, "TABVIEW");
}

// currentIndex() is -1 without pages, so an empty tab view gives 0, the same answer as a failed
// lookup.
int QorInterface::TabViewGet(const char *id) {
    auto *tabs = static_cast<QorTabView *>(lookup_widget(this, id, is<QorTabView>, "TABVIEW"));
    return tabs ? tabs->currentIndex() + 1 : 0;
}

// ---------------------------------------------------------- split views

QorSplitView::QorSplitView(const QRect &frame, const QString &id, bool sideBySide, QWidget *parent)
    : QorWidget(frame, id, sideBySide ? Qt::Horizontal : Qt::Vertical, parent) {
    // Keeps the user from dragging a pane down to nothing.
    setChildrenCollapsible(false);
    setOpaqueResize(true);
}

// The handle takes its share before the panes do: a split 300 wide with a handle of 10 leaves 290,
// so position 400 becomes 290 and 0. The lower limit of 0 on whole keeps the bounds of std::clamp
// in order when the split is narrower than its handle. QSplitter still applies the panes' minimum
// sizes, so Position() may differ from what was asked.
void QorSplitView::SetPosition(int position) {
    int whole = (orientation() == Qt::Horizontal ? width() : height()) - handleWidth();
    whole = std::max(whole, 0);
    int first = std::clamp(position, 0, whole);
    setSizes({first, whole - first});
}

int QorSplitView::Position() const {
    QList<int> panes = sizes();
    return panes.isEmpty() ? 0 : panes.front();
}

// The position is read first because new minimums can make the splitter move its divider. Setting
// it again at the end restores it as far as those minimums allow. Negative minimums count as 0.
void QorSplitView::SetMinimumSizes(int first, int second) {
    int position = Position();
    for (int i = 0; i < 2 && i < count(); i++) {
        int least = std::max(i == 0 ? first : second, 0);
        if (orientation() == Qt::Horizontal)
            widget(i)->setMinimumWidth(least);
        else
            widget(i)->setMinimumHeight(least);
    }
    SetPosition(position);
}

namespace {

QorSplitView *split_view(QorInterface *app, const char *id) {
    return static_cast<QorSplitView *>(lookup_widget(app, id, is<QorSplitView>, "SPLITVIEW"));
}

// A number of pixels from a program's number: truncated, within a size.
int pixels(double value) { return std::clamp(coordinate(value), 0, 1000000); }

}  // namespace

// A vertical value above 0 means a vertical divider, so the panes stand side by side; otherwise
// they lie one above the other. The order of the two addWidget calls makes pane "1" the one that
// Position() measures.
void QorInterface::SplitView(double x1, double y1, double x2, double y2, const char *id, int vertical, int thickBar,
                             const char *view) {
    QorView *parent = lookup_view(this, view);
    if (!parent) return;
    QRect frame = frame_rect(x1, y1, x2, y2);
    bool sideBySide = vertical > 0;
    auto *split = new QorSplitView(QRect(), qtext(id), sideBySide, parent);
    split->setHandleWidth(thickBar ? 10 : 5);
    split->addWidget(inner_view(this, qtext(id) + "1", split));
    split->addWidget(inner_view(this, qtext(id) + "2", split));
    split->PlaceNew(frame, follow::ALL);
    // Must follow PlaceNew, because SetPosition measures the split's own size. In a split 200 wide
    // with a handle of 5, the position 100 gives panes of 100 and 95.
    split->SetPosition((sideBySide ? frame.width() : frame.height()) / 2);
}

// The option is checked before the identifier, so a wrong option is reported even when no such
// split view exists.
void QorInterface::SplitView(const char *id, const char *option, double position) {
    if (!has_keyword(option, "Divider")) {
        ErrorGen("Unknown option");
        return;
    }
    if (QorSplitView *split = split_view(this, id)) split->SetPosition(pixels(position));
}

void QorInterface::SplitView(const char *id, const char *option, double min1, double min2) {
    if (!has_keyword(option, "MinimumSizes")) {
        ErrorGen("Unknown option");
        return;
    }
    if (QorSplitView *split = split_view(this, id)) split->SetMinimumSizes(pixels(min1), pixels(min2));
}

// A result of 0 can also mean a wrong option or a failed lookup, not just a first pane of no size.
double QorInterface::SplitViewGet(const char *id, const char *option) {
    if (!has_keyword(option, "Divider")) {
        ErrorGen("Unknown option");
        return 0;
    }
    QorSplitView *split = split_view(this, id);
    return split ? split->Position() : 0;
}

// ---------------------------------------------------------- stack views

QorStackView::QorStackView(const QRect &frame, const QString &id, QWidget *parent) : QorWidget(frame, id, parent) {}

void QorStackView::SelectView(int index) {
    if (index >= 0 && index < count()) setCurrentIndex(index);
}

// The limit is tested before anything is made. Pages are named from 1, so stack "S" with three
// pages holds "S1", "S2" and "S3"; a count of 0 or less gives a stack without pages.
void QorInterface::StackViews(double x1, double y1, double x2, double y2, const char *id, int count,
                              const char *view) {
    if (count > 999) {
        ErrorGen("Too many views!");
        return;
    }
    QorView *parent = lookup_view(this, view);
    if (!parent) return;
    auto *stack = new QorStackView(QRect(), qtext(id), parent);
    for (int i = 1; i <= count; i++) stack->addWidget(inner_view(this, qtext(id) + QString::number(i), stack));
    stack->PlaceNew(frame_rect(x1, y1, x2, y2), follow::ALL);
    // Every page has the stack's size before anything is put into it.
    for (int i = 0; i < stack->count(); i++) stack->widget(i)->setGeometry(stack->rect());
}

// n counts from 1; 0 becomes index -1, which SelectView ignores.
void QorInterface::StackViews(const char *id, int n) {
    auto *stack = static_cast<QorStackView *>(lookup_widget(this, id, is<QorStackView>, "STACKVIEW"));
    if (stack) stack->SelectView(n - 1);
}

int QorInterface::StackViewGet(const char *id) {
    auto *stack = static_cast<QorStackView *>(lookup_widget(this, id, is<QorStackView>, "STACKVIEW"));
    return stack ? stack->currentIndex() + 1 : 0;
}

// -------------------------------------------------------- scroll frames

QorScrollView::QorScrollView(const QString &id, QWidget *inner, bool vertical, bool horizontal, QWidget *parent)
    : QorWidget(QRect(), id, parent), hasVertical(vertical), hasHorizontal(horizontal), target(inner) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // Qt hides a widget when its parent changes, so show() is needed after the move into the
    // viewport.
    inner->setParent(viewport());
    inner->move(0, 0);
    inner->show();
}

// A range is the part of the view that does not fit: 500 wide in a viewport of 300 gives 0 to 200,
// and a view that fits gives 0 to 0. Once the program has set a bar's range, its page step is left
// alone here too. The target is a QPointer, so a deleted view ends the work at once.
void QorScrollView::FitRanges() {
    if (!target) return;
    QSize room = viewport()->size(), size = target->size();
    if (!rangeSet[0]) horizontalScrollBar()->setRange(0, std::max(size.width() - room.width(), 0));
    if (!rangeSet[1]) verticalScrollBar()->setRange(0, std::max(size.height() - room.height(), 0));
    if (!rangeSet[0]) horizontalScrollBar()->setPageStep(std::max(room.width(), 1));
    if (!rangeSet[1]) verticalScrollBar()->setPageStep(std::max(room.height(), 1));
}

// The place is computed from the bars' values and not from the distances passed in, so errors
// cannot add up. A vertical value of 40 puts the view's top at -40.
void QorScrollView::scrollContentsBy(int, int) {
    if (target) target->move(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
}

// The free ranges and page steps depend on the viewport's size, so each resize works them out
// again.
void QorScrollView::resizeEvent(QResizeEvent *event) {
    QAbstractScrollArea::resizeEvent(event);
    FitRanges();
}

namespace {

QorScrollView *scroll_view(QorInterface *app, const char *id) {
    return static_cast<QorScrollView *>(lookup_widget(app, id, is<QorScrollView>, "SCROLLBAR"));
}

// The bar an option names ("Horizontal" wins over "Vertical"); NULL after
// the report of a missing orientation or bar.
QScrollBar *bar_of(QorInterface *app, QorScrollView *scroll, const char *option) {
    int which = -1;  // 0 horizontal, 1 vertical
    if (has_keyword(option, "Vertical")) which = 1;
    if (has_keyword(option, "Horizontal")) which = 0;
    if (which < 0) {
        app->ErrorGen("Unknown option");
        return nullptr;
    }
    // QAbstractScrollArea owns both bars even when a policy hides one, so the flags, not the
    // pointers, tell whether the program asked for this bar.
    if (!(which ? scroll->hasVertical : scroll->hasHorizontal)) {
        app->ErrorGen("SCROLLBAR is not valid!");
        return nullptr;
    }
    return which ? scroll->verticalScrollBar() : scroll->horizontalScrollBar();
}

// A bar setting from a program's number: truncated, NaN 0.
int bar_number(double value) { return to_int(value); }

}  // namespace

void QorInterface::Scrollbar(const char *id, int type, const char *target) {
    if (type < 1) {
        ErrorGen("Unknown option");
        return;
    }
    // Type 1 gives a vertical bar, 3 gives both, and 2 or any number above 3 gives a horizontal
    // bar alone.
    bool vertical = type == 1 || type == 3, horizontal = type != 1;
    QString name = qtext(target);
    for (int i = 0; i < viewList->CountItems(); i++) {
        auto *holder = dynamic_cast<QorView *>(viewList->ItemAt(i));
        if (!holder || !dynamic_cast<QorWindow *>(holder->window())) continue;
        QWidget *inner = find_named(holder, name);
        // Only a direct child of the holder is taken: its geometry is in the holder's coordinates,
        // which are also those of the new frame.
        if (!inner || inner == holder || inner->parentWidget() != holder) continue;
        // Geometry and colour are read now because the QorScrollView constructor moves the view to
        // 0,0 of another parent.
        QRect frame = inner->geometry();
        QColor colour = inner->palette().color(QPalette::Window);
        auto *scroll = new QorScrollView(qtext(id), inner, vertical, horizontal, holder);
        int edge = scroll->frameWidth();
        int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        // The frame grows outwards so that the viewport keeps the view's old place and size. With
        // an edge of 2, a bar of 16 and only a vertical bar, a view of 100 by 80 at 10,10 gets a
        // frame of 120 by 84 at 8,8.
        QRect outer = frame.adjusted(-edge, -edge, edge + (vertical ? bar : 0), edge + (horizontal ? bar : 0));
        scroll->PlaceNew(outer, follow::RIGHT_BOTTOM);
        QPalette colours = scroll->viewport()->palette();
        colours.setColor(QPalette::Window, colour);
        scroll->viewport()->setPalette(colours);
        scroll->viewport()->setAutoFillBackground(true);
        scroll->FitRanges();
        return;
    }
    Error(target, "VIEW");
}

void QorInterface::ScrollbarSet(const char *id, const char *option, double value) {
    QorScrollView *scroll = scroll_view(this, id);
    if (!scroll) return;
    // QScrollBar limits the value to its range, and a change moves the view through
    // scrollContentsBy.
    if (QScrollBar *bar = bar_of(this, scroll, option)) bar->setValue(bar_number(value));
}

void QorInterface::ScrollbarSet(const char *id, const char *option, double a, double b) {
    QorScrollView *scroll = scroll_view(this, id);
    if (!scroll) return;
    int setting = -1;  // 0 range, 1 steps
    if (has_keyword(option, "Range")) setting = 0;
    if (has_keyword(option, "Steps")) setting = 1;
    // bar_of is asked only when the setting is known, so a wrong option is reported once. "Steps"
    // wins when both words are present.
    QScrollBar *bar = setting < 0 ? nullptr : bar_of(this, scroll, option);
    if (setting < 0) ErrorGen("Unknown option");
    if (!bar) return;
    if (setting == 0) {
        // From here on FitRanges leaves this bar's range and page step to the program.
        scroll->rangeSet[bar == scroll->verticalScrollBar() ? 1 : 0] = true;
        // An end below the start is raised to it: 10 and 5 give the range 10 to 10.
        bar->setRange(bar_number(a), std::max(bar_number(a), bar_number(b)));
    } else {
        bar->setSingleStep(std::max(bar_number(a), 0));
        bar->setPageStep(std::max(bar_number(b), 0));
    }
}

double QorInterface::ScrollbarGet(const char *id, const char *option) {
    QorScrollView *scroll = scroll_view(this, id);
    if (!scroll) return 0;
    QScrollBar *bar = bar_of(this, scroll, option);
    return bar ? bar->value() : 0;
}
