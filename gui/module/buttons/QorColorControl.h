// The colour control: a grid of 32 by 8 colour cells (a grey ramp, then
// hues from dark to light) and the red, green and blue components in three
// number fields beside it. Clicking a cell or changing a field queues the
// identifier and the three components; setting the colour from the program
// queues nothing.
#pragma once

#include <QColor>
#include <QSpinBox>

#include "gui/module/buttons/QorControl.h"
#include "gui/module/core/QorWidget.h"

class QorColorControl : public QorWidget<QWidget>, public QorControl {
public:
    QorColorControl(const QPoint &at, const QString &name, QWidget *parent);
    void SetLabel(const QString &) override {}  // it has none
    void SetValue(const QColor &colour);
    QColor Value() const;
    static constexpr int COLUMNS = 32, ROWS = 8, CELL = 8;
    static QColor CellColour(int column, int row);
    QString Describe() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QSpinBox *fields[3];
    bool programSets = false;
    void Report();
};
