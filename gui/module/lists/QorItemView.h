// What the list box, the tree box and the column box share on top of the
// widget base: one selected item at most, the "_Select" text when the
// selection changes and the "_Invoke" text on a double click or Enter, each
// with the program's 1-based position of the selected item, the scroll bars
// the program asked for, and the keyboard focus on a click as well as by
// Tab (a list is worked with the arrow keys once clicked).
#pragma once

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <string>

#include "gui/module/core/QorWidget.h"

template <class View>
class QorItemView : public QorWidget<View> {
public:
    QorItemView(const QRect &frame, const QString &id, QWidget *parent) : QorWidget<View>(frame, id, parent) {
        this->setSelectionMode(QAbstractItemView::SingleSelection);
        this->setSelectionBehavior(QAbstractItemView::SelectRows);
        this->setEditTriggers(QAbstractItemView::NoEditTriggers);
        this->setFocusPolicy(Qt::StrongFocus);
        this->viewport()->setMouseTracking(true);
    }

    // The program's 1-based position of the item at index.
    virtual int PositionOf(const QModelIndex &index) const = 0;

    QModelIndex SelectedIndex() const {
        QModelIndexList rows = this->selectionModel()->selectedRows();
        return rows.isEmpty() ? QModelIndex() : rows.first();
    }
    // 0 when no item is selected.
    int SelectedPosition() const {
        QModelIndex selected = SelectedIndex();
        return selected.isValid() ? PositionOf(selected) : 0;
    }

    // Scroll bars of list and tree boxes: 0 none, 1 vertical, 2 horizontal,
    // 3 both.
    void SetScrollBars(int which) {
        this->setVerticalScrollBarPolicy(which == 1 || which == 3 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        this->setHorizontalScrollBarPolicy(which == 2 || which == 3 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    }

    // Selects the item at index and scrolls it into view.
    void SelectIndex(const QModelIndex &index) {
        this->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        this->scrollTo(index);
    }

    // Row n (1-based) of a list without levels: 0 deselects, a row that is
    // not there changes nothing.
    void SelectRow(int n) {
        if (n == 0) this->clearSelection();
        if (n < 1 || n > this->model()->rowCount()) return;
        SelectIndex(this->model()->index(n - 1, 0));
    }

protected:
    // After setModel: a change of the selected item queues "_Select"
    // (nothing when the selection has gone). Items added or removed before
    // the selected one move it, but it stays the same item: no text.
    // Removing the selected item (or an item holding it) leaves nothing
    // selected, rather than passing the selection to a neighbour.
    void ReportSelections() {
        QObject::connect(this->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
            QModelIndex selected = SelectedIndex();
            if (selected == reported) return;
            reported = selected;
            Report(":_Select:");
        });
    }

    // Before the platform view moves its current item off rows that go.
    void rowsAboutToBeRemoved(const QModelIndex &parent, int first, int last) override {
        if (Removes(SelectedIndex(), parent, first, last)) {
            this->selectionModel()->clearCurrentIndex();
            this->clearSelection();
        }
        View::rowsAboutToBeRemoved(parent, first, last);
    }

    // Whether removing rows first to last of parent removes index.
    static bool Removes(QModelIndex index, const QModelIndex &parent, int first, int last) {
        for (; index.isValid(); index = index.parent())
            if (index.parent() == parent && index.row() >= first && index.row() <= last) return true;
        return false;
    }

    void Report(const char *what) {
        int position = SelectedPosition();
        if (position > 0) this->Queue(this->Identifier() + what + std::to_string(position) + "|");
    }

    void keyPressEvent(QKeyEvent *event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            Report(":_Invoke:");
            event->accept();
            return;
        }
        View::keyPressEvent(event);
    }

    void mouseDoubleClickEvent(QMouseEvent *event) override {
        View::mouseDoubleClickEvent(event);
        if (this->indexAt(event->position().toPoint()).isValid()) Report(":_Invoke:");
    }

private:
    QPersistentModelIndex reported;  // the item of the last "_Select"
};
