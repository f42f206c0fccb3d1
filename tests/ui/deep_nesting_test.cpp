// SPDX-License-Identifier: GPL-3.0-or-later
// A thousand ways back: "上一步" from the hand-entry dialog to the new-game
// dialog and on to hand entry again, a thousand times, then a start from the
// innermost hand entry. Nothing may crash or pile up: the stack and the event
// loops stay as deep as after the first trip, the game is the one the last
// start set up (once), and the program plays on.

#include <QAction>
#include <QEvent>
#include <QRadioButton>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/number_text.h"
#include "modal_driver.h"
#include "ui/start_up.h"
#include "window_helpers.h"

using namespace ravlo;
using namespace ravlo::testing;

namespace {

constexpr int kTrips = 1000;

// Reading order of the player's board after the last hand entry: 25 down to 1.
std::array<int, kCells> reversed_numbers()
{
    std::array<int, kCells> numbers{};
    for (int i = 0; i < kCells; ++i) numbers[i] = kCells - i;
    return numbers;
}

struct Depth {
    std::uintptr_t stack = 0;  // an address on the stack where the dialog is handled
    int loops = 0;             // event loops running, one inside the other
};

Depth depth_here() { return {stack_position(), QThread::currentThread()->loopLevel()}; }

// Notes where on the stack the game itself shows a window: the show event is
// sent from inside the game's own call to show it, whatever drives the test.
class ShowDepths : public QObject {
public:
    std::vector<std::uintptr_t> stack;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show) stack.push_back(stack_position());
        return false;
    }
};

std::size_t spread(const std::vector<std::uintptr_t>& stack)
{
    if (stack.empty()) return 0;
    const auto [low, high] = std::minmax_element(stack.begin(), stack.end());
    return std::size_t(*high - *low);
}

}  // namespace

class DeepNestingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { prepare_widget_test(); }
    void cleanup()
    {
        expect_no_modal_steps_left();
    }
    void a_thousand_trips_back_then_a_hand_placed_start();
};

void DeepNestingTest::a_thousand_trips_back_then_a_hand_placed_start()
{
    struct Trips {
        int done = 0;
        std::vector<Depth> at_entry;    // where each hand entry was handled
        ShowDepths game_shows;          // where the game showed hand entry
        int blank_reshowings = 0;       // new-game showings that found a blank, blocked board
        std::function<void()> next;
    };
    MainWindow form;
    show_main_window(form);
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const GameState& state = form.engine().game.state;
    auto trips = std::make_shared<Trips>();

    trips->next = [trips, &form, &state] {
        when_modal("user_num", [trips, &form, &state](QWidget* hand) {
            trips->at_entry.push_back(depth_here());
            if (trips->at_entry.size() == 1) hand->installEventFilter(&trips->game_shows);
            if (trips->done == kTrips) {
                for (int i = 0; i < kCells; ++i) press(named<QWidget>(hand, QStringLiteral("decide(%1)").arg(kCells - 1 - i)));
                click(named<QWidget>(hand, "start"));
                return;
            }
            // A few numbers placed each time; they are not carried over.
            for (int i = 0; i < trips->done % 4; ++i) press(named<QWidget>(hand, QStringLiteral("decide(%1)").arg(i)));
            when_modal("FormNewgame", [trips, &form, &state](QWidget* dialog) {
                ++trips->done;
                if (count_crossed(state, Side::player) == kCells && captions(&form, "Command1")[0].empty()) {
                    ++trips->blank_reshowings;
                }
                if (trips->done == kTrips) named<QLineEdit>(dialog, "pc_name")->setText(QStringLiteral("Innermost"));
                trips->next();
                click(named<QWidget>(dialog, "start_game"));
            });
            click(named<QWidget>(hand, "back"));
        });
    };
    trips->next();
    start_game(form, [&](QWidget* dialog) {
        click(named<QWidget>(dialog, "showform"));
        click(named<QWidget>(dialog, "player_decide"));
    });
    trips->next = nullptr;

    QCOMPARE(trips->done, kTrips);
    QCOMPARE(trips->blank_reshowings, kTrips);
    QCOMPARE(int(trips->at_entry.size()), kTrips + 1);
    // However many starts wait, the dialogs are handled at the same depth.
    const auto [low, high] = std::minmax_element(trips->at_entry.begin(), trips->at_entry.end(),
                                                 [](const Depth& a, const Depth& b) { return a.stack < b.stack; });
    const auto deepest_loop = std::max_element(trips->at_entry.begin(), trips->at_entry.end(),
                                               [](const Depth& a, const Depth& b) { return a.loops < b.loops; });
    // And the game itself, apart from the test's driver: where it showed hand
    // entry again on every trip.
    const std::vector<std::uintptr_t>& shows = trips->game_shows.stack;
    qInfo("%d trips back: hand entry handled at most %d event loops deep, the stack %zu bytes apart at most",
          kTrips, deepest_loop->loops, std::size_t(high->stack - low->stack));
    qInfo("the game showed hand entry again %zu times, its stack %zu bytes apart at most", shows.size(),
          spread(shows));
    QCOMPARE(deepest_loop->loops, trips->at_entry.front().loops);
    QVERIFY2(high->stack - low->stack < 64 * 1024, qPrintable(QString::number(high->stack - low->stack)));
    QCOMPARE(int(shows.size()), kTrips);
    QVERIFY2(spread(shows) < 64 * 1024, qPrintable(QString::number(spread(shows))));

    // The game is the innermost start's, set up once: the hand-placed board,
    // a dealt computer's board, one opening call, the last names.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    const auto board = captions(&form, "Command1");
    const auto placed = reversed_numbers();
    for (int i = 0; i < kCells; ++i) QCOMPARE(board[i], number_text(placed[i]));
    QVERIFY(is_dealt(captions(&form, "pccom")));
    auto* pc_list = named<QListWidget>(&form, "pcList");
    auto* player_list = named<QListWidget>(&form, "playerList");
    QCOMPARE(pc_list->count(), 1);
    QCOMPARE(count_crossed(state, Side::player), 1);
    QCOMPARE(named<NameFrame>(&form, "Frame2")->title(), QStringLiteral("Innermost"));

    // Still usable: picks are answered, one call each side per pick.
    for (int pick = 1; pick <= 4; ++pick) {
        int k = 0;
        while (k < kCells && state.crossed_at(k, Side::player)) ++k;
        press(cell(&form, "Command1", k));
        QCOMPARE(player_list->count(), pick);
        QCOMPARE(pc_list->count(), 1 + pick);
    }
    // And the next game starts as usual, dealt at random this time.
    start_game(form, [](QWidget* dialog) {
        click(named<QWidget>(dialog, "showform"));
        click(named<QWidget>(dialog, "pc_decide"));
    });
    QVERIFY(is_dealt(captions(&form, "Command1")));
    QCOMPARE(pc_list->count(), 1);
    QCOMPARE(player_list->count(), 0);
}

QTEST_MAIN(DeepNestingTest)
#include "deep_nesting_test.moc"
