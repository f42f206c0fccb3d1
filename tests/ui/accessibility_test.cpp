// SPDX-License-Identifier: GPL-3.0-or-later
// The game as a screen reader finds it, read through Qt's accessibility
// interfaces with no bus: what each cell says, what its press action does,
// and that no covered number ever gets out, after every call of whole games.

#include <QAccessible>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QMessageBox>
#include <QTest>

#include <memory>
#include <random>

#include "accessible_checks.h"
#include "modal_driver.h"
#include "ui/cell_accessible.h"
#include "ui/monkey/seeded_random.h"
#include "ui/program_end.h"
#include "window_helpers.h"

using namespace ravlo;
using namespace ravlo::testing;

namespace {

// What the accessible name of a crossed cell ends with, leading blank included, so `number +
// kCrossed` is the whole expected name, such as "12 已消去".
const QString kCrossed = QStringLiteral(" 已消去");

// These helpers need an object for which Qt has an accessible interface. `actions_of` also needs
// an action interface, even from a cell that offers no action: there the list is empty.
QString name_of(QObject* object) { return accessible(object)->text(QAccessible::Name); }
QString description_of(QObject* object) { return accessible(object)->text(QAccessible::Description); }
QStringList actions_of(QObject* object) { return accessible(object)->actionInterface()->actionNames(); }

// An assistive technology's press, and the turn of the event loop that delivers it.
void press_action(QObject* object, const QString& action = QAccessibleActionInterface::pressAction())
{
    accessible(object)->actionInterface()->doAction(action);
    // Without this turn the press would still be pending when the caller reads the board, because
    // doAction only queues it.
    QCoreApplication::processEvents();
}

// `form` is built from `*random` and declared after it, so it is destroyed first. Both sit behind
// pointers, so returning or moving the table leaves the window where it is, and references taken
// from controls() and state() hold as long as `form` lives.
struct SeededTable {
    std::unique_ptr<monkey::SeededRandom> random;
    std::unique_ptr<MainWindow> form;
    const BoardControls& controls() const { return form->controls(); }
    const GameState& state() const { return form->engine().game.state; }
};

// A shown main window with a game started from the dialog; `setup` changes the dialog first.
SeededTable game_with(std::uint64_t seed, std::function<void(QWidget*)> setup = {})
{
    SeededTable game;
    game.random = std::make_unique<monkey::SeededRandom>(seed);
    game.form = std::make_unique<MainWindow>(*game.random);
    game.form->show();
    // QVERIFY cannot be used here: on failure it returns without a value, and this function has to
    // return a table.
    if (!QTest::qWaitForWindowExposed(game.form.get())) qFatal("main window not exposed");
    start_game(*game.form, std::move(setup));
    return game;
}

// Fits `setup` of game_with as it stands. It clicks `showform` before the choice itself, as the
// other tests do before `player_decide`.
void you_start(QWidget* dialog)
{
    click(named<QWidget>(dialog, "showform"));
    click(named<QWidget>(dialog, "you_start"));
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the first test function, and cleanup() after each one, or
    // after each row of a data-driven one, failed ones included.
    void initTestCase() { prepare_widget_test(); }
    void cleanup() { finish_widget_test(); }

    void cells_say_number_place_and_state();
    void the_press_action_calls_like_a_mouse_press();
    void the_press_action_meets_the_same_guard();
    void hand_entry_cells_place_and_take_back_by_action();
    void scores_lists_and_frames_say_what_they_show();
    void dialog_controls_carry_their_visible_texts();
    // Qt Test finds the rows by this name, which must stay that of the test function plus `_data`.
    void nothing_covered_leaks_in_whole_games_data();
    void nothing_covered_leaks_in_whole_games();
};

void AccessibilityTest::cells_say_number_place_and_state()
{
    // The player starts, so nothing has been called yet. That is why each of the player's cells
    // can be expected to read its bare number and to be unchecked.
    SeededTable game = game_with(7, you_start);
    const BoardControls& c = game.controls();
    for (int k = 0; k < kCells; ++k) {
        const QString place = cell_place_text(k);
        QAccessibleInterface* mine = accessible(c.player_cells[k]);
        QCOMPARE(mine->role(), QAccessible::Button);
        QCOMPARE(mine->text(QAccessible::Name), c.player_cells[k]->text());
        QCOMPARE(mine->text(QAccessible::Description), QStringLiteral("你的格子，") + place);
        QVERIFY(mine->state().checkable);
        QVERIFY(!mine->state().checked);
        QVERIFY(!mine->state().disabled);
        QVERIFY(!mine->state().focusable);
        QCOMPARE(actions_of(c.player_cells[k]), QStringList{QAccessibleActionInterface::pressAction()});

        QAccessibleInterface* theirs = accessible(c.pc_cells[k]);
        QCOMPARE(theirs->role(), QAccessible::Button);
        // The same word for all 25 cells, so neither the number nor any difference between two
        // covered cells gets out.
        QCOMPARE(theirs->text(QAccessible::Name), QStringLiteral("蓋著"));
        QCOMPARE(theirs->text(QAccessible::Description), QStringLiteral("電腦的格子，") + place);
        QVERIFY(theirs->state().disabled);
        QVERIFY(!theirs->state().invisible);
        QVERIFY(actions_of(c.pc_cells[k]).isEmpty());

        // The cover is on screen, but the cell under it speaks for the place.
        QAccessibleInterface* cover = accessible(c.covers[k]);
        QVERIFY(cover->state().invisible);
        QCOMPARE(cover->text(QAccessible::Name), QStringLiteral("?"));
        QVERIFY(actions_of(c.covers[k]).isEmpty());
    }
    // Rows first, then columns, in words: cell 7 is row 2, column 3.
    QCOMPARE(cell_place_text(7), QStringLiteral("第二橫列，第三直行"));
    // The last index: 24 = 4 * 5 + 4, with row and column counted from 0, hence fifth and fifth.
    QCOMPARE(cell_place_text(24), QStringLiteral("第五橫列，第五直行"));
    // accessible_leak() returns the first leak it finds as text, so a failed comparison prints
    // which control said what.
    QCOMPARE(accessible_leak(c), QString());
}

void AccessibilityTest::the_press_action_calls_like_a_mouse_press()
{
    SeededTable game = game_with(11, you_start);
    const BoardControls& c = game.controls();
    CellButton* picked = c.player_cells[12];
    const QString number = picked->text();
    int partner = -1;
    for (int k = 0; k < kCells; ++k) {
        // text() still holds the number while the cell is covered, and only the accessible name
        // keeps it back. The test uses that to find the computer's cell with the same number.
        if (c.pc_cells[k]->text() == number) partner = k;
    }
    QVERIFY(partner >= 0);

    // The action is delivered on the next turn of the loop, not inside the request.
    accessible(picked)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(c.lists[0]->count(), 0);
    QCoreApplication::processEvents();

    QCOMPARE(c.lists[0]->count(), 1);
    QCOMPARE(c.lists[0]->item(0)->text(), number);
    QCOMPARE(c.lists[1]->count(), 1);  // the computer answered
    QCOMPARE(int(game.state().crossed_at(12, Side::player)), 1);
    QCOMPARE(name_of(picked), number + kCrossed);
    QVERIFY(accessible(picked)->state().checked);
    // A crossed cell is both checked, which tells its state, and disabled, which tells that it
    // cannot be called again.
    QVERIFY(accessible(picked)->state().disabled);
    // The partner is crossed too, and says so without its number.
    QCOMPARE(name_of(c.pc_cells[partner]), QStringLiteral("蓋著") + kCrossed);
    QVERIFY(accessible(c.pc_cells[partner])->state().checked);
    // The computer's answer crossed one of the player's cells as well.
    int crossed_names = 0;
    // Each match adds 1: cell 12 from the player's own call and one cell from the computer's
    // answer make 2.
    for (CellButton* cell : c.player_cells) crossed_names += name_of(cell).endsWith(kCrossed);
    QCOMPARE(crossed_names, 2);
    QCOMPARE(accessible_leak(c), QString());
}

void AccessibilityTest::the_press_action_meets_the_same_guard()
{
    // Before a game the board is blocked: the action is ignored.
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Set up before new_game(), which opens the dialog it waits for. The presses below therefore
    // happen while the dialog is up.
    when_modal("FormNewgame", [&](QWidget* dialog) {
        for (CellButton* cell : form.controls().player_cells) {
            QVERIFY(accessible(cell)->state().disabled);
            QCOMPARE(name_of(cell), QStringLiteral("空白"));
            press_action(cell);
        }
        QCOMPARE(form.controls().lists[0]->count(), 0);
        dialog->hide();
    });
    form.new_game();

    // In a game: a crossed cell ignores it, the computer's cells and covers have none to give.
    SeededTable game = game_with(3, you_start);
    const BoardControls& c = game.controls();
    press_action(c.player_cells[0]);
    QCOMPARE(c.lists[0]->count(), 1);
    QCOMPARE(c.lists[1]->count(), 1);
    press_action(c.player_cells[0]);
    QCOMPARE(c.lists[0]->count(), 1);
    // The computer's list must stand still too: an ignored press may not give the computer a turn.
    QCOMPARE(c.lists[1]->count(), 1);
    for (int k = 0; k < kCells; ++k) {
        // Pressed by name although neither control lists an action, since a client can ask for one
        // without reading the list first.
        press_action(c.pc_cells[k]);
        press_action(c.covers[k]);
    }
    QCOMPARE(c.lists[0]->count(), 1);
    QCOMPARE(c.lists[1]->count(), 1);
    // Nor does it reach the board behind a modal window, as the mouse cannot.
    when_modal([](QWidget* window) { return window != nullptr; }, [&](QWidget* help) {
        QVERIFY(accessible(c.player_cells[1])->state().disabled);
        press_action(c.player_cells[1]);
        QCOMPARE(c.lists[0]->count(), 1);
        help->close();
    });
    // The handler above runs while the help window is up. The list is checked there and again
    // after the window has closed, so a press that was only held back and delivered later would
    // show as well.
    game.form->findChild<QAction*>(QStringLiteral("help_form"))->trigger();
    QCOMPARE(c.lists[0]->count(), 1);
    // The same cell was disabled behind the window, so the window alone was the reason. This needs
    // a seed with which the computer's first answer does not cross cell 1.
    QVERIFY(!accessible(c.player_cells[1])->state().disabled);
    // Keys still pick nothing, whatever the focus.
    QTest::keyClick(game.form->windowHandle(), Qt::Key_Space);
    // Sent to the window and not to a widget, so that Qt routes the key by focus as it does a real
    // one.
    QTest::keyClick(game.form->windowHandle(), Qt::Key_Return);
    QCOMPARE(c.lists[0]->count(), 1);
}

void AccessibilityTest::hand_entry_cells_place_and_take_back_by_action()
{
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    when_modal("FormNewgame", [](QWidget* dialog) {
        click(named<QWidget>(dialog, "showform"));
        click(named<QWidget>(dialog, "player_decide"));
        // In place before `start_game` is clicked below, so that it is ready when the hand-entry
        // window comes up.
        when_modal("user_num", [](QWidget* hand) {
            CellButton* first = cell(hand, "decide", 0);
            // Index 6 = 1 * 5 + 1, hence second row, second column in the description.
            CellButton* second = cell(hand, "decide", 6);
            QCOMPARE(name_of(first), QStringLiteral("空白"));
            QCOMPARE(description_of(second), QStringLiteral("第二橫列，第二直行"));
            QCOMPARE(actions_of(first), (QStringList{QAccessibleActionInterface::pressAction(),
                                                     CellAccessible::undo_action()}));
            press_action(first);
            press_action(second);
            QCOMPARE(name_of(first), QStringLiteral("1"));
            QCOMPARE(name_of(second), QStringLiteral("2"));
            // Asked of the first cell, but the number placed last is the one taken back: the 2
            // leaves the second cell and the 1 stays.
            press_action(first, CellAccessible::undo_action());
            QCOMPARE(name_of(second), QStringLiteral("空白"));
            QCOMPARE(name_of(first), QStringLiteral("1"));
            hand->close();
        });
        click(named<QWidget>(dialog, "start_game"));
    });
    form.new_game();
}

void AccessibilityTest::scores_lists_and_frames_say_what_they_show()
{
    SeededTable game = game_with(5, [](QWidget* dialog) {
        // In a group box title Qt reads an ampersand as the mark of a shortcut key. The name has
        // to come out with it, as typed.
        named<QLineEdit>(dialog, "p_name")->setText(QStringLiteral("A&B 陳"));
        named<QLineEdit>(dialog, "pc_name")->clear();
    });
    const BoardControls& c = game.controls();
    QCOMPARE(name_of(c.frames[0]), QStringLiteral("A&B 陳"));
    QCOMPARE(description_of(c.frames[0]), QStringLiteral("你的狀態"));
    // An empty name is passed on as empty; the description still tells whose frame it is.
    QCOMPARE(name_of(c.frames[1]), QString());
    QCOMPARE(description_of(c.frames[1]), QStringLiteral("電腦的狀態"));

    // Call until both have scored, reading the scores and lists after every call.
    for (int k = 0; k < kCells && !(c.scores[0]->text() != u'0' && c.scores[1]->text() != u'0'); ++k) {
        // The computer's calls cross the player's cells too, so this one may be taken already, and
        // a press on it would call nothing.
        if (game.state().crossed_at(k, Side::player)) continue;
        press_action(c.player_cells[k]);
        const QString whose[] = {QStringLiteral("你的分數 "), QStringLiteral("電腦的分數 ")};
        for (int side = 0; side < 2; ++side) {
            QAccessibleInterface* score = accessible(c.scores[side]);
            QCOMPARE(score->text(QAccessible::Name), whose[side] + c.scores[side]->text());
            // The value interface gives the score as a number, without the words that stand before
            // it in the name.
            QCOMPARE(score->valueInterface()->currentValue().toInt(), c.scores[side]->text().toInt());
            QCOMPARE(score->role(), QAccessible::StaticText);

            QAccessibleInterface* list = accessible(c.lists[side]);
            QCOMPARE(list->role(), QAccessible::List);
            QStringList calls;
            for (int i = 0; i < c.lists[side]->count(); ++i) calls << c.lists[side]->item(i)->text();
            // The calls in order as one text: after 12 and 7 it reads "12、7". The children below
            // repeat them one by one.
            QCOMPARE(list->text(QAccessible::Description), calls.join(QStringLiteral("、")));
            QCOMPARE(list->childCount(), calls.size());
            for (int i = 0; i < calls.size(); ++i) QCOMPARE(list->child(i)->text(QAccessible::Name), calls[i]);
        }
        if (QApplication::activeModalWidget()) break;
    }
    // One score is enough here, because the loop can also end when the cells run out or a modal
    // window is up before both sides have scored.
    QVERIFY(c.scores[0]->text() != u'0' || c.scores[1]->text() != u'0');
    QCOMPARE(name_of(c.lists[0]), QStringLiteral("你點過的數字"));
    QCOMPARE(name_of(c.lists[1]), QStringLiteral("電腦點過的數字"));
}

// Every label, button and frame of `window` is named by its visible words
// (blanks folded); returns how many were checked.
int check_visible_texts(QWidget* window)
{
    int checked = 0;
    // The search goes through all levels and takes hidden controls too, so the totals the callers
    // expect count those as well.
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // A cell is named by its state, such as "空白" when it is empty, and not by the text on its
        // face.
        if (qobject_cast<CellButton*>(control)) continue;
        QString shown;
        if (auto* label = qobject_cast<QLabel*>(control)) shown = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(control)) shown = button->text();
        else if (auto* frame = qobject_cast<QGroupBox*>(control)) shown = frame->title();
        shown = shown.simplified();
        // Controls of other kinds, such as line edits, end here too, since `shown` was never set
        // for them.
        if (shown.isEmpty()) continue;
        const QString name = name_of(control).simplified();
        if (name != shown) {
            qWarning("%s: named \"%s\", shows \"%s\"", qUtf8Printable(control->objectName()), qUtf8Printable(name),
                     qUtf8Printable(shown));
            // No valid count, so it fails the callers' exact totals and their lower bound alike;
            // the warning names the control.
            return -1;
        }
        ++checked;
    }
    return checked;
}

