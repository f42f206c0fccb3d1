// SPDX-License-Identifier: GPL-3.0-or-later
// The hand-entry dialog on an in-memory main window: placing, undoing, the
// three ways out, and the hand-placed start with its magic test.

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/crossing.h"
#include "core/number_text.h"
#include "setup/engine.h"
#include "setup/new_game_start.h"
#include "setup/reset_boards.h"
#include "ui/dialogs/hand_entry_dialog.h"
#include "support/arrangements.h"
#include "support/memory_board_view.h"
#include "ui/cell_button.h"

using namespace ravlo;
using ravlo::testing::MemoryBoardView;
using ravlo::testing::ScriptedRandomSource;

namespace {

using ravlo::testing::Arrangement;
}  // namespace
// Qt's meta-type macro has to stand at global scope, so the anonymous namespace is closed before
// it and reopened after. The declaration lets an Arrangement travel as a column of the data-driven
// tests, through addColumn<Arrangement> and QFETCH.
Q_DECLARE_METATYPE(Arrangement)
namespace {

using ravlo::testing::kMagic;
using ravlo::testing::kReadingOrder;
// 24 and 1 exchanged: rows and diagonals still 65, columns no longer.
const Arrangement kMagicSwapped = ravlo::testing::kMagicRowsAndDiagonals;
// 17 and 24 exchanged: every row 65, the main diagonal 72.
const Arrangement kRowsOnly = {24, 17, 1, 8, 15, 23, 5, 7, 14, 16, 4, 6, 13, 20, 22, 10, 12, 19, 21, 3, 11, 18, 25, 2, 9};

// A game table as the new-game dialog leaves it just before hand entry:
// reset, player's board blank and blocked.
struct Table {
    // The body runs after all members below are built, so the engine and the dialog already exist
    // when the target is set and the boards are reset.
    Table()
    {
        random.fallback = 0.37;
        set_target(engine.game.state, 5);
        reset_boards(engine.game, ResetCaller::dialog_activation);
    }
    // Member order matters here: engine is built from view and random, and dialog from engine, so
    // each must be declared after what it uses. Destruction then runs in reverse, with the dialog
    // going first.
    MemoryBoardView view;
    ScriptedRandomSource random;
    Engine engine{view, random};
    bool pc_starts = false;
    // The dialog gets a callback rather than a value, so a test may change pc_starts after
    // construction and the dialog sees it the next time it asks. The lambda holds this, so a Table
    // must stay where it was built.
    HandEntryDialog dialog{engine, [this] { return pc_starts; }};

    // Finds the cell by its object name, which carries the index in reading order. The result is
    // null for an index without a cell, and the callers that press or read it do not check, so
    // keep i in 0 to kCells - 1.
    CellButton* decide(int i) { return dialog.findChild<CellButton*>(QStringLiteral("decide(%1)").arg(i)); }
    QPushButton* button(const char* name) { return dialog.findChild<QPushButton*>(QLatin1String(name)); }
    // Counts the entries equal to 1 in the first kCells of crossed, which is the player's part.
    // The result is kCells while the board is blocked and 0 on a fresh game.
    int player_crossed() const
    {
        return static_cast<int>(std::count(engine.game.state.crossed.begin(), engine.game.state.crossed.begin() + kCells, 1));
    }

    // One showing with `actions` run inside it; the close box ends it if the actions did not.
    HandEntryDialog::Outcome run(const std::function<void()>& actions)
    {
        // dialog.run() blocks until the dialog ends, so the actions must be queued before it. The
        // zero timer fires once the dialog's event loop is running.
        QTimer::singleShot(0, &dialog, [this, actions] {
            actions();
            // A failed QCOMPARE or QVERIFY inside the actions returns from that lambda only, so
            // this close still happens and a failure cannot leave run() waiting. After a start or
            // back the dialog is already hidden and its outcome is left alone.
            if (dialog.isVisible()) dialog.close();
        });
        return dialog.run();
    }

