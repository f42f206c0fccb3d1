// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "ui/command_line.h"
#include "ui/game_fonts.h"
#include "ui/main_window.h"
#include "ui/start_up.h"

int main(int argc, char* argv[])
{
    // --help, --version and unknown options are answered before any window exists.
    if (const auto status = ravlo::answer_command_line(argc, argv)) return *status;
    ravlo::choose_text_drawing();
    QApplication app(argc, argv);
    ravlo::prepare_application(app);
    // The program ends at once from any depth (ui/program_end.h); it never tears this window down first.
    ravlo::MainWindow window;
    ravlo::start_up(window);
    return app.exec();
}
