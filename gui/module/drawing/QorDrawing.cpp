// Painting one drawing record, the pixels it touches, and the keywords of
// the drawing state: patterns, font specifications and the desktop's colour
// names with their tints.
#include "gui/module/drawing/QorDrawing.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

// ------------------------------------------------------------ patterns

bool QorPattern::AllHigh() const {
    // Each byte is one row of eight pixels, and a set bit stands for the high colour.
    return std::all_of(rows, rows + 8, [](unsigned char row) { return row == 0xff; });
}

bool QorPattern::AllLow() const {
    return std::all_of(rows, rows + 8, [](unsigned char row) { return row == 0; });
}

QorPattern pattern_from_text(const char *text) {
    QorPattern pattern;
    if (has_keyword(text, "HighSolidFill")) return pattern;
    if (has_keyword(text, "LowSolidFill")) {
        std::fill(pattern.rows, pattern.rows + 8, 0);
        return pattern;
    }
    if (has_keyword(text, "CheckeredFill")) {
        // 0xaa is 10101010 and 0x55 is 01010101, so the colours alternate along the rows and down
        // the columns.
        for (int i = 0; i < 8; i++) pattern.rows[i] = i % 2 ? 0x55 : 0xaa;
        return pattern;
    }
    size_t length = text ? std::strlen(text) : 0;
    for (size_t i = 0; i < 8; i++) {
        // The text is read as eight groups of three decimal digits, and row i needs 3 * i + 3
        // characters. Rows the text does not reach become low: "255" gives 0xff for the first row
        // and 0 for the other seven. A null text has length 0 and gives all rows low.
        if (length < 3 * i + 3) {
            pattern.rows[i] = 0;
            continue;
        }
        const char *digits = text + 3 * i;
        int value = 100 * (digits[0] - '0') + 10 * (digits[1] - '0') + (digits[2] - '0');
        // Only the low eight bits are kept, so 256 becomes 0 and 300 becomes 44.
        pattern.rows[i] = static_cast<unsigned char>(value & 0xff);
    }
    return pattern;
}

namespace {

// The brush of a pattern in pen's colours: a plain colour for the solid
// patterns, else an 8 by 8 texture anchored at the origin.
QBrush pattern_brush(const QorPattern &pattern, const QorPen &pen) {
    if (pattern.AllHigh()) return QBrush(pen.high);
    if (pattern.AllLow()) return QBrush(pen.low);
    QImage tile(8, 8, QImage::Format_ARGB32_Premultiplied);
    QRgb high = pen.high.rgba(), low = pen.low.rgba();
    // setPixel stores the value as given, and the tile's format expects colour channels already
    // multiplied by alpha.
    high = qPremultiply(high);
    low = qPremultiply(low);
    // The highest bit is the leftmost pixel: x = 0 tests 0x80 and x = 7 tests 0x01.
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 8; x++) tile.setPixel(x, y, pattern.rows[y] & (0x80 >> x) ? high : low);
    return QBrush(tile);
}

