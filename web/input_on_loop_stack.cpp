// SPDX-License-Identifier: GPL-3.0-or-later
// The game waits in modal loops nested inside each other; in a browser a loop
// waits by suspending the program's stack (asyncify), and only one stack may
// be suspended at a time. Qt hands a click or a key to the game at once, on
// the browser's own call, while the innermost loop's stack lies suspended:
// a dialog opened from there could not wait, and the page would hang.
//
// So every click and key is handed on once more, as a posted event: it wakes
// the waiting loop and is handled on that loop's own stack, from where one
// more loop can suspend in turn, as deep as the dialogs nest.
//
// A touch is left to Qt: no control of the game takes touches, so Qt makes a
// click of each tap, and that click is handed on like the mouse's. A touch
// held back here would count as taken, and Qt would make no click of it: on a
// phone or a tablet no tap would reach the game.
//
// A mouse event is not kept for later as it is: Qt 6.4 shares its point with
// the mouse's running state, which it writes again for every mouse event it
// makes, and a release handed on behind another click was seen to carry that
// click's place: it landed beside its own button, and the click was lost.
// What a mouse event says is copied out now, and the event is made anew just
// before it is handled.
//
// While no loop waits (a game played in the main window), what is handed on
// is handled as soon as the browser's call has returned, in a microtask: a
// posted event waits for Qt's zero timer, and Chromium runs timers only after
// the frame that follows an input, so each click was handled a whole frame
// late, and painted in the frame after that.

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QPointer>
#include <QSet>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace {

// While a loop's stack lies suspended, and until its resume (a zero timer,
// asked for by the posting) has rewound it, asyncify keeps that stack's data:
// then only the loop itself may take the input.
#ifdef __EMSCRIPTEN__
EM_JS(void, hand_on_after_this_call, (), {
    queueMicrotask(() => {
        if (!Asyncify.currData) _ravlo_hand_on();
    });
});
#else
// Elsewhere (the tests on Linux) the event loop takes it next.
void hand_on_after_this_call() {}
#endif

// A mouse event to hand on, as plain values.
class LaterMouse : public QEvent {
public:
    static QEvent::Type kind()
    {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

    LaterMouse(QObject* receiver, const QMouseEvent& mouse)
        : QEvent(kind()),
          receiver(receiver),
          type(mouse.type()),
          position(mouse.position()),
          scene_position(mouse.scenePosition()),
          global_position(mouse.globalPosition()),
          button(mouse.button()),
          buttons(mouse.buttons()),
          modifiers(mouse.modifiers()),
          source(mouse.source()),
          device(mouse.pointingDevice()),
          timestamp(mouse.timestamp())
    {
    }

    QPointer<QObject> receiver;
    QEvent::Type type;
    QPointF position, scene_position, global_position;
    Qt::MouseButton button;
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;
    Qt::MouseEventSource source;  // a tap's click says so
    const QPointingDevice* device;
    quint64 timestamp;
};

class InputOnLoopStack : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (!receiver->isWindowType() || !is_input(event->type())) return false;
        // Our own, now handled where the loop runs. (Seen once: its address
        // may be taken again while the loop it is handled in lies suspended.)
        if (event == handing_on_) {
            handing_on_ = nullptr;
            return false;
        }
        if (reposted_.remove(event)) return false;
        if (auto* mouse = dynamic_cast<QMouseEvent*>(event)) {
            QCoreApplication::postEvent(this, new LaterMouse(receiver, *mouse));
        } else {
            QEvent* copy = event->clone();
            reposted_.insert(copy);
            QCoreApplication::postEvent(receiver, copy);
        }
        hand_on_after_this_call();
        return true;
    }

    void customEvent(QEvent* event) override
    {
        if (event->type() != LaterMouse::kind()) return;
        const auto& later = *static_cast<LaterMouse*>(event);
        if (!later.receiver) return;
        QMouseEvent mouse(later.type, later.position, later.scene_position, later.global_position, later.button,
                          later.buttons, later.modifiers, later.source, later.device);
        mouse.setTimestamp(later.timestamp);
        handing_on_ = &mouse;
        QCoreApplication::sendEvent(later.receiver, &mouse);
        handing_on_ = nullptr;
    }

private:
    static bool is_input(QEvent::Type type)
    {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return true;
        default:
            return false;
        }
    }

    QSet<const QEvent*> reposted_;
    const QEvent* handing_on_ = nullptr;
};

void install_input_on_loop_stack()
{
    qApp->installEventFilter(new InputOnLoopStack(qApp));
    // Qt for WebAssembly waits only while no posted event is pending, and an
    // object deleted later from outside any event's handler, inside a modal
    // loop, stays pending until that loop ends: the loop would never wait,
    // and the page would hang. Such deletions are asked for at every turn of
    // the loop, as Qt allows for the loop that posted them.
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
        QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, qApp,
                         [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); });
    }
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(install_input_on_loop_stack)

#ifdef __EMSCRIPTEN__
// The input handed on, and the repaints that it asks for, so that they reach
// the frame that the browser is about to draw.
extern "C" EMSCRIPTEN_KEEPALIVE void ravlo_hand_on()
{
    if (!qApp) return;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}
#endif
