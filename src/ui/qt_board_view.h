// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine's board view on the real controls of the main window.

#include <array>

#include "core/board_view.h"
#include "ui/score_label.h"

class QLabel;
class QListWidget;
class QWidget;

namespace ravlo {

class CellButton;
class NameFrame;

// The controls that carry the game, filled in by the window that owns them.
struct BoardControls {
    std::array<CellButton*, kCells> player_cells{};  // Command1(k)
    std::array<CellButton*, kCells> pc_cells{};      // pccom(k)
    std::array<CellButton*, kCells> covers{};        // sign(k)
    std::array<ScoreLabel*, 2> scores{};             // getline(side)
    std::array<QListWidget*, 2> lists{};             // playerList, pcList
    std::array<NameFrame*, 2> frames{};              // Frame1, Frame2
    QWidget* window = nullptr;                       // owner of the taunt boxes
};

class QtBoardView final : public BoardView {
public:
    // Texts cross as UTF-8; the controls must outlive the view's use.
    void attach(const BoardControls& controls) { controls_ = controls; }
    const BoardControls& controls() const { return controls_; }

    void set_cell_caption(Side side, int cell, const std::string& text) override;
    void set_cell_colour(Side side, int cell, CellColour colour) override;
    void set_cell_bold(Side side, int cell, bool bold) override;
    void set_cover_colour(int cell, CellColour colour) override;
    void set_cover_visible(int cell, bool visible) override;
    void set_score_caption(Side side, const std::string& text) override;
    void append_to_list(Side side, const std::string& text) override;
    void clear_list(Side side) override;
    void set_frame_caption(Side side, const std::string& text) override;
    // A modal box with no icon, the remark's title and text, and one OK button.
    void show_taunt(int remark) override;

private:
    CellButton* cell(Side side, int cell) const;

    BoardControls controls_;
};

}  // namespace ravlo
