// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven through its real controls: start-up, picks with any
// mouse button, a whole game to the computer's remark, restart, the menus and
// their shortcuts under a modal dialog, and ending the program.

#include <QAction>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QTest>

#include <memory>
#include <set>

#include "core/judging.h"
#include "modal_driver.h"
#include "support/taunt_texts.h"
#include "ui/game_fonts.h"
#include "ui/program_end.h"
#include "ui/start_up.h"
#include "window_helpers.h"

using namespace ravlo;
using namespace ravlo::testing;

namespace {

// The score is read from the label on screen, not from the engine, so the tests check what the
// player sees. Side 0 is the player and side 1 the computer; the text comes back unconverted.
QString score(MainWindow& form, int side)
{
    return named<QLabel>(&form, QStringLiteral("getline(%1)").arg(side))->text();
}

// Linear search by visible caption; the first match wins and -1 means that no cell shows it. The
// callers pass the result straight to cell(), so they look up only numbers that were just called
// and must be on both boards.
int cell_with_caption(MainWindow& form, const char* array, const std::string& caption)
{
    for (int i = 0; i < kCells; ++i) {
        if (cell(&form, array, i)->text().toStdString() == caption) return i;
    }
    return -1;
}

// Tests compare these values exactly: green is a cell that is not crossed, red a crossed one. The
// red is 255, 10, 10, so Qt::red would not match.
const QColor kGreen(0, 255, 0);
const QColor kRed(255, 10, 10);

// A shown main window with a game started from the dialog's design values.
std::unique_ptr<MainWindow> form_with_game(std::function<void(QWidget*)> setup = {})
{
    // The window has to be shown and exposed before anything else, because the later clicks go
    // through its window handle. A failed wait ends in qFatal: QVERIFY returns without a value and
    // cannot be used in a function that returns a pointer.
    auto form = std::make_unique<MainWindow>();
    show_main_window(*form);
    if (!QTest::qWaitForWindowExposed(form.get())) qFatal("main window not exposed");
    start_game(*form, std::move(setup));
    return form;
}

// A left click on the item at `row` of a list, delivered to the main window.
void click_item(QListWidget* list, int row)
{
    // visualItemRect is in viewport coordinates while the event is sent to the native window,
    // hence the mapping. Going through the window lets Qt pick the widget under the point, as with
    // a real click. The row must exist and be scrolled into view, or the point falls on something
    // else.
    QWidget* window = list->window();
    const QPoint at = list->viewport()->mapTo(window, list->visualItemRect(list->item(row)).center());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

// What the game holds in the main window: captions, colours, covers, scores, lists, and the state.
QStringList game_look(MainWindow& form)
{
    // Flattens the game into strings so that two moments can be compared with one QCOMPARE. List
    // selection and keyboard focus are left out on purpose of the comparison: a click on a list
    // may change the first, and the caller checks both separately.
    QStringList look;
    for (const char* array : {"Command1", "pccom", "sign"}) {
        for (int k = 0; k < kCells; ++k) {
            CellButton* c = cell(&form, array, k);
            look << QStringLiteral("%1|%2|%3|%4").arg(c->text(), c->colour().name()).arg(c->is_bold()).arg(c->isVisible());
        }
    }
    for (const char* name : {"playerList", "pcList"}) {
        look << QString::fromStdString([&] {
            std::string all;
            // The comma after each number keeps different lists apart: 1 and 2 give "1,2,", while
            // a single 12 gives "12,".
            for (const std::string& item : items(named<QListWidget>(&form, name))) all += item + ',';
            return all;
        }());
    }
    look << score(form, 0) << score(form, 1);
    const GameState& state = form.engine().game.state;
    for (auto flag : state.crossed) look << QString::number(flag);
    for (auto flag : state.line_done) look << QString::number(flag);
    look << QString::number(state.pc_turn_count) << QString::number(state.win_limit);
    return look;
}

// A setup step for start_game, run on the open dialog. The game then begins with nothing crossed
// and the player to move, whereas the dialog's untouched values let the computer open with one
// call.
void choose_you_start(QWidget* dialog)
{
    click(named<QWidget>(dialog, "showform"));
    click(named<QWidget>(dialog, "you_start"));
}

// Presses uncrossed player's cells with the left button until the game ends;
// returns the remarks shown.
std::vector<std::pair<QString, QString>> play_to_the_end(MainWindow& form)
{
    // The results are shared with the handler because it may still be waiting for a box when this
    // function returns. The window is captured by reference, so it has to outlive the handler.
    auto remarks = std::make_shared<std::vector<std::pair<QString, QString>>>();
    auto covered_at_remark = std::make_shared<bool>(false);
    when_message_box([remarks, covered_at_remark, &form](QMessageBox* box) {
        // The remark is stored before the checks, since a failing QCOMPARE returns from this
        // handler alone and the caller should still see which box came up.
        remarks->emplace_back(box->windowTitle(), box->text());
        *covered_at_remark = cell(&form, "sign", 0)->isVisible();
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->buttons().constFirst()->text(), QStringLiteral("確定"));
        click(box->buttons().constFirst());
    });
    // A live reference, read again at each step: the computer's answers cross cells further along,
    // and those are skipped. When the game ends every player's cell counts as crossed, so the rest
    // of the loop presses nothing.
    const GameState& state = form.engine().game.state;
    for (int k = 0; k < kCells; ++k) {
        if (state.crossed_at(k, Side::player) == 0) press(cell(&form, "Command1", k));
    }
    // The state of the covers travels as one extra pair at the end. One remark therefore gives a
    // size of 2, no remark gives 0, and a second remark would give 3.
    if (!remarks->empty()) {
        if (!*covered_at_remark) qWarning("the computer's board was uncovered before the remark");
        remarks->emplace_back(QStringLiteral("covered"), *covered_at_remark ? QStringLiteral("yes") : QStringLiteral("no"));
    }
    return *remarks;
}

}  // namespace

