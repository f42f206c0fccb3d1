// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/start_up.h"

#include <QApplication>

#include "ui/dialogs/new_game_dialog.h"
#include "setup/new_game_start.h"
#include "ui/app_icon.h"
#include "ui/main_window.h"
#include "ui/game_fonts.h"
#include "ui/game_style.h"
#include "ui/language.h"
#include "ui/version.h"

namespace ravlo {

void prepare_application(QApplication& app)
{
    QCoreApplication::setApplicationName(QStringLiteral("Ravlo"));
    QCoreApplication::setOrganizationName(QStringLiteral("Ravlo"));
    QCoreApplication::setApplicationVersion(QLatin1String(kVersion));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.ravlo.Ravlo"));
    QApplication::setStyle(new GameStyle);
    app.setWindowIcon(app_icon());
    // The words and the faces follow the desktop's language, chosen before any font is made.
    install_language(desktop_language());
    install_ming_substitution();
    QApplication::setFont(window_font());
}

void show_main_window(MainWindow& window)
{
    begin_run(window.engine().game.state);
    // setVisible, not show(): show() fills the screen where the platform asks
    // for that (a browser's page), and the window keeps its own place and size.
    window.setVisible(true);
}

void start_up(MainWindow& window)
{
    show_main_window(window);
    window.new_game_dialog().run();
}

}  // namespace ravlo
