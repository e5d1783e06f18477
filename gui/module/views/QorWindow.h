// The program's windows: a top-level widget whose top view (named like the
// window) fills it. Close boxes and activation only queue messages for the
// program; looks, feels and flags map onto the nearest Qt window flags.
#pragma once

#include <QWidget>

#include <memory>
#include <string>

class QorMessageHub;
class QorView;
struct QorWindowBuffer;

namespace look {
enum { DOCUMENT, TITLED, FLOATING, MODAL, BORDERED, NO_BORDER };
}
namespace feel {
enum { NORMAL, MODAL_APP, MODAL_ALL, FLOATING_APP, FLOATING_ALL };
}
namespace wflag {
enum : unsigned {
    NOT_MOVABLE = 1u << 0,
    NOT_CLOSABLE = 1u << 1,
    NOT_ZOOMABLE = 1u << 2,
    NOT_MINIMIZABLE = 1u << 3,
    NOT_H_RESIZABLE = 1u << 4,
    NOT_V_RESIZABLE = 1u << 5,
    ACCEPT_FIRST_CLICK = 1u << 6,
    NO_WORKSPACE_ACTIVATION = 1u << 7,
    ASYNCHRONOUS_CONTROLS = 1u << 8,
};
}

// The longest side a window may have (right minus left).
constexpr int LARGEST_SIDE = 8191;

class QorWindow : public QWidget {
public:
    QorWindow(const QRect &frame, const QString &id, const QString &title, QorMessageHub *hub);
    ~QorWindow() override;

    int layout = -1;  // resizing mode of objects created from now on; -1 each kind's default
    std::string windowId;
    QorView *topView = nullptr;

    int windowLook = look::TITLED;
    int windowFeel = feel::NORMAL;
    unsigned windowFlags = wflag::ASYNCHRONOUS_CONTROLS;
    bool allWorkspaces = false;
    // Size limits as the program gives them (right minus left).
    int minWidth = 10, maxWidth = 3000, minHeight = 10, maxHeight = 3000;

    // Makes the Qt window follow look, feel, flags and limits.
    void ApplyLookAndFlags();
    void ApplySizeLimits();
    // Makes the window the active one (also after a deactivation).
    void Activate();
    // Queues a message text; sets the drop texts (replacing the last drop).
    void Queue(const std::string &text);
    void SetDrops(const std::string &texts);
    // Look, feel and flags in words, for the test harness.
    std::string Describe() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QorMessageHub *hub;
    std::shared_ptr<QorWindowBuffer> buffer;
};
