// SPDX-License-Identifier: GPL-3.0-or-later
// The new-game dialog driven through its controls: starting by button and by
// Enter, the name code, the target row, the advanced panel, the option groups,
// the close box, and the way back from hand entry, a thousand times over.

#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>
#include <QTranslator>

#include <cstdint>
#include <memory>

#include "modal_driver.h"
#include "ui/start_up.h"
#include "window_helpers.h"

using namespace ravlo;
using namespace ravlo::testing;

namespace {


// Plays the set-up dialogs through their controls and reads the outcome from the main window: the
// captions of both boards, the computer's list of calls, the name frames and the crossed cells. A
// dialog blocks the call that opens it, so a test first queues a handler with when_modal() for the
// window to come and then triggers the action or calls start_game(). The handler runs inside the
// dialog's own loop and has to end the dialog, or let start_game() start the game, before the test
// goes on. Steps for the hand-entry dialog must be queued before the start that opens it.
QPoint left_arrow(QScrollBar* bar) { return QPoint(3, bar->height() / 2); }
QPoint right_arrow(QScrollBar* bar) { return QPoint(bar->width() - 4, bar->height() / 2); }

// The order matters: the first two say who starts, the last two how the player's board is filled,
// and the click-order test tells the pairs apart by index.
const char* const kOptions[] = {"pc_start", "you_start", "pc_decide", "player_decide"};

// Places 1..25 on the hand-entry dialog, cell 24 first, and starts.
void fill_backwards_and_start(QWidget* hand)
{
    for (int i = 0; i < kCells; ++i) press(named<QWidget>(hand, QStringLiteral("decide(%1)").arg(24 - i)));
    click(named<QWidget>(hand, "start"));
}

bool filled_backwards(const std::vector<std::string>& board)
{
    for (int i = 0; i < kCells; ++i) {
        // With 25 cells, board[0] must read 25 and board[24] must read 1, the mirror of the order
        // in which the cells were pressed.
        if (board[i] != std::to_string(kCells - i)) return false;
    }
    return true;
}

// Keys that a player might press anywhere; none of them is a start by itself.
struct KeyPress {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
// Space, Return and Enter are in the list although they press a focused button; presses_a_button()
// lets a test leave them out where that would act.
const KeyPress kAnyKeys[] = {
    {Qt::Key_Escape, Qt::NoModifier},   {Qt::Key_Escape, Qt::ShiftModifier},
    {Qt::Key_F4, Qt::AltModifier},      {Qt::Key_F4, Qt::ControlModifier},   {Qt::Key_W, Qt::ControlModifier},
    {Qt::Key_Q, Qt::ControlModifier},   {Qt::Key_Tab, Qt::NoModifier},       {Qt::Key_Backtab, Qt::ShiftModifier},
    {Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_Delete, Qt::NoModifier},   {Qt::Key_Up, Qt::NoModifier},
    {Qt::Key_Down, Qt::NoModifier},     {Qt::Key_Left, Qt::NoModifier},      {Qt::Key_Right, Qt::NoModifier},
    {Qt::Key_Home, Qt::NoModifier},     {Qt::Key_End, Qt::NoModifier},       {Qt::Key_PageDown, Qt::NoModifier},
    {Qt::Key_A, Qt::NoModifier},        {Qt::Key_X, Qt::AltModifier},        {Qt::Key_Menu, Qt::NoModifier},
    {Qt::Key_F1, Qt::NoModifier},       {Qt::Key_F2, Qt::NoModifier},        {Qt::Key_F10, Qt::NoModifier},
    {Qt::Key_Space, Qt::NoModifier},    {Qt::Key_Return, Qt::NoModifier},    {Qt::Key_Enter, Qt::KeypadModifier},
};
bool presses_a_button(const KeyPress& k)
{
    return k.key == Qt::Key_Space || k.key == Qt::Key_Return || k.key == Qt::Key_Enter;
}

// Sends the click to the native window in window coordinates, so that Qt finds the part under the
// point as it does for a real mouse. The window must have been shown, or it has no handle.
void click_at(QWidget* widget, QPoint at)
{
    QWindow* window = widget->window()->windowHandle();
    const QPoint in_window = widget->mapTo(widget->window(), at);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, in_window);
}

}  // namespace

