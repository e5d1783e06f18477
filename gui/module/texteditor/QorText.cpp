// The text editor widget: colouring of word lists and special characters,
// word completion, word-wise caret movement, the changed flag, auto-indent,
// and the platform lines (screen lines when words wrap) that the line
// queries of the program use.
#include "gui/module/texteditor/QorText.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

// A key press first settles the changed flag, then passes through word movement, completion and
// auto-indent in turn, and reaches the base editor if none of them takes it. Changes to word
// lists, special characters and colours are gathered into one delayed pass of the highlighter,
// which reads the editor's sets and palette fields directly. Line numbers refer to screen lines,
// found by walking the blocks from the top and having the layout engine lay out each block before
// its lines are counted. GoToLine and SelectLine share that walk, and its reverse turns a caret
// position back into a line number.
constexpr int SPECIAL = 4;  // colour slot of the special characters
constexpr int PLAIN = -1;   // text colour

// Ctrl+Left stops before one of these.
bool stops_left(QChar c) {
    // The range from '(' to '/' takes in ( ) * + , - . and /. A block's end is read from the
    // document as a paragraph separator, so that has to stop the caret too.
    ushort u = c.unicode();
    return u == '\t' || u == '\n' || u == '\r' || u == ' ' || u == '"' || (u >= '(' && u <= '/') || u == ':' ||
           u == ';' || u == '=' || u == '^' || c == QChar::ParagraphSeparator;
}

// Ctrl+Right stops before one of these.
bool stops_right(QChar c) {
    static const QString stops = QStringLiteral(" :/\n.()\"\t-+*^,;=\r");
    return stops.contains(c) || c == QChar::ParagraphSeparator;
}

// Besides caret movement this covers Escape, the modifier and lock keys and F1 to F35, since none
// of them types text. KeepsChangedFlag relies on it.
bool is_navigation(int key) {
    switch (key) {
    case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down:
    case Qt::Key_Home: case Qt::Key_End: case Qt::Key_Insert: case Qt::Key_PageUp: case Qt::Key_PageDown:
    case Qt::Key_Escape: case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Alt: case Qt::Key_Meta:
    case Qt::Key_AltGr: case Qt::Key_CapsLock: case Qt::Key_NumLock: case Qt::Key_ScrollLock:
        return true;
    default:
        return key >= Qt::Key_F1 && key <= Qt::Key_F35;
    }
}

}  // namespace

// ------------------------------------------------------------ colouring

QorTextColours::QorTextColours(QorText *owner) : QSyntaxHighlighter(owner->document()), editor(owner) {}

// Works in two steps: each character gets a colour slot, then runs of equal slots become formats.
// Special characters are entered first and listed words written over them, so a special ':' inside
// a listed word takes the word's colour.
void QorTextColours::highlightBlock(const QString &line) {
    const int n = line.size();
    if (n == 0) return;
    // A slot is PLAIN, a word list index from 0 to 3, or SPECIAL, so list numbers must stay below
    // 4.
    std::vector<signed char> slot(n, PLAIN);
    if (!editor->specials.isEmpty())
        for (int i = 0; i < n; i++)
            if (editor->specials.contains(line[i])) slot[i] = SPECIAL;
    const int longest = editor->longestWord;
    if (longest > 0) {
        for (int i = 0; i < n; i++) {
            // A word may start after a digit, ':' or '$' but not after a letter. With "if" listed,
            // "$if" still gets its last two characters coloured, because the scan tries again at
            // the 'i'.
            if (!is_word_char(line[i]) || (i > 0 && line[i - 1].isLetter())) continue;
            // The scan goes at most one character beyond the longest listed word, enough to know
            // that the run is too long. With a longest word of 5, a run of 200 letters is given up
            // after 6, which keeps long lines cheap.
            int end = i;
            while (end < n && is_word_char(line[end]) && end - i <= longest) end++;
            if (end - i > longest) continue;  // longer than every listed word
            int list = editor->ListOf(line.mid(i, end - i));
            if (list >= 0) std::fill(slot.begin() + i, slot.begin() + end, static_cast<signed char>(list));
        }
    }
    // Slots 1 1 1 -1 4 give two formats, one of three characters and one of a single character.
    // Plain stretches get none and so follow the palette's text colour.
    for (int i = 0; i < n;) {
        int end = i + 1;
        while (end < n && slot[end] == slot[i]) end++;
        if (slot[i] != PLAIN) {
            QTextCharFormat format;
            format.setForeground(slot[i] == SPECIAL ? editor->charColour : editor->colours[slot[i]]);
            setFormat(i, end - i, format);
        }
        i = end;
    }
}

