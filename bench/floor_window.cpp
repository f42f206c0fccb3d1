// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for start-up: what any program that shows the game's two first
// windows in its face must pay. A window and a dialog, one label each, in the
// Ming face and size the original's texts are drawn in (9 pt, its own bitmaps
// unsmoothed at one pixel per pixel), timed by the same preloaded probe as the
// game. Kept apart from the game's code so that it stays the floor.

#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv)
{
#ifdef Q_OS_WIN
    // Drawn by Qt's own FreeType, as the game draws its text on Windows
    // (src/ui/game_fonts.cpp); GDI is not what the game pays for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
#endif
    QApplication app(argc, argv);
    // The face src/ui/game_fonts.cpp resolves for the original, asked for by its installed name.
    QFont ming(QStringLiteral("AR PL UMing TW"));
    ming.setPointSizeF(9);
    if (app.devicePixelRatio() <= 1.0) ming.setStyleStrategy(QFont::NoAntialias);
    QApplication::setFont(ming);

    QWidget window;
    window.setObjectName(QStringLiteral("FloorWindow"));
    QLabel caption(QStringLiteral("數字連線遊戲：劃掉數字，連成直線"), &window);
    caption.move(8, 8);
    window.resize(400, 220);  // about the main window's size
    window.show();

    QDialog dialog(&window);
    dialog.setObjectName(QStringLiteral("FloorDialog"));
    QLabel title(QStringLiteral("新遊戲"), &dialog);
    title.move(8, 8);
    dialog.resize(183, 124);  // the new-game dialog's, folded
    dialog.show();
    return app.exec();
}
