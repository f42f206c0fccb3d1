// SPDX-License-Identifier: GPL-3.0-or-later
// What the engine costs on an in-memory window: one exchange, one whole game,
// a shuffle of both boards and the computer's turn at turns 1, 2 and 5.
// Tables are dealt ahead in batches so that dealing stays out of the timed loops.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "core/crossing.h"
#include "setup/dealing.h"
#include "setup/engine.h"
#include "setup/new_game_start.h"
#include "setup/reset_boards.h"
#include "support/memory_board_view.h"

namespace {

using namespace ravlo;
using Order = std::array<int, kCells>;

// One game table wired as the game wires it, with the clock's chance.
struct Table {
    testing::MemoryBoardView view;
    ClockRandomSource random;
    Engine engine{view, random};

    Game& game() { return engine.game; }
    bool ended() const { return !view.taunts.empty(); }
};

std::vector<std::unique_ptr<Table>> make_tables(int count)
{
    std::vector<std::unique_ptr<Table>> tables;
    for (int i = 0; i < count; ++i) tables.push_back(std::make_unique<Table>());
    return tables;
}

// Random orders of the 25 cells for a random player, drawn up front so that
// choosing a cell costs next to nothing inside the timed loops.
class PlayerOrders {
public:
    explicit PlayerOrders(int count = 256)
    {
        std::mt19937 rng(20261213);
        Order order;
        for (int i = 0; i < kCells; ++i) order[i] = i;
        for (int i = 0; i < count; ++i) {
            std::shuffle(order.begin(), order.end(), rng);
            orders_.push_back(order);
        }
    }
    const Order& next() { return orders_[next_++ % orders_.size()]; }

private:
    std::vector<Order> orders_;
    std::size_t next_ = 0;
};

// A new game the way the new-game dialog's start deals it, with the usual target of 5 lines.
void deal(Table& table, bool pc_starts)
{
    table.view.taunts.clear();
    reset_boards(table.game(), ResetCaller::dialog_activation);
    set_target(table.game().state, 5);
    random_deal(table.engine, pc_starts);
}

// The first cell of the order that the player can still call, or -1.
int next_open_cell(const Table& table, const Order& order)
{
    for (int cell : order) {
        if (table.engine.game.state.crossed_at(cell, Side::player) == 0) return cell;
    }
    return -1;
}

// Player's pick, the computer's reply and both judgings, over whole games:
// each iteration is the next exchange of the current game.
void BM_Exchange(benchmark::State& state)
{
    constexpr int kGames = 64;
    auto tables = make_tables(kGames);
    PlayerOrders player_orders;
    std::vector<Order> orders(kGames);
    auto deal_all = [&] {
        for (int i = 0; i < kGames; ++i) {
            deal(*tables[i], false);
            orders[i] = player_orders.next();
        }
    };
    deal_all();
    int current = 0;
    std::int64_t games = 0;
    for (auto _ : state) {
        Table& table = *tables[current];
        const int cell = next_open_cell(table, orders[current]);
        player_pick(table.game(), cell);
        if (table.ended()) {
            ++games;
            if (++current == kGames) {
                state.PauseTiming();
                deal_all();
                current = 0;
                state.ResumeTiming();
            }
        }
    }
    state.counters["exchanges/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                       benchmark::Counter::kIsRate);
    if (games > 0) state.counters["exchanges/game"] = static_cast<double>(state.iterations()) / games;
}
BENCHMARK(BM_Exchange);

// Deal to taunt: reset and deal as the dialog does, then a random player
// clicks until the game ends. Who starts alternates.
void BM_Game(benchmark::State& state)
{
    Table table;
    PlayerOrders orders;
    bool pc_starts = false;
    for (auto _ : state) {
        deal(table, pc_starts);
        pc_starts = !pc_starts;
        for (int cell : orders.next()) {
            player_pick(table.game(), cell);
            if (table.ended()) break;
        }
        if (table.view.taunts.size() != 1) {
            state.SkipWithError("a game did not end with exactly one taunt");
            break;
        }
    }
    state.counters["games/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Game);

void BM_ShuffleBoards(benchmark::State& state)
{
    Table table;
    deal(table, false);
    for (auto _ : state) shuffle_boards(table.game());
    benchmark::DoNotOptimize(table.view.board(Side::player)[0].caption.data());
}
BENCHMARK(BM_ShuffleBoards);

// Positions just before the computer's turn `turn`: the player starts, both
// sides have called turn - 1 times, and the player has just called again.
std::vector<std::unique_ptr<Table>> positions_before_turn(int turn, int count)
{
    auto tables = make_tables(count);
    PlayerOrders orders;
    for (auto& table : tables) {
        deal(*table, false);
        const Order& order = orders.next();
        for (int exchange = 1; exchange < turn; ++exchange) player_pick(table->game(), next_open_cell(*table, order));
        // The magic flag holds back the reply, leaving the turn to time.
        table->game().state.magic_board = 1;
        player_pick(table->game(), next_open_cell(*table, order));
        table->game().state.magic_board = 0;
    }
    return tables;
}

void restore(Table& table, const Table& position)
{
    table.view = position.view;
    table.game().state = position.engine.game.state;
}

void BM_PcMove(benchmark::State& state)
{
    constexpr int kPositions = 64;
    constexpr int kBatch = 128;
    const int turn = static_cast<int>(state.range(0));
    auto positions = positions_before_turn(turn, kPositions);
    for (auto& position : positions) {
        if (position->ended() || position->game().state.pc_turn_count != turn - 1) {
            state.SkipWithError("could not set up the position");
            return;
        }
    }
    auto tables = make_tables(kBatch);
    int next = kBatch;
    for (auto _ : state) {
        if (next == kBatch) {
            state.PauseTiming();
            for (int i = 0; i < kBatch; ++i) restore(*tables[i], *positions[i % kPositions]);
            next = 0;
            state.ResumeTiming();
        }
        tables[next++]->engine.pc.pc_move();
    }
}
BENCHMARK(BM_PcMove)->ArgName("turn")->Arg(1)->Arg(2)->Arg(5);

}  // namespace

BENCHMARK_MAIN();