    // The dialog hands out 1, 2, 3 and so on by itself, so an arrangement is entered by pressing,
    // for each n in turn, the cell where n belongs. With kRowsOnly, 1 stands at index 2 and 2 at
    // index 23, so the first presses go to decide(2) and decide(23). The dialog must be empty
    // beforehand and the arrangement must hold each of 1 to kCells.
    void place_all(const Arrangement& numbers)
    {
        for (int n = 1; n <= kCells; ++n) {
            const int cell = static_cast<int>(std::find(numbers.begin(), numbers.end(), n) - numbers.begin());
            QTest::mousePress(decide(cell), Qt::LeftButton);
        }
    }
};

// Presses in a small script: "L7" left on decide(7), "R7" right, "M7" middle,
// "BL"/"BR" left/right on the dialog's background, "TR" right on the label,
// "SR" right on the (disabled) start button, "X" the reset button.
void play(Table& t, const QString& script)
{
    for (const QString& step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QChar kind = step.at(0);
        // The cells span x from 48 to 168, so x = 5 lies left of the grid and x = 190 right of it.
        // At y = 100 both points are below the label and above the buttons, which leaves only the
        // dialog itself.
        if (step == QLatin1String("BL")) QTest::mousePress(&t.dialog, Qt::LeftButton, {}, QPoint(5, 100));
        else if (step == QLatin1String("BR")) QTest::mousePress(&t.dialog, Qt::RightButton, {}, QPoint(190, 100));
        else if (step == QLatin1String("TR")) QTest::mousePress(t.dialog.findChild<QLabel*>(QStringLiteral("Label1")), Qt::RightButton);
        else if (step == QLatin1String("SR")) QTest::mousePress(t.button("start"), Qt::RightButton);
        else if (step == QLatin1String("X")) QTest::mouseClick(t.button("reast_num"), Qt::LeftButton);
        else {
            // Any letter other than L or R counts as the middle button. The two-letter steps and
            // "X" must therefore be matched above, since "BL" would otherwise become a middle
            // press on cell 0, the value toInt() gives for "L".
            const Qt::MouseButton mouse = kind == QLatin1Char('L') ? Qt::LeftButton
                                          : kind == QLatin1Char('R') ? Qt::RightButton
                                                                     : Qt::MiddleButton;
            QTest::mousePress(t.decide(step.mid(1).toInt()), mouse);
        }
    }
}

// The dialog's cells as "cell:number" for the filled ones, in reading order.
QString filled_cells(Table& t)
{
    QStringList filled;
    for (int i = 0; i < kCells; ++i) {
        if (!t.decide(i)->text().isEmpty()) filled << QStringLiteral("%1:%2").arg(i).arg(t.decide(i)->text());
    }
    return filled.join(QLatin1Char(' '));
}

// Every filled cell red and every empty one green.
bool colours_follow_captions(Table& t)
{
    for (int i = 0; i < kCells; ++i) {
        // The expected colour is derived from the caption, so a cell that lost its number but
        // stayed red is caught whatever the script did.
        const CellColour expected = t.decide(i)->text().isEmpty() ? CellColour::green : CellColour::red;
        if (t.decide(i)->colour() != (expected == CellColour::red ? QColor(255, 10, 10) : QColor(0, 255, 0))) return false;
    }
    return true;
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot it is named after. Every test builds its own Table, so no game state passes from one to the
// next.
class HandEntryDialogTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void window_and_controls();
    void presses_data();
    void presses();
    void double_presses_data();
    void double_presses();
    void full_board_and_undo();
    void start_data();
    void start();
    void magic_board_is_never_cleared();
    void pc_opening_call_with_hand_entry_data();
    void pc_opening_call_with_hand_entry();
    void magic_board_silences_later_random_games();
    void back_leaves_no_game();
    void close_box_and_escape();
    void each_showing_starts_empty();
};

void HandEntryDialogTest::window_and_controls()
{
    Table t;
    QCOMPARE(t.dialog.objectName(), QStringLiteral("user_num"));
    QCOMPARE(t.dialog.windowTitle(), QStringLiteral("亂數"));
    const Qt::WindowFlags flags = t.dialog.windowFlags();
    // Qt::Tool shares bits with other window types such as Qt::Dialog, so the whole type field is
    // masked out and compared. Testing for the Tool bits alone would not be exact.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    QCOMPARE(t.dialog.minimumSize(), QSize(207, 206));
    QCOMPARE(t.dialog.maximumSize(), QSize(207, 206));
    QVERIFY(!t.dialog.windowIcon().isNull());
    QCOMPARE(t.dialog.backgroundRole(), QPalette::Button);

    auto* label = t.dialog.findChild<QLabel*>(QStringLiteral("Label1"));
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("用滑鼠左鍵填入數字  ,         用滑鼠右鍵取消上一個數字"));
    QCOMPARE(label->geometry(), QRect(16, 8, 149, 44));
    QVERIFY(label->wordWrap());

