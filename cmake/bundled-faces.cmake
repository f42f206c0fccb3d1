# SPDX-License-Identifier: GPL-3.0-or-later
# The face files the web's page brings, where the system has none of its own:
# AR PL UMing, the Ming face of the original on a system without 新細明體
# (Debian's fonts-arphic-uming, Arphic Public License). Simplified Chinese is
# drawn in the face compiled into the program (tools/derive_face.py).
set(RAVLO_BUNDLED_FONTS /usr/share/fonts/truetype/arphic/uming.ttc)
