// The ready-made kits this family places: the spin control (a label and a
// number field with arrows), the calendar date field (a date with a month
// pop-up), the hyperlink label (opens its address with the desktop's
// opener) and the status bar (a label, a trailing label and a bar from 0 to
// 100). None of them queues messages: the program reads them.
#pragma once

#include <QDateEdit>
#include <QProgressBar>
#include <QSpinBox>

#include "gui/module/buttons/QorControl.h"
#include "gui/module/buttons/QorLabelledField.h"
#include "gui/module/core/QorWidget.h"

class QorSpinner : public QorLabelledField<QSpinBox> {
public:
    QorSpinner(const QPoint &at, const QString &name, const QString &label, int minimum, int maximum, int step,
               QWidget *parent);
    void SetLabel(const QString &text) override;
    void SetValue(int value) { field->setValue(value); }
    int Value() const { return field->value(); }
    QSize sizeHint() const override;
    QString Describe() const override;

protected:
    // The field keeps its preferred width at the right edge.
    int Divider() const override;
};

// The date field. Day-first order (order flag 0) or month first (1);
// separator code 0 ".", 1 "/", 2 "-".
class QorCalendar : public QorWidget<QDateEdit>, public QorControl {
public:
    QorCalendar(const QPoint &at, const QString &name, bool monthFirst, int separator, const QDate &date,
                QWidget *parent);
    void SetLabel(const QString &) override {}  // it has none
    bool MonthFirst() const { return monthFirst; }

private:
    bool monthFirst;
};

class QorUrlView : public QorWidget<QWidget> {
public:
    QorUrlView(const QPoint &at, const QString &name, const QString &text, const QString &url, QWidget *parent);
    QColor normalColor{0, 0, 238}, clickColor{220, 0, 0}, hoverColor{80, 80, 255};
    QSize sizeHint() const override;
    QString Describe() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QString text, url;
    bool hovered = false, pressed = false;
};

class QorStatusBar : public QorWidget<QWidget> {
public:
    QorStatusBar(const QString &name, const QString &label, const QString &trailing, QWidget *parent);
    // Shows value (0 to 100) with the two labels.
    void Set(const QString &label, const QString &trailing, double value);
    QString Describe() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString label, trailing;
    QProgressBar *bar;
    int LabelsHeight() const;
};