void AccessibilityTest::dialog_controls_carry_their_visible_texts()
{
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    when_modal("FormNewgame", [&](QWidget* dialog) {
        click(named<QWidget>(dialog, "showform"));
        // The exact total matters: a control whose text went blank is skipped by the count, not
        // reported, and only the total would show it.
        QCOMPARE(check_visible_texts(dialog), 13);
        QCOMPARE(name_of(named<QWidget>(dialog, "p_name")), QStringLiteral("請輸入您的大名:"));
        // The edit box has no words of its own and reads the same as Label3, checked next.
        QCOMPARE(name_of(named<QWidget>(dialog, "pc_name")), QStringLiteral("電腦:"));
        QCOMPARE(name_of(named<QWidget>(dialog, "Label3")), QStringLiteral("電腦:"));
        auto* lines = named<QScrollBar>(dialog, "HScroll1");
        QCOMPARE(name_of(lines), QStringLiteral("勝利條件"));
        QCOMPARE(description_of(lines), QStringLiteral("得到 5 條勝利"));
        lines->setValue(5);
        // The scroll bar's own value is not the number of lines: at 5 it reads 7 lines.
        QCOMPARE(description_of(lines), QStringLiteral("得到 7 條勝利"));
        QCOMPARE(accessible(named<QWidget>(dialog, "winline_txt"))->text(QAccessible::Value), QStringLiteral("7"));
        click(named<QWidget>(dialog, "player_decide"));
        when_modal("user_num", [](QWidget* hand) {
            QCOMPARE(check_visible_texts(hand), 4);
            QCOMPARE(name_of(named<QWidget>(hand, "Label1")), QStringLiteral("用滑鼠左鍵填入數字 , 用滑鼠右鍵取消上一個數字"));
            hand->close();
        });
        click(named<QWidget>(dialog, "start_game"));
    });
    form.new_game();

    for (const char* item : {"help_form", "about"}) {
        when_modal([](QWidget* window) { return window != nullptr; }, [](QWidget* window) {
            QVERIFY(check_visible_texts(window) >= 2);
            window->close();
        });
        form.findChild<QAction*>(QLatin1String(item))->trigger();
    }
}