// ------------------------------------------------------------- the editor

QorText::QorText(const QRect &frame, const QString &id, int bars, QWidget *parent)
    : QorWidget(frame, id, parent), scrollbars(bars), colouring(new QorTextColours(this)) {
    // An editor is typed into: a click gives it the keyboard, as users expect.
    setFocusPolicy(Qt::StrongFocus);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Scroll bar codes: 0 none, 1 vertical, 2 horizontal, 3 both. An editor without bars loses its
    // frame as well.
    setVerticalScrollBarPolicy(bars == 1 || bars == 3 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(bars >= 2 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setFrameShape(bars ? QFrame::StyledPanel : QFrame::NoFrame);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, textColour);
    setPalette(colours);
    // Only a change of length counts here, because a pure format change reports as many characters
    // removed as added. Text replaced by equally long text is left to the places that set the flag
    // themselves, such as keyPressEvent and Insert.
    connect(document(), &QTextDocument::contentsChange, this, [this](int, int removed, int added) {
        if (removed != added) changed = true;
    });
}

int QorText::ListOf(const QString &word) const {
    // A word entered in several lists takes the first hit in this order: one in lists 0 and 1 gets
    // colour 1.
    static const int order[4] = {1, 2, 0, 3};
    const QString key = caseSensitive ? word : word.toLower();
    for (int list : order)
        if ((caseSensitive ? words : folded)[list].contains(key)) return list;
    return -1;
}

// The list must be 0 to 3; it is not checked here. Both spellings are stored so that caseSensitive
// can be switched later without rebuilding the sets, and longestWord has to grow along with them
// or highlightBlock would skip the new word as too long.
void QorText::AddWord(int list, const QString &word) {
    if (word.isEmpty()) return;
    words[list].insert(word);
    folded[list].insert(word.toLower());
    longestWord = std::max(longestWord, int(word.size()));
    RecolourSoon();
}

void QorText::AddSpecial(QChar c) {
    specials.insert(c);
    RecolourSoon();
}

// Plain text carries no format of its own, so the palette is what colours it; textColour keeps the
// value alongside.
void QorText::SetTextColour(const QColor &colour) {
    textColour = colour;
    QPalette colours = palette();
    colours.setColor(QPalette::Text, colour);
    setPalette(colours);
    RecolourSoon();
}

// Word formats set just the foreground, so a repaint is enough and no new colouring pass is
// needed.
void QorText::SetBackground(const QColor &colour) {
    QPalette colours = palette();
    colours.setColor(QPalette::Base, colour);
    setPalette(colours);
    viewport()->update();
}

void QorText::RecolourSoon() {
    if (recolourPending) return;
    recolourPending = true;
    // A zero timer fires once control is back in the event loop. With the editor as its context
    // object, the callback is dropped if the editor is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the pass, so a request made from then on schedules another one.
        recolourPending = false;
        colouring->rehighlight();
    });
}

// ---------------------------------------------------------------- keys

bool QorText::KeepsChangedFlag(const QKeyEvent *event, const QTextCursor &cursor, int length) {
    // The answer is wanted before the key is handled, while the cursor still shows what the key
    // would act on. True means that this key press by itself gives no reason to set the flag.
    if (is_navigation(event->key())) return true;
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return true;
    // This must come before the two edge tests: with text selected, Backspace at position 0 and
    // Delete at the end still remove the selection.
    if (cursor.hasSelection()) return false;
    if (event->key() == Qt::Key_Backspace && cursor.position() == 0) return true;
    // The length passed in leaves out the document's closing paragraph separator. For "abc"
    // characterCount is 4, so length is 3 and Delete at position 3 has nothing to remove.
    if (event->key() == Qt::Key_Delete && cursor.position() == length) return true;
    return false;
}

