// SPDX-License-Identifier: GPL-3.0-or-later
// A finger has no hover: the mouse events Qt makes of a tap leave the pointer
// where the finger was lifted, and a tooltip woken there would stay on the
// screen until the next touch. A tooltip is shown only for a real mouse.

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QObject>

namespace {

class NoTooltipAfterTouch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            by_touch_ = static_cast<QMouseEvent*>(event)->source() != Qt::MouseEventNotSynthesized;
            return false;
        case QEvent::ToolTip:
            return by_touch_;
        default:
            return QObject::eventFilter(receiver, event);
        }
    }

private:
    bool by_touch_ = false;
};

void install_no_tooltip_after_touch() { qApp->installEventFilter(new NoTooltipAfterTouch(qApp)); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(install_no_tooltip_after_touch)
