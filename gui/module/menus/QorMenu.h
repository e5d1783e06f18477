// Menu bars and their menus. A view's menu bar (named "menubar") is made on
// the first menu statement for that view and spans its top; menus and
// submenus are made when first named. Menus keep the labels the program gave
// (Qt would read "&" as a mnemonic in what it shows), and items send their
// message texts to the window of the view that holds the bar.
#pragma once

#include <QMenu>
#include <QMenuBar>

#include "gui/module/core/QorWidget.h"

#include <string>

class QActionGroup;
class QorView;

class QorMenuBar : public QorWidget<QMenuBar> {
public:
    explicit QorMenuBar(QorView *view);

    // The bar of view, made when missing.
    static QorMenuBar *Of(QorView *view, bool make);
    // Keeps the bar across the view's top, as high as its menus need.
    void Fit();
};

class QorMenu : public QMenu {
public:
    QorMenu(const QString &label, QWidget *parent);

    QString label;  // the title as the program gave it
    bool radio = false;

    // An item that queues message (view's window) when chosen; a shortcut
    // text as for keyboard shortcuts ("" none).
    QAction *AddItem(const QString &itemLabel, const QString &shortcut, const std::string &message, QorView *view);
    // Radio mode: choosing an item marks it and unmarks the others.
    void SetRadio(bool on);
    void Mark(QAction *item, bool marked);
    // The first item or submenu with that label (NULL when none).
    QAction *Find(const QString &itemLabel) const;

private:
    QActionGroup *group;
    void Fit(QAction *item);
};

// The label of a menu item or submenu as the program gave it (kept as the
// action's data, where the test harness reads it too).
QString item_label(const QAction *item);
// A label as Qt should show it: "&" stands for itself.
QString shown_text(const QString &label);
