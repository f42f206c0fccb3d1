// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/memory_board_view.h"

#include "core/number_text.h"

namespace ravlo::testing {

void MemoryBoardView::show_taunt(const std::string& title, const std::string& text)
{
    taunts.push_back({title, text});
    if (on_taunt) on_taunt(taunts.back());
}

void MemoryBoardView::deal_in_order(Side side)
{
    for (int i = 0; i < kCells; ++i) board(side)[i].caption = number_text(i + 1);
}

double ScriptedRandomSource::draw()
{
    ++draws;
    trace += 'd';
    if (draws_.empty()) return fallback;
    const double r = draws_.front();
    draws_.pop_front();
    return r;
}

}  // namespace ravlo::testing
