// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's icon, for every window and the dialogs' pictures.

#include <QIcon>

namespace ravlo {

QIcon app_icon();

}  // namespace ravlo
