// The game's start-up as the game does it, timed to the first paint of the
// main window with the new-game dialog shown over it.

#include <QWidget>

#include <cstdio>

#include "first_paint_probe.h"
#include "ui/main_window.h"
#include "ui/start_up.h"

namespace {

bool new_game_dialog_visible()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == u"FormNewgame" && window->isVisible()) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    FirstPaintProbe app(argc, argv);
    ravlo::prepare_application(app);
    // Both windows must be on screen: MainWindow painted while the dialog shows, and the dialog itself.
    bool main_window_painted = false;
    bool dialog_painted = false;
    // RAVLO_PROBE_TRACE=1 lists the top-level paints on stderr, to see the order of events.
    const bool trace = qEnvironmentVariableIsSet("RAVLO_PROBE_TRACE");
    app.on_paint = [&](QWidget* painted) {
        if (trace && painted->isWindow()) {
            std::fprintf(stderr, "paint %s, dialog %s\n", qPrintable(painted->objectName()),
                         new_game_dialog_visible() ? "shown" : "hidden");
        }
        if (painted->objectName() == u"Form1" && new_game_dialog_visible()) main_window_painted = true;
        if (painted->objectName() == u"FormNewgame" && painted->isVisible()) dialog_painted = true;
        return main_window_painted && dialog_painted;
    };
    ravlo::MainWindow window;
    ravlo::start_up(window);
    return app.exec();
}
