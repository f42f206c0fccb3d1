// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the main window and the new-game dialog in their typical states to PNG
// files, offscreen: before a game, mid-game, after a game, the dialog folded and
// unfolded, and one of the computer's remarks; then the hand-entry dialog half
// full, the help window and the about window. The windows speak the desktop's
// language, as the game does; each translation's pictures have a folder of their own.
//   ravlo_screenshots [out-dir]              one pixel per pixel, into docs/screenshots
//   ravlo_screenshots --scale 2 [out-dir]    a scaled screen, into docs/screenshots/2x
//   LANGUAGE= LC_ALL=en_US.UTF-8 ravlo_screenshots     English, into docs/screenshots/en
//   LANGUAGE= LC_ALL=zh_CN.UTF-8 ravlo_screenshots     Simplified Chinese, into docs/screenshots/zh_CN

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/crossing.h"
#include "ui/dialogs/new_game_dialog.h"
#include "ui/dialogs/hand_entry_dialog.h"
#include "ui/main_window.h"
#include "ui/dialogs/about_window.h"
#include "ui/dialogs/help_window.h"
#include "ui/language.h"
#include "ui/start_up.h"

namespace {

QString out_dir;

// The folder under docs/screenshots that holds a language's pictures: the translation's code.
QString language_folder(ravlo::Language language)
{
    const QString code = ravlo::translation_code(language);
    return code.isEmpty() ? QString() : QLatin1Char('/') + code;
}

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

// A left press on a hand-entry cell, as the mouse would make it.
void press_cell(QWidget* entry, int cell)
{
    auto* button = entry->findChild<QWidget*>(QStringLiteral("decide(%1)").arg(cell));
    const QPointF at = button->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, at, button->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(button, &press);
}

// The hand-entry dialog with 1..12 placed, then the help and the about window.
void save_other_windows(ravlo::MainWindow& form1)
{
    ravlo::HandEntryDialog entry(form1.engine(), [] { return false; }, &form1);
    QTimer::singleShot(0, &entry, [&entry] {
        for (int cell : {12, 7, 17, 11, 13, 0, 4, 20, 24, 6, 8, 16}) press_cell(&entry, cell);
        QApplication::processEvents();
        save(&entry, "user_num_half");
        entry.close();
    });
    entry.run();

    ravlo::HelpWindow help(&form1);
    help.show();
    QApplication::processEvents();
    save(&help, "help_form");
    help.hide();

    ravlo::AboutWindow about(&form1);
    about.show();
    QApplication::processEvents();
    save(&about, "form_about");
    about.hide();
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QByteArray scale;
    std::vector<char*> args(argv, argv + argc);
    if (args.size() > 2 && std::strcmp(args[1], "--scale") == 0) {
        scale = args[2];
        args.erase(args.begin() + 1, args.begin() + 3);
        // Read by Qt when the application starts.
        qputenv("QT_SCALE_FACTOR", scale);
    }
    int arg_count = static_cast<int>(args.size());
    QApplication app(arg_count, args.data());
    ravlo::prepare_application(app);
    if (arg_count > 1) {
        out_dir = QString::fromLocal8Bit(args[1]);
    } else {
        out_dir = QStringLiteral(RAVLO_SCREENSHOT_DIR) + language_folder(ravlo::current_language());
        if (!scale.isEmpty()) out_dir += QStringLiteral("/%1x").arg(QString::fromLatin1(scale));
    }
    QDir().mkpath(out_dir);

    ravlo::MainWindow form1;
    ravlo::Engine& engine = form1.engine();
    ravlo::show_main_window(form1);
    QApplication::processEvents();
    save(&form1, "main_before_game");

    // The new-game start as the program runs it: photographed folded and unfolded, then started.
    ravlo::NewGameDialog& dialog = form1.new_game_dialog();
    QTimer::singleShot(0, &dialog, [&dialog] {
        QApplication::processEvents();
        save(&dialog, "newgame_folded");
        dialog.toggle_panel();
        QApplication::processEvents();
        save(&dialog, "newgame_unfolded");
        dialog.start();
    });
    dialog.run();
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

    save_other_windows(form1);
    return 0;
}
