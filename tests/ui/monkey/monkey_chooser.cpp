// SPDX-License-Identifier: GPL-3.0-or-later
#include "monkey/monkey_chooser.h"

#include <QAbstractButton>
#include <QMenu>
#include <QMessageBox>

#include <array>

#include "ui/cell_button.h"
#include "ui/main_window.h"

namespace ravlo::monkey {
namespace {

// Rows 17 24 1 8 15 / 23 5 7 14 16 / 4 6 13 20 22 / 10 12 19 21 3 / 11 18 25 2 9:
// the cell that takes number n is kMagicCellOf[n - 1].
constexpr std::array<int, kCells> kMagicCellOf = {2, 23, 19, 10, 6, 11, 7, 3, 24, 15, 20, 16, 12,
                                                  8, 4, 9, 0, 21, 17, 13, 18, 14, 5, 1, 22};

// Bits of names a player might type: plain, the name code, Chinese, emoji and
// other characters beyond 16 bits, right-to-left, combining marks, controls.
const std::vector<QString>& text_pieces()
{
    // Built on the first call and shared afterwards. one_of() draws by index, so adding, dropping
    // or reordering pieces changes which texts a given seed produces.
    static const std::vector<QString> pieces = {
        QStringLiteral("Ann"), QStringLiteral("vantrel"), QStringLiteral("VanTrel"), QStringLiteral(" vantrel"),
        QStringLiteral("vantrels"), QStringLiteral("電腦"), QStringLiteral("如有神助"), QStringLiteral("😀"),
        QStringLiteral("👩‍👩‍👧"), QStringLiteral("𝔄𝔫𝔫"), QStringLiteral("𠀀"), QStringLiteral("שלום"),
        QStringLiteral("مرحبا"), QStringLiteral("e\u0301\u0308"), QStringLiteral("\u200f\u202e"), QStringLiteral("&&&"),
        QStringLiteral("%1%2"), QStringLiteral("\t"), QStringLiteral("\x01"), QString(QChar(0)), QStringLiteral("x"),
    };
    return pieces;
}

// any_key() draws from these evenly, 1 in 20 each, and adds a modifier 3 times in 10. One modifier
// in five is Control alone, so a drawn A or V becomes Ctrl+A or Ctrl+V about 6% of the time:
// select all and paste in Qt's text fields.
const std::vector<int>& other_keys()
{
    static const std::vector<int> keys = {Qt::Key_Tab,  Qt::Key_Backtab, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Backspace,
                                          Qt::Key_Delete, Qt::Key_Home, Qt::Key_End,    Qt::Key_Left,  Qt::Key_Right,
                                          Qt::Key_Up,   Qt::Key_Down,  Qt::Key_A,      Qt::Key_V,     Qt::Key_F1,
                                          Qt::Key_F2,   Qt::Key_F4,    Qt::Key_Return, Qt::Key_Enter, Qt::Key_Menu};
    return keys;
}

}  // namespace

// The seed fixes the sequence of draws, but what a draw leads to depends on the windows and the
// snapshot, so a run repeats only if these match too. One more or one fewer call to chance() or
// below() shifts the choices after it. `world` is held by reference and must outlive the chooser.
Chooser::Chooser(World& world, std::uint64_t seed) : world_(world), rng_(seed) {}

// The window for `front` must be open, since the handlers look up its controls. The role is tested
// before chance(), so no number is drawn for the main window or a popup; other windows lose 4% of
// their turns to blocked_probe().
Event Chooser::next(WindowRole front, const GameSnapshot& shot, int hand_numbers)
{
    if (front != WindowRole::main && front != WindowRole::popup && chance(0.04)) return blocked_probe();
    switch (front) {
    case WindowRole::main: return on_main(shot);
    case WindowRole::new_game: return on_new_game();
    case WindowRole::hand_entry: return on_hand_entry(hand_numbers);
    case WindowRole::help:
    case WindowRole::about: return on_info(front);
    case WindowRole::taunt: return on_taunt();
    case WindowRole::popup: return on_popup();
    }
    return on_main(shot);
}

// One draw `r` picks the kind of input. While a game runs, picks take 0 to 0.75 and the others
// share the remaining 0.25: assist up to 0.775, a random point up to 0.8375, a reachable control
// up to 0.875, menu and keys above. With `picks` at 0 the same limits are 0.1, 0.35 and 0.5, so
// half the inputs go to the menu and keys.
Event Chooser::on_main(const GameSnapshot& shot)
{
    const BoardControls& c = world_.form().controls();
    const bool running = shot.dealt() && !shot.frozen();
    std::vector<int> open;
    for (int k = 0; k < kCells; ++k) {
        if (!shot.crossed(Side::player, k)) open.push_back(k);
    }
    const double r = std::uniform_real_distribution<double>(0, 1)(rng_);
    // During a game mostly picks, so that games get played to their end.
    const double picks = running && !open.empty() ? 0.75 : 0.0;
    // This also protects one_of(): with no open cell `picks` is 0 and `r` is never below 0, so the
    // empty list is not drawn from.
    if (r < picks) {
        // Some calls come from a screen reader's press action instead of the mouse.
        if (chance(0.2)) return assist(WindowRole::main, c.player_cells[one_of(open)]);
        // random_button() gives the left button 2 times in 5, so of all picks about 20% are assist
        // actions and 32% left presses; the rest use other buttons.
        Event e = press_on(WindowRole::main, c.player_cells[one_of(open)], random_button());
        if (chance(0.05)) e.clicks = 2;
        return e;
    }
    if (r < picks + (1 - picks) * 0.1) {
        // Any cell of either board, or a cover, crossed or not.
        const int k = below(kCells);
        const int which = below(3);
        return assist(WindowRole::main, which == 0 ? c.player_cells[k] : which == 1 ? c.pc_cells[k] : c.covers[k]);
    }
    if (r < picks + (1 - picks) * 0.35) return press_anywhere(WindowRole::main);
    if (r < picks + (1 - picks) * 0.5) return press_on(WindowRole::main, one_of(reachable(&world_.form())), random_button());
    // Between games the menu is where the user goes.
    const double m = std::uniform_real_distribution<double>(0, 1)(rng_);
    // `m` is a fresh draw, so its limits are shares of this branch alone: 35% for a new game, 3%
    // for exit_menu, 2% for closing the window, and the last 23% for loose keys.
    if (m < 0.35) return chance(0.7) ? menu("newgame") : key(WindowRole::main, Qt::Key_F2);
    if (m < 0.55) return menu("reast");
    if (m < 0.65) return chance(0.5) ? menu("help_form") : key(WindowRole::main, Qt::Key_F1);
    if (m < 0.72) return menu("about");
    if (m < 0.75) return menu("exit_menu");
    if (m < 0.77) return close(WindowRole::main);
    return any_key(WindowRole::main);
}

Event Chooser::on_new_game()
{
    QWidget* dialog = world_.window(WindowRole::new_game);
    auto control = [dialog](const char* name) { return dialog->findChild<QWidget*>(QLatin1String(name)); };
    // The `tag` of showform tells the panel's state, "H" counting as open. When it is closed the
    // two panel bands are skipped and their range, 0.56 to 0.80, falls through to the random press
    // below, which then gets 32% of the inputs instead of 8%.
    const bool panel_open = control("showform")->property("tag").toString() == QLatin1String("H");
    const double r = std::uniform_real_distribution<double>(0, 1)(rng_);
    if (r < 0.22) return press_on(WindowRole::new_game, control("start_game"));
    if (r < 0.32) return key(WindowRole::new_game, chance(0.7) ? Qt::Key_Return : Qt::Key_Enter, chance(0.5) ? random_modifiers() : 0);
    if (r < 0.40) return press_on(WindowRole::new_game, control(chance(0.6) ? "p_name" : "pc_name"));
    if (r < 0.48) {
        Event e;
        e.kind = EventKind::type;
        e.window = WindowRole::new_game;
        e.text = random_text();
        if (chance(0.5)) e.modifiers = Qt::ControlModifier;
        return e;
    }
    if (r < 0.56) return press_on(WindowRole::new_game, control("showform"));
    if (panel_open && r < 0.72) {
        // player_decide stands twice and so gets 2 draws in 5. The literal 5 below must follow the
        // length of this table.
        static const char* const options[] = {"pc_start", "you_start", "pc_decide", "player_decide", "player_decide"};
        return press_on(WindowRole::new_game, control(options[below(5)]), chance(0.8) ? int(Qt::LeftButton) : random_button());
    }
    if (panel_open && r < 0.80) {
        // The arrows at the two ends of the scroll bar, now and then the trough or the number over it.
        QWidget* bar = control("HScroll1");
        Event e = press_on(WindowRole::new_game, bar);
        // Shares are 45% near the left end, 44% near the right end and 11% anywhere along the bar.
        // For a bar 100 wide that is x = 3, x = 96, or 0 to 99.
        const int x = chance(0.45) ? 3 : chance(0.8) ? bar->width() - 4 : below(bar->width());
        // Replaces the middle that press_on() aimed at. The point is mapped to the dialog because
        // `at` is relative to the window, not to the control.
        e.at = bar->mapTo(dialog, QPoint(x, bar->height() / 2));
        return e;
    }
    if (r < 0.88) return press_anywhere(WindowRole::new_game);
    if (r < 0.93) return any_key(WindowRole::new_game);
    if (r < 0.97) return press_on(WindowRole::new_game, one_of(reachable(dialog)), random_button());
    return close(WindowRole::new_game);
}

Event Chooser::on_hand_entry(int hand_numbers)
{
    QWidget* dialog = world_.window(WindowRole::hand_entry);
    auto decide = [dialog](int i) { return dialog->findChild<QWidget*>(QStringLiteral("decide(%1)").arg(i)); };
    auto control = [dialog](const char* name) { return dialog->findChild<QWidget*>(QLatin1String(name)); };
    // Redrawn on each call while the board is empty and kept once a number stands, so a plan holds
    // until the board is empty again.
    if (hand_numbers == 0) magic_plan_ = chance(0.15);
    if (hand_numbers == kCells && chance(0.6)) return press_on(WindowRole::hand_entry, control("start"));
    const double r = std::uniform_real_distribution<double>(0, 1)(rng_);
    if (r < 0.78 && hand_numbers < kCells) {
        int cell = 0;
        if (magic_plan_) {
            // The next number is hand_numbers + 1, found at index hand_numbers. With 5 placed,
            // number 6 goes to kMagicCellOf[5] = 11, the second cell of the third row. The test on
            // kCells above keeps the index in range.
            cell = kMagicCellOf[hand_numbers];
        } else {
            std::vector<int> empty;
            for (int i = 0; i < kCells; ++i) {
                // The free cells are read from the buttons themselves, an empty text marking a
                // free one, while `hand_numbers` is only the count passed in.
                if (static_cast<QAbstractButton*>(decide(i))->text().isEmpty()) empty.push_back(i);
            }
            // If no button is blank, a random cell is taken instead, because one_of() needs a list
            // that is not empty.
            cell = empty.empty() ? below(kCells) : one_of(empty);
        }
        if (chance(0.15)) return assist(WindowRole::hand_entry, decide(cell));
        Event e = press_on(WindowRole::hand_entry, decide(cell));
        if (chance(0.03)) e.clicks = 2;
        return e;
    }
    // On a full board the placing branch above is skipped, so this one takes `r` from 0 to 0.80
    // rather than a 2% band.
    if (r < 0.80) return assist(WindowRole::hand_entry, decide(below(kCells)), chance(0.5) ? 1 : 2);
    if (r < 0.83) return press_on(WindowRole::hand_entry, decide(below(kCells)), random_button());
    if (r < 0.87) {
        Event e = press_anywhere(WindowRole::hand_entry);
        // Overrides the button drawn by press_anywhere(). Right comes up in 68% of these: 60%
        // directly and a fifth of the other 40%.
        e.button = chance(0.6) ? int(Qt::RightButton) : random_button();
        return e;
    }
    if (r < 0.895) return press_on(WindowRole::hand_entry, control("back"));
    if (r < 0.91) return press_on(WindowRole::hand_entry, control("reast_num"));
    if (r < 0.93) return press_on(WindowRole::hand_entry, control("start"), random_button());
    if (r < 0.96) return any_key(WindowRole::hand_entry);
    if (r < 0.99) return press_on(WindowRole::hand_entry, one_of(reachable(dialog)), random_button());
    return close(WindowRole::hand_entry);
}

Event Chooser::on_info(WindowRole role)
{
    QWidget* window = world_.window(role);
    const double r = std::uniform_real_distribution<double>(0, 1)(rng_);
    if (r < 0.35) return close(role);
    if (r < 0.6) return press_anywhere(role);
    if (r < 0.85) return press_on(role, one_of(reachable(window)), random_button());
    return any_key(role);
}

Event Chooser::on_taunt()
{
    // The cast is unchecked, so the taunt window must be a QMessageBox, and front() needs it to
    // have at least one button.
    auto* box = static_cast<QMessageBox*>(world_.window(WindowRole::taunt));
    const double r = std::uniform_real_distribution<double>(0, 1)(rng_);
    if (r < 0.6) return press_on(WindowRole::taunt, box->buttons().front(), chance(0.9) ? int(Qt::LeftButton) : random_button());
    if (r < 0.7) return close(WindowRole::taunt);
    if (r < 0.85) {
        static const int keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space, Qt::Key_F2, Qt::Key_Tab};
        return key(WindowRole::taunt, keys[below(6)]);
    }
    return press_anywhere(WindowRole::taunt);
}

