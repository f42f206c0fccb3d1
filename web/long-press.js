// SPDX-License-Identifier: GPL-3.0-or-later
// A finger's right click. On the hand-entry window the right button takes back
// the last number placed; a touch there is held back from Qt until it is known
// what it was: lifted within half a second, a left click (a number placed);
// held that long, a right click (the last one taken back) and nothing more; a
// finger moved away on the way, nothing. The game says where its hand entry
// is and gets the click (web/long_press.cpp). Everywhere else a touch is Qt's,
// as it was: a player's cell picks at once, when the finger goes down.
'use strict';

(function () {
  const longPress = 500;  // ms, as mobile platforms take it
  const slack = 10;       // CSS px a finger may stray in a press
  let held = null;  // {id, x, y, timer, done}

  const game = () => (window.ravlo && window.ravlo._ravlo_long_press_at ? window.ravlo : null);
  const click = (button) => {
    const [x, y] = window.ravloGamePoint(held.x, held.y).map(Math.floor);
    game()._ravlo_touch_click_at(x, y, button);
  };
  const find = (list) => Array.from(list).find((touch) => touch.identifier === held.id);
  const drop = () => { clearTimeout(held.timer); held = null; };

  // Registered before the page's fit (web/fit-screen.js), so it is first to
  // take the touch away from Qt; it reads the touch's own place on the page.
  window.addEventListener('touchstart', (event) => {
    if (held) {
      // A second finger: no press at all.
      event.preventDefault();
      event.stopImmediatePropagation();
      if (!held.done) drop();
      return;
    }
    if (event.target.id !== 'ravlo-canvas' || event.touches.length !== 1 || !game()) return;
    const touch = event.changedTouches[0];
    const [x, y] = window.ravloTouchPoint(touch);
    const [gx, gy] = window.ravloGamePoint(x, y).map(Math.floor);
    if (!game()._ravlo_long_press_at(gx, gy)) return;
    event.preventDefault();
    event.stopImmediatePropagation();
    held = { id: touch.identifier, x, y, done: false };
    held.timer = setTimeout(() => { click(2); held.done = true; }, longPress);
  }, { capture: true, passive: false });

  window.addEventListener('touchmove', (event) => {
    if (!held) return;
    event.preventDefault();
    event.stopImmediatePropagation();
    const touch = find(event.changedTouches);
    const [x, y] = touch ? window.ravloTouchPoint(touch) : [held.x, held.y];
    if (!held.done && Math.hypot(x - held.x, y - held.y) > slack) {
      clearTimeout(held.timer);
      held.done = true;
    }
  }, { capture: true, passive: false });

  for (const type of ['touchend', 'touchcancel']) {
    window.addEventListener(type, (event) => {
      if (!held) return;
      event.preventDefault();
      event.stopImmediatePropagation();
      if (!find(event.changedTouches)) return;
      if (!held.done && type === 'touchend') click(1);
      drop();
    }, { capture: true, passive: false });
  }
})();
