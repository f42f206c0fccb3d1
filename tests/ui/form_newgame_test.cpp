// The new-game dialog driven through its controls: starting by button and by
// Enter, the name code, the target row, the advanced panel, the option groups,
// the close box, and the way back from hand entry, a thousand times over.

#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <cstdint>
#include <memory>

#include "modal_driver.h"
#include "ui/start_up.h"
#include "window_helpers.h"

using namespace ravlo;
using namespace ravlo::testing;

namespace {

// Drives the new-game dialog through its own controls on a shown main window, then checks the
// boards, lists, frames and game state. Each test builds its own Table, which owns the main form
// and looks up dialog controls by name. The dialog is modal, so a step is queued with when_modal()
// before the action that opens the dialog; the step runs inside that action, and the checks after
// it see the outcome. start_game() takes such a step and starts the game after it, so steps passed
// to it do not click the start button.
struct Table {
    Table()
    {
        // The state holds one less than the number of lines shown in the dialog, so 4 agrees with
        // the design value "5".
        form.engine().game.state.win_limit = 4;
        form.show();
        // qFatal() ends the whole run, since a failed QVERIFY in a constructor would only return
        // and let the test go on with a window that is not there.
        if (!QTest::qWaitForWindowExposed(&form)) qFatal("main window not exposed");
    }
    QWidget* dialog() { return &form.new_game_dialog(); }
    template <typename T>
    T* control(const char* name) { return named<T>(dialog(), name); }
    const GameState& state() { return form.engine().game.state; }
    // False as soon as one cover is hidden, so a negated result does not say that all of them are
    // gone. isVisible() also depends on the parents, so the main window must be showing.
    bool covers_visible()
    {
        for (int k = 0; k < kCells; ++k) {
            if (!cell(&form, "sign", k)->isVisible()) return false;
        }
        return true;
    }
    // The button toggles the panel, so a blind click would fold one that is already open. Its
    // "tag" property tells the state: "S" while folded, "H" once open. Needed before clicking
    // anything inside the panel.
    void open_panel()
    {
        if (control<QPushButton>("showform")->property("tag").toString() != QLatin1String("H")) {
            click(control<QWidget>("showform"));
        }
    }
    Form1 form;
};

// Both points lie three pixels in from the end of the bar, inside its arrow buttons: in a bar 100
// wide the last pixel is 99, and width() - 4 gives 96.
QPoint left_arrow(QScrollBar* bar) { return QPoint(3, bar->height() / 2); }
QPoint right_arrow(QScrollBar* bar) { return QPoint(bar->width() - 4, bar->height() / 2); }

// Sends the click to the native window and not to the widget, so Qt itself picks whichever widget
// lies on top at that point. This matters for the scroll bar, which has the number box over its
// middle. The widget's window must have been shown, or it may have no window handle yet.
void click_at(QWidget* widget, QPoint at)
{
    QWindow* window = widget->window()->windowHandle();
    const QPoint in_window = widget->mapTo(widget->window(), at);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, in_window);
}

}  // namespace

class FormNewgameTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { prepare_widget_test(); }
    // Qt Test calls this after every test function and every data row, so a step that was queued
    // but never ran is noticed in the test that queued it.
    void cleanup()
    {
        expect_no_modal_steps_left();
    }

    void design_values_and_layout();
    void enter_in_a_name_box_starts();
    void other_keys_do_not_start_or_close();
    void name_code_uncovers_the_computer_board_data();
    void name_code_uncovers_the_computer_board();
    void names_reach_the_frames_unchanged();
    void target_three_and_seven_with_the_arrows();
    void panel_folds_at_every_showing_and_values_are_kept();
    void option_pairs_are_separate_exclusive_groups();
    void activation_runs_once_per_showing();
    void close_box_starts_nothing_and_brings_back_the_design_values();
    void hand_entry_start_sets_up_the_game_once();
    void back_from_hand_entry_a_thousand_times();
    void closing_the_dialog_shown_again_resumes_the_waiting_start();
};