// Qt Test runs each private slot as a test, in the order declared. Tests that need a main window
// build their own, so no game carries over. Handlers for modal dialogs mostly set flags that the
// test checks afterwards, because QVERIFY inside a lambda leaves only the lambda.
class MainWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { prepare_widget_test(); }
    // Qt Test calls this after every test function, also after one that failed, so the shared
    // clean-up belongs here and not at the end of the tests.
    void cleanup() { finish_widget_test(); }

    void start_up_shows_the_main_window_then_the_dialog();
    void window_layout_and_stacking();
    void ming_text_is_drawn_from_the_face_bitmaps();
    void picks_with_any_mouse_button();
    void a_whole_game_ends_with_one_remark_and_frozen_boards();
    void restart_replays_the_same_board_and_needs_a_deal();
    void menus_and_shortcuts_are_blocked_while_a_dialog_is_modal();
    void help_and_about_open_modally();
    void closing_the_main_window_ends_the_program();
    void clicking_a_called_number_selects_it_and_nothing_else();
};

void MainWindowTest::start_up_shows_the_main_window_then_the_dialog()
{
    bool form_shown_first = false;
    bool board_blocked = false;
    auto form = std::make_unique<MainWindow>();
    // The handler must be in place before start_up, which does not return until the dialog is
    // finished. Its click on start_game is what lets the test continue.
    when_modal("FormNewgame", [&](QWidget* dialog) {
        form_shown_first = form->isVisible();
        board_blocked = count_crossed(form->engine().game.state, Side::player) == kCells
                        && captions(form.get(), "Command1") == std::vector<std::string>(kCells);
        click(named<QWidget>(dialog, "start_game"));
    });
    start_up(*form);
    QVERIFY(form_shown_first);
    QVERIFY(board_blocked);
    QVERIFY(!form->new_game_dialog().isVisible());
    // The fixed part of the title is 11 characters long, counting the trailing space. The next
    // check asks for at least one character after it.
    QCOMPARE(form->windowTitle().left(11), QStringLiteral("RAVLO! --- "));
    QVERIFY(form->windowTitle().size() > 11);

    // The design values: random deal, the computer opens, five lines win.
    const GameState& state = form->engine().game.state;
    // The limit is stored as one less than the lines needed: five lines are held as 4.
    QCOMPARE(int(state.win_limit), 4);
    QCOMPARE(int(state.magic_board), 0);
    // The count is still 0 here although the computer has made its opening call, as the single
    // entry in pcList shows.
    QCOMPARE(int(state.pc_turn_count), 0);
    QVERIFY(is_dealt(captions(form.get(), "Command1")));
    QVERIFY(is_dealt(captions(form.get(), "pccom")));
    const auto pc_calls = items(named<QListWidget>(form.get(), "pcList"));
    QCOMPARE(pc_calls.size(), std::size_t(1));
    QVERIFY(items(named<QListWidget>(form.get(), "playerList")).empty());
    // The same number sits at different places on the two boards, so it is looked up on each. The
    // size check above returns on failure, which keeps the index 0 valid.
    const int on_player = cell_with_caption(*form, "Command1", pc_calls[0]);
    const int on_pc = cell_with_caption(*form, "pccom", pc_calls[0]);
    QCOMPARE(cell(form.get(), "Command1", on_player)->colour(), kRed);
    QVERIFY(!cell(form.get(), "Command1", on_player)->is_bold());
    QCOMPARE(cell(form.get(), "pccom", on_pc)->colour(), kRed);
    QCOMPARE(cell(form.get(), "sign", on_pc)->colour(), kRed);
    QCOMPARE(count_crossed(state, Side::player), 1);
    QCOMPARE(count_crossed(state, Side::pc), 1);
    // One call changes one player's cell from bold to plain. All covers stay up, and the cells
    // beneath them are plain whether called or not.
    for (int k = 0; k < kCells; ++k) {
        QVERIFY(cell(form.get(), "sign", k)->isVisible());
        if (k != on_player) QVERIFY(cell(form.get(), "Command1", k)->is_bold());
        QVERIFY(!cell(form.get(), "pccom", k)->is_bold());
    }
    // Starting a game writes "Player" with a capital; a window without a game still shows
    // "player", which the layout test checks.
    QCOMPARE(named<NameFrame>(form.get(), "Frame1")->name(), QStringLiteral("Player"));
    QCOMPARE(named<NameFrame>(form.get(), "Frame2")->name(), QStringLiteral("Computer"));
    QCOMPARE(score(*form, 0), QStringLiteral("0"));
    QCOMPARE(score(*form, 1), QStringLiteral("0"));
}