    for (int i = 0; i < kCells; ++i) {
        QVERIFY(t.decide(i));
        // Cells are 25 wide but only 24 apart, so neighbours share a one-pixel border. Cell 7 is
        // column 2, row 1, and so sits at (96, 72).
        QCOMPARE(t.decide(i)->geometry(), QRect(48 + 24 * (i % 5), 48 + 24 * (i / 5), 25, 25));
        QVERIFY(t.decide(i)->text().isEmpty());
        QCOMPARE(t.decide(i)->colour(), QColor(0, 255, 0));
    }
    const struct {
        const char* name;
        QString caption;
        QRect place;
    } buttons[] = {
        {"back", QStringLiteral("上一步"), QRect(8, 176, 65, 25)},
        {"reast_num", QStringLiteral("重新再填"), QRect(72, 176, 65, 25)},
        {"start", QStringLiteral("開始遊戲"), QRect(136, 176, 65, 25)},
    };
    for (const auto& b : buttons) {
        QVERIFY2(t.button(b.name), b.name);
        QCOMPARE(t.button(b.name)->text(), b.caption);
        QCOMPARE(t.button(b.name)->geometry(), b.place);
    }
    QVERIFY(!t.button("start")->isEnabled());
}

void HandEntryDialogTest::presses_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("filled");
    QTest::addColumn<int>("next_cell");  // a cell left empty, where the next left press goes
    QTest::addColumn<QString>("next_number");

    QTest::newRow("left presses place in turn") << "L0 L7 L24" << "0:1 7:2 24:3" << 12 << "4";
    // A left press on a filled cell uses up no number: the second L0 is ignored, so 2 goes to cell
    // 1 and 3 is still next.
    QTest::newRow("left on a filled cell") << "L0 L0 L1 L1" << "0:1 1:2" << 2 << "3";
    // Undo goes by order of placing, not by the cell pressed. R0 takes 3 out of cell 2, leaves 1
    // in cell 0, and 3 is handed out again.
    QTest::newRow("right on a cell undoes the last") << "L0 L1 L2 R0" << "0:1 1:2" << 2 << "3";
    QTest::newRow("right on an empty cell") << "L0 L1 R9" << "0:1" << 9 << "2";
    QTest::newRow("right on the background") << "L3 L4 BR" << "3:1" << 4 << "2";
    QTest::newRow("left on the background") << "L3 BL" << "3:1" << 4 << "2";
    QTest::newRow("middle button") << "L3 M4 M3" << "3:1" << 4 << "2";
    QTest::newRow("undo with nothing placed") << "R3 BR R3" << "" << 4 << "1";
    // Three undos meet two numbers. The surplus one must not push the counter below its start, so
    // the next number is 1.
    QTest::newRow("undo down to empty and past") << "L5 L6 R0 R0 R0" << "" << 6 << "1";
    QTest::newRow("right on the label is not the background") << "L3 L4 TR" << "3:1 4:2" << 5 << "3";
    QTest::newRow("right on the start button is not the background") << "L3 L4 SR" << "3:1 4:2" << 5 << "3";
    QTest::newRow("reset after a partial entry") << "L0 L1 L2 X" << "" << 0 << "1";
    QTest::newRow("undo after a reset") << "L0 L1 X R1" << "" << 1 << "1";
}

void HandEntryDialogTest::presses()
{
    QFETCH(QString, script);
    QFETCH(QString, filled);
    QFETCH(int, next_cell);
    QFETCH(QString, next_number);

    Table t;
    const auto outcome = t.run([&] {
        play(t, script);
        QCOMPARE(filled_cells(t), filled);
        QVERIFY(colours_follow_captions(t));
        QVERIFY(!t.button("start")->isEnabled());
        // The captions alone do not show the dialog's counter, so one more press reveals which
        // number it would give next. None of the scripts fills the board, so a free cell is always
        // left for this.
        QTest::mousePress(t.decide(next_cell), Qt::LeftButton);
        QCOMPARE(t.decide(next_cell)->text(), next_number);
        QCOMPARE(t.decide(next_cell)->colour(), QColor(255, 10, 10));
    });
    // No script ends the dialog, so run() closes it itself.
    QCOMPARE(outcome, HandEntryDialog::Outcome::closed);
}

