/*
 * Builds the main window in code, with both 5 x 5 boards, the scores, the lists of called numbers
 * and the menus, and turns the player's input into calls on the game. The constructor creates the
 * controls and attaches them to view_, the view that engine_ was constructed with. From then on a
 * press on a player cell goes to player_pick(), while the menu commands reset the boards or run a
 * dialog modally. Positions and sizes are in twips, and creation order decides which control lies
 * in front.
 */
#include "ui/form1.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenuBar>

#include "core/crossing.h"
#include "setup/form_newgame.h"
#include "setup/reset_boards.h"
#include "ui/app_icon.h"
#include "ui/cell_button.h"
#include "ui/form_about.h"
#include "ui/game_fonts.h"
#include "ui/help_form.h"
#include "ui/modal_loop.h"
#include "ui/name_frame.h"
#include "ui/number_delegate.h"
#include "ui/program_end.h"
#include "ui/score_label.h"
#include "ui/twips.h"

namespace ravlo {
namespace {

// Gives control-array names: "Command1" and 7 become "Command1(7)".
QString indexed_name(const char* array, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

// A cell of the 5 x 5 grid whose top-left cell sits at (left, 600) twips.
QRect cell_rect(int left, int cell)
{
    // Cells are 375 twips wide but stand 360 apart, so neighbours overlap by 15. Cell 7 with left
    // 360 is column 2, row 1, and lands at (1080, 960).
    return twips_rect(left + 360 * (cell % 5), 600 + 360 * (cell / 5), 375, 375);
}

// `words` go to the label's constructor ahead of the parent: a ScoreLabel takes its name and "0",
// a plain QLabel just its text.
template <typename Label = QLabel, typename... Words>
Label* make_yellow_label(QWidget* parent, const char* name, const QRect& place, const Words&... words)
{
    auto* label = new Label(words..., parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setFont(label_font());
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 0));
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    // A label does not fill its own background by default; without this the yellow of the palette
    // would not show.
    label->setAutoFillBackground(true);
    return label;
}

QListWidget* make_list(QWidget* parent, const char* name, const QString& tip, const QRect& place)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setGeometry(place);
    list->setFont(list_font());
    list->setToolTip(tip);
    // Named by whose calls it holds; its description reads them all (see the board view).
    list->setAccessibleName(tip);
    // Lets the view measure one row and use that height for the rest, so every item must be
    // equally tall.
    list->setUniformItemSizes(true);
    // Rows stay in the order they are put in.
    list->setSortingEnabled(false);
    // A click selects a number, as in any list box, and that is all it does: no
    // rule reads the selection, and the keyboard stays away from the lists.
    list->setFocusPolicy(Qt::NoFocus);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setDragEnabled(false);
    // setItemDelegate() does not take ownership, so the list is made the delegate's parent and
    // deletes it.
    list->setItemDelegate(new NumberDelegate(list));
    return list;
}

// One index sets the name, the place and the grid position, so two arrays given the same `left`
// coincide cell by cell.
CellButton* make_cell(QWidget* parent, const char* array, CellRole role, int index, int left, const QString& tip)
{
    auto* cell = new CellButton(parent);
    cell->setObjectName(indexed_name(array, index));
    cell->set_place(role, index);
    cell->setGeometry(cell_rect(left, index));
    cell->setToolTip(tip);
    return cell;
}

}  // namespace

Form1::Form1(QWidget* parent) : Form1(nullptr, parent) {}

Form1::Form1(RandomSource& random, QWidget* parent) : Form1(&random, parent) {}