// The class holds no state, and each test builds its own Table, so choices kept by a dialog carry
// over only between the showings within one test.
class NewGameDialogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { prepare_widget_test(); }
    void cleanup()
    {
        // Qt Test calls this after each test and each data row, so a step left waiting for a
        // window that did not open is reported where it was queued.
        expect_no_modal_steps_left();
    }

    void design_values_and_layout();
    void enter_in_a_name_box_starts();
    void other_keys_do_not_start_or_close();
    // Qt Test pairs a slot with its _data twin by name and runs the test once for each row.
    void name_code_uncovers_the_computer_board_data();
    void name_code_uncovers_the_computer_board();
    void names_reach_the_frames_unchanged();
    void target_three_and_seven_with_the_arrows();
    void panel_folds_at_every_showing_and_values_are_kept();
    void panel_tooltip_follows_the_button_data();
    void panel_tooltip_follows_the_button();
    void option_pairs_are_separate_exclusive_groups();
    void activation_runs_once_per_showing();
    void close_box_starts_nothing_and_brings_back_the_design_values();
    void hand_entry_start_sets_up_the_game_once();
    void back_from_hand_entry_a_thousand_times();
    void closing_the_dialog_shown_again_resumes_the_waiting_start();
    void order_options_keep_their_choice_in_every_click_order();
    void enter_presses_the_focused_push_button_and_nothing_else();
    void no_key_hides_a_setup_dialog_but_a_start();
    void close_box_brings_the_dialogs_back_as_new_windows();
    void caption_credit_holds_for_every_target();
};

void NewGameDialogTest::design_values_and_layout()
{
    Table table;
    // A failed QCOMPARE inside the handler returns from the handler only. The flag is set after
    // the last check, so it also shows that the handler ran and got to its end.
    bool checked = false;
    when_modal("FormNewgame", [&](QWidget* dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("新遊戲"));
        QCOMPARE(dialog->size(), QSize(183, 124));
        QCOMPARE(table.control<QLineEdit>("p_name")->text(), QStringLiteral("Player"));
        QCOMPARE(table.control<QLineEdit>("pc_name")->text(), QStringLiteral("Computer"));
        QVERIFY(table.control<QRadioButton>("pc_start")->isChecked());
        QVERIFY(table.control<QRadioButton>("pc_decide")->isChecked());
        // The target shown is the bar's value plus 2: value 3 shows 5, and the ends 1 and 5 show 3
        // and 7.
        QCOMPARE(table.control<QScrollBar>("HScroll1")->value(), 3);
        QCOMPARE(table.control<QLineEdit>("winline_txt")->text(), QStringLiteral("5"));
        QVERIFY(!table.control<QLineEdit>("winline_txt")->isEnabled());
        QCOMPARE(table.control<QPushButton>("showform")->text(), QStringLiteral("進階>>"));
        // The tag holds the state of the panel: S while it is folded, H while it is unfolded.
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
        // Unfolding makes the dialog 120 wider and 47 higher, and the second press must give back
        // exactly the first size.
        QCOMPARE(dialog->size(), QSize(303, 171));
        QCOMPARE(table.control<QPushButton>("showform")->text(), QStringLiteral("進階<<"));
        click(table.control<QWidget>("showform"));
        QCOMPARE(dialog->size(), QSize(183, 124));
        checked = true;
        dialog->close();
    });
    // Returns only when the dialog has gone, so the flag can be read on the next line.
    table.form.findChild<QAction*>(QStringLiteral("newgame"))->trigger();
    QVERIFY(checked);
}

void NewGameDialogTest::enter_in_a_name_box_starts()
{
    struct Case {
        const char* box;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // Both Enter keys start the game from either box, and Shift or Ctrl held down with them makes
    // no difference.
    const Case cases[] = {
        {"p_name", Qt::Key_Return, Qt::NoModifier},   {"pc_name", Qt::Key_Return, Qt::NoModifier},
        {"p_name", Qt::Key_Enter, Qt::KeypadModifier}, {"pc_name", Qt::Key_Return, Qt::ShiftModifier},
        {"p_name", Qt::Key_Return, Qt::ControlModifier}, {"pc_name", Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier},
    };
    Table table;
    // One Table serves all the cases, so each start after the first also has to replace the game
    // before it.
    for (const Case& c : cases) {
        when_modal("FormNewgame", [&](QWidget*) {
            auto* box = table.control<QLineEdit>(c.box);
            box->setFocus();
            QTest::keyClick(box, c.key, c.modifiers);
        });
        table.form.findChild<QAction*>(QStringLiteral("newgame"))->trigger();
        QVERIFY2(!table.dialog()->isVisible(), c.box);
        QVERIFY(is_dealt(captions(&table.form, "Command1")));
        // The computer starts by default and has made one call. A list that was not emptied
        // between starts would hold two on the second pass.
        QCOMPARE(items(named<QListWidget>(&table.form, "pcList")).size(), std::size_t(1));
    }
}

void NewGameDialogTest::other_keys_do_not_start_or_close()
{
    Table table;
    bool still_up = false;
    when_modal("FormNewgame", [&](QWidget* dialog) {
        QTest::keyClick(dialog, Qt::Key_Escape);
        // An option button takes the focus, so Return here must neither start the game nor press
        // some default button.
        table.control<QRadioButton>("pc_start")->setFocus();
        QTest::keyClick(table.control<QWidget>("pc_start"), Qt::Key_Return);
        QTest::keyClick(dialog, Qt::Key_Enter, Qt::KeypadModifier);
        // Read while the dialog is still up. All the player's cells count as crossed as long as no
        // game runs, so a full count means that nothing was started.
        still_up = dialog->isVisible() && innermost_modal() == dialog
                   && count_crossed(table.state(), Side::player) == kCells;
        // Without this the modal loop would go on and the trigger below would not return.
        dialog->close();
    });
    table.form.findChild<QAction*>(QStringLiteral("newgame"))->trigger();
    QVERIFY(still_up);
}

void NewGameDialogTest::name_code_uncovers_the_computer_board_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("uncovered");
    // The code matches the whole name whatever its case; a space before it or a letter after it
    // spoils the match.
    QTest::newRow("lower") << QStringLiteral("vantrel") << true;
    QTest::newRow("mixed case") << QStringLiteral("VaNtReL") << true;
    QTest::newRow("upper") << QStringLiteral("VANTREL") << true;
    QTest::newRow("leading space") << QStringLiteral(" vantrel") << false;
    QTest::newRow("one more letter") << QStringLiteral("vantrels") << false;
    QTest::newRow("design name") << QStringLiteral("Player") << false;
}

