// The text editor's operations: creating an editor, its text, its settings,
// its word lists and colours, and the program's queries.
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QScrollBar>
#include <QTextBlock>

#include <algorithm>

#include "gui/module/core/QorGui.h"
#include "gui/module/texteditor/QorText.h"
#include "gui/module/views/QorLayout.h"
#include "gui/module/views/QorView.h"

namespace {

// Turns the program's text editor calls into work on a QorText. Each call looks up the editor or
// view by its id and gives up, with an empty or zero result where one is due, if the lookup yields
// null; then it picks the action by option keyword and reports an unknown option through ErrorGen.
// The editor keeps all the state, while the code here converts between the two sides: line numbers
// mostly from 1 to 0-based, text positions to UTF-8 byte counts, and colour values into range.
bool is_text_editor(QWidget *widget) { return dynamic_cast<QorText *>(widget) != nullptr; }

// The static cast relies on is_text_editor being the filter for the lookup. Callers must test for
// null.
QorText *find_editor(QorInterface *app, const char *id) {
    return static_cast<QorText *>(lookup_widget(app, id, is_text_editor, "TEXTEDIT"));
}

QColor colour_of(int r, int g, int b) {
    // Values out of range are pulled to the nearest limit: 300, -5, 128 becomes 255, 0, 128.
    return QColor(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
}

// The word list a "Color1" to "Color4" option names (0 to 3), -1 for none.
int word_list_of(const char *option) {
    // The position in this table is the index into the editor's words and colours, so the order
    // must not change.
    static const char *const names[4] = {"color1", "color2", "color3", "color4"};
    for (int i = 0; i < 4; i++)
        if (has_keyword(option, names[i])) return i;
    return -1;
}

// A font as "system-plain", "system-fixed", "system-bold" or "family, style,
// size"; false for a text without a comma naming no system font.
bool font_of(const QString &spec, QFont &font) {
    // font comes in holding the present font and keeps whatever the text does not settle. False is
    // returned only for a text without a comma that names no system font.
    if (!spec.contains(',')) {
        QString name = spec.toLower();
        if (name.contains("system-plain"))
            font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        else if (name.contains("system-fixed")) {
            font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
            // QFontInfo tells about the font actually matched, not the one asked for, which is how
            // a proportional substitute is noticed.
            if (!QFontInfo(font).fixedPitch()) {  // a desktop without a fixed system font
                font.setFamily("monospace");
                font.setStyleHint(QFont::TypeWriter);
            }
        } else if (name.contains("system-bold")) {
            font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
            font.setBold(true);
        } else
            return false;
        return true;
    }
    const QStringList parts = spec.split(',');
    const QString family = parts[0].trimmed().left(63);
    // A family that is not installed leaves the font as it was and still counts as success, so the
    // program gets no error.
    if (!QFontDatabase::hasFamily(family)) return true;
    font = QFontDatabase::font(family, QString(), font.pointSize());
    font.setFamily(family);
    // Style and size are used only together: "Courier, Bold" changes the family alone.
    if (parts.size() < 3) return true;
    const QString style = parts[1].trimmed().left(63);
    // An unknown style ends the work here, so the size after it is not applied either.
    if (!QFontDatabase::styles(family).contains(style, Qt::CaseInsensitive)) return true;
    // This builds a new font, so the present size is handed over in case the third part turns out
    // unusable.
    font = QFontDatabase::font(family, style, font.pointSize());
    bool ok = false;
    double size = parts[2].trimmed().toDouble(&ok);
    // "12.5" is taken; "big", 0 and 1000 leave the size as it is.
    if (ok && size > 0 && size < 1000) font.setPointSizeF(size);
    return true;
}

// The scroll bar the program asks about, or an error when the editor was
// made without it.
QScrollBar *scroll_bar_of(QorText *editor, bool vertical) {
    // Follows the codes used when the editor was made: 1 vertical, 2 horizontal, 3 both.
    bool has = vertical ? editor->scrollbars == 1 || editor->scrollbars == 3 : editor->scrollbars >= 2;
    return has ? (vertical ? editor->verticalScrollBar() : editor->horizontalScrollBar()) : nullptr;
}

// Bytes of UTF-8 in the text before position (offsets count bytes).
int byte_offset(QorText *editor, int position) {
    // With the caret after "né" the position is 2 but the result is 3, because "é" takes two bytes
    // in UTF-8.
    return int(editor->toPlainText().left(position).toUtf8().size());
}

}  // namespace

void QorInterface::TextEdit(double x1, double y1, double x2, double y2, const char *id, int scrollbars,
                            const char *view) {
    QorView *parent = lookup_view(this, view);
    if (!parent) return;
    // Made with an empty frame, which PlaceNew then sets together with the resizing rule. The
    // scroll bar code is brought into 0 to 3, as the editor and scroll_bar_of expect; 7 becomes 3.
    auto *editor = new QorText(QRect(), qtext(id), std::clamp(scrollbars, 0, 3), parent);
    editor->PlaceNew(frame_rect(x1, y1, x2, y2), follow::ALL);
}

void QorInterface::TextAdd(const char *id, const char *text) {
    if (QorText *editor = find_editor(this, id)) editor->Insert(qtext(text));
}

void QorInterface::TextClear(const char *id) {
    if (QorText *editor = find_editor(this, id)) editor->ClearAll();
}

void QorInterface::TextSet(const char *id, const char *option) {
    QorText *editor = find_editor(this, id);
    if (!editor) return;
    // "clear" further down removes just the selected text, unlike TextClear, which empties the
    // editor.
    if (has_keyword(option, "cut"))
        editor->cut();
    else if (has_keyword(option, "copy"))
        editor->copy();
    else if (has_keyword(option, "paste")) {
        editor->paste();
        // Marks the text as changed even when the clipboard has nothing to insert.
        editor->changed = true;
    } else if (has_keyword(option, "clear"))
        editor->textCursor().removeSelectedText();
    else if (has_keyword(option, "select-all"))
        editor->selectAll();
    else if (has_keyword(option, "undo"))
        editor->undo();
    else if (has_keyword(option, "redo"))
        editor->redo();
    else
        ErrorGen("Unknown option");
}

// Lines for "gotoline" and "select" count from 1 and are lowered by one for the editor, which
// keeps them within the text.
void QorInterface::TextSet(const char *id, const char *option, int value) {
    QorText *editor = find_editor(this, id);
    if (!editor) return;
    // The editor wants a prefix longer than completionStart, so a value of 4 is stored as 3 and
    // completion begins with the fourth character.
    if (has_keyword(option, "autocomplete-start"))
        editor->completionStart = value - 1;
    else if (has_keyword(option, "has-autocompletion"))
        editor->completionOn = value != 0;
    else if (has_keyword(option, "autoindent"))
        editor->autoIndent = value != 0;
    else if (has_keyword(option, "wordwrap"))
        editor->SetWordWrap(value != 0);
    else if (has_keyword(option, "editable"))
        editor->setReadOnly(value == 0);
    else if (has_keyword(option, "color-case-sensitive")) {
        // The switch decides which of the two word sets is searched, so words already coloured
        // have to be looked up again.
        editor->caseSensitive = value != 0;
        editor->RecolourSoon();
    } else if (has_keyword(option, "tabwidth"))
        editor->setTabStopDistance(std::clamp(value, 0, 10000));
    else if (has_keyword(option, "textwidth"))
        editor->SetTextWidth(value);
    else if (has_keyword(option, "gotoline"))
        editor->GoToLine(value - 1);
    else if (has_keyword(option, "select"))
        editor->SelectLine(value - 1);
    else if (has_keyword(option, "changed"))
        editor->changed = value != 0;
    else
        ErrorGen("Unknown option");
}

void QorInterface::TextSet(const char *id, const char *option, const char *value) {
    QorText *editor = find_editor(this, id);
    if (!editor) return;
    if (has_keyword(option, "autocomplete")) {
        // Words are appended, and completion takes the first that fits, so the order of these
        // calls decides between words with the same beginning.
        if (*value) editor->dictionary.append(qtext(value));
    } else if (has_keyword(option, "font")) {
        // Starting from the editor's own font lets font_of keep the parts that the program leaves
        // out or that cannot be used.
        QFont font = editor->font();
        if (!font_of(qtext(value), font)) return ErrorGen("Unknown option");
        editor->setFont(font);
    } else
        ErrorGen("Unknown option");
}

void QorInterface::TextColor(const char *id, const char *option, const char *word) {
    QorText *editor = find_editor(this, id);
    if (!editor) return;
    int list = word_list_of(option);
    if (list >= 0)
        editor->AddWord(list, qtext(word));
    else if (has_keyword(option, "char-color")) {
        QString text = qtext(word);
        // Only the first character counts: "+-" adds '+' alone, so several special characters take
        // several calls.
        if (!text.isEmpty()) editor->AddSpecial(text[0]);
    } else
        ErrorGen("Unknown option");
}

void QorInterface::TextColor(const char *id, const char *option, int r, int g, int b) {
    QorText *editor = find_editor(this, id);
    if (!editor) return;
    QColor colour = colour_of(r, g, b);
    int list = word_list_of(option);
    if (list >= 0) {
        // The colour is baked into formats already set, so it shows on existing words only after a
        // new colouring pass.
        editor->colours[list] = colour;
        editor->RecolourSoon();
    } else if (has_keyword(option, "char-color")) {
        editor->charColour = colour;
        editor->RecolourSoon();
    } else if (has_keyword(option, "bgcolor"))
        editor->SetBackground(colour);
    else if (has_keyword(option, "textcolor"))
        editor->SetTextColour(colour);
    else
        ErrorGen("Unknown option");
}

std::string QorInterface::TextGet(const char *id) {
    QorText *editor = find_editor(this, id);
    return editor ? utf8(editor->toPlainText()) : std::string();
}

std::string QorInterface::TextGet(const char *id, int line) {
    QorText *editor = find_editor(this, id);
    return editor ? utf8(editor->PlatformLineText(line - 1)) : std::string();
}

int QorInterface::TextGet(const char *id, const char *option) {
    QorText *editor = find_editor(this, id);
    if (!editor) return 0;
    // Counts screen lines, so a wrapped paragraph above the caret adds as many as it fills.
    if (has_keyword(option, "currentline")) return editor->PlatformLineOf(editor->textCursor().position()) + 1;
    if (has_keyword(option, "vertical-scrollbar")) {
        if (!scroll_bar_of(editor, true)) return ErrorGen("TEXTEDIT has no vertical scrollbar"), 0;
        // The bar's own value counts lines in this kind of editor, so the pixels are added up from
        // the block heights instead. The horizontal bar already works in pixels.
        return editor->VerticalPixels();
    }
    if (has_keyword(option, "horizontal-scrollbar")) {
        QScrollBar *bar = scroll_bar_of(editor, false);
        if (!bar) return ErrorGen("TEXTEDIT has no horizontal scrollbar"), 0;
        return bar->value();
    }
    // Counts paragraphs, not screen lines: one paragraph wrapped over three lines counts as 1.
    if (has_keyword(option, "countlines")) return editor->document()->blockCount();
    if (has_keyword(option, "textlength")) return int(editor->toPlainText().toUtf8().size());
    if (has_keyword(option, "haschanged")) return editor->changed ? 1 : 0;
    // Takes the end of the selection, whichever end the caret is at, as a byte offset like
    // "textlength".
    if (has_keyword(option, "cursor-position")) return byte_offset(editor, editor->textCursor().selectionEnd());
    ErrorGen("Unknown option");
    return 0;
}

int QorInterface::TextGet(const char *id, const char *option, int line) {
    QorText *editor = find_editor(this, id);
    if (!editor) return 0;
    bool width = has_keyword(option, "line-width");
    if (!width && !has_keyword(option, "line-height")) return ErrorGen("Unknown option"), 0;
    // The line is passed on unchanged, so it counts from 0 here. PlatformLine also lays the block
    // out, which the line lookup below depends on.
    QorTextLine at = editor->PlatformLine(line);
    if (!at.valid()) return 0;
    QTextLine screen = at.block.layout()->lineAt(at.lineInBlock);
    if (!screen.isValid()) return 0;
    // naturalTextWidth is the width the text really takes up, not the width available to it;
    // fractions of a pixel are cut off.
    return int(width ? screen.naturalTextWidth() : screen.height());
}

int QorInterface::TextGet(const char *id, const char *option, const char *text) {
    QorText *editor = find_editor(this, id);
    if (!editor) return 0;
    bool exact = has_keyword(option, "case-sensitive-find");
    if (!exact && !has_keyword(option, "find")) return ErrorGen("Unknown option"), 0;
    // -1 means not found, while 0 is returned for a missing editor or an unknown option.
    if (!editor->Find(qtext(text), exact)) return -1;
    // Find leaves the match selected, so the caret's block is the one with the match. The number
    // is that of the paragraph, from 1, and does not count wrapped screen lines.
    return editor->textCursor().block().blockNumber() + 1;
}