void FormNewgameTest::design_values_and_layout()
{
    Table table;
    bool checked = false;
    when_modal("FormNewgame", [&](QWidget* dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("新遊戲"));
        QCOMPARE(dialog->size(), QSize(183, 124));
        QCOMPARE(table.control<QLineEdit>("p_name")->text(), QStringLiteral("Player"));
        QCOMPARE(table.control<QLineEdit>("pc_name")->text(), QStringLiteral("Computer"));
        QVERIFY(table.control<QRadioButton>("pc_start")->isChecked());
        QVERIFY(table.control<QRadioButton>("pc_decide")->isChecked());
        // The bar's value is two less than the number of lines beside it: 3 here stands for "5".
        QCOMPARE(table.control<QScrollBar>("HScroll1")->value(), 3);
        QCOMPARE(table.control<QLineEdit>("winline_txt")->text(), QStringLiteral("5"));
        QVERIFY(!table.control<QLineEdit>("winline_txt")->isEnabled());
        QCOMPARE(table.control<QPushButton>("showform")->text(), QStringLiteral("進階>>"));
        QCOMPARE(table.control<QPushButton>("showform")->property("tag").toString(), QStringLiteral("S"));
        // The number lies over the middle of the scroll bar, between its arrows.
        const QRect bar = table.control<QWidget>("HScroll1")->geometry();
        const QRect number = table.control<QWidget>("winline_txt")->geometry();
        QVERIFY(bar.contains(number.center()));
        QVERIFY(number.left() > bar.left() && number.right() < bar.right());
        QCOMPARE(table.control<QLabel>("Label4")->text(),
                 QStringLiteral("得到") + QString(17, QLatin1Char(' ')) + QStringLiteral("條勝利"));
        QCOMPARE(table.control<QLabel>("Label3")->text(), QString(20, QLatin1Char(' ')) + QStringLiteral("電腦:"));
        click(table.control<QWidget>("showform"));
        QCOMPARE(dialog->size(), QSize(303, 171));
        QCOMPARE(table.control<QPushButton>("showform")->text(), QStringLiteral("進階<<"));
        click(table.control<QWidget>("showform"));
        QCOMPARE(dialog->size(), QSize(183, 124));
        // A failed check returns from the lambda only, not from the test. Set after the last
        // check, the flag also shows that the step ran at all and reached its end.
        checked = true;
        dialog->close();
    });
    // Returns only once the dialog has closed, which is why the flag can be read on the next line.
    table.form.findChild<QAction*>(QStringLiteral("newgame"))->trigger();
    QVERIFY(checked);
}

void FormNewgameTest::enter_in_a_name_box_starts()
{
    struct Case {
        const char* box;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // Return and the keypad's Enter are different keys in Qt, and each is tried with and without
    // further modifiers; all of them must start the game.
    const Case cases[] = {
        {"p_name", Qt::Key_Return, Qt::NoModifier},   {"pc_name", Qt::Key_Return, Qt::NoModifier},
        {"p_name", Qt::Key_Enter, Qt::KeypadModifier}, {"pc_name", Qt::Key_Return, Qt::ShiftModifier},
        {"p_name", Qt::Key_Return, Qt::ControlModifier}, {"pc_name", Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier},
    };
    Table table;
    for (const Case& c : cases) {
        // Capturing the loop's case by reference is sound because the step runs inside trigger()
        // below, before the loop moves on.
        when_modal("FormNewgame", [&](QWidget*) {
            auto* box = table.control<QLineEdit>(c.box);
            box->setFocus();
            QTest::keyClick(box, c.key, c.modifiers);
        });
        table.form.findChild<QAction*>(QStringLiteral("newgame"))->trigger();
        QVERIFY2(!table.dialog()->isVisible(), c.box);
        QVERIFY(is_dealt(captions(&table.form, "Command1")));
        // The computer makes the first call by design, so one start leaves one entry; a key
        // handled twice could leave more.
        QCOMPARE(items(named<QListWidget>(&table.form, "pcList")).size(), std::size_t(1));
    }
}

void FormNewgameTest::other_keys_do_not_start_or_close()
{
    Table table;
    bool still_up = false;
    when_modal("FormNewgame", [&](QWidget* dialog) {
        QTest::keyClick(dialog, Qt::Key_Escape);
        table.control<QRadioButton>("pc_start")->setFocus();
        QTest::keyClick(table.control<QWidget>("pc_start"), Qt::Key_Return);
        QTest::keyClick(dialog, Qt::Key_Enter, Qt::KeypadModifier);
        // All cells count as crossed while the dialog waits, as the board is blocked. A start
        // would have unblocked it, so the full count shows that none of the three keys began a
        // game.
        still_up = dialog->isVisible() && innermost_modal() == dialog
                   && count_crossed(table.state(), Side::player) == kCells;
        dialog->close();
    });
    table.form.findChild<QAction*>(QStringLiteral("newgame"))->trigger();
    QVERIFY(still_up);
}

// Qt Test pairs this with the test of the same name without "_data". The rows set the limits of
// the match: letter case is ignored, but a leading space or one extra letter spoils it.
void FormNewgameTest::name_code_uncovers_the_computer_board_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("uncovered");
    QTest::newRow("lower") << QStringLiteral("vantrel") << true;
    QTest::newRow("mixed case") << QStringLiteral("VaNtReL") << true;
    QTest::newRow("upper") << QStringLiteral("VANTREL") << true;
    QTest::newRow("leading space") << QStringLiteral(" vantrel") << false;
    QTest::newRow("one more letter") << QStringLiteral("vantrels") << false;
    QTest::newRow("design name") << QStringLiteral("Player") << false;
}

