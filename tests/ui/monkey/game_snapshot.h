// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the main window and the game state hold at one moment, read the way a
// user (and the game itself) reads them: from the controls.

#include <QString>
#include <QStringList>

#include <array>

#include "core/game_state.h"

namespace ravlo {
class MainWindow;
}

namespace ravlo::monkey {

struct BoardCell {
    QString caption;
    bool red = false;
    bool bold = false;
};

struct GameSnapshot {
    GameState state;
    std::array<std::array<BoardCell, kCells>, 2> boards;  // by side
    std::array<bool, kCells> cover_visible{};
    std::array<bool, kCells> cover_red{};
    std::array<QString, 2> scores;
    std::array<QStringList, 2> lists;
    std::array<QString, 2> names;

    const QStringList& list(Side side) const { return lists[static_cast<int>(side)]; }
    const BoardCell& cell(Side side, int k) const { return boards[static_cast<int>(side)][k]; }
    bool crossed(Side side, int k) const { return state.crossed_at(k, side) != 0; }

    // The player's board holds numbers: a game runs or has ended.
    bool dealt() const { return !cell(Side::player, 0).caption.isEmpty(); }
    // Every flag of both boards is up, as the end of a game leaves them.
    bool frozen() const;
    // The cell of `side` whose caption is `number`, or -1.
    int cell_of(Side side, const QString& number) const;

    // Everything above as one text, to tell whether an input changed anything.
    QString fingerprint() const;
};

GameSnapshot take_snapshot(MainWindow& form);

}  // namespace ravlo::monkey
