#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The one part of a window manager that Wine 9 and later wait for.

Since Wine 9, a Windows program's window is shown or hidden on X only once
the window manager has confirmed the last change, by setting the window's
WM_STATE property. A virtual X server with no window manager never sets it,
so a window that was shown stays mapped after the program hides it, and one
that was hidden may never be shown again. This sets WM_STATE as a window
manager does: Normal when a top-level window is mapped, Withdrawn when it is
unmapped. Nothing else of a window manager is done: no frames, no moves, no
focus.

Usage: wine_window_states.py   (on $DISPLAY; it ends with the X server)
"""

import ctypes
import ctypes.util
import sys

MAP_NOTIFY = 19
UNMAP_NOTIFY = 18
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
PROP_MODE_REPLACE = 0
WITHDRAWN, NORMAL = 0, 1


class MapEvent(ctypes.Structure):
    """XMapEvent and XUnmapEvent: the same fields up to the window."""
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("flag", ctypes.c_int)]  # override_redirect (map), from_configure (unmap)


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("map", MapEvent), ("pad", ctypes.c_long * 24)]


def main():
    name = ctypes.util.find_library("X11")
    if not name:
        sys.exit("wine_window_states: no libX11")
    x = ctypes.CDLL(name)
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(Event)]
    x.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong,
                                  ctypes.c_int, ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
    x.XFlush.argtypes = [ctypes.c_void_p]
    # A window may be gone before its state is set: that error is no reason to end.
    on_error = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda _display, _error: 0)
    x.XSetErrorHandler(on_error)
    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("wine_window_states: cannot open the display")
    root = x.XDefaultRootWindow(display)
    wm_state = x.XInternAtom(display, b"WM_STATE", 0)
    x.XSelectInput(display, root, SUBSTRUCTURE_NOTIFY_MASK)
    x.XFlush(display)
    event = Event()
    while True:
        # Xlib ends the process when the server goes away.
        x.XNextEvent(display, ctypes.byref(event))
        if event.type not in (MAP_NOTIFY, UNMAP_NOTIFY) or event.map.event != root:
            continue
        # A mapped override-redirect window (a menu, a tooltip) is no window manager's.
        if event.type == MAP_NOTIFY and event.map.flag:
            continue
        # WM_STATE: the state, then the icon window (none).
        state = (ctypes.c_long * 2)(NORMAL if event.type == MAP_NOTIFY else WITHDRAWN, 0)
        x.XChangeProperty(display, event.map.window, wm_state, wm_state, 32, PROP_MODE_REPLACE,
                          ctypes.byref(state), 2)
        x.XFlush(display)


if __name__ == "__main__":
    main()
