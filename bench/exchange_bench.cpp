// SPDX-License-Identifier: GPL-3.0-or-later
// One exchange through the real windows: a mouse press on an open cell of the
// player's board, sent through the Qt event system, until the whole main
// window has been painted again (grab() forces the paint of every control).
// Games are started the way a player starts them: the new-game command and
// the dialog's start button; each game's taunt is answered by a timer.
//
// usage: exchange_bench [--games N]   (run with QT_QPA_PLATFORM=offscreen)
// Prints "exchange games <n> exchanges <n> mean_us <x> p50_us <x> p99_us <x>
// max_us <x> first_us <x> last_us <x> cold_us <x> ending_us <x> press_us <x>
// cpu_mean_us <x> cpu_p99_us <x>": first and last are the means of the first and
// the last timed exchange of each game; the deciding press (it waits for the
// taunt's OK) is left out and shown as ending_us; press_us is the press alone,
// the game's own handler, before the paint; cpu_* is the CPU time of the thread
// over press and paint, which other load on the machine disturbs far less.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <random>
#include <vector>

#include "ui/main_window.h"
#include "ui/start_up.h"

namespace {

QWidget* top_level(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name) return window;
    }
    return nullptr;
}

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "exchange_bench: %s\n", what);
    std::exit(1);
}

// Clicks the new-game dialog's start button as soon as the dialog shows.
void start_game_when_dialog_shows()
{
    QTimer::singleShot(0, [] {
        QWidget* dialog = top_level(QStringLiteral("FormNewgame"));
        auto* start = dialog ? dialog->findChild<QAbstractButton*>(QStringLiteral("start_game")) : nullptr;
        if (!start || !dialog->isVisible()) {
            start_game_when_dialog_shows();
            return;
        }
        start->click();
    });
}

int taunts_answered = 0;

// Answers the taunt at the end of each game, as the player's OK would.
void keep_answering_taunts(QObject* owner)
{
    auto* timer = new QTimer(owner);
    timer->setInterval(1);
    QObject::connect(timer, &QTimer::timeout, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        ++taunts_answered;
        for (QAbstractButton* button : box->buttons()) {
            if (box->buttonRole(button) == QMessageBox::AcceptRole) {
                button->click();
                return;
            }
        }
        box->accept();
    });
    timer->start();
}

struct Board {
    QWidget* window = nullptr;
    std::vector<QAbstractButton*> cells;
    QListWidget* player_list = nullptr;
    QListWidget* pc_list = nullptr;
    QAction* new_game = nullptr;
};

Board find_board()
{
    Board board;
    board.window = top_level(QStringLiteral("Form1"));
    if (!board.window) fail("no Form1");
    for (int i = 0; i < 25; ++i) {
        auto* cell = board.window->findChild<QAbstractButton*>(QStringLiteral("Command1(%1)").arg(i));
        if (!cell) fail("a player's cell is missing");
        board.cells.push_back(cell);
    }
    board.player_list = board.window->findChild<QListWidget*>(QStringLiteral("playerList"));
    board.pc_list = board.window->findChild<QListWidget*>(QStringLiteral("pcList"));
    board.new_game = board.window->findChild<QAction*>(QStringLiteral("newgame"));
    if (!board.player_list || !board.pc_list || !board.new_game) fail("lists or the new-game command are missing");
    return board;
}

// A called number is in one of the two lists; the open cells are the others.
std::vector<int> open_cells(const Board& board)
{
    QSet<QString> called;
    for (const QListWidget* list : {board.player_list, board.pc_list}) {
        for (int i = 0; i < list->count(); ++i) called.insert(list->item(i)->text());
    }
    std::vector<int> open;
    for (int i = 0; i < 25; ++i) {
        if (!board.cells[i]->text().isEmpty() && !called.contains(board.cells[i]->text())) open.push_back(i);
    }
    return open;
}

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(rank, values.size() - 1)];
}

double thread_cpu_us()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

double mean(const std::vector<double>& values)
{
    return values.empty() ? 0.0 : std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

}  // namespace

int main(int argc, char** argv)
{
    int games = 100;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--games") == 0 && i + 1 < argc) games = std::atoi(argv[++i]);
        else return std::fprintf(stderr, "usage: exchange_bench [--games N]\n"), 2;
    }

    QApplication app(argc, argv);
    ravlo::prepare_application(app);
    keep_answering_taunts(&app);
    start_game_when_dialog_shows();
    ravlo::MainWindow window;
    ravlo::start_up(window);
    Board board = find_board();
    QApplication::processEvents();

    std::mt19937 rng(20261213);
    std::vector<double> all_us, first_us, last_us, ending_us, press_us, all_cpu_us;
    double cold_us = -1;
    for (int game = 0; game < games; ++game) {
        if (game > 0) {
            start_game_when_dialog_shows();
            board.new_game->trigger();
            QApplication::processEvents();
        }
        std::vector<double> game_us;
        for (;;) {
            const std::vector<int> open = open_cells(board);
            if (open.empty()) fail("a game ran out of cells without an end");
            QAbstractButton* cell = board.cells[open[std::uniform_int_distribution<std::size_t>(0, open.size() - 1)(rng)]];
            const int called_before = board.player_list->count();
            const int taunts_before = taunts_answered;

            const double cpu_before = thread_cpu_us();
            QElapsedTimer clock;
            clock.start();
            QTest::mousePress(cell, Qt::LeftButton);
            const qint64 pressed_ns = clock.nsecsElapsed();
            const QPixmap shot = board.window->grab();
            const double us = static_cast<double>(clock.nsecsElapsed()) / 1000.0;
            const double cpu_us = thread_cpu_us() - cpu_before;

            QTest::mouseRelease(cell, Qt::LeftButton);
            QApplication::processEvents();
            if (board.player_list->count() != called_before + 1) fail("a press on an open cell called nothing");
            if (cold_us < 0) cold_us = us;
            if (taunts_answered != taunts_before) {
                // The deciding press waited for the taunt's OK: not a time the game spends.
                ending_us.push_back(us);
                break;
            }
            game_us.push_back(us);
            press_us.push_back(static_cast<double>(pressed_ns) / 1000.0);
            all_cpu_us.push_back(cpu_us);
        }
        if (game_us.empty()) continue;
        first_us.push_back(game_us.front());
        last_us.push_back(game_us.back());
        all_us.insert(all_us.end(), game_us.begin(), game_us.end());
    }
    if (all_us.empty()) fail("no exchange was timed");
    std::printf("exchange games %d exchanges %zu mean_us %.1f p50_us %.1f p99_us %.1f max_us %.1f "
                "first_us %.1f last_us %.1f cold_us %.1f ending_us %.1f press_us %.1f cpu_mean_us %.1f cpu_p99_us %.1f\n",
                games, all_us.size(), mean(all_us), percentile(all_us, 0.5), percentile(all_us, 0.99),
                *std::max_element(all_us.begin(), all_us.end()), mean(first_us), mean(last_us), cold_us,
                mean(ending_us), mean(press_us), mean(all_cpu_us), percentile(all_cpu_us, 0.99));
    std::fflush(stdout);
    std::_Exit(0);
}