void FormNewgameTest::name_code_uncovers_the_computer_board()
{
    QFETCH(QString, name);
    QFETCH(bool, uncovered);
    Table table;
    start_game(table.form, [&](QWidget* dialog) { type_name(dialog, "p_name", name); });
    // The frame keeps the name exactly as typed, capitals included, even when it matched without
    // regard to case.
    QCOMPARE(named<NameFrame>(&table.form, "Frame1")->name(), name);
    QCOMPARE(table.covers_visible(), !uncovered);
    // The next reset covers the board again.
    table.form.findChild<QAction*>(QStringLiteral("reast"))->trigger();
    QVERIFY(table.covers_visible());
}

void FormNewgameTest::names_reach_the_frames_unchanged()
{
    Table table;
    // 1 << 20 is 1,048,576 characters. QLineEdit cuts text at its maxLength, 32,767 by default, so
    // the name survives only if the box allows more. The null character would end the text early
    // if it passed through a C string, and "&" marks a shortcut in many Qt captions.
    QString long_name(1 << 20, QChar(0x6E2C));
    long_name[3] = QChar(0);
    long_name[500] = QLatin1Char('&');
    const QString empty;
    start_game(table.form, [&](QWidget*) {
        // Set directly, since typing a million characters key by key would take far too long.
        table.control<QLineEdit>("p_name")->setText(long_name);
        table.control<QLineEdit>("pc_name")->setText(empty);
    });
    QCOMPARE(named<NameFrame>(&table.form, "Frame1")->name(), long_name);
    QCOMPARE(named<NameFrame>(&table.form, "Frame2")->name(), empty);
    QVERIFY(table.covers_visible());
}

void FormNewgameTest::target_three_and_seven_with_the_arrows()
{
    Table table;
    start_game(table.form, [&](QWidget*) {
        table.open_panel();
        auto* bar = table.control<QScrollBar>("HScroll1");
        // From 3 the bar goes to 2, then 1, and the third click leaves it at 1, shown as "3".
        for (int i = 0; i < 3; ++i) click_at(bar, left_arrow(bar));  // one more than needed: stops at 3
        QCOMPARE(table.control<QLineEdit>("winline_txt")->text(), QStringLiteral("3"));
    });
    // One less than the number shown: "3" is stored as 2, and "7" further down as 6.
    QCOMPARE(int(table.state().win_limit), 2);

    start_game(table.form, [&](QWidget*) {
        QCOMPARE(table.control<QLineEdit>("winline_txt")->text(), QStringLiteral("3"));  // kept
        // The panel is folded again at each showing although the target is kept, so it has to be
        // opened anew to reach the bar.
        table.open_panel();
        auto* bar = table.control<QScrollBar>("HScroll1");
        // The bar begins at the kept value 1; four clicks bring it to 5 and the fifth changes
        // nothing.
        for (int i = 0; i < 5; ++i) click_at(bar, right_arrow(bar));
        QCOMPARE(bar->value(), 5);
        QCOMPARE(table.control<QLineEdit>("winline_txt")->text(), QStringLiteral("7"));
    });
    QCOMPARE(int(table.state().win_limit), 6);
}