void QorText::keyPressEvent(QKeyEvent *event) {
    // Shortcuts that edit (paste, cut, undo) set the flag through the
    // change of the text itself.
    if (!KeepsChangedFlag(event, textCursor(), document()->characterCount() - 1)) changed = true;
    // The first handler to return true has dealt with the key, and the base editor must not see it
    // as well or the text would be inserted twice.
    if (MoveByWord(event) || Complete(event) || IndentNewLine(event)) return;
    QorWidget::keyPressEvent(event);
}

bool QorText::MoveByWord(QKeyEvent *event) {
    // Arrow keys may arrive with the keypad modifier set, which must not count as an extra
    // modifier in the test below.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool shift = mods & Qt::ShiftModifier;
    // Control is required and Shift allowed; a combination with Alt or Meta goes on to the other
    // handlers.
    if (!(mods & Qt::ControlModifier) || (mods & ~(Qt::ControlModifier | Qt::ShiftModifier))) return false;
    if (event->key() != Qt::Key_Left && event->key() != Qt::Key_Right) return false;
    QTextDocument *doc = document();
    QTextCursor cursor = textCursor();
    int start = cursor.selectionStart(), end = cursor.selectionEnd();
    int target;
    if (event->key() == Qt::Key_Left) {
        // Starting one before the caret steps over a stop character it already stands behind. In
        // "ab cd" with the caret at 5 the scan halts at the space, position 2; pressed again it
        // runs to -1, which becomes 0.
        target = start - 1;
        while (target >= 0 && !stops_left(doc->characterAt(target))) target--;
        target = std::max(target, 0);
        // With Shift this sets the anchor at the far end of the selection, and the later
        // KeepAnchor move stretches it to the target.
        cursor.setPosition(shift ? end : target);
    } else {
        QTextBlock block = doc->findBlock(end);
        // The block's length includes its separator, so this is the position just before the line
        // break.
        int lineEnd = block.position() + block.length() - 1;
        // From 0 in "ab cd" the caret goes to 2, then to 5. On the last line end + 1 may lie
        // beyond the text, so the target is held to lineEnd.
        target = end + 1;
        while (target < lineEnd && !stops_right(doc->characterAt(target))) target++;
        // At the end of a line already, the caret goes on to the next one
        // rather than stay there for good.
        target = end == lineEnd && block.next().isValid() ? lineEnd + 1 : std::min(target, lineEnd);
        cursor.setPosition(shift ? start : target);
    }
    if (shift) cursor.setPosition(target, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    return true;
}

bool QorText::Complete(QKeyEvent *event) {
    if (!completionOn || dictionary.isEmpty()) return false;
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString typed = event->text();
    // Only a single printable character can start a completion; control characters, Delete (0x7f)
    // and longer input are left to normal typing.
    if (typed.size() != 1 || typed[0] < QChar(' ') || typed[0] == QChar(0x7f) || isReadOnly()) return false;
    QTextCursor cursor = textCursor();
    const int at = cursor.selectionStart();
    const QTextBlock block = document()->findBlock(at);
    const QString line = block.text();
    const int column = at - block.position();
    // Only a space or tab ends the word here, so in "(pri" the bracket belongs to the prefix and
    // must match the dictionary too.
    int wordStart = column;
    while (wordStart > 0 && line[wordStart - 1] != ' ' && line[wordStart - 1] != '\t') wordStart--;
    const QString prefix = line.mid(wordStart, column - wordStart) + typed;
    // The typed character is already counted in the prefix, so a completionStart of 3 offers words
    // from the fourth character on.
    if (prefix.size() <= completionStart) return false;
    // The first entry that fits wins, in dictionary order and with case respected; a word equal to
    // the prefix has nothing to add.
    for (const QString &word : dictionary) {
        if (word.size() <= prefix.size() || !word.startsWith(prefix)) continue;
        const QString rest = word.mid(prefix.size() - 1);  // the typed character first
        cursor.insertText(rest);
        // The proposed part is left selected, so that further typing replaces it. With "pri" at 0
        // to 3, typing 'n' and "printer" in the dictionary, "nter" is inserted at 3 and positions
        // 4 to 7 are selected.
        cursor.setPosition(at + 1);
        cursor.setPosition(at + int(rest.size()), QTextCursor::KeepAnchor);
        setTextCursor(cursor);
        return true;
    }
    return false;
}

bool QorText::IndentNewLine(QKeyEvent *event) {
    if (!autoIndent || isReadOnly()) return false;
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
    QTextCursor cursor = textCursor();
    const QString line = cursor.block().text();
    int indent = 0;
    while (indent < line.size() && (line[indent] == ' ' || line[indent] == '\t')) indent++;
    // With the caret inside the indent, only the blanks before it are copied, as the rest move
    // down with the text. Four blanks and the caret at 2 give two copied plus two moved, still
    // four.
    cursor.insertText("\n" + line.left(std::min(indent, cursor.positionInBlock())));
    setTextCursor(cursor);
    ensureCursorVisible();
    return true;
}

void QorText::insertFromMimeData(const QMimeData *source) {
    // Set by hand because replacing a selection with equally long text would not show up as a
    // change of length.
    changed = true;
    QorWidget::insertFromMimeData(source);
}

// ------------------------------------------------- the program's changes

void QorText::Insert(const QString &text) {
    // Works at the caret and replaces a selection if there is one.
    textCursor().insertText(text);
    changed = true;
}

void QorText::ClearAll() {
    // Setting the whole text also discards the undo history, so the cleared text cannot be brought
    // back by undo.
    setPlainText(QString());
    changed = true;
}

void QorText::SetWordWrap(bool on) {
    setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    // The right margin that narrows the text applies only while words wrap, so it is worked out
    // again on each switch.
    ApplyTextWidth();
}

// The text rectangle's width: words wrap there instead of at the view's
// edge (a narrower one leaves the rest of the view empty).
void QorText::SetTextWidth(int width) {
    textWidth = std::max(width, 0);
    ApplyTextWidth();
}

void QorText::ApplyTextWidth() {
    // The present margin is added back to get the full width, otherwise each call would narrow the
    // text further. A viewport of 500 with a margin of 100 gives 600, and a text width of 400 then
    // gives a margin of 200.
    int room = viewport()->width() + viewportMargins().right();
    int margin = textWidth > 0 && lineWrapMode() != QPlainTextEdit::NoWrap ? std::max(room - textWidth, 0) : 0;
    setViewportMargins(0, 0, margin, 0);
}

void QorText::resizeEvent(QResizeEvent *event) {
    QorWidget::resizeEvent(event);
    // The base class goes first, so that the viewport has its new size when the margin is
    // computed.
    if (textWidth > 0) ApplyTextWidth();
}

// ------------------------------------------------------- platform lines

QorTextLine QorText::PlatformLine(int n) {
    if (n < 0) return {};
    QAbstractTextDocumentLayout *layout = document()->documentLayout();
    if (lineWrapMode() == QPlainTextEdit::NoWrap) {
        QTextBlock block = document()->findBlockByNumber(n);
        // Called for its effect: the block is laid out if it was not yet, so that callers can read
        // its lines.
        if (block.isValid()) layout->blockBoundingRect(block);
        return {block, 0};
    }
    // Takes off each block's lines until n falls inside one. With blocks of 3, 1 and 2 lines, n =
    // 4 becomes 1, then 0, which is the first line of the third block. The walk starts at the top,
    // so the cost grows with the line number.
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        layout->blockBoundingRect(block);
        int lines = std::max(block.layout()->lineCount(), 1);
        if (n < lines) return {block, n};
        n -= lines;
    }
    return {};
}