void MainWindowTest::window_layout_and_stacking()
{
    // No game is started in this test, so it sees the window exactly as its constructor leaves it.
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QWidget* client = form.centralWidget();
    QCOMPARE(client->size(), QSize(400, 198));
    // Equal minimum and maximum sizes are what make the window impossible to resize.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(!(form.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(form.windowFlags() & Qt::WindowCloseButtonHint);

    struct Place {
        const char* name;
        QRect rect;
    };
    // Cells are 25 pixels wide but stand 24 apart, so neighbours share a border pixel. Cell 24 is
    // four steps from cell 0 both ways: 24 + 4 * 24 = 120 and 40 + 4 * 24 = 136. Cover 6 has the
    // same rectangle as computer's cell 6.
    const Place places[] = {
        {"Command1(0)", {24, 40, 25, 25}}, {"Command1(24)", {120, 136, 25, 25}}, {"pccom(6)", {272, 64, 25, 25}},
        {"sign(6)", {272, 64, 25, 25}},    {"getline(0)", {168, 168, 25, 17}},    {"getline(1)", {200, 168, 25, 17}},
        {"Label1", {192, 168, 9, 17}},     {"playerList", {168, 16, 25, 147}},    {"pcList", {200, 16, 25, 147}},
        {"Frame1", {8, 8, 153, 177}},      {"Frame2", {232, 8, 153, 177}},
    };
    for (const Place& place : places) QCOMPARE(named<QWidget>(&form, place.name)->geometry(), place.rect);

    // Covers in front of the computer's cells, cells in front of the frames (not inside them).
    const auto front_at = [client](QWidget* widget) { return client->childAt(widget->geometry().center()); };
    QCOMPARE(front_at(cell(&form, "sign", 6)), cell(&form, "sign", 6));
    QCOMPARE(front_at(cell(&form, "Command1", 6)), cell(&form, "Command1", 6));
    QCOMPARE(cell(&form, "Command1", 6)->parentWidget(), client);
    // childAt passes over hidden widgets, so with the cover gone the same point has to hit the
    // computer's cell beneath it.
    cell(&form, "sign", 6)->hide();
    QCOMPARE(front_at(cell(&form, "pccom", 6)), cell(&form, "pccom", 6));

    // Creation look: covers "?", scores "0", names "player" and "Computer", cells green.
    QCOMPARE(cell(&form, "sign", 0)->text(), QStringLiteral("?"));
    QCOMPARE(cell(&form, "Command1", 0)->colour(), kGreen);
    QCOMPARE(score(form, 0), QStringLiteral("0"));
    QCOMPARE(named<NameFrame>(&form, "Frame1")->name(), QStringLiteral("player"));
    QCOMPARE(named<NameFrame>(&form, "Frame2")->name(), QStringLiteral("Computer"));
    auto* label = named<QLabel>(&form, "getline(0)");
    QCOMPARE(label->font().pointSizeF(), 9.0);
    QVERIFY(label->font().bold());
    QCOMPARE(label->palette().color(QPalette::Window), QColor(255, 255, 0));
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    QCOMPARE(named<QListWidget>(&form, "pcList")->font().pointSizeF(), 8.25);
    // QFontInfo reports the face that was really matched, not the one asked for, so a silent
    // fallback to another font fails here.
    QCOMPARE(QFontInfo(label->font()).family(), QStringLiteral("AR PL UMing TW"));
}