Event Chooser::on_popup()
{
    // If the popup is not a QMenu the cast gives null, `items` stays empty and Escape is sent, so
    // `menu` is not used further down.
    auto* menu = qobject_cast<QMenu*>(world_.window(WindowRole::popup));
    std::vector<QAction*> items;
    if (menu) {
        for (QAction* action : menu->actions()) {
            // Disabled actions stay in the list, so a press may land on one.
            if (!action->isSeparator() && action->isVisible()) items.push_back(action);
        }
    }
    const double r = std::uniform_real_distribution<double>(0, 1)(rng_);
    if (r < 0.45 || items.empty()) return key(WindowRole::popup, Qt::Key_Escape);
    if (r < 0.85) {
        Event e;
        e.kind = EventKind::press;
        e.window = WindowRole::popup;
        QAction* item = one_of(items);
        e.at = menu->actionGeometry(item).center();
        e.control = item->objectName();
        return e;
    }
    return press_anywhere(WindowRole::popup);
}

// Each branch addresses the main window although another one is in front. Of the probes, 15% are
// assist actions on player cells, 24.5% presses on them, 10.5% presses at random points, 30% menu
// items and 20% F1 or F2.
Event Chooser::blocked_probe()
{
    const double r = std::uniform_real_distribution<double>(0, 1)(rng_);
    if (r < 0.5) {
        // Mostly the player's cells: the one input that would change the game.
        const auto& cells = world_.form().controls().player_cells;
        // A screen reader's press is no mouse event: only the game's own guard keeps it out.
        if (chance(0.3)) return assist(WindowRole::main, cells[below(kCells)]);
        return chance(0.7) ? press_on(WindowRole::main, cells[below(kCells)], random_button())
                           : press_anywhere(WindowRole::main);
    }
    if (r < 0.8) {
        static const char* const items[] = {"newgame", "reast", "exit_menu", "help_form", "about"};
        return menu(items[below(5)]);
    }
    return key(WindowRole::main, chance(0.5) ? Qt::Key_F1 : Qt::Key_F2);
}

