#include <QApplication>

#include "ui/main_window.h"
#include "ui/start_up.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ravlo::prepare_application(app);
    // The program ends at once from any depth (ui/program_end.h); it never tears this window down first.
    ravlo::MainWindow window;
    ravlo::start_up(window);
    return app.exec();
}
