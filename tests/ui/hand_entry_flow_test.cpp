// SPDX-License-Identifier: GPL-3.0-or-later
// Hand entry inside the whole program: "上一步" nesting three deep, the magic
// board through later games, the close box of the entry, and the help and
// about windows in front of a game.

#include <QAction>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "modal_driver.h"
#include "support/arrangements.h"
#include "ui/dialogs/about_window.h"
#include "ui/dialogs/help_window.h"
#include "ui/start_up.h"
#include "window_helpers.h"

using namespace ravlo;
using namespace ravlo::testing;

namespace {



void place(QWidget* hand, const Arrangement& numbers)
{
    for (int n = 1; n <= kCells; ++n) {
        const auto at = std::find(numbers.begin(), numbers.end(), n) - numbers.begin();
        press(named<QWidget>(hand, QStringLiteral("decide(%1)").arg(at)));
    }
}

int filled(QWidget* hand)
{
    int count = 0;
    for (int i = 0; i < kCells; ++i) count += !named<QAbstractButton>(hand, QStringLiteral("decide(%1)").arg(i))->text().isEmpty();
    return count;
}

}  // namespace

class HandEntryFlowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { prepare_widget_test(); }
    void cleanup()
    {
        expect_no_modal_steps_left();
    }
    void back_three_deep_then_start_from_the_innermost();
    void magic_board_silences_the_computer_in_later_games();
    void close_box_of_the_entry_leaves_no_game();
    void help_and_about_block_the_main_window();
};

void HandEntryFlowTest::back_three_deep_then_start_from_the_innermost()
{
    struct Seen {
        std::vector<int> filled_at_showing;     // numbers on the entry when each showing began
        std::vector<int> blocked_at_reshowing;  // blocked player's cells when the dialog came back
        std::vector<bool> hand_entry_kept;      // the choice survived each return
        std::vector<bool> name_kept;
    };
    auto seen = std::make_shared<Seen>();
    Table table;
    const QString name = QStringLiteral("Hand");

    // Entry: place some numbers, go back; three times. The fourth entry starts.
    auto entry = std::make_shared<std::function<void(int)>>();
    *entry = [seen, entry, &table, name](int level) {
        when_modal("user_num", [seen, entry, &table, name, level](QWidget* hand) {
            seen->filled_at_showing.push_back(filled(hand));
            if (level == 3) {
                place(hand, kMagic);
                click(named<QWidget>(hand, "start"));
                return;
            }
            for (int i = 0; i < 5 + level; ++i) press(named<QWidget>(hand, QStringLiteral("decide(%1)").arg(i)));
            when_modal("FormNewgame", [seen, entry, &table, name, level](QWidget* dialog) {
                seen->blocked_at_reshowing.push_back(count_crossed(table.state(), Side::player));
                seen->hand_entry_kept.push_back(named<QRadioButton>(dialog, "player_decide")->isChecked());
                seen->name_kept.push_back(named<QLineEdit>(dialog, "p_name")->text() == name);
                (*entry)(level + 1);
                click(named<QWidget>(dialog, "start_game"));
            });
            click(named<QWidget>(hand, "back"));
        });
    };
    (*entry)(0);
    start_game(table.form, [&](QWidget* dialog) {
        table.choose("player_decide");
        type_name(dialog, "p_name", name);
    });
    *entry = nullptr;

    QCOMPARE(seen->filled_at_showing, (std::vector<int>{0, 0, 0, 0}));
    QCOMPARE(seen->blocked_at_reshowing, (std::vector<int>{kCells, kCells, kCells}));
    QCOMPARE(seen->hand_entry_kept, (std::vector<bool>{true, true, true}));
    QCOMPARE(seen->name_kept, (std::vector<bool>{true, true, true}));

    // The game is the innermost start's, set up once: the computer opened once.
    QVERIFY(!table.dialog()->isVisible());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    const auto board = captions(&table.form, "Command1");
    for (int i = 0; i < kCells; ++i) QCOMPARE(board[i], number_text(kMagic[i]));
    QVERIFY(is_dealt(captions(&table.form, "pccom")));
    QCOMPARE(table.pc_calls().size(), std::size_t(1));
    QCOMPARE(count_crossed(table.state(), Side::player), 1);
    QCOMPARE(named<NameFrame>(&table.form, "Frame1")->name(), name);
    QCOMPARE(int(table.state().magic_board), 1);
}