void FormNewgameTest::panel_folds_at_every_showing_and_values_are_kept()
{
    Table table;
    start_game(table.form, [&](QWidget* dialog) {
        table.open_panel();
        QCOMPARE(dialog->size(), QSize(303, 171));
        click(table.control<QWidget>("you_start"));
        type_name(dialog, "pc_name", QStringLiteral("Rival"));
    });
    QCOMPARE(named<NameFrame>(&table.form, "Frame2")->name(), QStringLiteral("Rival"));
    QVERIFY(items(named<QListWidget>(&table.form, "pcList")).empty());  // the player starts

    bool kept = false;
    when_modal("FormNewgame", [&](QWidget* dialog) {
        // Only the panel goes back to its folded state; the option and the name chosen for the
        // last start must still be there. Noted in a flag before the click, so that the step
        // always goes on to start the game and close the dialog.
        kept = dialog->size() == QSize(183, 124)
               && table.control<QPushButton>("showform")->text() == QStringLiteral("進階>>")
               && table.control<QRadioButton>("you_start")->isChecked()
               && table.control<QLineEdit>("pc_name")->text() == QStringLiteral("Rival");
        click(table.control<QWidget>("start_game"));
    });
    table.form.findChild<QAction*>(QStringLiteral("newgame"))->trigger();
    QVERIFY(kept);
}

void FormNewgameTest::option_pairs_are_separate_exclusive_groups()
{
    Table table;
    when_modal("FormNewgame", [&](QWidget* dialog) {
        table.open_panel();
        auto* pc_start = table.control<QRadioButton>("pc_start");
        auto* you_start = table.control<QRadioButton>("you_start");
        auto* pc_decide = table.control<QRadioButton>("pc_decide");
        auto* player_decide = table.control<QRadioButton>("player_decide");
        click(you_start);
        QVERIFY(you_start->isChecked() && !pc_start->isChecked());
        // Were all four buttons in one exclusive group, checking you_start would have cleared this
        // one.
        QVERIFY(pc_decide->isChecked());
        click(player_decide);
        QVERIFY(player_decide->isChecked() && !pc_decide->isChecked());
        QVERIFY(you_start->isChecked());
        click(pc_start);
        // Going back in the first pair must leave the second where it was put, so player_decide
        // stays checked.
        QVERIFY(pc_start->isChecked() && !you_start->isChecked() && player_decide->isChecked());
        dialog->close();
    });
    table.form.findChild<QAction*>(QStringLiteral("newgame"))->trigger();
}

void FormNewgameTest::activation_runs_once_per_showing()
{
    Table table;
    start_game(table.form);
    bool reset_once = false;
    when_modal("FormNewgame", [&](QWidget* dialog) {
        // Read while the dialog is already up, after this showing's own activation. If the
        // activation ran again and dealt the computer's board anew, the captions would differ.
        const auto pc_board = captions(&table.form, "pccom");
        // Focus leaving and coming back is no new showing.
        table.form.activateWindow();
        dialog->activateWindow();
        // activateWindow() only asks for the change; the wait runs the event loop so that the
        // focus events can arrive before the boards are compared.
        QTest::qWait(20);
        reset_once = captions(&table.form, "pccom") == pc_board;
        dialog->close();
    });
    table.form.findChild<QAction*>(QStringLiteral("newgame"))->trigger();
    QVERIFY(reset_once);
}