void MainWindowTest::ming_text_is_drawn_from_the_face_bitmaps()
{
    // One pixel per device pixel here: every font draws the face's bitmaps,
    // pure black on white, with no smoothed grey edge.
    QVERIFY(ming_bitmaps_wanted());
    const QFont fonts[] = {window_font(), label_font(), list_font()};
    for (const QFont& font : fonts) {
        QImage image(120, 24, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("遊戲說明 Player 0:25"));
        // Painting is finished before the pixels are read.
        painter.end();
        int black = 0;
        int grey = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // The mask drops the unused top byte. A black pixel reads as 0xff000000 and
                // becomes 0; white becomes 0xffffff; whatever lies between counts as grey.
                const QRgb pixel = image.pixel(x, y) & 0xffffff;
                if (pixel == 0) {
                    ++black;
                } else if (pixel != 0xffffff) {
                    ++grey;
                }
            }
        }
        // Without a minimum of black pixels an empty image would pass the grey check as well.
        QVERIFY2(black > 100, qPrintable(font.toString()));
        QCOMPARE(grey, 0);
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("AR PL UMing TW"));
    }
}

void MainWindowTest::picks_with_any_mouse_button()
{
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    for (Qt::MouseButton button : buttons) {
        // A fresh game for each button, so that cell 12 is open again and both lists start empty.
        auto form = form_with_game(choose_you_start);
        const GameState& state = form->engine().game.state;
        QCOMPARE(count_crossed(state, Side::player), 0);
        CellButton* pressed = cell(form.get(), "Command1", 12);
        const std::string number = pressed->text().toStdString();

        // Only the press counts: the release is not needed for the pick.
        QWindow* window = form->windowHandle();
        const QPoint at = pressed->mapTo(form.get(), pressed->rect().center());
        // Press and release are sent apart so that the colour can be checked while the button is
        // still down.
        QTest::mousePress(window, button, Qt::NoModifier, at);
        QCOMPARE(pressed->colour(), kRed);
        QTest::mouseRelease(window, button, Qt::NoModifier, at);

        QVERIFY(!pressed->is_bold());
        QCOMPARE(state.crossed_at(12, Side::player), Byte(1));
        QCOMPARE(items(named<QListWidget>(form.get(), "playerList")), std::vector<std::string>{number});
        // The player's pick is also crossed on the computer's board, where the number has to be
        // found by its caption.
        QCOMPARE(cell(form.get(), "pccom", cell_with_caption(*form, "pccom", number))->colour(), kRed);
        // The computer answered at once.
        const auto pc_calls = items(named<QListWidget>(form.get(), "pcList"));
        QCOMPARE(pc_calls.size(), std::size_t(1));
        QCOMPARE(cell(form.get(), "Command1", cell_with_caption(*form, "Command1", pc_calls[0]))->colour(), kRed);

        // A crossed cell, the computer's covers and the keyboard pick nothing.
        press(pressed, button);
        press(cell(form.get(), "sign", 0), button);
        key(form.get(), Qt::Key_Space);
        key(form.get(), Qt::Key_Return);
        QCOMPARE(items(named<QListWidget>(form.get(), "playerList")).size(), std::size_t(1));
        QCOMPARE(items(named<QListWidget>(form.get(), "pcList")).size(), std::size_t(1));
        // Two crossed cells are the player's pick and the computer's one answer; any extra pick
        // from the presses and keys above would raise this.
        QCOMPARE(count_crossed(state, Side::player), 2);
        QCOMPARE(pressed->focusPolicy(), Qt::NoFocus);
    }
}

