// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/remarks.h"

#include <QCoreApplication>

#include <array>

namespace ravlo {
namespace {

// The computer's closing remarks, one per game, each alone in a message box that grows to fit it.
const std::array<const char*, 6> kTexts = {
    //: Computer taunt 1: the player's call drew the game.
    QT_TRANSLATE_NOOP("Remarks", "嗯，不錯，能跟電腦玩成平手"),
    //: Computer taunt 2: the player's call won the game for the player.
    QT_TRANSLATE_NOOP("Remarks", "雖然你贏了，電腦想這只是你運氣好，有膽就再來一場"),
    //: Computer taunt 3: the player's own call completed the computer's winning lines.
    QT_TRANSLATE_NOOP("Remarks", "笨蛋，你讓電腦贏了"),
    //: Computer taunt 4: the computer's call drew the game.
    QT_TRANSLATE_NOOP("Remarks", "電腦知道是因為你運氣好，才能跟電腦玩成平手"),
    //: Computer taunt 5: the computer's own call completed the player's winning lines.
    QT_TRANSLATE_NOOP("Remarks", ".....電腦居然讓你贏了....."),
    //: Computer taunt 6: the computer's call won the game for the computer.
    QT_TRANSLATE_NOOP("Remarks", "電腦贏了，這乃是預料中事"),
};

bool valid(int remark) { return remark >= 1 && remark <= static_cast<int>(kTexts.size()); }

}  // namespace

QString remark_title(int remark)
{
    if (!valid(remark)) return {};
    //: The computer taunt's window title; %1 is its number, 1 to 6. The help names
    //: the six taunts as these titles do.
    return QCoreApplication::translate("Remarks", "電腦放話 - %1").arg(remark);
}

QString remark_text(int remark)
{
    if (!valid(remark)) return {};
    return QCoreApplication::translate("Remarks", kTexts[static_cast<std::size_t>(remark - 1)]);
}

}  // namespace ravlo
