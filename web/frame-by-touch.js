// SPDX-License-Identifier: GPL-3.0-or-later
// A finger on a window's frame (its title bar, its close box) is handed to Qt
// as the mouse: Qt 6.4 for WebAssembly takes only a mouse's pointer there
// (web/window_frame_at.cpp says where the frames are). The finger's own
// pointer is sent on as a mouse's, with its id, so that Qt may capture it;
// the touch events of that finger are kept from Qt, which would make a click
// of them too.
'use strict';

(function () {
  let finger = null;     // the pointer id of a finger on a frame
  let gesture = false;   // its touches, until the last finger is lifted

  const onFrame = (event) => {
    const module = window.ravlo;
    if (!module || !module._ravlo_window_frame_at || event.target.id !== 'ravlo-canvas') return false;
    const [x, y] = window.ravloGamePoint(event.clientX, event.clientY).map(Math.floor);
    return module._ravlo_window_frame_at(x, y) === 1;
  };
  const asMouse = (event) => {
    event.stopImmediatePropagation();
    event.target.dispatchEvent(new PointerEvent(event.type, {
      bubbles: true, cancelable: true, composed: true, pointerType: 'mouse', pointerId: event.pointerId,
      isPrimary: true, button: event.type === 'pointermove' ? -1 : 0, buttons: event.type === 'pointerup' ? 0 : 1,
      clientX: event.clientX, clientY: event.clientY, screenX: event.screenX, screenY: event.screenY,
    }));
  };

  window.addEventListener('pointerdown', (event) => {
    if (event.pointerType !== 'touch' || !event.isTrusted || finger !== null || !onFrame(event)) return;
    finger = event.pointerId;
    gesture = true;
    asMouse(event);
  }, true);
  for (const type of ['pointermove', 'pointerup', 'pointercancel']) {
    window.addEventListener(type, (event) => {
      if (event.pointerId !== finger || !event.isTrusted || event.pointerType !== 'touch') return;
      if (type === 'pointercancel') event.stopImmediatePropagation();
      else asMouse(event);
      if (type !== 'pointermove') finger = null;
    }, true);
  }
  // Registered before the other touch handlers of the page (web/long-press.js,
  // web/fit-screen.js): the touches of a finger on a frame reach none of them.
  for (const type of ['touchstart', 'touchmove', 'touchend', 'touchcancel']) {
    window.addEventListener(type, (event) => {
      if (!gesture) return;
      event.preventDefault();
      event.stopImmediatePropagation();
      if ((type === 'touchend' || type === 'touchcancel') && event.touches.length === 0) gesture = false;
    }, { capture: true, passive: false });
  }
})();
