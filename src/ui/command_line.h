// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line: --help and --version answer before any window or display
// is touched; anything the game does not know is refused in one line. Qt's own
// options (-style, -platform, ...) pass through to QApplication.

#include <QString>
#include <QStringList>

#include <optional>

namespace ravlo {

struct CommandLineAnswer {
    std::optional<int> exit_status;  // set: the program ends here with this status
    QString out;                     // for standard output
    QString err;                     // for standard error, one line
};

// Reads the arguments (the program's path first) without needing an application object.
CommandLineAnswer read_command_line(const QStringList& arguments);

// Called first thing in main(): prints the answer and returns its exit status when
// the game should not start. With no arguments it does nothing at all.
std::optional<int> answer_command_line(int argc, char* argv[]);

}  // namespace ravlo