std::vector<QWidget*> Chooser::reachable(QWidget* window)
{
    std::vector<QWidget*> found;
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (!child->isVisible() || child->isWindow() || child->objectName().isEmpty()) continue;
        const QPoint middle = child->mapTo(window, child->rect().center());
        if (!window->rect().contains(middle)) continue;
        // childAt() gives the innermost widget at that point. A control counts if that is itself
        // or something inside it; a sibling lying over its middle rules it out.
        QWidget* top = window->childAt(middle);
        if (top == child || (top && child->isAncestorOf(top))) found.push_back(child);
    }
    // Callers pass the result straight to one_of(), so it must not be empty. press_on() then
    // presses the middle of the window and leaves the control name blank.
    if (found.empty()) found.push_back(window);
    return found;
}

// `control` must be the window itself or lie inside it, as mapTo() requires an ancestor. One press
// in 20 also carries a modifier.
Event Chooser::press_on(WindowRole role, QWidget* control, int button)
{
    QWidget* window = world_.window(role);
    Event e;
    e.kind = EventKind::press;
    e.window = role;
    e.control = control == window ? QString() : control->objectName();
    e.at = control->mapTo(window, control->rect().center());
    e.button = button;
    if (chance(0.05)) e.modifiers = random_modifiers();
    return e;
}