// The reverse of PlatformLine: the lines of all blocks before the one holding position, plus the
// line within it. Without wrapping the block number is already the answer.
int QorText::PlatformLineOf(int position) {
    QTextBlock at = document()->findBlock(position);
    if (lineWrapMode() == QPlainTextEdit::NoWrap) return at.blockNumber();
    QAbstractTextDocumentLayout *layout = document()->documentLayout();
    int line = 0;
    for (QTextBlock block = document()->begin(); block.isValid() && block != at; block = block.next()) {
        layout->blockBoundingRect(block);
        line += std::max(block.layout()->lineCount(), 1);
    }
    layout->blockBoundingRect(at);
    QTextLine inBlock = at.layout()->lineForTextPosition(position - at.position());
    return line + (inBlock.isValid() ? inBlock.lineNumber() : 0);
}

QString QorText::PlatformLineText(int n) {
    QorTextLine line = PlatformLine(n);
    if (!line.valid()) return QString();
    QTextLine screen = line.block.layout()->lineAt(line.lineInBlock);
    // If the layout has no such line, the block's whole text stands in for it.
    if (!screen.isValid()) return line.block.text();
    return line.block.text().mid(screen.textStart(), screen.textLength());
}

// The platform line n (0-based, kept within the text): its start and its
// end before the newline.
static void line_span(QorText *editor, int n, int &start, int &end) {
    QorTextLine line = editor->PlatformLine(std::max(n, 0));
    if (!line.valid()) {  // past the end: the last line
        QTextBlock last = editor->document()->lastBlock();
        // The last block may not be laid out yet, and its line count is needed to pick its last
        // screen line.
        editor->document()->documentLayout()->blockBoundingRect(last);
        line = {last, std::max(last.layout()->lineCount() - 1, 0)};
    }
    start = line.block.position();
    end = start + line.block.length() - 1;
    QTextLine screen = line.block.layout()->lineAt(line.lineInBlock);
    if (screen.isValid() && editor->lineWrapMode() != QPlainTextEdit::NoWrap) {
        // Screen line offsets count from the block's start. A block at 100 whose line starts at 20
        // and has 15 characters gives 120 to 135.
        start = line.block.position() + screen.textStart();
        end = start + screen.textLength();
    }
}

