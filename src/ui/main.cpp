// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "ui/command_line.h"
#include "ui/start_up.h"

int main(int argc, char* argv[])
{
    if (const auto status = ravlo::answer_command_line(argc, argv)) return *status;
    QApplication app(argc, argv);
    ravlo::prepare_application(app);
    ravlo::Main();
    return app.exec();
}