void HandEntryDialogTest::double_presses_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QPoint>("at");  // in the dialog
    QTest::addColumn<int>("mouse");
    QTest::addColumn<QString>("filled");

    QTest::newRow("right on the background") << "L0 L1 L2" << QPoint(190, 100) << int(Qt::RightButton) << "0:1";
    // The point (60, 108) is column (60 - 48) / 24 = 0 and row (108 - 48) / 24 = 2, hence cell 10.
    // Two undos from three numbers leave only 1.
    QTest::newRow("right on a cell") << "L0 L1 L2" << QPoint(60, 108) << int(Qt::RightButton) << "0:1";
    // The first press puts 2 into cell 10 and the second finds it filled, so only one number is
    // added.
    QTest::newRow("left on an empty cell") << "L0" << QPoint(60, 108) << int(Qt::LeftButton) << "0:1 10:2";
    QTest::newRow("left on the background") << "L0" << QPoint(190, 100) << int(Qt::LeftButton) << "0:1";
}

// A double click through the window, as the desktop delivers it: each of its
// two presses acts once, and the double-click event itself adds nothing.
void HandEntryDialogTest::double_presses()
{
    QFETCH(QString, script);
    QFETCH(QPoint, at);
    QFETCH(int, mouse);
    QFETCH(QString, filled);

    Table t;
    t.run([&] {
        play(t, script);
        // This overload takes window coordinates and Qt finds the widget under the point, whereas
        // play() sends its events straight to a chosen widget. The window handle is used while the
        // dialog is showing, so the call belongs inside run().
        QTest::mouseDClick(t.dialog.windowHandle(), Qt::MouseButton(mouse), {}, at);
        QCOMPARE(filled_cells(t), filled);
    });
}

void HandEntryDialogTest::full_board_and_undo()
{
    Table t;
    t.run([&] {
        // One cell short of full: start must stay disabled until the last number is in.
        for (int i = 0; i < kCells - 1; ++i) QTest::mousePress(t.decide(i), Qt::LeftButton);
        QVERIFY(!t.button("start")->isEnabled());
        QTest::mousePress(t.decide(kCells - 1), Qt::LeftButton);
        QVERIFY(t.button("start")->isEnabled());
        QTest::mousePress(t.decide(kCells - 1), Qt::LeftButton);  // filled: nothing, still enabled
        QVERIFY(t.button("start")->isEnabled());

        // Three right presses, on unrelated cells, take 25, 24 and 23 back.
        QTest::mousePress(t.decide(0), Qt::RightButton);
        QVERIFY(!t.button("start")->isEnabled());
        QTest::mousePress(t.decide(10), Qt::RightButton);
        QTest::mousePress(&t.dialog, Qt::RightButton, {}, QPoint(5, 100));
        // The cells were filled in index order, so cell i held i + 1, and 25, 24 and 23 came out
        // of cells 24, 23 and 22.
        for (int i : {22, 23, 24}) {
            QVERIFY(t.decide(i)->text().isEmpty());
            QCOMPARE(t.decide(i)->colour(), QColor(0, 255, 0));
        }
        QCOMPARE(t.decide(21)->text(), QStringLiteral("22"));
        QCOMPARE(t.decide(0)->text(), QStringLiteral("1"));
        // Cell 24 held 25 before, but now receives 23, because the number follows the count of
        // those placed and not the cell's past.
        QTest::mousePress(t.decide(24), Qt::LeftButton);
        QCOMPARE(t.decide(24)->text(), QStringLiteral("23"));
        QVERIFY(!t.button("start")->isEnabled());
    });
}

void HandEntryDialogTest::start_data()
{
    QTest::addColumn<Arrangement>("numbers");
    QTest::addColumn<int>("magic");
    QTest::newRow("reading order") << kReadingOrder << 0;
    QTest::newRow("magic square") << kMagic << 1;
    // The columns have no say in the magic test: this board counts as magic with only rows and
    // diagonals at 65, while the next row fails on its diagonal of 72.
    QTest::newRow("magic rows and diagonals, columns not") << kMagicSwapped << 1;
    QTest::newRow("rows only") << kRowsOnly << 0;
}