// Both public constructors end here. With a null `random` the window owns a ClockRandomSource;
// otherwise the source stays the caller's. Members are initialised in the order the class declares
// them, so own_random_ must be declared before engine_, which is handed *own_random_.
Form1::Form1(RandomSource* random, QWidget* parent)
    : QMainWindow(parent),
      own_random_(random ? nullptr : std::make_unique<ClockRandomSource>()),
      engine_(view_, random ? *random : *own_random_)
{
    setObjectName(QStringLiteral("Form1"));
    // The credit holds in every game, whatever the number of lines that wins.
    setWindowTitle(QStringLiteral("RAVLO! --- ") + QStringLiteral("數字連線遊戲：劃掉數字，連成直線"));
    setWindowIcon(app_icon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    build_board();
    build_menus();
    // The client area below the menu bar never changes size.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(px(2640), px(2415));
}

Form1::~Form1() = default;

void Form1::build_board()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(px(6000), px(2970));
    setCentralWidget(client);

    BoardControls controls;
    controls.window = this;
    // Created back to front: a later sibling lies in front of an earlier one.
    controls.scores[0] = make_yellow_label<ScoreLabel>(client, "getline(0)", twips_rect(2520, 2520, 375, 255),
                                                       QStringLiteral("你的分數"), QStringLiteral("0"));
    controls.scores[1] = make_yellow_label<ScoreLabel>(client, "getline(1)", twips_rect(3000, 2520, 375, 255),
                                                       QStringLiteral("電腦的分數"), QStringLiteral("0"));
    make_yellow_label(client, "Label1", twips_rect(2880, 2520, 135, 255), QStringLiteral(":"));

    // The frame is a sibling of the cells, not their parent, so cell positions count from the
    // client area. It must be created before them, or it would lie over them and take their
    // clicks.
    controls.frames[0] = new NameFrame(QStringLiteral("player"), client);
    controls.frames[0]->setObjectName(QStringLiteral("Frame1"));
    controls.frames[0]->setGeometry(twips_rect(120, 120, 2295, 2655));
    controls.frames[0]->setToolTip(QStringLiteral("你的狀態"));

    const QString player_tip = QStringLiteral("你的格子:綠色是未消去的 , 紅色是已消去");
    for (int k = 0; k < kCells; ++k) {
        CellButton* cell = make_cell(client, "Command1", CellRole::player, k, 360, player_tip);
        cell->set_bold(true);
        cell->set_pickable(true);
        // Reads the state each time it is called, so the answer follows the game without updates
        // from here. `k` is captured by value because the loop variable is gone by then.
        cell->set_pick_probe([this, k] { return engine_.game.state.crossed_at(k, Side::player) == 0; });
        connect(cell, &CellButton::pressed_with, this, [this, k] { player_pick(engine_.game, k); });
        controls.player_cells[k] = cell;
    }

    controls.frames[1] = new NameFrame(QStringLiteral("Computer"), client);
    controls.frames[1]->setObjectName(QStringLiteral("Frame2"));
    controls.frames[1]->setGeometry(twips_rect(3480, 120, 2295, 2655));
    controls.frames[1]->setToolTip(QStringLiteral("電腦的狀態"));

    const QString pc_tip = QStringLiteral("電腦的格子:綠色是未消去的 , 紅色是已消去");
    for (int k = 0; k < kCells; ++k) {
        controls.pc_cells[k] = make_cell(client, "pccom", CellRole::computer, k, 3720, pc_tip);
    }
    // A loop of its own, after all the computer's cells exist. In a shared loop, cell k + 1 would
    // be created after cover k and lie over its edge, since neighbours overlap.
    for (int k = 0; k < kCells; ++k) {
        controls.covers[k] = make_cell(client, "sign", CellRole::cover, k, 3720, pc_tip);
        controls.covers[k]->setText(QStringLiteral("?"));
        controls.pc_cells[k]->set_cover(controls.covers[k]);
    }

    controls.lists[0] = make_list(client, "playerList", QStringLiteral("你點過的數字"),
                                  twips_rect(2520, 240, 375, 2205));
    controls.lists[1] = make_list(client, "pcList", QStringLiteral("電腦點過的數字"),
                                  twips_rect(3000, 240, 375, 2205));
    // Comes last, once every slot of `controls` is filled; a control added to the board has to be
    // set before this call.
    view_.attach(controls);
}

void Form1::build_menus()
{
    QMenuBar* bar = menuBar();
    QMenu* game = bar->addMenu(QStringLiteral("遊戲(G)"));
    game->setObjectName(QStringLiteral("game"));
    QAction* newgame = game->addAction(QStringLiteral("新的一局"), this, &Form1::new_game);
    newgame->setObjectName(QStringLiteral("newgame"));
    newgame->setShortcut(Qt::Key_F2);
    QAction* reast = game->addAction(QStringLiteral("重新開始"), this, &Form1::restart);
    reast->setObjectName(QStringLiteral("reast"));
    game->addSeparator()->setObjectName(QStringLiteral("line1"));
    QAction* exit_menu = game->addAction(QStringLiteral("結束"), this, [] { end_program(); });
    exit_menu->setObjectName(QStringLiteral("exit_menu"));

    QMenu* help = bar->addMenu(QStringLiteral("說明(H)"));
    help->setObjectName(QStringLiteral("help"));
    QAction* help_form = help->addAction(QStringLiteral("說明主題"), this, &Form1::show_help);
    help_form->setObjectName(QStringLiteral("help_form"));
    help_form->setShortcut(Qt::Key_F1);
    help->addSeparator()->setObjectName(QStringLiteral("line3"));
    QAction* about = help->addAction(QStringLiteral("關於..."), this, &Form1::show_about);
    about->setObjectName(QStringLiteral("about"));
}

// Created on first use and then reused, so what the dialog holds carries over between games. The
// window is its parent and deletes it.
FormNewgame& Form1::new_game_dialog()
{
    if (!new_game_dialog_) new_game_dialog_ = new FormNewgame(engine_, this);
    return *new_game_dialog_;
}

void Form1::new_game()
{
    // The reset comes before the dialog, and nothing here brings the old game back if the dialog
    // is closed without starting one.
    reset_boards(engine_.game, ResetCaller::new_game_command);
    run_modal(&new_game_dialog());
}

void Form1::restart()
{
    reset_boards(engine_.game, ResetCaller::restart_command);
}

void Form1::show_help()
{
    // Lives on the stack, fresh at each call, which works because run_modal() returns only after
    // the showing has ended.
    HelpForm help(this);
    run_modal(&help);
}

void Form1::show_about()
{
    FormAbout about(this);
    run_modal(&about);
}

void Form1::closeEvent(QCloseEvent* event)
{
    end_program();
    // Keeps Qt from closing the window itself; ending is left to end_program(), which the menu's
    // exit item calls too.
    event->ignore();
}

}  // namespace ravlo