void HandEntryFlowTest::magic_board_silences_the_computer_in_later_games()
{
    Table table;
    when_modal("user_num", [](QWidget* hand) {
        place(hand, kMagic);
        click(named<QWidget>(hand, "start"));
    });
    start_game(table.form, [&](QWidget*) {
        table.choose("you_start");
        table.choose("player_decide");
    });
    QCOMPARE(int(table.state().magic_board), 1);
    table.call_next();
    QCOMPARE(table.player_calls().size(), std::size_t(1));
    QVERIFY(table.pc_calls().empty());

    // A later game dealt at random, the computer first: it opens, then stays silent.
    start_game(table.form, [&](QWidget*) {
        table.choose("pc_start");
        table.choose("pc_decide");
    });
    QVERIFY(is_dealt(captions(&table.form, "Command1")));
    QCOMPARE(table.pc_calls().size(), std::size_t(1));
    for (int i = 0; i < 4; ++i) table.call_next();
    QCOMPARE(table.player_calls().size(), std::size_t(4));
    QCOMPARE(table.pc_calls().size(), std::size_t(1));

    // And after a restart from the menu.
    table.action("reast")->trigger();
    QVERIFY(table.pc_calls().empty());
    for (int i = 0; i < 3; ++i) table.call_next();
    QCOMPARE(table.player_calls().size(), std::size_t(3));
    QVERIFY(table.pc_calls().empty());
    QCOMPARE(int(table.state().magic_board), 1);
}

void HandEntryFlowTest::close_box_of_the_entry_leaves_no_game()
{
    Table table;
    bool entry_was_shown = false;
    when_modal("user_num", [&](QWidget* hand) {
        entry_was_shown = true;
        place(hand, kMagic);
        hand->close();
    });
    start_game(table.form, [&](QWidget* dialog) {
        table.choose("pc_start");
        table.choose("player_decide");
        type_name(dialog, "p_name", QStringLiteral("Closer"));
    });
    QVERIFY(entry_was_shown);
    QVERIFY(!table.dialog()->isVisible());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // The waiting start finished its steps: names written, but no board and no opening call.
    QCOMPARE(named<NameFrame>(&table.form, "Frame1")->name(), QStringLiteral("Closer"));
    QCOMPARE(captions(&table.form, "Command1"), std::vector<std::string>(kCells));
    QCOMPARE(count_crossed(table.state(), Side::player), kCells);
    QVERIFY(table.pc_calls().empty());
    QCOMPARE(int(table.state().magic_board), 0);

    // The board stays blocked: a press does nothing, a restart does nothing.
    press(cell(&table.form, "Command1", 0));
    table.action("reast")->trigger();
    QVERIFY(table.player_calls().empty());
    QCOMPARE(count_crossed(table.state(), Side::player), kCells);
}

void HandEntryFlowTest::help_and_about_block_the_main_window()
{
    Table table;
    start_game(table.form, [&](QWidget*) { table.choose("you_start"); });
    table.call_next();
    const auto board_before = captions(&table.form, "Command1");
    const auto player_before = table.player_calls();
    const auto pc_before = table.pc_calls();
    QVERIFY(make_active(&table.form));

    // What was seen while a window was up (the window itself is gone afterwards).
    struct Look {
        bool right_kind = false;
        bool in_front_of_the_main_window = false;
    };
    auto try_the_main_window = [&] {
        // Presses on the board and the new-game key reach nothing behind a modal window.
        for (int k = 0; k < kCells; ++k) press(cell(&table.form, "Command1", k));
        QTest::keyClick(table.form.windowHandle(), Qt::Key_F2);
    };

    Look help;
    when_modal("HelpForm", [&](QWidget* window) {
        help = {qobject_cast<HelpWindow*>(window) != nullptr, window->parentWidget() == &table.form};
        try_the_main_window();
        window->close();
    });
    QTest::keyClick(table.form.windowHandle(), Qt::Key_F1);
    QVERIFY(help.right_kind);
    QVERIFY(help.in_front_of_the_main_window);

    Look about;
    when_modal("FormAbout", [&](QWidget* window) {
        about = {qobject_cast<AboutWindow*>(window) != nullptr, window->parentWidget() == &table.form};
        try_the_main_window();
        for (int k = 0; k < 9; ++k) press(named<QWidget>(window, QStringLiteral("Command1(%1)").arg(k)));
        window->close();
    });
    table.action("about")->trigger();
    QVERIFY(about.right_kind);
    QVERIFY(about.in_front_of_the_main_window);

    // Nothing in the game moved, and the windows are gone.
    QCOMPARE(captions(&table.form, "Command1"), board_before);
    QCOMPARE(table.player_calls(), player_before);
    QCOMPARE(table.pc_calls(), pc_before);
    QVERIFY(!table.dialog()->isVisible());
    QVERIFY(QApplication::activeModalWidget() == nullptr);

    // With the windows closed the board takes presses again.
    table.call_next();
    QCOMPARE(table.player_calls().size(), player_before.size() + 1);
}

QTEST_MAIN(HandEntryFlowTest)
#include "hand_entry_flow_test.moc"