void AccessibilityTest::nothing_covered_leaks_in_whole_games_data()
{
    QTest::addColumn<int>("seed");
    QTest::addColumn<bool>("name_code");
    QTest::addColumn<bool>("player_starts");
    // Six seeds with either side starting make 12 games; the two with the name code bring them to
    // 14.
    for (int seed = 1; seed <= 6; ++seed) {
        QTest::addRow("seed %d, computer starts", seed) << seed << false << false;
        QTest::addRow("seed %d, you start", seed) << seed << false << true;
    }
    QTest::addRow("name code, computer starts") << 101 << true << false;
    QTest::addRow("name code, you start") << 102 << true << true;
}

void AccessibilityTest::nothing_covered_leaks_in_whole_games()
{
    QFETCH(int, seed);
    QFETCH(bool, name_code);
    QFETCH(bool, player_starts);
    SeededTable game = game_with(static_cast<std::uint64_t>(seed), [&](QWidget* dialog) {
        if (player_starts) you_start(dialog);
        if (name_code) type_name(dialog, "p_name", QStringLiteral("VanTrel"));
    });
    const BoardControls& c = game.controls();
    // With this name typed in, the covers are off from the start. accessible_leak() then takes its
    // other branch, where each computer's cell must read exactly like the player's cell with the
    // same number.
    QCOMPARE(c.covers[0]->isHidden(), name_code);
    QCOMPARE(accessible_leak(c), QString());

    // Calls by the press action, in an order drawn from the seed, each followed by the check.
    int remarks = 0;
    // Runs inside the press_action() that ends the game, while that call still waits for the box,
    // so `remarks` is already 1 when the loop below tests it.
    when_message_box([&](QMessageBox* box) {
        ++remarks;
        // The boards are not frozen yet while the remark is up: a press behind it must not call.
        const int called = c.lists[0]->count();
        for (CellButton* cell : c.player_cells) press_action(cell);
        QCOMPARE(c.lists[0]->count(), called);
        // The remark comes while the covers are still on.
        QCOMPARE(accessible_leak(c), QString());
        QCOMPARE(accessible(box)->role(), QAccessible::AlertMessage);
        QCOMPARE(accessible(box)->text(QAccessible::Value), box->text());
        // Clicked last, because the checks above need the board as it is during the remark: the
        // covers go only once the box is closed.
        click(box->buttons().constFirst());
    });
    // A generator of its own, so that choosing the cells takes no draws from the game's random
    // source.
    std::mt19937 order(static_cast<unsigned>(seed));
    int calls = 0;
    while (remarks == 0) {
        std::vector<int> open;
        for (int k = 0; k < kCells; ++k) {
            // Read from the accessible state, not from the game's, so the test picks only what a
            // screen reader would offer as open.
            if (!accessible(c.player_cells[k])->state().disabled) open.push_back(k);
        }
        // Also guards the next line: with an empty list, `open.size() - 1` would wrap around to a
        // huge upper bound.
        QVERIFY2(!open.empty(), "nothing left to call and no remark");
        // The standard fixes the numbers std::mt19937 gives but not how the distribution maps
        // them, so one seed may give another order of calls with another standard library.
        const int k = open[std::uniform_int_distribution<std::size_t>(0, open.size() - 1)(order)];
        press_action(c.player_cells[k]);
        ++calls;
        // Checked after each call, the last one included, by which time the box is closed and the
        // covers are off.
        const QString leak = accessible_leak(c);
        QVERIFY2(leak.isEmpty(), qPrintable(QStringLiteral("after call %1: %2").arg(calls).arg(leak)));
    }
    QCOMPARE(remarks, 1);
    // The covers are gone: every computer's cell reads its number, like the player's.
    for (CellButton* pc : c.pc_cells) {
        QVERIFY(pc->partner()->isHidden());
        // Only the beginning is compared, because a crossed cell's name goes on with kCrossed.
        QVERIFY(name_of(pc).startsWith(pc->text()));
    }
    // With all covers off this compares whole names, so a number crossed on one board and not on
    // the other would be reported too.
    QCOMPARE(accessible_leak(c), QString());
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included at
// its end.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
