// The slider: a label above a bar with its thumb, hash marks beside the bar
// and limit labels below it (a vertical slider has the maximum's label on
// top and the minimum's below). It queues its identifier, ":" and the value
// when the user lets go of the thumb, or moves it by key or by a click
// beside it; never when the program sets the value.
#pragma once

#include <QColor>
#include <QSlider>

#include "gui/module/buttons/QorControl.h"
#include "gui/module/core/QorWidget.h"

// The bar and thumb, painted here so that bar colours, hash marks and the
// thumb's shape look the same on every style.
class QorSliderBar : public QSlider {
public:
    QorSliderBar(Qt::Orientation orientation, QWidget *parent);
    enum Marks { MARKS_NONE = 0, MARKS_TOP_LEFT = 1, MARKS_BOTTOM_RIGHT = 2, MARKS_BOTH = 3 };
    int marks = MARKS_NONE;
    int markCount = 0;
    bool triangleThumb = false;
    QColor barColor{190, 190, 190};
    QColor fillColor;  // invalid: the bar is not filled
    int thickness = 6;

protected:
    void paintEvent(QPaintEvent *event) override;
};

class QorSlider : public QorWidget<QWidget>, public QorControl {
public:
    QorSlider(const QString &name, const QString &label, int minimum, int maximum, Qt::Orientation orientation,
              QWidget *parent);
    void SetLabel(const QString &text) override;
    void SetLimitLabels(const QString &minimum, const QString &maximum);
    void SetValue(int value);
    int Value() const { return bar->value(); }
    QorSliderBar *Bar() const { return bar; }
    QSize sizeHint() const override;
    QString Describe() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QorSliderBar *bar;
    QString label, minLabel, maxLabel;
    bool programSets = false;
    void Report();
    int LabelHeight() const;
    int LimitsHeight() const;
};