void FormNewgameTest::close_box_starts_nothing_and_brings_back_the_design_values()
{
    Table table;
    // A finished start puts "Ann" in the frame, so that the "Bob" typed later and dropped by the
    // close can be told apart from it.
    start_game(table.form, [&](QWidget* dialog) { type_name(dialog, "p_name", QStringLiteral("Ann")); });
    when_modal("FormNewgame", [&](QWidget* dialog) {
        table.open_panel();
        type_name(dialog, "p_name", QStringLiteral("Bob"));
        click(table.control<QWidget>("you_start"));
        click(table.control<QWidget>("player_decide"));
        auto* bar = table.control<QScrollBar>("HScroll1");
        // Moves the bar from 3 to 4, a target of six lines, which the close must also undo.
        click_at(bar, right_arrow(bar));
        dialog->close();
    });
    table.form.findChild<QAction*>(QStringLiteral("newgame"))->trigger();
    QVERIFY(!table.dialog()->isVisible());
    // No game: the player's board blank and blocked, the names as before, restart does nothing.
    QCOMPARE(captions(&table.form, "Command1"), std::vector<std::string>(kCells));
    QCOMPARE(count_crossed(table.state(), Side::player), kCells);
    QCOMPARE(named<NameFrame>(&table.form, "Frame1")->name(), QStringLiteral("Ann"));
    const auto pc_board = captions(&table.form, "pccom");
    table.form.findChild<QAction*>(QStringLiteral("reast"))->trigger();
    // With no game to restart, the action must leave the computer's board as it was and the
    // player's board blocked.
    QCOMPARE(captions(&table.form, "pccom"), pc_board);
    QCOMPARE(count_crossed(table.state(), Side::player), kCells);

    bool design = false;
    when_modal("FormNewgame", [&](QWidget* dialog) {
        // Unlike a start, which keeps what was entered, closing discards it: the next showing has
        // neither "Bob" nor the options and target chosen above.
        design = table.control<QLineEdit>("p_name")->text() == QStringLiteral("Player")
                 && table.control<QLineEdit>("pc_name")->text() == QStringLiteral("Computer")
                 && table.control<QRadioButton>("pc_start")->isChecked()
                 && table.control<QRadioButton>("pc_decide")->isChecked()
                 && table.control<QScrollBar>("HScroll1")->value() == 3
                 && table.control<QLineEdit>("winline_txt")->text() == QStringLiteral("5")
                 && dialog->size() == QSize(183, 124);
        click(table.control<QWidget>("start_game"));
    });
    table.form.findChild<QAction*>(QStringLiteral("newgame"))->trigger();
    QVERIFY(design);
    QVERIFY(is_dealt(captions(&table.form, "Command1")));
    // The target "5" is in force again, not the six lines set before the close.
    QCOMPARE(int(table.state().win_limit), 4);
}

void FormNewgameTest::hand_entry_start_sets_up_the_game_once()
{
    Table table;
    // Queued first because hand entry opens while start_game() is still running.
    when_modal("user_num", [](QWidget* hand) {
        // Numbers are handed out in the order of the presses: press i goes to cell 24 - i and
        // places i + 1 there.
        for (int i = 0; i < kCells; ++i) press(named<QWidget>(hand, QStringLiteral("decide(%1)").arg(24 - i)));
        click(named<QWidget>(hand, "start"));
    });
    start_game(table.form, [&](QWidget* dialog) {
        table.open_panel();
        click(table.control<QWidget>("player_decide"));
        type_name(dialog, "p_name", QStringLiteral("vantrel"));
    });
    // Cell 24 got 1, cell 0 got 25.
    const auto board = captions(&table.form, "Command1");
    QCOMPARE(board.front(), std::string("25"));
    QCOMPARE(board.back(), std::string("1"));
    QVERIFY(is_dealt(captions(&table.form, "pccom")));
    // One entry in the list and one crossed cell are the computer's single opening call; setting
    // the game up a second time could show here as another call.
    QCOMPARE(items(named<QListWidget>(&table.form, "pcList")).size(), std::size_t(1));
    QCOMPARE(count_crossed(table.state(), Side::player), 1);
    QVERIFY(!table.dialog()->isVisible());
    QVERIFY(!table.covers_visible());  // the names were applied after hand entry
}

