// Typing into the text editor: a 1 MB program text coloured by four word
// lists of 1000 words each. Measures setting the text as a program does
// (one textedit add) and every keystroke as the user makes it (the key,
// the re-colouring of its line and the repaint), under Qt's offscreen
// platform, in processor time. Fails when the text takes a second or more, or when a
// keystroke of the slowest hundredth takes a frame (16 ms) or more.
#include <QApplication>
#include <QTest>
#include <QTextCursor>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "gui/module/texteditor/QorText.h"

namespace {

// Processor time of this thread, which does all the work (offscreen painting
// included): unlike the wall clock, other programs on the machine do not
// change it.
double cpu_ms() {
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Lines of a program that use words of every list.
QString program_text(int bytes) {
    QString text;
    for (int i = 0; text.size() < bytes; i++)
        text += QString("if kw%1 = 1 then fn%2(a$, (b + 3)) : gui%3 \"text\" rem %4 end\n")
                    .arg(i % 1000)
                    .arg((i * 7) % 1000)
                    .arg((i * 13) % 1000)
                    .arg(i);
    return text;
}

}  // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QWidget window;
    window.resize(800, 600);
    QorText editor(QRect(0, 0, 800, 600), "ed", 1, &window);
    window.show();
    const char *prefixes[4] = {"kw", "fn", "gui", "rem"};
    for (int list = 0; list < 4; list++)
        for (int i = 0; i < 1000; i++) editor.AddWord(list, QString("%1%2").arg(prefixes[list]).arg(i));
    QCoreApplication::processEvents();

    const QString text = program_text(1 << 20);
    double start = cpu_ms();
    editor.Insert(text);
    QCoreApplication::processEvents();
    editor.viewport()->repaint();
    const double setting = cpu_ms() - start;

    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(int(text.size() / 2));
    editor.setTextCursor(cursor);
    editor.ensureCursorVisible();
    QCoreApplication::processEvents();
    const QString typed = "print kw12 + fn7(x) : rem typed\n";
    std::vector<double> keys;
    for (int round = 0; round < 10; round++)
        for (QChar c : typed) {
            start = cpu_ms();
            if (c == '\n')
                QTest::keyClick(&editor, Qt::Key_Return);
            else
                QTest::keyClick(&editor, c.toLatin1());
            QCoreApplication::processEvents();
            editor.viewport()->repaint();
            keys.push_back(cpu_ms() - start);
        }
    std::sort(keys.begin(), keys.end());
    const double median = keys[keys.size() / 2], p99 = keys[keys.size() * 99 / 100], worst = keys.back();
    std::printf("textedit: 1 MB text set in %.1f ms\n", setting);
    std::printf("textedit: %zu keystrokes, median %.2f ms, 99th percentile %.2f ms, slowest %.2f ms\n", keys.size(),
                median, p99, worst);
    bool ok = setting < 1000 && p99 < 16;
    std::printf("textedit: %s\n", ok ? "within budget" : "OVER BUDGET");
    return ok ? 0 : 1;
}
