// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for start-up: one empty QWidget, timed by the same preloaded
// probe as the game.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setObjectName(QStringLiteral("EmptyWindow"));
    window.show();
    return app.exec();
}