// No point is set: the control is identified by its object name alone. The action number travels
// in `button`, so it shows up in that field of the log line.
Event Chooser::assist(WindowRole role, QWidget* control, int action)
{
    Event e;
    e.kind = EventKind::assist;
    e.window = role;
    e.control = control->objectName();
    e.button = action;
    return e;
}

Event Chooser::press_anywhere(WindowRole role)
{
    QWidget* window = world_.window(role);
    // In the main window, the client area only: the menu bar is reached through menu().
    QRect area = window->rect();
    if (role == WindowRole::main) area = world_.form().centralWidget()->geometry();
    Event e;
    e.kind = EventKind::press;
    e.window = role;
    // below(n) ends at n - 1, so the point stays inside the area: left 0 and width 300 give x from
    // 0 to 299. The area must not be empty.
    e.at = QPoint(area.left() + below(area.width()), area.top() + below(area.height()));
    QWidget* under = window->childAt(e.at);
    e.control = under ? under->objectName() : QString();
    // A space in the name would add a field to the line from describe(), and parse_event() would
    // reject it.
    if (e.control.contains(u' ')) e.control.clear();
    e.button = random_button();
    return e;
}

Event Chooser::key(WindowRole role, int key, int modifiers)
{
    Event e;
    e.kind = EventKind::key;
    e.window = role;
    e.key = key;
    e.modifiers = modifiers;
    return e;
}

