// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/start_up.h"

#include <QApplication>

#include "setup/form_newgame.h"
#include "ui/app_icon.h"
#include "ui/form1.h"
#include "ui/game_fonts.h"
#include "ui/game_style.h"
#include "ui/modal_loop.h"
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
    install_ming_substitution();
    QApplication::setFont(window_font());
}

void Main()
{
    // The main window lives for the whole run; the program ends without tearing it down.
    auto* form1 = new Form1;
    GameState& state = form1->engine().game.state;
    state.win_limit = 4;
    state.magic_board = 0;
    form1->show();
    run_modal(&form1->new_game_dialog());
}

}  // namespace ravlo
