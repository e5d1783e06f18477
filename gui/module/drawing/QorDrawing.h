// What a drawing statement becomes: the drawing state all targets share
// (outline, pattern, alpha), the colours and font of one target, and the
// drawing record that a view keeps in its list and a bitmap or canvas paints
// at once. One function paints a record, for the replay of a view's list and
// for the pixels of bitmaps and canvases alike.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

#include <initializer_list>
#include <optional>

// Case-insensitive substring test of option keywords (the GUI core's).
bool has_keyword(const char *text, const char *keyword);

class QPainter;

// Eight rows of eight pixels, aligned to the target's origin; a set bit (the
// highest is the leftmost pixel) takes the high colour, a clear one the low.
struct QorPattern {
    unsigned char rows[8] = {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};
    bool AllHigh() const;
    bool AllLow() const;
};

// "HighSolidFill", "LowSolidFill", "CheckeredFill", else the text read as a
// custom pattern: byte i from the three digits at 3i, 3i + 1, 3i + 2.
QorPattern pattern_from_text(const char *text);

// Shared by every target; only the interpreter thread reads and changes it.
struct QorDrawState {
    bool outline = false;  // shapes stroked, not filled
    QorPattern pattern;
    int alpha = 255;
};

// The colours and the font a target draws with.
struct QorPen {
    QColor high{0, 0, 0};
    QColor low{255, 255, 255};
    QFont font;
};

// The record kinds, numbered as the drawing list has always numbered them.
enum QorRecordKind {
    rkText = 0,
    rkLine = 1,
    rkStrokeEllipse = 2,
    rkFillEllipse = 3,
    rkStrokeRect = 4,
    rkFillRect = 5,
    rkHighColor = 6,
    rkLowColor = 7,
    rkStrokeCurve = 8,
    rkFillCurve = 9,
    rkBitmap = 10,
    rkScaledBitmap = 11,
    rkFont = 12,
};

// One drawing command. Coordinates: text and bitmaps at (x[0], y[0]); a line
// from point 0 to point 1; an ellipse's centre at point 0 with the radii
// x[1], y[1]; a rectangle's corners (inclusive) at points 0 and 1; a
// curve's four control points.
struct QorDrawRecord {
    int kind = rkLine;
    double x[4] = {0, 0, 0, 0}, y[4] = {0, 0, 0, 0};
    QColor color;
    QString text;
    QorPattern pattern;
    QImage bitmap;
    bool copy = false;  // a bitmap replaces what lies under it (bitmaps and canvases only)
    std::optional<QFont> font;
};

// Sets the coordinates x0, y0, x1, y1, ... of a record.
void set_points(QorDrawRecord &record, std::initializer_list<double> coordinates);

// The first count coordinates as the painter can take them: false when one
// is NaN (the figure draws nothing), the others kept within +-1000000.
bool sane_points(QorDrawRecord &record, int count);

// Paints one record: colour and font records change pen, figures are drawn
// with it. Painting a colour with an alpha below 255 blends.
void paint_record(QPainter &painter, QorPen &pen, const QorDrawRecord &record);

// The pixels a figure can touch (empty for colour and font records), for
// the part of a view to repaint; text is measured in pen's font.
QRectF record_bounds(const QorDrawRecord &record, const QorPen &pen);

// Changes pen as the record would, without painting.
void apply_to_pen(QorPen &pen, const QorDrawRecord &record);

// The font of a font specification: "system-plain", "system-fixed",
// "system-bold", or "family, style, size" (each part only when the one
// before it exists); anything else is the plain system font.
QFont font_from_spec(const char *spec);

// The desktop's plain system font.
QFont plain_font();

// The colour part of a colour specification: the base colour's palette role
// or fixed colour, and the tint. False for a text naming no base colour.
struct QorNamedColor {
    int role = -1;  // a QPalette::ColorRole, or -1 for the fixed colour
    QColor fixed;
    double tint = 1.0;
};
bool parse_named_color(const char *spec, QorNamedColor &color);

// A colour lightened (tint below 1) toward white or darkened (above 1)
// toward black: 0 is white, 1 the colour itself, 2 black.
QColor tint_color(const QColor &color, double tint);
