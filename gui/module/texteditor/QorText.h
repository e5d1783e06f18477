// The text editor: a multi-line plain-text editor that colours the words of
// four word lists and a set of special characters as the user types,
// completes words from a dictionary, moves the caret word-wise with Control
// and the arrow keys and remembers whether its text changed. The colouring
// is a syntax highlighter, so each edit re-colours only the lines it
// touched; the colours are formats of the document's layout and never enter
// the undo history.
#pragma once

#include <QColor>
#include <QPlainTextEdit>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QSyntaxHighlighter>
#include <QTextBlock>

#include "gui/module/core/QorWidget.h"

class QorText;

// Colours one line (one block of the document) at a time.
class QorTextColours : public QSyntaxHighlighter {
public:
    explicit QorTextColours(QorText *editor);

protected:
    void highlightBlock(const QString &line) override;

private:
    QorText *editor;
};

// One platform line: a screen line of a block (with word wrap off, the
// whole block).
struct QorTextLine {
    QTextBlock block;
    int lineInBlock = 0;
    bool valid() const { return block.isValid(); }
};

class QorText : public QorWidget<QPlainTextEdit> {
public:
    QorText(const QRect &frame, const QString &id, int scrollbars, QWidget *parent);

    // The word lists 1 to 4, special characters and their colours.
    QSet<QString> words[4];
    QSet<QString> folded[4];  // the same in lower case, for case-insensitive colouring
    int longestWord = 0;
    QSet<QChar> specials;
    QColor colours[4] = {QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 200, 0), QColor(185, 185, 185)};
    QColor charColour = QColor(200, 0, 255);
    QColor textColour = QColor(0, 0, 0);
    bool caseSensitive = false;

    void AddWord(int list, const QString &word);
    void AddSpecial(QChar c);
    void SetTextColour(const QColor &colour);
    void SetBackground(const QColor &colour);
    // Re-colours the whole text once the present operation is done (so a
    // program adding 100000 words re-colours once, not 100000 times).
    void RecolourSoon();
    // The colour list (0 to 3) of a word, -1 when it is in none; lists are
    // consulted 2, 3, 1, 4.
    int ListOf(const QString &word) const;

    // Word completion.
    QStringList dictionary;
    bool completionOn = true;
    int completionStart = 3;

    // The changed flag: any change of the text sets it, the program alone
    // clears it.
    bool changed = false;

    bool autoIndent = false;
    int scrollbars = 0;

    // Program operations on the text.
    void Insert(const QString &text);
    void ClearAll();
    void SelectLine(int n);
    void GoToLine(int n);
    bool Find(const QString &text, bool caseSensitiveFind);
    void SetWordWrap(bool on);
    void SetTextWidth(int width);

    // Platform lines (0-based), laid out as they are shown.
    QorTextLine PlatformLine(int n);
    int PlatformLineOf(int position);
    // The text of platform line n (0-based) without its newline.
    QString PlatformLineText(int n);

    // How far the text is scrolled down, in pixels (the editor itself
    // scrolls by lines).
    int VerticalPixels();

    QString Describe() const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QorTextColours *colouring;
    bool recolourPending = false;
    int textWidth = 0;  // the wrapping width set by the program, 0 the view's

    bool MoveByWord(QKeyEvent *event);
    bool Complete(QKeyEvent *event);
    bool IndentNewLine(QKeyEvent *event);
    static bool KeepsChangedFlag(const QKeyEvent *event, const QTextCursor &cursor, int length);
    void ApplyTextWidth();
};

// Characters that may make up a coloured word.
inline bool is_word_char(QChar c) { return c.isLetterOrNumber() || c == ':' || c == '$'; }
