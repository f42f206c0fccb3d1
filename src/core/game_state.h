// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The six pieces of game state that live for the whole run, and the small
// types shared by every layer of the engine.

#include <array>
#include <cstdint>

namespace ravlo {

using Byte = std::uint8_t;

enum class Side : Byte { player = 0, pc = 1 };

inline constexpr int kCells = 25;      // cells of one board, 0..24 in reading order
inline constexpr int kLines = 12;      // lines of one board, numbered 1..12
inline constexpr Side kSides[] = {Side::player, Side::pc};

struct GameState {
    std::array<Byte, 50> crossed{};      // cell k of side s at k + 25 * s
    std::array<Byte, 24> line_done{};    // line L of side s at (L - 1) + 12 * s
    std::array<Byte, 12> pc_line_sum{};  // line L at L - 1
    Byte pc_turn_count = 0;
    Byte win_limit = 0;                  // lines needed to win, minus one
    Byte magic_board = 0;

    Byte& crossed_at(int cell, Side side) { return crossed[cell + 25 * static_cast<int>(side)]; }
    Byte crossed_at(int cell, Side side) const { return crossed[cell + 25 * static_cast<int>(side)]; }
    Byte& line_done_at(int line, Side side) { return line_done[line - 1 + 12 * static_cast<int>(side)]; }
    Byte line_done_at(int line, Side side) const { return line_done[line - 1 + 12 * static_cast<int>(side)]; }
};

}  // namespace ravlo