void MainWindowTest::a_whole_game_ends_with_one_remark_and_frozen_boards()
{
    auto form = form_with_game();
    const auto remarks = play_to_the_end(*form);
    // One remark plus the "covered" pair that play_to_the_end adds.
    QCOMPARE(remarks.size(), std::size_t(2));
    QCOMPARE(remarks[1].second, QStringLiteral("yes"));  // still covered while the remark showed

    const int p = score(*form, 0).toInt();
    const int c = score(*form, 1).toInt();
    QVERIFY(p >= 5 || c >= 5);
    // More lines win and equal counts draw: 5 to 5 is a draw even though both reached the limit, 6
    // to 5 goes to the player.
    const Outcome outcome = p == c ? Outcome::draw : p > c ? Outcome::player_wins : Outcome::pc_wins;
    bool matched = false;
    // The last call may have come from either side and the window does not tell which, so the
    // remarks for both callers are tried. taunt_for counts from 1 and the table from 0, hence the
    // subtraction.
    for (Caller caller : {Caller::player, Caller::pc}) {
        const auto& taunt = testing::kExpectedTaunts[taunt_for(caller, outcome) - 1];
        if (remarks[0].first == QString::fromStdString(taunt.title)) {
            QCOMPARE(remarks[0].second, QString::fromStdString(taunt.text));
            matched = true;
        }
    }
    QVERIFY2(matched, qUtf8Printable(remarks[0].first));

    const GameState& state = form->engine().game.state;
    // Marking every cell as crossed is what freezes the boards, since a crossed cell cannot be
    // picked. The colours are not touched by this, so the red cells below still count only real
    // calls.
    QCOMPARE(count_crossed(state, Side::player), kCells);
    QCOMPARE(count_crossed(state, Side::pc), kCells);
    for (int k = 0; k < kCells; ++k) QVERIFY(!cell(form.get(), "sign", k)->isVisible());
    // The computer's board shows its own colours now: its called cells red, the rest green.
    int red_pc_cells = 0;
    // Each comparison adds 0 or 1. Every called number stands once on the computer's board, so the
    // red cells must equal the two lists together.
    for (int k = 0; k < kCells; ++k) red_pc_cells += cell(form.get(), "pccom", k)->colour() == kRed;
    const auto player_calls = items(named<QListWidget>(form.get(), "playerList"));
    const auto pc_calls = items(named<QListWidget>(form.get(), "pcList"));
    QCOMPARE(std::size_t(red_pc_cells), player_calls.size() + pc_calls.size());

    // Frozen: further presses do nothing and raise no second remark.
    for (int k = 0; k < kCells; ++k) press(cell(form.get(), "Command1", k), Qt::RightButton);
    QCOMPARE(items(named<QListWidget>(form.get(), "playerList")), player_calls);
    QCOMPARE(items(named<QListWidget>(form.get(), "pcList")), pc_calls);
}

void MainWindowTest::restart_replays_the_same_board_and_needs_a_deal()
{
    // Before any deal (the dialog closed with its close box), "重新開始" does nothing at all.
    MainWindow blank;
    blank.show();
    // Armed before the trigger, because the action opens the dialog modally and returns only after
    // it has closed.
    when_modal("FormNewgame", [](QWidget* dialog) { dialog->close(); });
    blank.findChild<QAction*>(QStringLiteral("newgame"))->trigger();
    const auto pc_before = captions(&blank, "pccom");
    // Both a dealt and an empty computer's board are accepted here; what matters is that the
    // restart leaves it unchanged.
    QVERIFY(is_dealt(pc_before) || pc_before == std::vector<std::string>(kCells));
    blank.findChild<QAction*>(QStringLiteral("reast"))->trigger();
    QCOMPARE(captions(&blank, "pccom"), pc_before);
    QCOMPARE(count_crossed(blank.engine().game.state, Side::player), kCells);

    // After a whole game: the same player's board, fresh and playable, the player first.
    auto form = form_with_game();
    play_to_the_end(*form);
    // Taken before the restart, which must keep these numbers in place while it clears crosses,
    // lists and scores.
    const auto player_board = captions(form.get(), "Command1");
    form->findChild<QAction*>(QStringLiteral("reast"))->trigger();
    const GameState& state = form->engine().game.state;
    QCOMPARE(captions(form.get(), "Command1"), player_board);
    QVERIFY(is_dealt(captions(form.get(), "pccom")));
    // Nothing is crossed, unlike after a start with the design values: on a restart the computer
    // makes no opening call.
    QCOMPARE(count_crossed(state, Side::player), 0);
    QCOMPARE(count_crossed(state, Side::pc), 0);
    QCOMPARE(int(state.pc_turn_count), 0);
    QVERIFY(items(named<QListWidget>(form.get(), "playerList")).empty());
    QVERIFY(items(named<QListWidget>(form.get(), "pcList")).empty());
    QCOMPARE(score(*form, 0), QStringLiteral("0"));
    QCOMPARE(score(*form, 1), QStringLiteral("0"));
    for (int k = 0; k < kCells; ++k) {
        QVERIFY(cell(form.get(), "sign", k)->isVisible());
        QCOMPARE(cell(form.get(), "sign", k)->colour(), kGreen);
        QCOMPARE(cell(form.get(), "Command1", k)->colour(), kGreen);
        QVERIFY(cell(form.get(), "Command1", k)->is_bold());
    }
    press(cell(form.get(), "Command1", 0));
    QCOMPARE(items(named<QListWidget>(form.get(), "playerList")).size(), std::size_t(1));
    QCOMPARE(items(named<QListWidget>(form.get(), "pcList")).size(), std::size_t(1));
}

