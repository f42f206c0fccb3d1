// SPDX-License-Identifier: GPL-3.0-or-later
#include "monkey/board_rules.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QSet>

#include "ui/main_window.h"

namespace ravlo::monkey {
namespace {

// Judges one moment on its own: a GameSnapshot for the board, list and colour rules, the live Qt
// windows for the window rule. Each rule function returns at the first breach with text built by
// fail(), and an empty string when it finds none. Within a function the order counts, because
// later steps lean on earlier ones: cells are looked up by caption only after both boards have
// been found to hold every number.
constexpr Side kPlayer = Side::player;
constexpr Side kPc = Side::pc;

// "1".."25" once each, or (when `blank_allowed`) all empty.
bool holds_one_to_25(const GameSnapshot& shot, Side side, bool blank_allowed)
{
    QSet<QString> seen;
    bool blank = true;
    for (int k = 0; k < kCells; ++k) {
        const QString& caption = shot.cell(side, k).caption;
        blank = blank && caption.isEmpty();
        bool ok = false;
        const int n = caption.toInt(&ok);
        // The set keeps distinct valid numbers only, so a repeated or foreign caption leaves it
        // short: 24 different numbers and a second "7" give 24, not kCells. A board that is partly
        // blank fails both halves of the result.
        if (ok && n >= 1 && n <= kCells && caption == QString::number(n)) seen.insert(caption);
    }
    return seen.size() == kCells || (blank_allowed && blank);
}

}  // namespace

QString fail(const char* kind, const QString& details) { return QLatin1String(kind) + QStringLiteral(": ") + details; }

bool is_number_text(const QString& text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    // The comparison with the plain spelling refuses texts that toInt() accepts, such as "07" or "
    // 7". Numbers are matched as strings elsewhere, so two spellings of one number would not find
    // each other.
    return ok && n >= 1 && n <= kCells && text == QString::number(n);
}

int raised(const GameState& state, Side side)
{
    int count = 0;
    // Lines are numbered from 1, cells from 0. The flag values themselves are added, so the sum is
    // a count as long as a raised flag is 1.
    for (int line = 1; line <= kLines; ++line) count += state.line_done_at(line, side);
    return count;
}

QString board_rule_broken(const GameSnapshot& now)
{
    for (Side side : kSides) {
        const QString expected = QString::number(raised(now.state, side));
        if (now.scores[int(side)] != expected) {
            return fail("score", QStringLiteral("side %1 shows \"%2\" with %3 raised line flags")
                                     .arg(int(side)).arg(now.scores[int(side)], expected));
        }
    }
    // crossed() turns any nonzero flag into true, so the pair comparison below would not notice a
    // 2 facing a 1; the raw values are checked here.
    for (Byte flag : now.state.crossed) {
        if (flag > 1) return fail("flags", QStringLiteral("a crossed flag holds %1").arg(flag));
    }
    if (now.state.win_limit < 2 || now.state.win_limit > 6) {
        return fail("target", QStringLiteral("win_limit %1").arg(now.state.win_limit));
    }
    if (!holds_one_to_25(now, kPlayer, true)) return fail("board", QStringLiteral("player's captions are not 1..25 or blank"));
    if (!holds_one_to_25(now, kPc, true)) return fail("board", QStringLiteral("computer's captions are not 1..25 or blank"));
    // dealt() looks at the player's cell 0 only. That is enough here, since the check above has
    // shown the board to be either blank throughout or full. Before a deal the player's flags must
    // all be up, which blocks the cells, and the computer's all down.
    if (!now.dealt()) {
        for (int k = 0; k < kCells; ++k) {
            if (!now.crossed(kPlayer, k) || now.crossed(kPc, k)) {
                return fail("blocked", QStringLiteral("blank player's board but cell %1 flags %2/%3")
                                           .arg(k).arg(now.crossed(kPlayer, k)).arg(now.crossed(kPc, k)));
            }
        }
        if (raised(now.state, kPlayer) + raised(now.state, kPc) > 0) return fail("blocked", QStringLiteral("line flags without a game"));
        return {};
    }
    // The looser check above let a blank computer's board pass. Once this one holds, both boards
    // carry the same numbers and cell_of() below cannot return -1.
    if (!holds_one_to_25(now, kPc, false)) return fail("board", QStringLiteral("player's board dealt, computer's blank"));
    for (int k = 0; k < kCells; ++k) {
        // The boards are shuffled differently, so cells pair up by number, not by index: with "17"
        // in the player's cell 3 and the computer's cell 20, those two flags must agree.
        const int j = now.cell_of(kPc, now.cell(kPlayer, k).caption);
        if (now.crossed(kPlayer, k) != now.crossed(kPc, j)) {
            return fail("pairs", QStringLiteral("number %1: player's flag %2, computer's flag %3")
                                     .arg(now.cell(kPlayer, k).caption).arg(now.crossed(kPlayer, k)).arg(now.crossed(kPc, j)));
        }
    }
    return {};
}

QString list_rule_broken(const GameSnapshot& now)
{
    // One set serves both lists, so a number called by the player may not turn up in the
    // computer's list either.
    QSet<QString> called;
    for (Side side : kSides) {
        for (const QString& item : now.list(side)) {
            if (!is_number_text(item)) return fail("lists", QStringLiteral("item \"%1\"").arg(item));
            if (called.contains(item)) return fail("lists", QStringLiteral("%1 listed twice").arg(item));
            called.insert(item);
        }
    }
    if (!now.dealt()) {
        if (!called.isEmpty()) return fail("lists", QStringLiteral("calls listed without a game"));
        return {};
    }
    for (int k = 0; k < kCells; ++k) {
        const QString& number = now.cell(kPlayer, k).caption;
        const bool is_called = called.contains(number);
        if (is_called && !now.crossed(kPlayer, k)) return fail("lists", QStringLiteral("%1 listed but not crossed").arg(number));
        // A listed number must be crossed at any time, but the reverse holds only until the boards
        // freeze. Freezing raises every flag, so after 18 calls the other 7 numbers are crossed
        // without being listed.
        if (!now.frozen() && now.crossed(kPlayer, k) && !is_called) {
            return fail("lists", QStringLiteral("%1 crossed but in neither list").arg(number));
        }
    }
    return {};
}

QString colour_rule_broken(const GameSnapshot& now)
{
    QSet<QString> called;
    for (Side side : kSides) {
        for (const QString& item : now.list(side)) called.insert(item);
    }
    for (int k = 0; k < kCells; ++k) {
        const BoardCell& pc = now.cell(kPc, k);
        if (pc.bold) return fail("colours", QStringLiteral("pccom(%1) is bold").arg(k));
        if (now.cover_red[k] != pc.red) return fail("colours", QStringLiteral("sign(%1) and pccom(%1) differ").arg(k));
        for (Side side : kSides) {
            const BoardCell& c = now.cell(side, k);
            bool red_expected = false;
            // Once frozen, the flags no longer tell called numbers from the rest, so the lists
            // decide which cells are red. Without a game green is expected, even though the
            // player's flags are up.
            if (now.dealt()) red_expected = now.frozen() ? called.contains(c.caption) : now.crossed(side, k);
            if (c.red != red_expected) {
                return fail("colours", QStringLiteral("side %1 cell %2 (\"%3\") is %4")
                                           .arg(int(side)).arg(k).arg(c.caption, c.red ? QStringLiteral("red") : QStringLiteral("green")));
            }
            if (side == kPlayer && c.bold == c.red) {
                return fail("colours", QStringLiteral("Command1(%1) bold %2 while %3").arg(k).arg(c.bold).arg(c.red ? QStringLiteral("red") : QStringLiteral("green")));
            }
        }
    }
    return {};
}

QString window_rule_broken(const World& world, int open_deliveries)
{
    QWidget* popup = QApplication::activePopupWidget();
    if (popup && !qobject_cast<QMenu*>(popup)) return fail("windows", QStringLiteral("a popup that is no menu"));
    int shown = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        // The main window, tooltips and popups do not count as windows in front; a popup was
        // already required to be a menu above.
        if (!top->isVisible() || top == &world.form() || top->windowType() == Qt::ToolTip
            || top->windowType() == Qt::Popup) {
            continue;
        }
        ++shown;
        if (top->windowModality() != Qt::ApplicationModal) {
            return fail("windows", QStringLiteral("%1 is shown without blocking the main window").arg(top->objectName()));
        }
    }
    if (shown > 1) return fail("windows", QStringLiteral("%1 windows in front of the main window").arg(shown));
    WindowRole front = WindowRole::main;
    if (!world.front(front, true)) {
        return fail("windows", QStringLiteral("unknown modal window %1").arg(QApplication::activeModalWidget()->objectName()));
    }
    if (front == WindowRole::main) {
        if (shown > 0) return fail("windows", QStringLiteral("a window is shown but none is in front"));
        // A context menu (a scroll bar's) may run a loop of its own.
        if (open_deliveries > 0 && !popup) {
            // An input whose handler is still running with no modal window open means a nested
            // loop did not end. An open menu is excused, as the handler may be waiting in the
            // menu's loop.
            return fail("windows", QStringLiteral("%1 handlers still wait with no window open").arg(open_deliveries));
        }
        return {};
    }
    QWidget* window = world.window(front);
    if (open_deliveries == 0) return fail("windows", QStringLiteral("%1 is modal but nothing waits for it").arg(role_name(front)));
    if (!window->isEnabled()) return fail("windows", QStringLiteral("%1 is disabled").arg(role_name(front)));
    if (front == WindowRole::taunt) {
        // The cast relies on the taunt role belonging to a QMessageBox. It must offer exactly one
        // enabled button, while the other windows are judged by their close box.
        const auto buttons = static_cast<QMessageBox*>(window)->buttons();
        if (buttons.size() != 1 || !buttons.front()->isEnabled()) return fail("windows", QStringLiteral("the taunt has no OK to press"));
    } else if (!(window->windowFlags() & Qt::WindowCloseButtonHint)) {
        return fail("windows", QStringLiteral("%1 has no close box").arg(role_name(front)));
    }
    return {};
}

}  // namespace ravlo::monkey
