// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game as the engine keeps it: the six pieces of state that live for the
// whole run, and what the main window shows of the game (both boards' numbers,
// the scores, the called numbers, whether the boards are dealt). The window
// only ever receives copies of these; nothing is read back from it.
// Also the small types shared by every layer of the engine.

#include <array>
#include <cstdint>
#include <vector>

namespace ravlo {

using Byte = std::uint8_t;

enum class Side : Byte { player = 0, pc = 1 };

inline constexpr int kCells = 25;      // cells of one board, 0..24 in reading order
inline constexpr int kLines = 12;      // lines of one board, numbered 1..12
inline constexpr Side kSides[] = {Side::player, Side::pc};

inline constexpr int side_index(Side side) { return static_cast<int>(side); }

struct GameState {
    std::array<Byte, 50> crossed{};      // cell k of side s at k + 25 * s
    std::array<Byte, 24> line_done{};    // line L of side s at (L - 1) + 12 * s
    std::array<Byte, 12> pc_line_sum{};  // line L at L - 1
    Byte pc_turn_count = 0;
    Byte win_limit = 0;                  // lines needed to win, minus one
    Byte magic_board = 0;

    std::array<Byte, 50> numbers{};              // cell k of side s at k + 25 * s; 0 is a blank cell
    std::array<Byte, 2> scores{};                // lines counted, by side
    std::array<std::vector<Byte>, 2> called{};   // the numbers each side called, in order
    bool dealt = false;                          // the player's board holds a game's numbers

    Byte& crossed_at(int cell, Side side) { return crossed[cell + 25 * side_index(side)]; }
    Byte crossed_at(int cell, Side side) const { return crossed[cell + 25 * side_index(side)]; }
    Byte& line_done_at(int line, Side side) { return line_done[line - 1 + 12 * side_index(side)]; }
    Byte line_done_at(int line, Side side) const { return line_done[line - 1 + 12 * side_index(side)]; }
    Byte number_at(int cell, Side side) const { return numbers[cell + 25 * side_index(side)]; }
    Byte score(Side side) const { return scores[side_index(side)]; }
    const std::vector<Byte>& called_by(Side side) const { return called[side_index(side)]; }
};

}  // namespace ravlo
