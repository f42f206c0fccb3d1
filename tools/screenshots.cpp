// Renders the main window and the new-game dialog in their typical states to PNG
// files, offscreen: before a game, mid-game, after a game, the dialog folded and
// unfolded, and one of the computer's remarks.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPixmap>
#include <QTimer>

#include <cstdio>

#include "core/crossing.h"
#include "setup/form_newgame.h"
#include "ui/form1.h"
#include "ui/start_up.h"

namespace {

QString out_dir;

void save(QWidget* window, const char* name)
{
    const QString path = out_dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png");
    if (!window->grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qUtf8Printable(path));
        std::exit(1);
    }
    std::printf("%s\n", qUtf8Printable(path));
}

// Photographs the remark box once it is up, then answers it.
void answer_taunt_when_shown()
{
    QTimer::singleShot(20, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            answer_taunt_when_shown();
            return;
        }
        save(box, "taunt");
        box->buttons().constFirst()->click();
    });
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ravlo::prepare_application(app);
    out_dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(RAVLO_SCREENSHOT_DIR);
    QDir().mkpath(out_dir);

    ravlo::Form1 form1;
    ravlo::Engine& engine = form1.engine();
    engine.game.state.win_limit = 4;
    form1.show();
    QApplication::processEvents();
    save(&form1, "main_before_game");

    ravlo::FormNewgame& dialog = form1.new_game_dialog();
    dialog.show();
    QApplication::processEvents();
    save(&dialog, "newgame_folded");
    dialog.toggle_panel();
    QApplication::processEvents();
    save(&dialog, "newgame_unfolded");
    dialog.start();
    QApplication::processEvents();

    // A few calls of the player, each answered by the computer.
    int picks = 0;
    for (int cell = 0; cell < ravlo::kCells && picks < 6; cell += 4) {
        if (engine.game.state.crossed_at(cell, ravlo::Side::player) == 0) {
            ravlo::player_pick(engine.game, cell);
            ++picks;
        }
    }
    QApplication::processEvents();
    save(&form1, "main_mid_game");

    // Play on to the end: the remark is photographed and answered, the covers come off.
    answer_taunt_when_shown();
    for (int cell = 0; cell < ravlo::kCells; ++cell) ravlo::player_pick(engine.game, cell);
    QApplication::processEvents();
    save(&form1, "main_after_game");
    return 0;
}