void HandEntryDialogTest::start()
{
    QFETCH(Arrangement, numbers);
    QFETCH(int, magic);

    Table t;
    const auto outcome = t.run([&] {
        t.place_all(numbers);
        QVERIFY(t.button("start")->isEnabled());
        QTest::mouseClick(t.button("start"), Qt::LeftButton);
    });
    QCOMPARE(outcome, HandEntryDialog::Outcome::started);
    QVERIFY(t.dialog.isHidden());
    QCOMPARE(int(t.engine.game.state.magic_board), magic);

    std::vector<int> pc_numbers;
    for (int i = 0; i < kCells; ++i) {
        const auto& cell = t.view.board(Side::player)[i];
        QCOMPARE(cell.caption, number_text(numbers[i]));
        QCOMPARE(cell.colour, CellColour::green);
        QVERIFY(cell.bold);
        QCOMPARE(t.view.board(Side::pc)[i].colour, CellColour::green);
        QCOMPARE(t.view.covers[i].colour, CellColour::green);
        pc_numbers.push_back(std::stoi(t.view.board(Side::pc)[i].caption));
    }
    QCOMPARE(t.player_crossed(), 0);
    // The computer's board is dealt at random, so its order cannot be predicted. Sorting it shows
    // that each number from 1 to 25 occurs exactly once.
    std::sort(pc_numbers.begin(), pc_numbers.end());
    QCOMPARE(pc_numbers, std::vector<int>(kReadingOrder.begin(), kReadingOrder.end()));
    QVERIFY(t.view.list(Side::pc).empty());  // the player calls first

    // The player's first call: the computer answers unless the board is magic.
    player_pick(t.engine.game, 12);
    QCOMPARE(t.view.list(Side::player).size(), size_t(1));
    QCOMPARE(t.view.list(Side::pc).size(), size_t(magic ? 0 : 1));
}

void HandEntryDialogTest::magic_board_is_never_cleared()
{
    Table t;
    // The flag is raised beforehand and a board that is not magic is then entered. Starting may
    // set the flag but does not write 0 back, so it stays 1.
    t.engine.game.state.magic_board = 1;
    const auto outcome = t.run([&] {
        t.place_all(kReadingOrder);
        QTest::mouseClick(t.button("start"), Qt::LeftButton);
    });
    QCOMPARE(outcome, HandEntryDialog::Outcome::started);
    QCOMPARE(int(t.engine.game.state.magic_board), 1);
}

void HandEntryDialogTest::pc_opening_call_with_hand_entry_data()
{
    QTest::addColumn<Arrangement>("numbers");
    QTest::addColumn<int>("magic");
    QTest::newRow("plain board") << kReadingOrder << 0;
    QTest::newRow("magic board") << kMagic << 1;
}

void HandEntryDialogTest::pc_opening_call_with_hand_entry()
{
    QFETCH(Arrangement, numbers);
    QFETCH(int, magic);

    Table t;
    t.run([&] {
        t.place_all(numbers);
        // The choice is read when the start is pressed, not when the dialog opens.
        t.pc_starts = true;
        QTest::mouseClick(t.button("start"), Qt::LeftButton);
    });
    QCOMPARE(int(t.engine.game.state.magic_board), magic);
    QCOMPARE(t.view.list(Side::pc).size(), size_t(1));
    QVERIFY(t.view.list(Side::player).empty());
    // front() needs a non-empty list, which the size check above guarantees, since a failed
    // QCOMPARE leaves the function.
    const std::string called = t.view.list(Side::pc).front();
    int red_player = 0;
    int red_pc = 0;
    for (int i = 0; i < kCells; ++i) {
        const bool player_has = t.view.board(Side::player)[i].caption == called;
        const bool pc_has = t.view.board(Side::pc)[i].caption == called;
        QCOMPARE(t.view.board(Side::player)[i].colour == CellColour::red, player_has);
        QCOMPARE(t.view.board(Side::pc)[i].colour == CellColour::red, pc_has);
        QCOMPARE(int(t.engine.game.state.crossed_at(i, Side::player)), player_has ? 1 : 0);
        red_player += player_has;
        red_pc += pc_has;
    }
    // The loop only shows that colour and caption agree cell by cell, which would also hold if the
    // called number stood on no board. The totals prove it was crossed once on each.
    QCOMPARE(red_player, 1);
    QCOMPARE(red_pc, 1);

    // The first uncrossed cell of the player: a magic board gets no reply.
    int cell = 0;
    while (t.engine.game.state.crossed_at(cell, Side::player)) ++cell;
    player_pick(t.engine.game, cell);
    // The list already holds the opening call, so a reply on the plain board makes 2, while the
    // magic board stays at 1.
    QCOMPARE(t.view.list(Side::pc).size(), size_t(magic ? 1 : 2));
}

