// The yardstick for start-up: one empty QWidget, timed to its first paint.

#include <QWidget>

#include "first_paint_probe.h"

int main(int argc, char** argv)
{
    FirstPaintProbe app(argc, argv);
    QWidget window;
    app.on_paint = [&window](QWidget* painted) { return painted == &window; };
    window.show();
    return app.exec();
}