Event Chooser::any_key(WindowRole role)
{
    return key(role, one_of(other_keys()), chance(0.3) ? random_modifiers() : 0);
}

Event Chooser::menu(const char* item)
{
    Event e;
    e.kind = EventKind::menu;
    e.window = WindowRole::main;
    e.control = QLatin1String(item);
    return e;
}

Event Chooser::close(WindowRole role)
{
    Event e;
    e.kind = EventKind::close;
    e.window = role;
    return e;
}

QString Chooser::random_text()
{
    // The name code and its near misses on their own, now and then.
    if (chance(0.3)) return one_of(std::vector<QString>{QStringLiteral("vantrel"), QStringLiteral("VANTREL"),
                                                        QStringLiteral("vAnTrEl"), QStringLiteral(" vantrel"),
                                                        QStringLiteral("vantrels"), QStringLiteral("vantre"),
                                                        QStringLiteral("vantrel\u0301"), QStringLiteral("vantrel ")});
    QString text;
    const int pieces = 1 + below(3);
    // Pieces are drawn independently, so one may repeat, and a name code may end up joined to
    // other text.
    for (int i = 0; i < pieces; ++i) text += one_of(text_pieces());
    return text;
}

int Chooser::random_button()
{
    // Left is listed twice: 40% left and 20% for each of the others.
    static const int buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::BackButton};
    return buttons[below(5)];
}

int Chooser::random_modifiers()
{
    // There is no "none" entry; callers decide with chance() whether to ask for a modifier at all.
    static const int modifiers[] = {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier,
                                    Qt::ShiftModifier | Qt::ControlModifier, Qt::KeypadModifier};
    return modifiers[below(5)];
}

}  // namespace ravlo::monkey
