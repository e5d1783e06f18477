// The registry of container views: identifier, view and kind tag of every
// registration, in registration order. Duplicate identifiers are accepted;
// lookups see the earliest. It owns no view. Used on the GUI thread only.
#pragma once

#include <QPointer>
#include <QWidget>

#include <atomic>
#include <string>
#include <vector>

class QorList {
public:
    void AddView(const char *name, QWidget *view, int type);
    int ViewNum(const char *name) const;  // -1 when none
    QWidget *GetView(const char *name) const;
    int GetType(const char *name) const;  // 0 when none
    int DelView(const char *name);        // -1 when none
    void DelAll();
    int CountItems() const { return int(entries.size()); }
    QWidget *ItemAt(int i) const;
    void PrintOut() const;
    // Removes the registrations of exactly this view object.
    void DelViewObject(const QWidget *view);
    // Counts every change of the registry (and of the lists of bitmaps and
    // canvases, which call Changed): what the interpreter thread found for
    // an identifier holds while the count stays the same.
    unsigned Generation() const { return generation.load(); }
    void Changed() { generation++; }

private:
    struct entry {
        std::string name;
        QPointer<QWidget> view;  // NULL once the view is gone
        int type;
    };
    std::vector<entry> entries;
    std::atomic<unsigned> generation{0};
};