void NewGameDialogTest::name_code_uncovers_the_computer_board()
{
    QFETCH(QString, name);
    QFETCH(bool, uncovered);
    Table table;
    start_game(table.form, [&](QWidget* dialog) { type_name(dialog, "p_name", name); });
    // The frame shows the name as it was typed, so ignoring the case must not change the text
    // itself.
    QCOMPARE(named<NameFrame>(&table.form, "Frame1")->name(), name);
    QCOMPARE(table.covers_visible(), !uncovered);
    // The next reset covers the board again.
    table.form.findChild<QAction*>(QStringLiteral("reast"))->trigger();
    QVERIFY(table.covers_visible());
}

void NewGameDialogTest::names_reach_the_frames_unchanged()
{
    Table table;
    // About a million characters, with a null character that would end a C string and an ampersand
    // that Qt labels read as a shortcut mark. QLineEdit stops at 32767 characters by default, so
    // the name box needs a higher limit to pass.
    QString long_name(1 << 20, QChar(0x6E2C));
    long_name[3] = QChar(0);
    long_name[500] = QLatin1Char('&');
    const QString empty;
    start_game(table.form, [&](QWidget*) {
        table.control<QLineEdit>("p_name")->setText(long_name);
        table.control<QLineEdit>("pc_name")->setText(empty);
    });
    QCOMPARE(named<NameFrame>(&table.form, "Frame1")->name(), long_name);
    QCOMPARE(named<NameFrame>(&table.form, "Frame2")->name(), empty);
    // Neither the long name nor the empty one is the code, so the computer's board stays covered.
    QVERIFY(table.covers_visible());
}

void NewGameDialogTest::target_three_and_seven_with_the_arrows()
{
    Table table;
    start_game(table.form, [&](QWidget*) {
        table.open_panel();
        auto* bar = table.control<QScrollBar>("HScroll1");
        // The bar stands at 3, so two clicks bring it to its lowest value 1, which shows 3; the
        // third must change nothing.
        for (int i = 0; i < 3; ++i) click_at(bar, left_arrow(bar));  // one more than needed: stops at 3
        QCOMPARE(table.control<QLineEdit>("winline_txt")->text(), QStringLiteral("3"));
    });
    // win_limit is one less than the target shown: 2 for a target of 3, 6 for a target of 7.
    QCOMPARE(int(table.state().win_limit), 2);

    start_game(table.form, [&](QWidget*) {
        QCOMPARE(table.control<QLineEdit>("winline_txt")->text(), QStringLiteral("3"));  // kept
        table.open_panel();
        auto* bar = table.control<QScrollBar>("HScroll1");
        // The value kept from the last start is 1, so four clicks reach 5 and the fifth tests the
        // upper stop.
        for (int i = 0; i < 5; ++i) click_at(bar, right_arrow(bar));
        QCOMPARE(bar->value(), 5);
        QCOMPARE(table.control<QLineEdit>("winline_txt")->text(), QStringLiteral("7"));
    });
    QCOMPARE(int(table.state().win_limit), 6);
}

void NewGameDialogTest::panel_folds_at_every_showing_and_values_are_kept()
{
    Table table;
    start_game(table.form, [&](QWidget* dialog) {
        // The panel is left unfolded at the start, so the next showing proves that it folds by
        // itself while the values stay.
        table.open_panel();
        QCOMPARE(dialog->size(), QSize(303, 171));
        click(table.control<QWidget>("you_start"));
        type_name(dialog, "pc_name", QStringLiteral("Rival"));
    });
    QCOMPARE(named<NameFrame>(&table.form, "Frame2")->name(), QStringLiteral("Rival"));
    QVERIFY(items(named<QListWidget>(&table.form, "pcList")).empty());  // the player starts

    bool kept = false;
    when_modal("FormNewgame", [&](QWidget* dialog) {
        // Collected in one flag and checked after the dialog has gone, so a wrong value cannot
        // leave the dialog open by returning early.
        kept = dialog->size() == QSize(183, 124)
               && table.control<QPushButton>("showform")->text() == QStringLiteral("進階>>")
               && table.control<QRadioButton>("you_start")->isChecked()
               && table.control<QLineEdit>("pc_name")->text() == QStringLiteral("Rival");
        // This showing was opened by the menu action, so the handler has to press the start button
        // itself.
        click(table.control<QWidget>("start_game"));
    });
    table.form.findChild<QAction*>(QStringLiteral("newgame"))->trigger();
    QVERIFY(kept);
}

