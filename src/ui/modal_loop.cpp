// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/modal_loop.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace ravlo {
namespace {

// Ends a loop when its window hides or is destroyed.
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget* window, QEventLoop* loop) : window_(window), loop_(loop)
    {
        window->installEventFilter(this);
        QObject::connect(window, &QObject::destroyed, loop, &QEventLoop::quit);
    }
    ~HideWatcher() override
    {
        if (window_) window_->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Hide && !event->spontaneous()) loop_->quit();
        return false;
    }

private:
    QPointer<QWidget> window_;
    QEventLoop* loop_;
};

struct ActiveLoop {
    QWidget* window;
    QEventLoop* loop;
};

// The loops now waiting, innermost last.
std::vector<ActiveLoop>& active_loops()
{
    static std::vector<ActiveLoop> loops;
    return loops;
}

}  // namespace

void run_modal(QWidget* window)
{
    QPointer<QWidget> guard(window);
    window->setWindowModality(Qt::ApplicationModal);
    // As the main window: its own place and size on every platform.
    window->setVisible(true);
    if (!guard || window->isHidden()) return;
    QEventLoop loop;
    HideWatcher watcher(window, &loop);
    active_loops().push_back({window, &loop});
    loop.exec(QEventLoop::DialogExec);
    active_loops().pop_back();
}

void leave_modal(QWidget* window)
{
    auto& loops = active_loops();
    for (auto it = loops.rbegin(); it != loops.rend(); ++it) {
        if (it->window == window) {
            it->loop->quit();
            return;
        }
    }
}

}  // namespace ravlo