void QorText::GoToLine(int n) {
    int start, end;
    line_span(this, n, start, end);
    QTextCursor cursor = textCursor();
    // Moves the anchor too, so an existing selection is dropped.
    cursor.setPosition(start);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void QorText::SelectLine(int n) {
    int start, end;
    line_span(this, n, start, end);
    QTextCursor cursor = textCursor();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    ensureCursorVisible();
}

bool QorText::Find(const QString &text, bool caseSensitiveFind) {
    if (text.isEmpty()) return false;
    QTextDocument::FindFlags flags;
    if (caseSensitiveFind) flags |= QTextDocument::FindCaseSensitively;
    // Searching from the end of the selection makes a repeated call go on to the next match, since
    // a match is left selected.
    const int from = textCursor().selectionEnd();
    QTextCursor found = document()->find(text, from, flags);
    if (found.isNull()) {
        // Nothing was found further on, so the search starts again from the top.
        found = document()->find(text, 0, flags);
        if (!found.isNull() && found.selectionStart() >= from - 1) found = QTextCursor();
    }
    if (found.isNull()) return false;
    setTextCursor(found);
    ensureCursorVisible();
    return true;
}

int QorText::VerticalPixels() {
    QAbstractTextDocumentLayout *layout = document()->documentLayout();
    double pixels = 0;
    const QTextBlock first = firstVisibleBlock();
    for (QTextBlock block = document()->begin(); block.isValid() && block != first; block = block.next())
        pixels += layout->blockBoundingRect(block).height();
    // contentOffset covers the part of the first visible block that is scrolled away. At the very
    // top it equals the document margin, so adding the margin makes an unscrolled editor report 0.
    return int(pixels - contentOffset().y() + document()->documentMargin());
}

// ---------------------------------------------------------- test reports

QString QorText::Describe() const {
    QTextCursor cursor = textCursor();
    QString runs;
    int blocks = 0;
    for (QTextBlock block = document()->begin(); block.isValid() && blocks < 40; block = block.next(), blocks++) {
        // These are the highlighter's formats, kept in the layout apart from the document's own,
        // so a colouring pass still waiting is not reflected yet.
        for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
            QColor c = range.format.foreground().color();
            runs += QString(" %1=%2,%3,%4")
                        .arg(block.text().mid(range.start, range.length))
                        .arg(c.red())
                        .arg(c.green())
                        .arg(c.blue());
        }
    }
    QColor text = palette().color(QPalette::Text);
    return QString("selection=%1-%2 changed=%3 text=%4,%5,%6 colours:%7")
        .arg(cursor.selectionStart())
        .arg(cursor.selectionEnd())
        .arg(changed ? 1 : 0)
        .arg(text.red())
        .arg(text.green())
        .arg(text.blue())
        .arg(runs.isEmpty() ? QString(" none") : runs);
}