void NewGameDialogTest::panel_tooltip_follows_the_button_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("unfold");
    QTest::addColumn<QString>("fold");
    // The original names the panel in both states; English says what a press does.
    QTest::newRow("original") << QString() << QStringLiteral("進階選項") << QStringLiteral("進階選項");
    QTest::newRow("English") << QStringLiteral(":/i18n/ravlo_en.qm") << QStringLiteral("More options")
                             << QStringLiteral("Fewer options");
}

void NewGameDialogTest::panel_tooltip_follows_the_button()
{
    QFETCH(QString, words);
    QFETCH(QString, unfold);
    QFETCH(QString, fold);
    QTranslator translator;
    // An empty path means that no translator is loaded and the texts stay as they are in the
    // source.
    if (!words.isEmpty()) {
        QVERIFY(translator.load(words));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    // Also runs when a check returns early, so the English texts cannot leak into the next row.
    // The Table is declared later and is therefore destroyed before the translator is removed.
    const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });

    // Created after the translator is installed, so that the windows are built with its texts in
    // force.
    Table table;
    // Unfolded, folded again, unfolded and left open by the close box, then the next showing.
    QStringList folded_tips;
    QStringList open_tips;
    for (int showing = 0; showing < 2; ++showing) {
        when_modal("FormNewgame", [&](QWidget* dialog) {
            auto* button = table.control<QPushButton>("showform");
            // The first pass unfolds the panel and folds it again, the second leaves it unfolded.
            // The first tip of the next showing then tells whether folding by itself also sets the
            // tooltip back.
            for (int press = 0; press < 2; ++press) {
                folded_tips << button->toolTip();
                click(button);
                open_tips << button->toolTip();
                if (press == 0) click(button);
            }
            dialog->close();
        });
        table.form.findChild<QAction*>(QStringLiteral("newgame"))->trigger();
    }
    // Two showings with two presses each give four tips of either kind, and each list must hold
    // the same text four times.
    QCOMPARE(folded_tips, QStringList(4, unfold));
    QCOMPARE(open_tips, QStringList(4, fold));
}

void NewGameDialogTest::option_pairs_are_separate_exclusive_groups()
{
    Table table;
    when_modal("FormNewgame", [&](QWidget* dialog) {
        table.open_panel();
        auto* pc_start = table.control<QRadioButton>("pc_start");
        auto* you_start = table.control<QRadioButton>("you_start");
        auto* pc_decide = table.control<QRadioButton>("pc_decide");
        auto* player_decide = table.control<QRadioButton>("player_decide");
        // A click in one pair must move the mark within that pair only. Were the four buttons one
        // group, choosing who starts would clear the choice of how the board is filled.
        click(you_start);
        QVERIFY(you_start->isChecked() && !pc_start->isChecked());
        QVERIFY(pc_decide->isChecked());
        click(player_decide);
        QVERIFY(player_decide->isChecked() && !pc_decide->isChecked());
        QVERIFY(you_start->isChecked());
        click(pc_start);
        QVERIFY(pc_start->isChecked() && !you_start->isChecked() && player_decide->isChecked());
        dialog->close();
    });
    table.form.findChild<QAction*>(QStringLiteral("newgame"))->trigger();
}

void NewGameDialogTest::activation_runs_once_per_showing()
{
    Table table;
    start_game(table.form);
    bool reset_once = false;
    when_modal("FormNewgame", [&](QWidget* dialog) {
        // Taken inside the handler, after this showing has done its own reset; a change from here
        // on means that the reset ran again.
        const auto pc_board = captions(&table.form, "pccom");
        // Focus leaving and coming back is no new showing.
        table.form.activateWindow();
        dialog->activateWindow();
        // Gives the event loop time to deliver the changes of activation before the boards are
        // compared.
        QTest::qWait(20);
        reset_once = captions(&table.form, "pccom") == pc_board;
        dialog->close();
    });
    table.form.findChild<QAction*>(QStringLiteral("newgame"))->trigger();
    QVERIFY(reset_once);
}

