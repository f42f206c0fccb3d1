// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the engine shows on the main window, and nothing more. The view only
// receives writes: the engine keeps the game (core/game_state.h) and never
// reads the screen back.

#include <string>

#include "core/game_state.h"

namespace ravlo {

enum class CellColour : Byte { green, red };

class BoardView {
public:
    virtual ~BoardView() = default;

    // Command1(cell) (player) and pccom(cell) (pc).
    virtual void set_cell_caption(Side side, int cell, const std::string& text) = 0;
    virtual void set_cell_colour(Side side, int cell, CellColour colour) = 0;
    virtual void set_cell_bold(Side side, int cell, bool bold) = 0;

    // The covers sign(cell) over the computer's board.
    virtual void set_cover_colour(int cell, CellColour colour) = 0;
    virtual void set_cover_visible(int cell, bool visible) = 0;

    // The score labels getline(side).
    virtual void set_score_caption(Side side, const std::string& text) = 0;

    // playerList / pcList.
    virtual void append_to_list(Side side, const std::string& text) = 0;
    virtual void clear_list(Side side) = 0;

    // Frame1 / Frame2: the two names.
    virtual void set_frame_caption(Side side, const std::string& text) = 0;

    // The computer's closing remark, 1 to 6 (see core/judging.h); the view
    // words it. Returns once the player has acknowledged it.
    virtual void show_taunt(int remark) = 0;
};

}  // namespace ravlo
