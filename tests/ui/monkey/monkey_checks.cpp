// SPDX-License-Identifier: GPL-3.0-or-later
#include "monkey/monkey_checks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QSet>

#include <algorithm>

#include "accessible_checks.h"
#include "monkey/board_rules.h"
#include "support/taunt_texts.h"
#include "ui/cell_button.h"
#include "ui/cell_colours.h"
#include "ui/main_window.h"

namespace ravlo::monkey {
namespace {

// Compares the game after an input with what that input was allowed to do. before() must run ahead
// of the delivery: it reads the control about to be hit and the last snapshot, and stores an
// Expectation. check() then takes a new snapshot, applies the rules that need no history, then
// those that do, and keeps the snapshot as last_ for the next round. Counters for taunts and
// hand-placed numbers carry over between rounds as well.
constexpr Side kPlayer = Side::player;
constexpr Side kPc = Side::pc;

bool any_flag_dropped(const GameState& before, const GameState& now)
{
    for (std::size_t i = 0; i < before.crossed.size(); ++i) {
        if (before.crossed[i] && !now.crossed[i]) return true;
    }
    for (std::size_t i = 0; i < before.line_done.size(); ++i) {
        if (before.line_done[i] && !now.line_done[i]) return true;
    }
    return false;
}

bool all_covers(const GameSnapshot& shot, bool visible)
{
    return std::all_of(shot.cover_visible.begin(), shot.cover_visible.end(), [visible](bool v) { return v == visible; });
}

bool is_name_code(const QString& name) { return name.toLower() == QLatin1String("vantrel"); }

// `now` is `before` with at most `extra` more items at its end.
bool extends(const QStringList& before, const QStringList& now, int extra)
{
    // With `extra` 1, going from [3, 9] to [3, 9, 14] passes, while [3, 14] fails on its start and
    // [3, 9, 14, 2] on its length.
    return now.size() >= before.size() && now.size() <= before.size() + extra && now.mid(0, before.size()) == before;
}

}  // namespace

Checker::Checker(World& world) : world_(world) {}

void Checker::before(const Event& event, WindowRole front)
{
    expect_ = Expectation{};
    // check() clears this mark again. A check with no before() ahead of it thus tests no effect,
    // and treats any growth of the player's list as an error.
    expect_.set = true;
    expect_.front = front;
    expect_.before = last_;
    QWidget* target = world_.window(event.window);
    const bool to_front = event.window == front;

    if (front == WindowRole::popup) {
        // Context menus of text boxes: they edit the box, never the game.
        expect_.unchanged = true;
    } else if (event.window == WindowRole::main && front != WindowRole::main) {
        // A modal window in front must shield the main window: the input may neither alter the
        // game nor, by the extra blocked_probe test, bring another window to the front.
        expect_.unchanged = expect_.blocked_probe = true;
    } else if (to_front && (front == WindowRole::help || front == WindowRole::about)) {
        expect_.unchanged = true;
    } else if (to_front && front == WindowRole::main) {
        if (event.kind == EventKind::press || event.kind == EventKind::assist) {
            // An assist names its control and a press gives a position; both are reduced to the
            // widget hit. No widget, or one that is not a player's cell, ends up as k = -1 and so
            // as an input without effect.
            QWidget* under = event.kind == EventKind::assist ? target->findChild<QWidget*>(event.control)
                                                             : target->childAt(event.at);
            const auto& cells = world_.form().controls().player_cells;
            const auto it = std::find(cells.begin(), cells.end(), under);
            const int k = it == cells.end() ? -1 : int(it - cells.begin());
            // The caption is noted now, as the number that must be appended to the player's list.
            // Before a deal the player's flags are up, so pressing a blank cell is expected to
            // change nothing.
            if (k >= 0 && !last_.crossed(kPlayer, k)) expect_.picked = last_.cell(kPlayer, k).caption;
            else expect_.unchanged = true;
        } else if (event.kind == EventKind::key) {
            expect_.unchanged = event.key != Qt::Key_F2 && event.key != Qt::Key_F1;
        }
    }

    if (hand_visible_) {
        const int m = hand_count_;
        // These are the counts of placed numbers that check_hand_entry() will accept. Left empty,
        // as for kinds of event not handled below, they put no limit on the count.
        std::vector<int>& counts = expect_.hand_counts;
        if (!to_front || front != WindowRole::hand_entry) {
            counts = {m};
        } else if (event.kind == EventKind::press || event.kind == EventKind::assist) {
            const bool assisted = event.kind == EventKind::assist;
            QWidget* under = assisted ? target->findChild<QWidget*>(event.control) : target->childAt(event.at);
            const QString name = under ? under->objectName() : QString();
            // An assist carries its button as 1 for left and 2 for right, not as a Qt::MouseButton
            // value.
            const bool left = assisted ? event.button == 1 : event.button == Qt::LeftButton;
            const bool right = assisted ? event.button == 2 : event.button == Qt::RightButton;
            if (name.startsWith(QLatin1String("decide(")) && left) {
                const bool empty = static_cast<CellButton*>(under)->text().isEmpty();
                counts = {empty ? m + 1 : m};
                // "decide(" has 7 characters and the closing bracket 1 more: for "decide(12)", of
                // size 10, mid(7, 2) gives 12.
                if (empty) expect_.placed_at = name.mid(7, name.size() - 8).toInt();
            } else if ((name.startsWith(QLatin1String("decide(")) || !under) && right) {
                // A right click on a cell or on bare window takes back one number per click,
                // stopping at none: 3 placed and 2 clicks leave 1.
                counts = {std::max(m - event.clicks, 0)};
            } else if (name == QLatin1String("reast_num") && left) {
                counts = {0};
            } else {
                counts = {m};
            }
        } else if (event.kind == EventKind::key || event.kind == EventKind::type) {
            counts = {m, 0};  // a focused "重新再填" takes Space and Enter
        }
    }
}

QString Checker::check(int open_deliveries)
{
    const GameSnapshot now = take_snapshot(world_.form());
    // The first failure stops the chain, so each later check may assume that the earlier ones
    // held. check_effect() also needs check_covers_and_taunts() to have run, because it reads the
    // taunt count updated there.
    QString failure = window_rule_broken(world_, open_deliveries);
    if (failure.isEmpty()) failure = board_rule_broken(now);
    // Once magic_board is raised it must not fall again from one check to the next. started_ keeps
    // the first check from comparing with an empty last_.
    if (failure.isEmpty() && started_ && now.state.magic_board < last_.state.magic_board) {
        failure = fail("magic", QStringLiteral("cleared"));
    }
    if (failure.isEmpty()) failure = list_rule_broken(now);
    if (failure.isEmpty()) failure = check_lists(now);
    if (failure.isEmpty()) failure = colour_rule_broken(now);
    if (failure.isEmpty()) failure = check_covers_and_taunts(now);
    if (failure.isEmpty()) failure = check_effect(now);
    if (failure.isEmpty()) failure = check_hand_entry();
    if (failure.isEmpty()) {
        const QString leak = testing::accessible_leak(world_.form().controls());
        if (!leak.isEmpty()) failure = fail("accessible", leak);
    }
    last_ = now;
    started_ = true;
    expect_.set = false;
    return failure;
}

QString Checker::check_lists(const GameSnapshot& now) const
{
    // Between two checks a list only grows by the calls of one exchange, or starts afresh.
    const QStringList& player_before = last_.list(kPlayer);
    const QStringList& player_now = now.list(kPlayer);
    // An empty list passes, since a new game clears it. Otherwise the only change allowed is the
    // picked number appended once: picking 8 turns [5, 12] into [5, 12, 8].
    if (player_now != player_before && !player_now.isEmpty()
        && !(expect_.set && !expect_.picked.isEmpty() && player_now == player_before + QStringList{expect_.picked})) {
        return fail("lists", QStringLiteral("player's list went from [%1] to [%2] without that pick")
                                 .arg(player_before.join(u','), player_now.join(u',')));
    }
    const QStringList& pc_now = now.list(kPc);
    // A list that does not continue the old one must belong to a new game, and may then hold at
    // most the computer's first call.
    if (!extends(last_.list(kPc), pc_now, 1) && pc_now.size() > 1) {
        return fail("lists", QStringLiteral("computer's list went from [%1] to [%2]")
                                 .arg(last_.list(kPc).join(u','), pc_now.join(u',')));
    }
    return {};
}

QString Checker::check_covers_and_taunts(const GameSnapshot& now)
{
    // No signal announces a new game; it is inferred from a flag that fell or a list that shrank.
    // Starting from blank or frozen boards, it is the fallen flags that show it.
    const bool new_game = started_
        && (any_flag_dropped(last_.state, now.state) || now.list(kPlayer).size() < last_.list(kPlayer).size()
            || now.list(kPc).size() < last_.list(kPc).size());
    if (new_game) taunts_in_game_ = 0;
    const bool running = now.dealt() && !now.frozen();
    const bool was_running = started_ && last_.dealt() && !last_.frozen();
    // Counts both the step into a running game and a restart out of one that was still running.
    if (running && (!was_running || new_game)) ++games_started_;

    QWidget* box = world_.window(WindowRole::taunt);
    const bool box_open = box && box->isVisible();
    // Only the change from closed to open counts as a taunt, because the box can stay open over
    // several checks.
    if (box_open && !taunt_open_) {
        ++taunts_in_game_;
        ++games_ended_;
        if (taunts_in_game_ > 1) return fail("taunt", QStringLiteral("a second taunt in one game"));
        if (!expect_.set || expect_.picked.isEmpty()) return fail("taunt", QStringLiteral("a taunt without a pick of the player"));
        const QString wrong = check_taunt_box(now);
        if (!wrong.isEmpty()) return wrong;
    }
    taunt_open_ = box_open;

    if (!all_covers(now, true) && !all_covers(now, false)) return fail("covers", QStringLiteral("some hidden, some shown"));
    const bool hidden = all_covers(now, false);
    if (now.frozen() && taunts_in_game_ != 1) {
        return fail("taunt", QStringLiteral("a finished game showed %1 taunts").arg(taunts_in_game_));
    }
    // While the box is open the end may still be incomplete. Once it closes, all flags must be up
    // and all covers hidden.
    if (taunts_in_game_ == 1 && !box_open && !(now.frozen() && hidden)) {
        return fail("end", QStringLiteral("after the taunt the boards are not frozen and uncovered"));
    }
    // Hidden covers before the end are accepted only when the player's name is the code word, in
    // upper or lower case.
    if (hidden && !now.frozen() && !is_name_code(now.names[0])) {
        return fail("covers", QStringLiteral("hidden during a game of \"%1\"").arg(now.names[0].left(40)));
    }
    return {};
}

QString Checker::check_taunt_box(const GameSnapshot& now) const
{
    auto* box = static_cast<QMessageBox*>(world_.window(WindowRole::taunt));
    const int player = now.scores[0].toInt();
    const int pc = now.scores[1].toInt();
    // A score must exceed win_limit, not just reach it: with win_limit 4 the target is 5, and 4:4
    // is too early for a taunt.
    if (player <= now.state.win_limit && pc <= now.state.win_limit) {
        return fail("taunt", QStringLiteral("shown at %1:%2 with target %3").arg(player).arg(pc).arg(now.state.win_limit + 1));
    }
    // The computer made the deciding call if it called during this exchange.
    const bool pc_decided = now.list(kPc).size() > expect_.before.list(kPc).size();
    const int outcome = player == pc ? 0 : player > pc ? 1 : 2;
    // The first three texts are for a deciding call by the player, the next three for one by the
    // computer, each in the order draw, player ahead, computer ahead. The computer's call with the
    // player ahead gives 3 + 1 = 4.
    const auto& taunt = testing::kExpectedTaunts[(pc_decided ? 3 : 0) + outcome];
    if (box->windowTitle() != QString::fromStdString(taunt.title) || box->text() != QString::fromStdString(taunt.text)) {
        return fail("taunt", QStringLiteral("\"%1\" at %2:%3, %4's call").arg(box->windowTitle()).arg(player).arg(pc)
                                 .arg(pc_decided ? QStringLiteral("computer") : QStringLiteral("player")));
    }
    return {};
}

QString Checker::check_effect(const GameSnapshot& now) const
{
    if (!expect_.set) return {};
    WindowRole front = WindowRole::main;
    world_.front(front, true);
    if (expect_.blocked_probe && front != expect_.front) {
        return fail("blocked", QStringLiteral("input to the main window behind %1 opened %2")
                                   .arg(role_name(expect_.front), role_name(front)));
    }
    // The fingerprint takes in scores, lists, names, colours and covers besides the flags, so a
    // change in any of these counts.
    if (expect_.unchanged && now.fingerprint() != expect_.before.fingerprint()) {
        return fail("unchanged", QStringLiteral("an input that may not touch the game changed it (front: %1)")
                                     .arg(role_name(expect_.front)));
    }
    if (!expect_.picked.isEmpty()) {
        const QStringList& player_before = expect_.before.list(kPlayer);
        if (now.list(kPlayer) != player_before + QStringList{expect_.picked}) {
            return fail("pick", QStringLiteral("picking %1 left the player's list [%2]").arg(expect_.picked, now.list(kPlayer).join(u',')));
        }
        const int pc_calls = int(now.list(kPc).size() - expect_.before.list(kPc).size());
        const bool ended = taunts_in_game_ > 0;
        const bool reply_due = !ended && !now.state.magic_board;
        // While the game goes on, a pick brings exactly one call in reply, or none with
        // magic_board set. If the game has ended, either 0 or 1 is right: the player's own call
        // may have decided it, or the computer's reply.
        if (!extends(expect_.before.list(kPc), now.list(kPc), 1) || (reply_due && pc_calls != 1) || (!reply_due && !ended && pc_calls != 0)) {
            return fail("pick", QStringLiteral("picking %1 gave %2 computer's calls (magic %3)")
                                    .arg(expect_.picked).arg(pc_calls).arg(now.state.magic_board));
        }
    }
    return {};
}

QString Checker::check_hand_entry()
{
    QWidget* hand = world_.window(WindowRole::hand_entry);
    const bool visible = hand && hand->isVisible();
    const bool was_visible = hand_visible_;
    // Stored before any return below, so that before() knows whether the hand entry is showing
    // even if a check here fails.
    hand_visible_ = visible;
    if (!visible) return {};
    // Maps a number to its cell, with -1 for not placed. The extra slot lets numbers from 1 to
    // kCells serve as indexes directly.
    std::array<int, kCells + 1> cell_of{};
    cell_of.fill(-1);
    int count = 0;
    for (int i = 0; i < kCells; ++i) {
        auto* cell = hand->findChild<CellButton*>(QStringLiteral("decide(%1)").arg(i));
        const QString caption = cell->text();
        const bool red = cell->colour() == cell_qcolor(CellColour::red);
        if (caption.isEmpty()) {
            if (red) return fail("hand", QStringLiteral("empty decide(%1) is red").arg(i));
            continue;
        }
        // The text test must come first, since it keeps the index within the array. A number
        // already seen, or a filled cell that is not red, fails too.
        if (!is_number_text(caption) || cell_of[caption.toInt()] >= 0 || !red) {
            return fail("hand", QStringLiteral("decide(%1) shows \"%2\"").arg(i).arg(caption));
        }
        cell_of[caption.toInt()] = i;
        ++count;
    }
    // Numbers are placed in rising order and taken back from the top, so 4 filled cells must hold
    // exactly 1, 2, 3 and 4.
    for (int n = 1; n <= count; ++n) {
        if (cell_of[n] < 0) return fail("hand", QStringLiteral("%1 numbers placed but %2 missing").arg(count).arg(n));
    }
    const bool start_enabled = hand->findChild<QAbstractButton*>(QStringLiteral("start"))->isEnabled();
    if (start_enabled != (count == kCells)) return fail("hand", QStringLiteral("start %1 with %2 numbers").arg(start_enabled).arg(count));
    if (!was_visible && count != 0) return fail("hand", QStringLiteral("a new showing begins with %1 numbers").arg(count));
    if (was_visible && expect_.set && !expect_.hand_counts.empty()
        && std::find(expect_.hand_counts.begin(), expect_.hand_counts.end(), count) == expect_.hand_counts.end()) {
        return fail("hand", QStringLiteral("%1 numbers after an input from %2").arg(count).arg(hand_count_));
    }
    // Without gaps the highest number is the newest, so its cell must be the one pressed. The
    // count test above has already required one more number than before, which makes `count` at
    // least 1 here.
    if (was_visible && expect_.set && expect_.placed_at >= 0 && cell_of[count] != expect_.placed_at) {
        return fail("hand", QStringLiteral("%1 placed at decide(%2), pressed decide(%3)").arg(count).arg(cell_of[count]).arg(expect_.placed_at));
    }
    // The next before() works out its allowed counts from this value.
    hand_count_ = count;
    return {};
}

}  // namespace ravlo::monkey