QPen pattern_pen(const QorPattern &pattern, const QorPen &pen, double width = 1.0) {
    // The square cap adds half the width at each end, so a line between pixel centres covers both
    // end pixels: from 2 to 5 the centres are 2.5 and 5.5, and the stroke spans 2 to 6, which is
    // four pixels.
    return QPen(pattern_brush(pattern, pen), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

// Pixel centres: coordinates name pixels, the painter works on their edges.
QPointF centre(double x, double y) { return QPointF(x + 0.5, y + 0.5); }

// The rectangle with corners (x1, y1) and (x2, y2), both included.
QRectF covered(double x1, double y1, double x2, double y2) {
    // The corners may come in either order: 5 and 2 give left 2 and width 4, the same as 2 and 5.
    double left = std::min(x1, x2), top = std::min(y1, y2);
    return QRectF(left, top, std::fabs(x2 - x1) + 1, std::fabs(y2 - y1) + 1);
}

QPainterPath curve_path(const QorDrawRecord &r) {
    QPainterPath path(centre(r.x[0], r.y[0]));
    // The curve runs from point 0 to point 3; points 1 and 2 only pull it towards them.
    path.cubicTo(centre(r.x[1], r.y[1]), centre(r.x[2], r.y[2]), centre(r.x[3], r.y[3]));
    return path;
}

void paint_bitmap(QPainter &painter, const QorDrawRecord &r, const QRectF &where) {
    QPainter::CompositionMode before = painter.compositionMode();
    // Source mode replaces the pixels below, alpha included, where the usual mode blends. The
    // former mode is put back because the same painter goes on to the next record.
    if (r.copy) painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(where, r.bitmap);
    painter.setCompositionMode(before);
}

}  // namespace

// ------------------------------------------------------------ painting

void set_points(QorDrawRecord &record, std::initializer_list<double> coordinates) {
    // Values alternate between x and y: 10, 20, 30, 40 become the points (10, 20) and (30, 40).
    // The caller must not pass more points than the record's arrays hold.
    int i = 0;
    for (double value : coordinates) {
        (i % 2 ? record.y[i / 2] : record.x[i / 2]) = value;
        i++;
    }
}

bool sane_points(QorDrawRecord &record, int count) {
    for (int i = 0; i < count; i++) {
        double &value = i % 2 ? record.y[i / 2] : record.x[i / 2];
        // NaN is tested first because clamp would let it through. Infinity is clamped to a million
        // like any other large value. On false the record may be partly clamped and should not be
        // drawn.
        if (std::isnan(value)) return false;
        value = std::clamp(value, -1000000.0, 1000000.0);
    }
    return true;
}

void apply_to_pen(QorPen &pen, const QorDrawRecord &record) {
    if (record.kind == rkHighColor) pen.high = record.color;
    if (record.kind == rkLowColor) pen.low = record.color;
    // A font record that carries no font leaves the pen's font alone. Records of other kinds
    // change nothing here.
    if (record.kind == rkFont && record.font) pen.font = *record.font;
}

void paint_record(QPainter &painter, QorPen &pen, const QorDrawRecord &r) {
    switch (r.kind) {
    case rkHighColor:
    case rkLowColor:
        apply_to_pen(pen, r);
        break;
    case rkFont:
        apply_to_pen(pen, r);
        // The painter keeps a font of its own, so it must be told at once; the colours are read
        // from the pen at each figure.
        painter.setFont(pen.font);
        break;
    case rkText:
        painter.setPen(pen.high);
        // The point is the left end of the baseline, not the top of the text. Text takes the high
        // colour and ignores the pattern.
        painter.drawText(QPointF(r.x[0], r.y[0]), r.text);
        break;
    case rkLine:
        if (r.x[0] == r.x[1] && r.y[0] == r.y[1]) {  // a dot: the painter draws no line of no length
            // Fills the one pixel the point names, in the pattern's colours.
            painter.fillRect(QRectF(r.x[0], r.y[0], 1, 1), pattern_brush(r.pattern, pen));
            break;
        }
        painter.setPen(pattern_pen(r.pattern, pen));
        painter.drawLine(centre(r.x[0], r.y[0]), centre(r.x[1], r.y[1]));
        break;
    case rkStrokeRect:
        painter.setPen(pattern_pen(r.pattern, pen));
        painter.setBrush(Qt::NoBrush);
        // The outline is drawn half a pixel inside the covered area so that the pen, one pixel
        // wide, stays within it: corners 2 and 5 cover 2 to 6, the path runs from 2.5 to 5.5, and
        // the stroke fills 2 to 6 again.
        painter.drawRect(covered(r.x[0], r.y[0], r.x[1], r.y[1]).adjusted(0.5, 0.5, -0.5, -0.5));
        break;
    case rkFillRect:
        painter.fillRect(covered(r.x[0], r.y[0], r.x[1], r.y[1]), pattern_brush(r.pattern, pen));
        break;
    case rkStrokeEllipse:
        painter.setPen(pattern_pen(r.pattern, pen));
        painter.setBrush(Qt::NoBrush);
        // The second point holds the two radii, not a corner; a negative radius counts as its
        // absolute value.
        painter.drawEllipse(centre(r.x[0], r.y[0]), std::fabs(r.x[1]), std::fabs(r.y[1]));
        break;
    case rkFillEllipse:
        painter.setPen(Qt::NoPen);
        painter.setBrush(pattern_brush(r.pattern, pen));
        // The extra half pixel makes the filled shape reach the outer edge of an outline with the
        // same radii, whose pen extends half its width beyond the path.
        painter.drawEllipse(centre(r.x[0], r.y[0]), std::fabs(r.x[1]) + 0.5, std::fabs(r.y[1]) + 0.5);
        break;
    case rkStrokeCurve:
        painter.setPen(pattern_pen(r.pattern, pen, 1.01));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(curve_path(r));
        break;
    case rkFillCurve:
        painter.setPen(Qt::NoPen);
        painter.setBrush(pattern_brush(r.pattern, pen));
        // Qt closes an open path when it fills it, so the area lies between the curve and the
        // straight line joining its ends.
        painter.drawPath(curve_path(r));
        break;
    case rkBitmap:
        paint_bitmap(painter, r, QRectF(QPointF(r.x[0], r.y[0]), QSizeF(r.bitmap.size())));
        break;
    case rkScaledBitmap:
        paint_bitmap(painter, r, covered(r.x[0], r.y[0], r.x[1], r.y[1]));
        break;
    default:
        break;
    }
}

QRectF record_bounds(const QorDrawRecord &r, const QorPen &pen) {
    // The margin leaves room for antialiased edges; an area too small would leave stale pixels on
    // the widget.
    const double margin = 2;
    switch (r.kind) {
    case rkText: {
        QFontMetricsF metrics(pen.font);
        // The box starts one ascent above the baseline, and its width comes from the pen's font,
        // so the caller must pass the pen the text is drawn with.
        QRectF box(r.x[0], r.y[0] - metrics.ascent(), metrics.horizontalAdvance(r.text),
                   metrics.ascent() + metrics.descent());
        double slant = metrics.height() / 2;  // italics and overhangs
        return box.adjusted(-slant, -margin, slant, margin);
    }
    case rkLine:
    case rkStrokeRect:
    case rkFillRect:
        return covered(r.x[0], r.y[0], r.x[1], r.y[1]).adjusted(-margin, -margin, margin, margin);
    case rkStrokeEllipse:
    case rkFillEllipse: {
        double rx = std::fabs(r.x[1]) + margin, ry = std::fabs(r.y[1]) + margin;
        // The extra 1 accounts for the centre lying in the middle of a pixel. With centre 10 and
        // radius 4, rx is 6 and the box spans 4 to 17, while the filled ellipse spans 6 to 15.
        return QRectF(r.x[0] - rx, r.y[0] - ry, 2 * rx + 1, 2 * ry + 1);
    }
    case rkStrokeCurve:
    case rkFillCurve: {
        // A Bézier curve stays within the hull of its four points, so their extremes bound it
        // without tracing the curve.
        double left = *std::min_element(r.x, r.x + 4), right = *std::max_element(r.x, r.x + 4);
        double top = *std::min_element(r.y, r.y + 4), bottom = *std::max_element(r.y, r.y + 4);
        return covered(left, top, right, bottom).adjusted(-margin, -margin, margin, margin);
    }
    case rkBitmap:
        return QRectF(QPointF(r.x[0], r.y[0]), QSizeF(r.bitmap.size())).adjusted(-1, -1, 1, 1);
    case rkScaledBitmap:
        return covered(r.x[0], r.y[0], r.x[1], r.y[1]).adjusted(-1, -1, 1, 1);
    default:
        // Pen records touch no pixels; QorDirtyArea::Add() ignores the empty rectangle.
        return QRectF();
    }
}

// ------------------------------------------------------------- fonts

QFont plain_font() { return QFontDatabase::systemFont(QFontDatabase::GeneralFont); }

namespace {

// The part of spec from `from` up to the next comma (or the end), trimmed
// and cut to at most 63 characters.
QString spec_part(const QString &spec, int from, int *comma) {
    *comma = spec.indexOf(',', from);
    // A length of -1 takes the rest of the text. The comma then stays at -1, which tells
    // font_from_spec that no further part follows.
    QString part = spec.mid(from, *comma < 0 ? -1 : *comma - from).trimmed();
    return part.left(63);
}

bool font_family_exists(const QString &family) {
    return !family.isEmpty() && QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

}  // namespace

QFont font_from_spec(const char *text) {
    QString spec = QString::fromUtf8(text ? text : "");
    // A text without a comma can only name a system font; an unknown word, an empty text or null
    // gives the plain one.
    if (!spec.contains(',')) {
        if (has_keyword(text, "system-plain")) return plain_font();
        if (has_keyword(text, "system-fixed")) return QFontDatabase::systemFont(QFontDatabase::FixedFont);
        QFont font = plain_font();
        if (has_keyword(text, "system-bold")) font.setBold(true);
        return font;
    }
    int comma = 0;
    QString family = spec_part(spec, 0, &comma);
    QFont font = plain_font();
    if (!font_family_exists(family)) return font;
    // Qt reports a point size of -1 for a font set in pixels, so 10 stands in for it.
    int points = font.pointSize() > 0 ? font.pointSize() : 10;
    font.setFamilies({family});
    // A style name left from the system font would take precedence over the weight and slant set
    // next.
    font.setStyleName(QString());
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    if (comma < 0) return font;
    QString style = spec_part(spec, comma + 1, &comma);
    // An unknown style ends the reading here, so a size after it is ignored and the family keeps
    // its normal style.
    if (!QFontDatabase::styles(family).contains(style, Qt::CaseInsensitive)) return font;
    font = QFontDatabase::font(family, style, points);
    if (comma < 0) return font;
    QString sizeText = spec_part(spec, comma + 1, &comma);
    bool number = false;
    double size = sizeText.toDouble(&number);
    // The lower limit keeps the rounded size at 1 or more, as 0.5 rounds to 1; 12.4 gives 12
    // pixels and 5000 is held to 2000. Otherwise the font keeps its size in points.
    if (number && size >= 0.5) font.setPixelSize(int(std::lround(std::min(size, 2000.0))));
    return font;
}

// ------------------------------------------------------------- colours

bool parse_named_color(const char *spec, QorNamedColor &color) {
    static const struct {
        const char *name;
        int role;
    } bases[] = {
        {"Panel-Background-Color", QPalette::Window},
        {"Panel-Text-Color", QPalette::WindowText},
        {"Panel-Link-Color", QPalette::Link},
        {"Menu-Background-Color", QPalette::Base},
        {"Menu-Selection-Background-Color", QPalette::Highlight},
        {"Menu-Item-Text-Color", QPalette::Text},
        {"Menu-Selected-Item-Text-Color", QPalette::HighlightedText},
        {"Keyboard-Navigation-Color", QPalette::Highlight},
        {"Zux-Favorite-Color", -1},
    };
    static const struct {
        const char *name;
        double tint;
    } tints[] = {
        {"Lighten-1-Tint", 0.59},      {"Lighten-2-Tint", 0.385},           {"Lighten-Max-Tint", 0},
        {"Darken-1-Tint", 1.147},      {"Darken-2-Tint", 1.295},            {"Darken-3-Tint", 1.407},
        {"Darken-4-Tint", 1.555},      {"Darken-Max-Tint", 2},              {"Disabled-Label-Tint", 1.407},
        {"Disabled-Mark-Tint", 0.385}, {"Highlight-Background-Tint", 1.295},
    };
    bool found = false;
    for (const auto &base : bases) {
        if (!has_keyword(spec, base.name)) continue;
        // The role may be -1, which is no palette role and marks a base that has only the fixed
        // colour. The first matching base wins, and color stays untouched when none matches.
        color.role = base.role;
        color.fixed = QColor(220, 220, 250);
        found = true;
        break;
    }
    if (!found) return false;
    // A tint of 1 leaves the colour as it is, so a base named without a tint is used unchanged.
    color.tint = 1.0;
    for (const auto &tint : tints) {
        if (!has_keyword(spec, tint.name)) continue;
        color.tint = tint.tint;
        break;
    }
    return true;
}

QColor tint_color(const QColor &color, double tint) {
    auto channel = [tint](int value) {
        // Below 1 the distance to white shrinks, from 1 to 2 the value falls towards black: 200
        // becomes 223 with 0.59 and 171 with 1.147. A tint of 0 gives 255 and a tint of 2 gives 0.
        double tinted = tint < 1 ? 255 - (255 - value) * tint : value * (2 - tint);
        // A tint above 2 would make the channel negative, so it is held at 0.
        return int(std::clamp(std::lround(tinted), 0L, 255L));
    };
    return QColor(channel(color.red()), channel(color.green()), channel(color.blue()), color.alpha());
}
