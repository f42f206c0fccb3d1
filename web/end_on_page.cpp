// SPDX-License-Identifier: GPL-3.0-or-later
// The game's end ("結束", or the main window closed) on a page. A plain exit
// throws out of the program's stack, and where that stack is a timer's (every
// click is handled from a posted event: input_on_loop_stack.cpp) emscripten
// catches the throw and goes on as if nothing had ended. A forced exit ends
// the runtime whatever keeps it alive, and tells the page (its onExit).

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <emscripten.h>

#include "ui/program_end.h"

namespace {

void end_on_page()
{
    ravlo::set_program_end([] {
        std::fflush(nullptr);
        emscripten_force_exit(EXIT_SUCCESS);
    });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(end_on_page)
