// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/memory_board_view.h"

namespace ravlo::testing {

void MemoryBoardView::show_taunt(int remark)
{
    // Stored before the hook runs, so `on_taunt` already finds it last.
    taunts.push_back(remark);
    if (on_taunt) on_taunt(taunts.back());
}

double ScriptedRandomSource::draw()
{
    // Counted and traced even when `fallback` answers.
    ++draws;
    trace += 'd';
    if (draws_.empty()) return fallback;
    const double r = draws_.front();
    draws_.pop_front();
    return r;
}

}  // namespace ravlo::testing
