// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenuBar>

#include "core/crossing.h"
#include "ui/dialogs/new_game_dialog.h"
#include "setup/reset_boards.h"
#include "ui/app_icon.h"
#include "ui/cell_button.h"
#include "ui/dialogs/about_window.h"
#include "ui/game_fonts.h"
#include "ui/dialogs/help_window.h"
#include "ui/modal_loop.h"
#include "ui/name_frame.h"
#include "ui/fixed_window.h"
#include "ui/number_delegate.h"
#include "ui/place.h"
#include "ui/program_end.h"
#include "ui/score_label.h"
#include "ui/twips.h"

namespace ravlo {
namespace {

QString indexed_name(const char* array, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

// A cell of the 5 x 5 grid whose top-left cell sits at (left, 600) twips.
QRect cell_rect(int left, int cell)
{
    return twips_rect(left + 360 * (cell % 5), 600 + 360 * (cell / 5), 375, 375);
}

template <typename Label = QLabel, typename... Words>
Label* make_yellow_label(QWidget* parent, const char* name, const QRect& where, const Words&... words)
{
    auto* label = place(new Label(words..., parent), name, where);
    label->setFont(label_font());
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 0));
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    return label;
}

QListWidget* make_list(QWidget* parent, const char* name, const QString& tip, const QRect& where)
{
    auto* list = place(new QListWidget(parent), name, where, tip);
    list->setFont(list_font());
    // Named by whose calls it holds; its description reads them all (see the board view).
    list->setAccessibleName(tip);
    list->setUniformItemSizes(true);
    list->setSortingEnabled(false);
    // A click selects a number, as in any list box, and that is all it does: no
    // rule reads the selection, and the keyboard stays away from the lists.
    list->setFocusPolicy(Qt::NoFocus);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setDragEnabled(false);
    list->setItemDelegate(new NumberDelegate(list));
    return list;
}

CellButton* make_cell(QWidget* parent, const char* array, CellRole role, int index, int left, const QString& tip)
{
    auto* cell = place(new CellButton(parent), indexed_name(array, index), cell_rect(left, index), tip);
    cell->set_place(role, index);
    return cell;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : MainWindow(nullptr, parent) {}

MainWindow::MainWindow(RandomSource& random, QWidget* parent) : MainWindow(&random, parent) {}

MainWindow::MainWindow(RandomSource* random, QWidget* parent)
    : QMainWindow(parent),
      own_random_(random ? nullptr : std::make_unique<ClockRandomSource>()),
      engine_(view_, random ? *random : *own_random_)
{
    setObjectName(QStringLiteral("Form1"));
    // The credit holds in every game, whatever the number of lines that wins.
    //: The main window's caption, after "RAVLO! --- ".
    setWindowTitle(QStringLiteral("RAVLO! --- ") + tr("數字連線遊戲：劃掉數字，連成直線"));
    setWindowIcon(app_icon());
    setWindowFlags(Qt::Window | kFixedWindowHints);
    build_board();
    build_menus();
    // The client area below the menu bar never changes size.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(px(2640), px(2415));
}

MainWindow::~MainWindow() = default;

void MainWindow::build_board()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(px(6000), px(2970));
    setCentralWidget(client);

    BoardControls controls;
    controls.window = this;
    // Created back to front: a later sibling lies in front of an earlier one.
    //: The player's score box's tooltip; a screen reader says it before the score.
    controls.scores[0] = make_yellow_label<ScoreLabel>(client, "getline(0)", twips_rect(2520, 2520, 375, 255),
                                                       tr("你的分數"), QStringLiteral("0"));
    //: The computer's score box's tooltip; a screen reader says it before the score.
    controls.scores[1] = make_yellow_label<ScoreLabel>(client, "getline(1)", twips_rect(3000, 2520, 375, 255),
                                                       tr("電腦的分數"), QStringLiteral("0"));
    make_yellow_label(client, "Label1", twips_rect(2880, 2520, 135, 255), QStringLiteral(":"));

    //: The title of the player's frame before the first game names the player.
    controls.frames[0] = place(new NameFrame(tr("player"), client), "Frame1",
                               //: The tooltip of the frame round the player's board (its title is the player's name).
                               twips_rect(120, 120, 2295, 2655), tr("你的狀態"));

    //: The tooltip of each cell of the player's board: what its colours mean.
    const QString player_tip = tr("你的格子:綠色是未消去的 , 紅色是已消去");
    for (int k = 0; k < kCells; ++k) {
        CellButton* cell = make_cell(client, "Command1", CellRole::player, k, 360, player_tip);
        cell->set_bold(true);
        cell->set_pickable(true);
        cell->set_pick_probe([this, k] { return engine_.game.state.crossed_at(k, Side::player) == 0; });
        connect(cell, &CellButton::pressed_with, this, [this, k] { player_pick(engine_.game, k); });
        controls.player_cells[k] = cell;
    }

    //: The title of the computer's frame before the first game names the computer.
    controls.frames[1] = place(new NameFrame(tr("Computer"), client), "Frame2",
                               //: The tooltip of the frame round the computer's board (its title is the computer's name).
                               twips_rect(3480, 120, 2295, 2655), tr("電腦的狀態"));

    //: The tooltip of each cell and cover of the computer's board: what its colours mean. Its green
    //: cells lie under their covers until the game ends: green means not crossed out, not "open".
    const QString pc_tip = tr("電腦的格子:綠色是未消去的 , 紅色是已消去");
    for (int k = 0; k < kCells; ++k) {
        controls.pc_cells[k] = make_cell(client, "pccom", CellRole::computer, k, 3720, pc_tip);
    }
    for (int k = 0; k < kCells; ++k) {
        controls.covers[k] = make_cell(client, "sign", CellRole::cover, k, 3720, pc_tip);
        controls.covers[k]->setText(QStringLiteral("?"));
        controls.pc_cells[k]->set_cover(controls.covers[k]);
    }

    //: The tooltip of the narrow list of the player's called numbers; a screen reader names the list by it.
    controls.lists[0] = make_list(client, "playerList", tr("你點過的數字"),
                                  twips_rect(2520, 240, 375, 2205));
    //: The tooltip of the narrow list of the computer's called numbers; a screen reader names the list by it.
    controls.lists[1] = make_list(client, "pcList", tr("電腦點過的數字"),
                                  twips_rect(3000, 240, 375, 2205));
    view_.attach(controls);
}

void MainWindow::build_menus()
{
    QMenuBar* bar = menuBar();
    // "(G)" and "(H)" are plain words: no access key is marked in any language.
    //: The game menu; "(G)" names its letter and is no access key.
    QMenu* game = bar->addMenu(tr("遊戲(G)"));
    game->setObjectName(QStringLiteral("game"));
    //: A game menu item (F2): opens the new-game dialog.
    QAction* newgame = game->addAction(tr("新的一局"), this, &MainWindow::new_game);
    newgame->setObjectName(QStringLiteral("newgame"));
    newgame->setShortcut(Qt::Key_F2);
    //: A game menu item: a new game on the same board of the player's against a reshuffled computer.
    QAction* reast = game->addAction(tr("重新開始"), this, &MainWindow::restart);
    reast->setObjectName(QStringLiteral("reast"));
    game->addSeparator()->setObjectName(QStringLiteral("line1"));
    //: The game menu's last item: ends the program.
    QAction* exit_menu = game->addAction(tr("結束"), this, [] { end_program(); });
    exit_menu->setObjectName(QStringLiteral("exit_menu"));

    //: The help menu; "(H)" names its letter and is no access key.
    QMenu* help = bar->addMenu(tr("說明(H)"));
    help->setObjectName(QStringLiteral("help"));
    //: The help menu's item that opens the rules (F1); the help window's title says the same.
    QAction* help_form = help->addAction(tr("說明主題"), this, &MainWindow::show_help);
    help_form->setObjectName(QStringLiteral("help_form"));
    help_form->setShortcut(Qt::Key_F1);
    help->addSeparator()->setObjectName(QStringLiteral("line3"));
    //: The help menu's item that opens the about window.
    QAction* about = help->addAction(tr("關於..."), this, &MainWindow::show_about);
    about->setObjectName(QStringLiteral("about"));
}

NewGameDialog& MainWindow::new_game_dialog()
{
    if (!new_game_dialog_) new_game_dialog_ = new NewGameDialog(engine_, this);
    return *new_game_dialog_;
}

void MainWindow::new_game()
{
    reset_boards(engine_.game, ResetCaller::new_game_command);
    new_game_dialog().run();
}

void MainWindow::restart()
{
    reset_boards(engine_.game, ResetCaller::restart_command);
}

void MainWindow::show_help()
{
    HelpWindow help(this);
    run_modal(&help);
}

void MainWindow::show_about()
{
    AboutWindow about(this);
    run_modal(&about);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    end_program();
    event->ignore();
}

}  // namespace ravlo
