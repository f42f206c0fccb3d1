// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Driving modal windows from a Qt Test.
//
// A modal showing blocks the test in a nested event loop until the window is
// hidden, so whatever the user would do inside it has to be queued before the
// call that shows it. when_modal() queues one such step: it polls the event
// loop (which the nested modal loop keeps running) and runs `action` once a
// visible window matching the request is the innermost modal window of the
// application. Steps for windows that open one inside another are queued from
// inside the previous step's action, or all up front: each waits for its own
// window. A step that never sees its window gives up after `timeout_ms` and
// counts itself in missed_modal_steps(), which a test should check is 0.
// cancel_modal_steps() drops every step still waiting (call it in cleanup(), so
// that a failed test leaves no step behind to act on the next test's windows).
//
//   int seen = 0;
//   when_modal("FormNewgame", [&](QWidget* dialog) {
//       ++seen;
//       QTest::mouseClick(dialog->findChild<QPushButton*>("start_game"), Qt::LeftButton);
//   });
//   form.new_game();                 // returns once the dialog is hidden
//   QCOMPARE(seen, 1);
//   QCOMPARE(missed_modal_steps(), 0);

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

namespace ravlo::testing {

inline int& missed_modal_steps()
{
    static int missed = 0;
    return missed;
}

namespace detail {
inline int& generation()
{
    static int current = 0;
    return current;
}
}  // namespace detail

// Drops every step still waiting; returns how many there were.
inline int cancel_modal_steps();

// The innermost visible modal window, or nullptr.
inline QWidget* innermost_modal()
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal->isVisible() ? modal : nullptr;
}

// Hides every modal window, innermost first, so that their loops end.
inline void hide_all_modals()
{
    for (int guard = 0; guard < 100; ++guard) {
        QWidget* modal = innermost_modal();
        if (!modal) return;
        modal->hide();
    }
}

namespace detail {

struct ModalStep {
    std::function<bool(QWidget*)> matches;
    std::function<void(QWidget*)> action;
    QDeadlineTimer deadline;
    int generation = 0;
};

inline int& waiting_steps()
{
    static int waiting = 0;
    return waiting;
}

inline void poll(std::shared_ptr<ModalStep> step)
{
    QTimer::singleShot(1, qApp, [step] {
        if (step->generation != generation()) return;  // cancelled
        QWidget* modal = innermost_modal();
        if (modal && step->matches(modal)) {
            --waiting_steps();
            step->action(modal);
            // A failed check inside the action must not leave the test waiting forever.
            if (QTest::currentTestFailed()) hide_all_modals();
            // The action may have ended the modal loop that runs this step and then
            // processed events itself (Qt Test's key and mouse helpers do). Windows'
            // event dispatcher hands that inner processEvents() the loop's wake-up, and
            // the loop would sleep until the next message came, seconds later if no
            // timer is running: wake it again, so that it sees it has been told to end.
            if (auto* dispatcher = QAbstractEventDispatcher::instance()) dispatcher->wakeUp();
            return;
        }
        if (step->deadline.hasExpired()) {
            --waiting_steps();
            ++missed_modal_steps();
            qWarning("when_modal: the awaited modal window did not show up");
            return;
        }
        poll(step);
    });
}

}  // namespace detail

// Runs `action(window)` once a visible window for which `matches(window)` holds
// is the innermost modal window.
inline void when_modal(std::function<bool(QWidget*)> matches, std::function<void(QWidget*)> action,
                       int timeout_ms = 10000)
{
    auto step = std::make_shared<detail::ModalStep>(
        detail::ModalStep{std::move(matches), std::move(action), QDeadlineTimer(timeout_ms), detail::generation()});
    ++detail::waiting_steps();
    detail::poll(std::move(step));
}

inline int cancel_modal_steps()
{
    ++detail::generation();
    const int dropped = detail::waiting_steps();
    detail::waiting_steps() = 0;
    return dropped;
}

// The same for the window whose objectName is `name`.
inline void when_modal(const QString& name, std::function<void(QWidget*)> action, int timeout_ms = 10000)
{
    when_modal([name](QWidget* window) { return window->objectName() == name; }, std::move(action), timeout_ms);
}
inline void when_modal(const char* name, std::function<void(QWidget*)> action, int timeout_ms = 10000)
{
    when_modal(QString::fromUtf8(name), std::move(action), timeout_ms);
}

// The same for the next modal message box: `action` gets the box itself.
inline void when_message_box(std::function<void(QMessageBox*)> action, int timeout_ms = 10000)
{
    when_modal([](QWidget* window) { return qobject_cast<QMessageBox*>(window) != nullptr; },
               [action = std::move(action)](QWidget* window) { action(qobject_cast<QMessageBox*>(window)); },
               timeout_ms);
}

}  // namespace ravlo::testing
