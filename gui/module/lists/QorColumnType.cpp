// The column box's cells: making their icons and drawing them.
#include "gui/module/lists/QorColumnType.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>
#include <QMimeDatabase>
#include <QPainter>

namespace {

constexpr int ICON_SIZE = 16;  // the desktop's small icons
// This is the length shared by the three prefixes in make_field. A new prefix has to be nine
// characters long too, or the part cut off after it would be wrong.
constexpr int PREFIX_LENGTH = 9;

// A relative name is tried in the application directory first and then as given, which means
// relative to the working directory. If neither loads, the pixmap is null and the delegate draws
// the cell's text.
QPixmap image_icon(const QString &file, const QString &applicationDirectory) {
    QPixmap icon;
    if (!QDir::isAbsolutePath(file) && !applicationDirectory.isEmpty() &&
        icon.load(QDir(applicationDirectory).filePath(file)))
        return icon;
    icon.load(file);
    return icon;
}

QPixmap type_icon(const QString &type) {
    QMimeType mime = QMimeDatabase().mimeTypeForName(type);
    if (!mime.isValid()) return QPixmap();
    // The theme is asked for the exact type first and the generic one second: for text/plain that
    // is text-plain, then text-x-generic.
    QIcon icon = QIcon::fromTheme(mime.iconName(), QIcon::fromTheme(mime.genericIconName()));
    return icon.isNull() ? QPixmap() : icon.pixmap(ICON_SIZE, ICON_SIZE);
}

QPixmap file_icon(const QString &path) {
    QFileInfo file(path);
    if (!file.exists()) return QPixmap();
    return QFileIconProvider().icon(file).pixmap(ICON_SIZE, ICON_SIZE);
}

}  // namespace

QorField make_field(const QString &text, const QString &applicationDirectory) {
    QorField field;
    field.text = text;
    field.present = true;
    // For "__Mime__=text/plain" this leaves "text/plain". A text shorter than the prefix gives an
    // empty string, which goes unused because no prefix matches. field.text keeps the full text in
    // every case.
    QString rest = text.mid(PREFIX_LENGTH);
    if (text.startsWith("__Icon__="))
        field.icon = image_icon(rest, applicationDirectory);
    else if (text.startsWith("__Mime__="))
        field.icon = type_icon(rest);
    else if (text.startsWith("__Path__="))
        field.icon = file_icon(rest);
    return field;
}

// ------------------------------------------------------------------ drawing

QorColumnDelegate::QorColumnDelegate(QAbstractItemView *itemView, const QorColumnColors *columnColors)
    : QStyledItemDelegate(itemView), view(itemView), colors(columnColors) {}

void QorColumnDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const {
    const QRect cell = option.rect;
    bool selected = option.state & QStyle::State_Selected;
    // The colours are read through the pointer to the box's own set at each painting, so a changed
    // colour needs only a repaint. A selected row has a second colour for when the view lacks the
    // focus.
    QColor background = !selected ? colors->background : view->hasFocus() ? colors->selection : colors->nonFocusSelection;
    painter->save();
    painter->fillRect(cell, background);
    auto alignment = Qt::Alignment(index.data(ALIGNMENT_ROLE).toInt());
    QPixmap icon = index.data(ICON_ROLE).value<QPixmap>();
    if (!icon.isNull()) {
        // The size is in logical pixels: a 32-pixel image with a device ratio of 2 counts as 16,
        // which keeps it centred on dense screens.
        QSize size = icon.deviceIndependentSize().toSize();
        // Both sides keep a gap of 2 pixels. In a cell from 0 to 99 with a 16-pixel icon, right
        // alignment gives 99 - 1 - 16 = 82, centring gives 42 and left alignment gives 2.
        int x = alignment & Qt::AlignRight     ? cell.right() - 1 - size.width()
                : alignment & Qt::AlignHCenter ? cell.left() + (cell.width() - size.width()) / 2
                                               : cell.left() + 2;
        int y = cell.top() + (cell.height() - size.height()) / 2;
        // An image can be larger than its cell; without the clip it would spill over its
        // neighbours.
        painter->setClipRect(cell);
        painter->drawPixmap(x, y, icon);
    } else {
        QRect room = cell.adjusted(8, 0, -8, 0);
        // A column narrower than the two margins makes the room negative, for example 10 - 16 =
        // -6, so the width for shortening is held at 0.
        QString shown = option.fontMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight,
                                                      std::max(room.width(), 0));
        painter->setPen(selected ? colors->selectionText : colors->text);
        painter->setFont(option.font);
        painter->drawText(room, int(alignment | Qt::AlignVCenter), shown);
    }
    // The divider lies on the cell's bottom pixel row, inside the filled area, so it has to be
    // drawn after the background.
    painter->setPen(colors->rowDivider);
    painter->drawLine(cell.bottomLeft(), cell.bottomRight());
    painter->restore();
}

QSize QorColumnDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const {
    int height = index.data(HEIGHT_ROLE).toInt();
    // A height of 0 or less means none was set, and the font decides: a font 17 pixels high gives
    // a row of 21.
    return QSize(option.rect.width(), height > 0 ? height : option.fontMetrics.height() + 4);
}
