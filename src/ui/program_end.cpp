// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program_end.h"

#include <cstdio>
#include <cstdlib>

namespace ravlo {
namespace {

std::function<void()>& ender()
{
    static std::function<void()> installed;
    return installed;
}

}  // namespace

void end_program()
{
    if (ender()) {
        ender()();
        return;
    }
    // Nothing is ever saved, and no waiting handler may run on: leave without unwinding.
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

void set_program_end(std::function<void()> new_ender)
{
    ender() = std::move(new_ender);
}

}  // namespace ravlo