void MainWindowTest::menus_and_shortcuts_are_blocked_while_a_dialog_is_modal()
{
    auto form = form_with_game();
    // Shortcuts reach only the active window, so without this F2 could be lost and the test would
    // prove nothing.
    QVERIFY(make_active(form.get()));
    NewGameDialog* dialog = &form->new_game_dialog();

    int showings = 0;
    bool stayed_blocked = false;
    when_modal("FormNewgame", [&](QWidget*) {
        ++showings;
        const GameState& state = form->engine().game.state;
        const auto blocked_board = captions(form.get(), "Command1");
        const auto pc_board = captions(form.get(), "pccom");
        // Everything aimed at the main window while the dialog is up goes nowhere.
        press(cell(form.get(), "Command1", 7));
        key(form.get(), Qt::Key_F2);
        key(form.get(), Qt::Key_F1);
        key(dialog, Qt::Key_F2);
        key(dialog, Qt::Key_F1);
        // Four signs that nothing got through: no other dialog on top, all player's cells still
        // closed, both boards unchanged, and no help window created. The result is kept in a flag
        // because it holds only while the dialog is up.
        stayed_blocked = innermost_modal() == dialog && count_crossed(state, Side::player) == kCells
                         && captions(form.get(), "Command1") == blocked_board
                         && captions(form.get(), "pccom") == pc_board
                         && !form->findChild<QDialog*>(QStringLiteral("HelpForm"));
        click(named<QWidget>(dialog, "start_game"));
    });
    // This call returns after the handler has started the game, so the checks below see the
    // finished state. A count of 1 shows that the F2 presses inside the dialog opened no second
    // one.
    key(form.get(), Qt::Key_F2);
    QCOMPARE(showings, 1);
    QVERIFY(stayed_blocked);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(items(named<QListWidget>(form.get(), "pcList")).size(), std::size_t(1));

    // Once the dialog is gone, F2 works again.
    QVERIFY(make_active(form.get()));
    when_modal("FormNewgame", [&](QWidget* shown) {
        ++showings;
        shown->close();
    });
    key(form.get(), Qt::Key_F2);
    QCOMPARE(showings, 2);
}

void MainWindowTest::help_and_about_open_modally()
{
    auto form = form_with_game();
    QVERIFY(make_active(form.get()));
    const auto before = items(named<QListWidget>(form.get(), "playerList"));
    bool help_blocked = false;
    when_modal("HelpForm", [&](QWidget* help) {
        press(cell(form.get(), "Command1", 3));
        help_blocked = items(named<QListWidget>(form.get(), "playerList")) == before;
        help->close();
    });
    key(form.get(), Qt::Key_F1);
    QVERIFY(help_blocked);

    bool about_seen = false;
    when_modal("FormAbout", [&](QWidget* about) {
        about_seen = true;
        about->close();
    });
    form->findChild<QAction*>(QStringLiteral("about"))->trigger();
    QVERIFY(about_seen);

    // The game goes on where it was.
    int open_cell = 0;
    while (form->engine().game.state.crossed_at(open_cell, Side::player) == 1) ++open_cell;
    press(cell(form.get(), "Command1", open_cell));
    QCOMPARE(items(named<QListWidget>(form.get(), "playerList")).size(), before.size() + 1);
}

