// SPDX-License-Identifier: GPL-3.0-or-later
#include "monkey/monkey_run.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <memory>

#include "monkey/monkey_checks.h"
#include "monkey/monkey_chooser.h"
#include "monkey/monkey_world.h"

namespace ravlo::monkey {
namespace {

// Runs the monkey as a chain of timers: each step checks the rules, chooses or replays one input
// and delivers it after queueing the next step. A handler that opens a window therefore stays on
// the stack while later steps run in that window's loop, and open_ counts such waiting calls. The
// phases go from starting the program, through the inputs, to closing what is still open; a broken
// rule or a spent budget starts the closing. go() returns once close_next() finds the main window
// in front and quits the base loop.
class Run {
public:
    explicit Run(const RunConfig& config)
        : config_(config), world_(config.seed), checker_(world_), chooser_(world_, config.seed * 7919 + 17)
    {
    }

    RunResult go()
    {
        schedule();
        base_.exec();
        result_.games_started = checker_.games_started();
        result_.games_ended = checker_.games_ended();
        result_.program_ends = world_.program_ends();
        result_.final_state = take_snapshot(world_.form()).fingerprint();
        result_.magic = world_.form().engine().game.state.magic_board != 0;
        return result_;
    }

private:
    enum class Phase { main, running, closing };

    int budget() const { return config_.replay ? int(config_.replay->size()) : config_.events; }

    void schedule() { QTimer::singleShot(0, &timers_, [this] { step(); }); }

    // Delivers `event` with the next step already queued, so that the step
    // runs inside any window the event opens.
    void deliver(const Event& event)
    {
        schedule();
        ++open_;
        world_.deliver(event);
        --open_;
    }

    void step()
    {
        // The first step starts the program and gives no input. run_main() returns only when the
        // new-game dialog is gone, so the next step is queued beforehand, and open_ is already 1
        // while that dialog is up.
        if (phase_ == Phase::main) {
            phase_ = Phase::running;
            schedule();
            ++open_;
            world_.run_main();
            --open_;
            return;
        }
        result_.deepest = std::max(result_.deepest, open_);
        if (config_.sabotage) config_.sabotage(world_.form());
        const QString failure = checker_.check(open_);
        // Checks go on while the windows close, but only the first failure is kept. failed_after
        // is the length of the input list that led to it, with later inputs left out.
        if (!failure.isEmpty() && result_.failure.isEmpty()) {
            result_.failure = failure;
            result_.failed_after = int(result_.events.size());
            phase_ = Phase::closing;
        }
        if (phase_ == Phase::running && int(result_.events.size()) >= budget()) phase_ = Phase::closing;
        WindowRole front = WindowRole::main;
        const bool known = world_.front(front);
        QWidget* window = known ? world_.window(front) : QApplication::activeModalWidget();
        if (phase_ == Phase::closing) {
            close_next(known ? front : WindowRole::taunt, window);
            return;
        }
        // The window manager's part: the window in front is the active one.
        if (front != WindowRole::popup && QApplication::activeWindow() != window && activation_tries_ < 3) {
            // Three tries in a row at most, 1 ms apart; after that the input is given even if the
            // window did not become active.
            ++activation_tries_;
            window->activateWindow();
            QTimer::singleShot(1, &timers_, [this] { step(); });
            return;
        }
        activation_tries_ = 0;
        // The count of inputs given so far is also the index of the next one to replay; the budget
        // check above keeps it below the size of the list.
        const Event event = config_.replay ? (*config_.replay)[result_.events.size()]
                                           : chooser_.next(front, checker_.last(), checker_.hand_numbers());
        checker_.before(event, front);
        // Recorded before delivery, because steps nested inside the delivery read this size and
        // append their own inputs.
        result_.events.push_back(event);
        ++result_.tally[role_name(front) + u'/' + role_name(event.window) + u'/' + kind_name(event.kind)];
        deliver(event);
    }

    // Closes the window in front as a user would; once none is left, the run ends.
    void close_next(WindowRole front, QWidget* window)
    {
        // (An unknown modal window comes here as a taunt: hidden below if it will not close.)
        if (!window || front == WindowRole::main) {
            if (open_ > 0) qFatal("monkey: %d handlers wait with no window to close", open_);
            base_.quit();
            return;
        }
        if (++closing_steps_ > 200) qFatal("monkey: the windows in front cannot be closed");
        // After 100 closing steps a window is hidden instead of closed, and after 200 the run
        // aborts.
        if (closing_steps_ > 100 || window != world_.window(front)) {
            window->hide();
            schedule();
            return;
        }
        Event close;
        close.kind = EventKind::close;
        close.window = front;
        if (front == WindowRole::popup) {
            close.kind = EventKind::key;
            close.key = Qt::Key_Escape;
        } else if (front == WindowRole::taunt && window == world_.window(WindowRole::taunt)) {
            // The taunt's way out is its OK button.
            QWidget* ok = static_cast<QMessageBox*>(window)->buttons().front();
            close.kind = EventKind::press;
            close.at = ok->mapTo(window, ok->rect().center());
        }
        // Closing inputs reach the checker but are not recorded, so a replay holds only the chosen
        // ones.
        checker_.before(close, front);
        deliver(close);
    }

    RunConfig config_;
    World world_;
    // The checker and the chooser are built from world_, so it must stay declared before them.
    Checker checker_;
    Chooser chooser_;
    // The context of the timers: a step still pending when the run is destroyed is dropped with
    // it.
    QObject timers_;
    QEventLoop base_;
    RunResult result_;
    Phase phase_ = Phase::main;
    int open_ = 0;
    int activation_tries_ = 0;
    int closing_steps_ = 0;
};

}  // namespace

RunResult run_monkey(const RunConfig& config)
{
    auto run = std::make_unique<Run>(config);
    return run->go();
}

}  // namespace ravlo::monkey
