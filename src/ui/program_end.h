// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ending the program: at once, from any depth of open windows, with no further
// handler running. Tests put a recorder in its place.

#include <functional>

namespace ravlo {

void end_program();

// Replaces what end_program() does; an empty function restores the real end.
void set_program_end(std::function<void()> ender);

}  // namespace ravlo
