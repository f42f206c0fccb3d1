#include <QApplication>

#include "ui/start_up.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ravlo::prepare_application(app);
    ravlo::Main();
    return app.exec();
}
