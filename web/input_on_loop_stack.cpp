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

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QSet>

namespace {

class InputOnLoopStack : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (!receiver->isWindowType() || !is_input(event->type())) return false;
        // Our own copy, now handled where the loop runs.
        if (reposted_.remove(event)) return false;
        QEvent* copy = event->clone();
        reposted_.insert(copy);
        QCoreApplication::postEvent(receiver, copy);
        return true;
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
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
        }
    }

    QSet<const QEvent*> reposted_;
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