void MainWindowTest::closing_the_main_window_ends_the_program()
{
    int ends = 0;
    // Replaces the real ending with a counter, so that the test process lives on and each request
    // can be counted.
    set_program_end([&] { ++ends; });
    auto form = form_with_game();
    // close() returns false because the window refuses the close event. Ending the program is left
    // to the function set above, and the window stays visible.
    QVERIFY(!form->close());
    QCOMPARE(ends, 1);
    form->findChild<QAction*>(QStringLiteral("exit_menu"))->trigger();
    QCOMPARE(ends, 2);
    QVERIFY(form->isVisible());

    // From inside the dialog: the request still reaches the end of the program.
    bool dialog_still_up = false;
    when_modal("FormNewgame", [&](QWidget* dialog) {
        // The close request is made while the dialog is modal. It must be counted at once, as the
        // third end, and leave the dialog up and innermost.
        form->close();
        dialog_still_up = dialog->isVisible() && innermost_modal() == dialog;
        click(named<QWidget>(dialog, "start_game"));
    });
    form->findChild<QAction*>(QStringLiteral("newgame"))->trigger();
    QCOMPARE(ends, 3);
    QVERIFY(dialog_still_up);
}

void MainWindowTest::clicking_a_called_number_selects_it_and_nothing_else()
{
    auto form = form_with_game(choose_you_start);
    auto* player_list = named<QListWidget>(form.get(), "playerList");
    auto* pc_list = named<QListWidget>(form.get(), "pcList");
    // Evaluated anew for every press, since each answer may cross the cell that would have been
    // next. Gives -1 when no cell is open.
    const auto first_uncrossed = [&] {
        for (int k = 0; k < kCells; ++k) {
            if (!form->engine().game.state.crossed_at(k, Side::player)) return k;
        }
        return -1;
    };
    // The player moves first and each press brings one answer, so three presses leave three
    // numbers in each list.
    for (int call = 0; call < 3; ++call) press(cell(form.get(), "Command1", first_uncrossed()));
    QCOMPARE(player_list->count(), 3);
    QCOMPARE(pc_list->count(), 3);

    QWidget* focus_before = QApplication::focusWidget();
    const QStringList before = game_look(*form);
    const auto selected = [](QListWidget* list) {
        QList<int> rows;
        for (QListWidgetItem* item : list->selectedItems()) rows << list->row(item);
        return rows;
    };
    // Each click selects that one number of its list, whatever was selected before.
    const std::pair<QListWidget*, int> clicks[] = {{player_list, 1}, {player_list, 2}, {pc_list, 0}, {pc_list, 0}, {player_list, 0}};
    for (const auto& [list, row] : clicks) {
        click_item(list, row);
        QCOMPARE(selected(list), QList<int>{row});
        QCOMPARE(game_look(*form), before);
        QCOMPARE(QApplication::focusWidget(), focus_before);
    }
    // The last click went to the other list, so this shows that each list keeps its own selection.
    QCOMPARE(selected(pc_list), QList<int>{0});

    // The next call is taken as ever, the selection stays where the player put it.
    const int next = first_uncrossed();
    QVERIFY(next >= 0);
    const std::string number = cell(form.get(), "Command1", next)->text().toStdString();
    press(cell(form.get(), "Command1", next));
    QCOMPARE(player_list->count(), 4);
    // New calls are appended, so the fourth one is at row 3 and the selected row 0 does not move.
    QCOMPARE(player_list->item(3)->text().toStdString(), number);
    QCOMPARE(pc_list->count(), 4);
    QCOMPARE(selected(player_list), QList<int>{0});
    QCOMPARE(selected(pc_list), QList<int>{0});

    // A new game clears the lists and their selections with them: the computer's
    // opening call comes in unselected where a selected number stood.
    start_game(*form, [](QWidget* dialog) {
        click(named<QWidget>(dialog, "showform"));
        click(named<QWidget>(dialog, "pc_start"));
    });
    // The computer opens this game so that pcList has a row 0 again, the row selected before. An
    // empty list could not show whether the selection was carried over.
    QVERIFY(player_list->selectedItems().isEmpty());
    QCOMPARE(pc_list->count(), 1);
    QVERIFY(pc_list->selectedItems().isEmpty());
}

// The test class is declared in this source file, so its generated meta-object code has to be
// included here as well; without it the Q_OBJECT class would not link.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