void NewGameDialogTest::close_box_starts_nothing_and_brings_back_the_design_values()
{
    Table table;
    // A finished start with another name comes first, so that the frames hold Ann and a name
    // leaking from the closed dialog would show as Bob.
    start_game(table.form, [&](QWidget* dialog) { type_name(dialog, "p_name", QStringLiteral("Ann")); });
    when_modal("FormNewgame", [&](QWidget* dialog) {
        table.open_panel();
        type_name(dialog, "p_name", QStringLiteral("Bob"));
        click(table.control<QWidget>("you_start"));
        click(table.control<QWidget>("player_decide"));
        auto* bar = table.control<QScrollBar>("HScroll1");
        // Moves the target from 5 to 6, so that the bar too has something to set back.
        click_at(bar, right_arrow(bar));
        dialog->close();
    });
    table.form.findChild<QAction*>(QStringLiteral("newgame"))->trigger();
    QVERIFY(!table.dialog()->isVisible());
    // No game: the player's board blank and blocked, the names as before, restart does nothing.
    QCOMPARE(captions(&table.form, "Command1"), std::vector<std::string>(kCells));
    QCOMPARE(count_crossed(table.state(), Side::player), kCells);
    QCOMPARE(named<NameFrame>(&table.form, "Frame1")->name(), QStringLiteral("Ann"));
    // Restart must leave the computer's board untouched, since there is no game to deal again.
    const auto pc_board = captions(&table.form, "pccom");
    table.form.findChild<QAction*>(QStringLiteral("reast"))->trigger();
    QCOMPARE(captions(&table.form, "pccom"), pc_board);
    QCOMPARE(count_crossed(table.state(), Side::player), kCells);

    bool design = false;
    when_modal("FormNewgame", [&](QWidget* dialog) {
        // Closing drops the kept choices, whereas a start keeps them for the next showing. The
        // name goes back to Player, not to Ann from the last start.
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
    // The default target of 5 gives a limit of 4, so the value put back in the bar is also the one
    // the start reads.
    QCOMPARE(int(table.state().win_limit), 4);
}

void NewGameDialogTest::hand_entry_start_sets_up_the_game_once()
{
    Table table;
    // Queued first, because start_game() returns only after the hand-entry dialog has opened and
    // closed as well.
    when_modal("user_num", [](QWidget* hand) {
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
    QCOMPARE(items(named<QListWidget>(&table.form, "pcList")).size(), std::size_t(1));
    // One crossed cell is the computer's opening call. More would mean a second opening, and 25 a
    // board still blocked.
    QCOMPARE(count_crossed(table.state(), Side::player), 1);
    QVERIFY(!table.dialog()->isVisible());
    QVERIFY(!table.covers_visible());  // the names were applied after hand entry
}

void NewGameDialogTest::back_from_hand_entry_a_thousand_times()
{
    // Shared by the nested handlers, which outlive the call that queues them: the trips still to
    // go, the stack position at each showing, and the function that queues the next trip.
    struct Trips {
        int remaining = 1000;
        std::vector<std::uintptr_t> depths;
        std::function<void()> queue_next;
    };
    Table table;
    auto trips = std::make_shared<Trips>();
    // The stored function holds a pointer to the object that stores it, so the two keep each other
    // alive until queue_next is cleared below.
    trips->queue_next = [trips, &table] {
        when_modal("user_num", [trips, &table](QWidget* hand) {
            when_modal("FormNewgame", [trips, &table](QWidget* dialog) {
                trips->depths.push_back(stack_position());
                // Each showing is a fresh activation: blank, blocked board.
                if (count_crossed(table.state(), Side::player) != kCells) trips->depths.push_back(0);
                // Goes from 1000 down to 0. While trips remain, the steps for the next one are
                // queued before the start button opens hand entry; at 0 the random deal is chosen,
                // so that the last start ends the chain.
                if (--trips->remaining > 0) {
                    trips->queue_next();
                } else {
                    table.open_panel();
                    click(table.control<QWidget>("pc_decide"));
                    type_name(dialog, "pc_name", QStringLiteral("Last"));
                }
                click(table.control<QWidget>("start_game"));
            });
            // Going back shows the new-game dialog again, so its handler had to be queued before
            // this click.
            click(named<QWidget>(hand, "back"));
        });
    };
    trips->queue_next();
    start_game(table.form, [&](QWidget*) {
        table.open_panel();
        click(table.control<QWidget>("player_decide"));
    });
    // Breaks the ownership cycle; without it the Trips object would leak.
    trips->queue_next = nullptr;
    // A showing that did not find a blank, blocked board adds an extra 0, so both this count and
    // the search for 0 would fail.
    QCOMPARE(trips->depths.size(), std::size_t(1000));
    QVERIFY(std::find(trips->depths.begin(), trips->depths.end(), 0) == trips->depths.end());
    // The stack does not grow with the round trips.
    const auto [low, high] = std::minmax_element(trips->depths.begin(), trips->depths.end());
    // 64 KiB over a thousand trips leaves about 65 bytes a trip, so a nested loop left on the
    // stack by each round would soon go past it.
    QVERIFY2(*high - *low < 64 * 1024, qPrintable(QString::number(*high - *low)));
    // The last start dealt once: the computer opened once; the names are those of the last showing.
    QVERIFY(!table.dialog()->isVisible());
    QVERIFY(is_dealt(captions(&table.form, "Command1")));
    QCOMPARE(items(named<QListWidget>(&table.form, "pcList")).size(), std::size_t(1));
    QCOMPARE(count_crossed(table.state(), Side::player), 1);
    QCOMPARE(named<NameFrame>(&table.form, "Frame2")->name(), QStringLiteral("Last"));
}

void NewGameDialogTest::closing_the_dialog_shown_again_resumes_the_waiting_start()
{
    Table table;
    when_modal("user_num", [&](QWidget* hand) {
        // Queued before the click on back, which brings up the new-game dialog a second time. The
        // first start is still waiting for the hand entry to end.
        when_modal("FormNewgame", [&](QWidget* dialog) { dialog->close(); });
        click(named<QWidget>(hand, "back"));
    });
    start_game(table.form, [&](QWidget* dialog) {
        table.open_panel();
        click(table.control<QWidget>("player_decide"));
        // This name is the code, but closing the second showing replaces it with Player, so the
        // waiting start must leave the board covered.
        type_name(dialog, "p_name", QStringLiteral("vantrel"));
    });
    QVERIFY(!table.dialog()->isVisible());
    // The waiting start finished with the design values: no game, the design names.
    QCOMPARE(captions(&table.form, "Command1"), std::vector<std::string>(kCells));
    QCOMPARE(count_crossed(table.state(), Side::player), kCells);
    QVERIFY(items(named<QListWidget>(&table.form, "pcList")).empty());
    // Unlike a plain close, which leaves the names in the frames alone, the resumed start still
    // applies the names that the dialog now holds.
    QCOMPARE(named<NameFrame>(&table.form, "Frame1")->name(), QStringLiteral("Player"));
    QVERIFY(table.covers_visible());
}

void NewGameDialogTest::order_options_keep_their_choice_in_every_click_order()
{
    // Every sequence of three clicks over the four options, one showing each, from
    // the dialog as the game starts it; the choices carry over from showing to showing.
    Table table;
    // The expected state, kept beside the dialog's own; it starts from the defaults and is updated
    // with every click below.
    bool pc_starts = true;
    bool random_deal = true;
    for (int code = 0; code < 64; ++code) {
        // The code read as three digits in base 4, which gives 4 * 4 * 4 = 64 sequences. Code 27
        // is 1, 2, 3: you_start, pc_decide, player_decide.
        const int order[3] = {code / 16, code / 4 % 4, code % 4};
        const QByteArray label = QByteArray(kOptions[order[0]]) + ' ' + kOptions[order[1]] + ' ' + kOptions[order[2]];
        bool clicked = false;
        start_game(table.form, [&](QWidget*) {
            auto option = [&](int k) { return table.control<QRadioButton>(kOptions[k]); };
            const auto shows = [&] {
                return option(0)->isChecked() == pc_starts && option(1)->isChecked() == !pc_starts
                       && option(2)->isChecked() == random_deal && option(3)->isChecked() == !random_deal;
            };
            QVERIFY2(shows(), label.constData());  // kept from the previous start
            table.open_panel();
            for (int k : order) {
                click(option(k));
                // A click changes only the half of the expected state that its pair stands for, so
                // shows() also catches one pair disturbing the other.
                if (k < 2) pc_starts = k == 0;
                else random_deal = k == 2;
                QVERIFY2(shows(), label.constData());
            }
            // Queued only when the last choice calls for hand entry; otherwise the step would be
            // left over and upset a later round.
            if (!random_deal) when_modal("user_num", fill_backwards_and_start);
            // Not reached if a check above fails, since that returns from the handler alone.
            clicked = true;
        });
        QVERIFY2(clicked, label.constData());
        QVERIFY2(!table.dialog()->isVisible(), label.constData());
        // The start read the choices that show.
        const auto board = captions(&table.form, "Command1");
        QVERIFY2(random_deal ? is_dealt(board) : filled_backwards(board), label.constData());
        QVERIFY2(is_dealt(captions(&table.form, "pccom")), label.constData());
        // The computer has called one number if it starts and none if the player does, and each
        // call crosses one cell of the player's board.
        const std::size_t opening_calls = pc_starts ? 1 : 0;
        QCOMPARE(items(named<QListWidget>(&table.form, "pcList")).size(), opening_calls);
        QCOMPARE(count_crossed(table.state(), Side::player), int(opening_calls));
    }
}

void NewGameDialogTest::enter_presses_the_focused_push_button_and_nothing_else()
{
    Table table;
    const Qt::Key enters[] = {Qt::Key_Return, Qt::Key_Enter};
    for (Qt::Key enter : enters) {
        const Qt::KeyboardModifiers keypad = enter == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        bool checked = false;
        when_modal("FormNewgame", [&](QWidget* dialog) {
            auto* showform = table.control<QPushButton>("showform");
            showform->setFocus(Qt::TabFocusReason);
            // The key is sent to the window and acts on whatever holds the focus, here the button
            // that unfolds the panel.
            key(dialog, enter, keypad);
            QCOMPARE(showform->property("tag").toString(), QStringLiteral("H"));
            QCOMPARE(showform->text(), QStringLiteral("進階<<"));
            // On an option button, on the dialog itself: no button is pressed, nothing starts.
            for (const char* name : {"you_start", "pc_decide", "player_decide"}) {
                table.control<QWidget>(name)->setFocus(Qt::TabFocusReason);
                key(dialog, enter, keypad);
                // The tag still reads H, so Enter on an option did not fall through to the button
                // pressed before.
                QCOMPARE(showform->property("tag").toString(), QStringLiteral("H"));
                QVERIFY(dialog->isVisible());
            }
            showform->setFocus(Qt::TabFocusReason);
            key(dialog, enter, keypad);
            QCOMPARE(showform->property("tag").toString(), QStringLiteral("S"));
            // Now no control holds the focus, which would bring out a default button if the dialog
            // had one.
            dialog->setFocus(Qt::OtherFocusReason);
            key(dialog, enter, keypad);
            QVERIFY(dialog->isVisible() && innermost_modal() == dialog);
            QCOMPARE(count_crossed(table.state(), Side::player), kCells);
            table.control<QWidget>("start_game")->setFocus(Qt::TabFocusReason);
            // Set before the last key; the checks after the trigger cover what that key does.
            checked = true;
            key(dialog, enter, keypad);
        });
        table.form.findChild<QAction*>(QStringLiteral("newgame"))->trigger();
        QVERIFY(checked);
        QVERIFY(!table.dialog()->isVisible());
        QVERIFY(is_dealt(captions(&table.form, "Command1")));
    }

    // The hand-entry dialog: "重新再填", "上一步" and "開始遊戲" by Enter; its cells take no key.
    Table hand_table;
    int showings = 0;
    when_modal("user_num", [&](QWidget* hand) {
        ++showings;
        // Three numbers are placed first, so that the empty caption below proves that Enter on
        // reast_num cleared them.
        for (int i = 0; i < 3; ++i) press(named<QWidget>(hand, QStringLiteral("decide(%1)").arg(i)));
        named<QWidget>(hand, "reast_num")->setFocus(Qt::TabFocusReason);
        key(hand, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(named<QAbstractButton>(hand, "decide(0)")->text(), QString());
        QVERIFY(hand->isVisible());
        when_modal("FormNewgame", [&](QWidget* dialog) {
            // Back in the new-game dialog: start again by Enter on "開始遊戲".
            when_modal("user_num", [&](QWidget* again) {
                ++showings;
                for (int i = 0; i < kCells; ++i) press(named<QWidget>(again, QStringLiteral("decide(%1)").arg(24 - i)));
                auto* start = named<QPushButton>(again, "start");
                // The start button must be enabled once all 25 cells are filled, or the Return
                // below would do nothing.
                QVERIFY(start->isEnabled());
                start->setFocus(Qt::TabFocusReason);
                key(again, Qt::Key_Return);
            });
            // The dialog kept the choice of hand entry, so starting from it opens the hand-entry
            // dialog a second time.
            named<QWidget>(dialog, "start_game")->setFocus(Qt::TabFocusReason);
            key(dialog, Qt::Key_Return);
        });
        named<QWidget>(hand, "back")->setFocus(Qt::TabFocusReason);
        key(hand, Qt::Key_Return);
    });
    start_game(hand_table.form, [&](QWidget*) {
        hand_table.open_panel();
        click(hand_table.control<QWidget>("player_decide"));
    });
    // One showing before going back and one after it; the board must come from the second.
    QCOMPARE(showings, 2);
    QVERIFY(filled_backwards(captions(&hand_table.form, "Command1")));
    QCOMPARE(items(named<QListWidget>(&hand_table.form, "pcList")).size(), std::size_t(1));
}

void NewGameDialogTest::no_key_hides_a_setup_dialog_but_a_start()
{
    Table table;
    QStringList hidden_by;
    // may_press is true where Space or Enter has an effect of its own, such as a push button or a
    // name box; those keys are then skipped, as hiding the dialog would be right.
    const auto try_keys = [&hidden_by](QWidget* window, QWidget* focus, bool may_press) {
        for (const KeyPress& k : kAnyKeys) {
            if (may_press && presses_a_button(k)) continue;
            // Set again for every key, because Tab and the arrows move the focus.
            focus->setFocus(Qt::TabFocusReason);
            key(window, k.key, k.modifiers);
            // A new window on top counts as a failure too, even if the dialog under it is still
            // visible.
            if (!window->isVisible() || innermost_modal() != window) {
                hidden_by << QStringLiteral("%1 on %2").arg(QKeySequence(k.key | k.modifiers).toString(), focus->objectName());
                // Stops at the first such key, since the rest would go to a window that is no
                // longer in front.
                return;
            }
        }
    };
    // Queued before the new-game steps, but it runs last, when they press start with hand entry
    // chosen.
    when_modal("user_num", [&](QWidget* hand) {
        press(named<QWidget>(hand, "decide(7)"));
        try_keys(hand, hand, false);
        try_keys(hand, named<QWidget>(hand, "reast_num"), true);
        try_keys(hand, named<QWidget>(hand, "back"), true);
        hand->close();
    });
    when_modal("FormNewgame", [&](QWidget* dialog) {
        table.open_panel();
        try_keys(dialog, dialog, false);
        for (const char* name : kOptions) try_keys(dialog, table.control<QWidget>(name), false);
        for (const char* name : {"p_name", "pc_name", "showform", "start_game"}) {
            try_keys(dialog, table.control<QWidget>(name), true);
        }
        table.open_panel();
        // Chosen again, because the arrow keys and Space may have moved the marks on the option
        // buttons.
        click(table.control<QWidget>("player_decide"));
        click(table.control<QWidget>("start_game"));
    });
    table.form.findChild<QAction*>(QStringLiteral("newgame"))->trigger();
    QVERIFY2(hidden_by.isEmpty(), qPrintable(hidden_by.join(QStringLiteral(", "))));
}

void NewGameDialogTest::close_box_brings_the_dialogs_back_as_new_windows()
{
    // What a user sees of a fresh window: where it stands and which control has the focus. The
    // defaulted comparison needs both to match.
    struct Look {
        QPoint place;
        QString focus;
        bool operator==(const Look&) const = default;
    };
    const auto look_of = [](QWidget* window) {
        // The focus settles once the window is active.
        if (!QTest::qWaitFor([window] { return QApplication::focusWidget() && QApplication::focusWidget()->window() == window; })) return Look{window->pos(), QString()};
        QWidget* focus = QApplication::focusWidget();
        return Look{window->pos(), focus ? focus->objectName() : QString()};
    };
    Table table;
    Look dialog_new;
    Look hand_new;
    Look dialog_after;
    Look hand_after;
    // First showings, as created; then moved away, focus elsewhere, closed by the close box.
    when_modal("FormNewgame", [&](QWidget* dialog) {
        dialog_new = look_of(dialog);
        // Moved and given another focus before closing, so that the first look can come back only
        // if closing really sets both again.
        dialog->move(dialog->pos() + QPoint(57, 31));
        table.control<QWidget>("pc_name")->setFocus(Qt::MouseFocusReason);
        dialog->close();
    });
    table.form.findChild<QAction*>(QStringLiteral("newgame"))->trigger();
    when_modal("user_num", [&](QWidget* hand) {
        hand_new = look_of(hand);
        hand->move(hand->pos() - QPoint(40, 22));
        named<QWidget>(hand, "reast_num")->setFocus(Qt::MouseFocusReason);
        // Closing hand entry lets the waiting start go on, so start_game() below can return.
        hand->close();
    });
    start_game(table.form, [&](QWidget* dialog) {
        dialog_after = look_of(dialog);
        table.open_panel();
        click(table.control<QWidget>("player_decide"));
    });
    when_modal("user_num", [&](QWidget* hand) {
        hand_after = look_of(hand);
        hand->close();
    });
    // The last start left hand entry chosen, so this one opens that dialog again without touching
    // an option.
    start_game(table.form);
    // Two empty names would compare as equal, so the first looks must have a focus before they
    // serve as the measure.
    QVERIFY(!dialog_new.focus.isEmpty() && !hand_new.focus.isEmpty());
    QCOMPARE(dialog_new.place, QPoint(190, 195));
    QCOMPARE(dialog_new.focus, QStringLiteral("p_name"));
    QCOMPARE(hand_new.place, QPoint(363, 218));
    QVERIFY2(dialog_after == dialog_new, qPrintable(dialog_after.focus));
    QVERIFY2(hand_after == hand_new, qPrintable(hand_after.focus));
}

void NewGameDialogTest::caption_credit_holds_for_every_target()
{
    // The caption names no number of lines: it holds for every target from 3 to 7.
    Table table;
    const QString caption = table.form.windowTitle();
    const QString prefix = QStringLiteral("RAVLO! --- ");
    QVERIFY(caption.startsWith(prefix));
    const QString credit = caption.mid(prefix.size());
    // The search for digits would pass on an empty text, so there must be something to search.
    QVERIFY(!credit.trimmed().isEmpty());
    // Covers the Chinese numerals as well as the digits, including both characters for two.
    for (QChar c : QStringLiteral("0123456789一二三四五六七八九十兩")) QVERIFY2(!credit.contains(c), qPrintable(credit));
    for (int target = 3; target <= 7; ++target) {
        start_game(table.form, [&](QWidget*) {
            table.open_panel();
            auto* bar = table.control<QScrollBar>("HScroll1");
            while (bar->value() > 1) click_at(bar, left_arrow(bar));
            // From value 1, which shows 3, a target of 5 takes two clicks and a target of 7 takes
            // four.
            for (int k = 3; k < target; ++k) click_at(bar, right_arrow(bar));
        });
        QCOMPARE(int(table.state().win_limit), target - 1);
        QCOMPARE(table.form.windowTitle(), caption);
    }
}

QTEST_MAIN(NewGameDialogTest)
#include "new_game_dialog_test.moc"