void FormNewgameTest::back_from_hand_entry_a_thousand_times()
{
    // State shared by the nested steps. depths receives one stack address per showing of the
    // dialog, plus a 0 as a mark if the board was not blank and blocked at that showing.
    struct Trips {
        int remaining = 1000;
        std::vector<std::uintptr_t> depths;
        std::function<void()> queue_next;
    };
    Table table;
    auto trips = std::make_shared<Trips>();
    // Queues one round trip: hand entry, then "back", then the new-game dialog. The function holds
    // a shared pointer to the object that stores it, so the two keep each other alive until
    // queue_next is cleared after the run.
    trips->queue_next = [trips, &table] {
        when_modal("user_num", [trips, &table](QWidget* hand) {
            when_modal("FormNewgame", [trips, &table](QWidget* dialog) {
                trips->depths.push_back(stack_position());
                // Each showing is a fresh activation: blank, blocked board.
                if (count_crossed(table.state(), Side::player) != kCells) trips->depths.push_back(0);
                // The first 999 showings leave player_decide checked, so their start leads to hand
                // entry again. The thousandth brings the counter to 0 and picks pc_decide, which
                // ends the chain.
                if (--trips->remaining > 0) {
                    // Must come before the click on start_game below, since that click opens the
                    // hand entry this step waits for.
                    trips->queue_next();
                } else {
                    table.open_panel();
                    click(table.control<QWidget>("pc_decide"));
                    type_name(dialog, "pc_name", QStringLiteral("Last"));
                }
                click(table.control<QWidget>("start_game"));
            });
            // The step for the new-game dialog is queued above this click because the click is
            // what brings that dialog up.
            click(named<QWidget>(hand, "back"));
        });
    };
    trips->queue_next();
    start_game(table.form, [&](QWidget*) {
        table.open_panel();
        click(table.control<QWidget>("player_decide"));
    });
    // Breaks the ownership cycle; without it the Trips object would never be freed.
    trips->queue_next = nullptr;
    // Exactly one address per trip; a trip that also added the 0 mark would make the count too
    // large.
    QCOMPARE(trips->depths.size(), std::size_t(1000));
    QVERIFY(std::find(trips->depths.begin(), trips->depths.end(), 0) == trips->depths.end());
    // The stack does not grow with the round trips.
    const auto [low, high] = std::minmax_element(trips->depths.begin(), trips->depths.end());
    // 64 KiB over a thousand trips allows about 65 bytes a trip, far less than a chain of nested
    // dialog calls would use.
    QVERIFY2(*high - *low < 64 * 1024, qPrintable(QString::number(*high - *low)));
    // The last start dealt once: the computer opened once; the names are those of the last showing.
    QVERIFY(!table.dialog()->isVisible());
    QVERIFY(is_dealt(captions(&table.form, "Command1")));
    QCOMPARE(items(named<QListWidget>(&table.form, "pcList")).size(), std::size_t(1));
    QCOMPARE(count_crossed(table.state(), Side::player), 1);
    QCOMPARE(named<NameFrame>(&table.form, "Frame2")->name(), QStringLiteral("Last"));
}

void FormNewgameTest::closing_the_dialog_shown_again_resumes_the_waiting_start()
{
    Table table;
    // The order is start, hand entry, "back", the dialog shown again, then its close box. The
    // inner step is queued before "back" is clicked, and the first start is still waiting all the
    // while.
    when_modal("user_num", [&](QWidget* hand) {
        when_modal("FormNewgame", [&](QWidget* dialog) { dialog->close(); });
        click(named<QWidget>(hand, "back"));
    });
    start_game(table.form, [&](QWidget* dialog) {
        table.open_panel();
        click(table.control<QWidget>("player_decide"));
        // Would uncover the computer's board if it were applied; the close replaces it with the
        // design name, so the covers are still up at the end.
        type_name(dialog, "p_name", QStringLiteral("vantrel"));
    });
    QVERIFY(!table.dialog()->isVisible());
    // The waiting start finished with the design values: no game, the design names.
    QCOMPARE(captions(&table.form, "Command1"), std::vector<std::string>(kCells));
    QCOMPARE(count_crossed(table.state(), Side::player), kCells);
    // No opening call was made although the design options let the computer begin, so the resumed
    // start did not set up a game.
    QVERIFY(items(named<QListWidget>(&table.form, "pcList")).empty());
    QCOMPARE(named<NameFrame>(&table.form, "Frame1")->name(), QStringLiteral("Player"));
    QVERIFY(table.covers_visible());
}

QTEST_MAIN(FormNewgameTest)
#include "form_newgame_test.moc"
