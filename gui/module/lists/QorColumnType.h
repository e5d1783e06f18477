// The column box's own column and cell types and how a cell is drawn. A
// cell holds its text and, for the texts "__Icon__=" + image file,
// "__Mime__=" + file type and "__Path__=" + file, the icon made from it;
// its text stays the full text, prefix included, for reading back.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QStyledItemDelegate>

class QAbstractItemView;

// A column: its title, widths and alignment, and the cell slot it shows.
// Columns are numbered by the program (their position) and may come in any
// order; the cells of a row are kept per number, in slots.
struct QorColumn {
    QString title;
    int number = 1;
    int slot = 0;
    int width = 0, minWidth = 0, maxWidth = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
};

struct QorField {
    QString text;
    QPixmap icon;  // null when the text makes none
    bool present = false;
};

// The cell for text: the text, and the icon its prefix asks for. Relative
// image files are looked for beside the application, then from the
// current directory.
QorField make_field(const QString &text, const QString &applicationDirectory);

// The column box's colours, set by the program.
struct QorColumnColors {
    QColor selection{195, 195, 195};
    QColor nonFocusSelection{195, 195, 195};
    QColor selectionText{0, 0, 0};
    QColor text{0, 0, 0};
    QColor rowDivider{221, 221, 221};
    QColor background{255, 255, 255};
};

// Draws a cell: its background (the selection's when its row is selected,
// the colour without focus when the view has none), the icon 2 pixels from
// the left or right edge or centred, vertically centred; or else the text,
// cut to the cell's width less 16 pixels; and the divider under the row.
class QorColumnDelegate : public QStyledItemDelegate {
public:
    QorColumnDelegate(QAbstractItemView *view, const QorColumnColors *colors);
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QAbstractItemView *view;
    const QorColumnColors *colors;
};

// Model roles the delegate reads.
enum QorColumnRole { ICON_ROLE = Qt::UserRole, ALIGNMENT_ROLE, HEIGHT_ROLE };
