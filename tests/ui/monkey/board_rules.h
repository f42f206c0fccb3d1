// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules that the main window and the open windows must satisfy at any
// moment, whatever came before: each returns the first one broken, as
// "kind: details", or an empty string.

#include <QString>

#include "monkey/game_snapshot.h"
#include "monkey/monkey_world.h"

namespace ravlo::monkey {

// Scores equal the raised line flags; boards hold "1".."25" once each (or the
// player's is blank and blocked); the two cells of a number have equal flags.
QString board_rule_broken(const GameSnapshot& now);

// Lists hold distinct numbers, each crossed; during a game exactly the crossed numbers.
QString list_rule_broken(const GameSnapshot& now);

// Red exactly where crossed (where called, once frozen); bold exactly where
// green on the player's board, never on the computer's; covers match their cells.
QString colour_rule_broken(const GameSnapshot& now);

// At most one window in front of the main window, modal, with a way to close it;
// `open_deliveries` inputs wait in windows' loops exactly while one is open.
QString window_rule_broken(const World& world, int open_deliveries);

QString fail(const char* kind, const QString& details);
bool is_number_text(const QString& text);
// How many line flags of `side` are up.
int raised(const GameState& state, Side side);

}  // namespace ravlo::monkey
