// Filling a list without waiting: items and cells that the interpreter
// thread adds to a list box or a column box queue in the list's feed, and
// one call posted to the GUI thread adds everything queued since. A program
// that adds a hundred thousand items so waits for the GUI thread once, not
// a hundred thousand times. Every later GUI call is posted after that call
// and so finds the items in place. Only additions that cannot fail once the
// list is known go through a feed.
#pragma once

#include <QMetaObject>
#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

template <class Op>
class QorListFeed : public std::enable_shared_from_this<QorListFeed<Op>> {
public:
    // apply runs on the GUI thread with everything queued, in order.
    QorListFeed(QObject *guiObject, std::function<void(std::vector<Op> &)> apply)
        : gui(guiObject), applyOps(std::move(apply)) {}

    // Interpreter thread: queues op; the first one since the last delivery
    // posts the delivery.
    void Add(Op op) {
        std::lock_guard<std::mutex> lock(mutex);
        ops.push_back(std::move(op));
        if (posted) return;
        posted = true;
        std::shared_ptr<QorListFeed> self = this->shared_from_this();
        QMetaObject::invokeMethod(gui, [self] { self->Deliver(); }, Qt::QueuedConnection);
    }

    // GUI thread: what is queued now goes into the list at once.
    void Deliver() {
        std::vector<Op> taken;
        {
            std::lock_guard<std::mutex> lock(mutex);
            taken.swap(ops);
            posted = false;
        }
        if (open && !taken.empty()) applyOps(taken);
    }

    // GUI thread, when the list goes: later deliveries drop their items. The
    // interpreter thread reads it after the GUI call that removed the list
    // has come back.
    void Close() { open = false; }
    bool Open() const { return open; }

private:
    QObject *gui;
    std::function<void(std::vector<Op> &)> applyOps;
    std::mutex mutex;
    std::vector<Op> ops;
    bool posted = false;
    std::atomic<bool> open{true};
};