void HandEntryDialogTest::magic_board_silences_later_random_games()
{
    Table t;
    t.run([&] {
        t.place_all(kMagic);
        QTest::mouseClick(t.button("start"), Qt::LeftButton);
    });
    QCOMPARE(int(t.engine.game.state.magic_board), 1);

    // A later game from the menu, dealt at random with the computer first.
    Game& game = t.engine.game;
    // Neither reset touches magic_board, so the flag raised by the hand-placed game carries over
    // into this one.
    reset_boards(game, ResetCaller::new_game_command);
    reset_boards(game, ResetCaller::dialog_activation);
    random_deal(t.engine, true);
    // The opening call is made despite the flag: only the replies to the player's calls are
    // silenced.
    QCOMPARE(t.view.list(Side::pc).size(), size_t(1));
    for (int call = 0; call < 5; ++call) {
        int cell = 0;
        while (game.state.crossed_at(cell, Side::player)) ++cell;
        player_pick(game, cell);
    }
    QCOMPARE(t.view.list(Side::player).size(), size_t(5));
    QCOMPARE(t.view.list(Side::pc).size(), size_t(1));
    QCOMPARE(int(game.state.magic_board), 1);
}

void HandEntryDialogTest::back_leaves_no_game()
{
    Table t;
    const auto outcome = t.run([&] {
        // A complete magic board is placed on purpose: if going back ran the magic test or set up
        // the game, the flag or the board would show it below.
        t.place_all(kMagic);
        QVERIFY(t.button("start")->isEnabled());
        QTest::mouseClick(t.button("back"), Qt::LeftButton);
    });
    QCOMPARE(outcome, HandEntryDialog::Outcome::back);
    QVERIFY(t.dialog.isHidden());
    QVERIFY(!t.button("start")->isEnabled());
    QCOMPARE(int(t.engine.game.state.magic_board), 0);
    // The player's board is still blocked in every cell, just as the reset in Table left it.
    QCOMPARE(t.player_crossed(), kCells);
    for (int i = 0; i < kCells; ++i) QVERIFY(t.view.board(Side::player)[i].caption.empty());
    QVERIFY(t.view.list(Side::pc).empty());
}

void HandEntryDialogTest::close_box_and_escape()
{
    Table t;
    // With the computer set to open, a game started by mistake would leave a call in its list.
    t.pc_starts = true;
    bool still_open_after_escape = false;
    const auto outcome = t.run([&] {
        t.place_all(kMagic);
        QTest::keyClick(&t.dialog, Qt::Key_Escape);
        // Visibility has to be noted here, between Escape and the close, because the dialog is
        // hidden by the time run() returns.
        still_open_after_escape = t.dialog.isVisible();
        t.dialog.close();
    });
    QVERIFY(still_open_after_escape);
    QCOMPARE(outcome, HandEntryDialog::Outcome::closed);
    QVERIFY(t.dialog.isHidden());
    QCOMPARE(int(t.engine.game.state.magic_board), 0);
    QCOMPARE(t.player_crossed(), kCells);
    for (int i = 0; i < kCells; ++i) QVERIFY(t.view.board(Side::player)[i].caption.empty());
    QVERIFY(t.view.list(Side::pc).empty());  // no opening call either
}

void HandEntryDialogTest::each_showing_starts_empty()
{
    Table t;
    QCOMPARE(t.run([&] { play(t, QStringLiteral("L0 L1 L2")); QTest::mouseClick(t.button("back"), Qt::LeftButton); }),
             HandEntryDialog::Outcome::back);
    QString filled_at_showing;
    // Begins as true, the opposite of what is expected, so the final check fails if the second
    // showing never runs its actions.
    bool start_enabled_at_showing = true;
    QCOMPARE(t.run([&] {
                 filled_at_showing = filled_cells(t);
                 start_enabled_at_showing = t.button("start")->isEnabled();
                 // Getting 1 again shows that the counter was reset along with the captions. After
                 // the three numbers of the first showing it would otherwise have gone on with 4.
                 play(t, QStringLiteral("L9"));
                 QCOMPARE(filled_cells(t), QStringLiteral("9:1"));
             }),
             HandEntryDialog::Outcome::closed);
    // A null QString compares equal to the empty string that filled_cells() returns for a bare
    // board.
    QCOMPARE(filled_at_showing, QString());
    QVERIFY(!start_enabled_at_showing);
}

// Generates main() with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(HandEntryDialogTest)
#include "hand_entry_dialog_test.moc"
