// SPDX-License-Identifier: GPL-3.0-or-later
// The game's screen fitted to the page: the whole screen moved so that the
// main window stands centred in the viewport, and scaled so that it, and every
// window the game opens beside it, fills as much of the viewport as fits. No
// window is moved on its own: the game's windows keep their places on their
// screen, and only how that screen sits on the page changes.
//
// Crisp at every scale: Qt draws the screen at the browser's device pixel
// ratio times the scale, into a canvas whose backing store is exactly the
// device pixels it covers; the browser only places it. Qt for WebAssembly
// takes its screen's size and place from the canvas's bounding box and its
// device pixel ratio from window.devicePixelRatio: the canvas is laid out at
// the screen's logical size and scaled by CSS, and tells Qt its logical box;
// the page's device pixel ratio, as Qt reads it, is the true one times the
// scale. A pointer's place is the canvas's own (offsetX), which the scale does
// not change; a touch's and a wheel's are taken from the page, so they are
// turned into the screen's here before Qt reads them.
//
// After each fit, window.ravloFit is {scale, left, top}: the page's CSS pixels
// per game pixel, and where the game's (0, 0) lies on the page; a "ravlo-fit"
// event follows on window. #ravlo-overlay moves and scales with the game's
// drawing: inside it, 1 CSS pixel is 1 game pixel, from the game's (0, 0).
'use strict';

(function () {
  // Every window's frame as the game places it (game pixels): the main window
  // first, then the union of it and every other window (the new-game dialog
  // unfolded, the hand entry, help, about; the closing remark lies within the
  // main window). The page's tests check each against the viewport.
  const main = { left: 176, top: 161, right: 584, bottom: 406 };
  const all = { left: 172, top: 161, right: 584, bottom: 454 };

  const realRatio = (() => {
    for (let o = window; o; o = Object.getPrototypeOf(o)) {
      const own = Object.getOwnPropertyDescriptor(o, 'devicePixelRatio');
      if (own && own.get) return () => own.get.call(window);
    }
    return () => 1;
  })();

  const fit = { scale: 1, left: 0, top: 0, ratio: 1, originX: 0, originY: 0, width: 0, height: 0 };

  // The largest scale at which the main window, and every window with it,
  // fits the viewport with a small margin; in quarters of a device pixel per
  // game pixel, so that the canvas's backing store is whole device pixels.
  function measure() {
    const width = document.documentElement.clientWidth || window.innerWidth;
    const height = document.documentElement.clientHeight || window.innerHeight;
    const dpr = realRatio();
    const margin = Math.min(width, height) < 600 ? 4 : 8;
    const fits = Math.min((width - 2 * margin) / (all.right - all.left), (height - 2 * margin) / (all.bottom - all.top));
    const ratio = Math.max(0.25, Math.floor(fits * dpr * 4) / 4);
    const scale = ratio / dpr;
    // Where the game's (0, 0) lies, in whole game pixels: the main window
    // centred, then moved as little as keeps every window within the margin.
    const centre = (low, high, size) => Math.round(size / 2 / scale - (low + high) / 2);
    const within = (origin, low, high, size) => {
      const least = Math.ceil(margin / scale - low);
      const most = Math.floor((size - margin) / scale - high);
      return least > most ? Math.round((least + most) / 2) : Math.min(Math.max(origin, least), most);
    };
    const originX = within(centre(main.left, main.right, width), all.left, all.right, width);
    const originY = within(centre(main.top, main.bottom, height), all.top, all.bottom, height);
    // The screen covers the viewport; a multiple of 4 game pixels, so that at
    // any quarter ratio its backing store is whole device pixels.
    const cover = (size) => Math.ceil(size / scale / 4) * 4;
    return { scale, ratio, originX, originY, width: cover(width), height: cover(height),
             left: originX * scale, top: originY * scale };
  }

  const canvas = document.createElement('canvas');
  canvas.id = 'ravlo-canvas';
  const overlay = document.createElement('div');
  overlay.id = 'ravlo-overlay';

  // Qt's screen: its logical size, and the game's (0, 0) at the fitted place.
  canvas.getBoundingClientRect = () => {
    const left = -fit.originX + document.body.getBoundingClientRect().left;
    const top = -fit.originY + document.body.getBoundingClientRect().top;
    return { left, top, x: left, y: top, width: fit.width, height: fit.height,
             right: left + fit.width, bottom: top + fit.height };
  };
  Object.defineProperty(window, 'devicePixelRatio', { configurable: true, get: () => fit.ratio });

  // A touch's or a wheel's place on the page, as the screen's: read before
  // Qt's own handlers on the canvas, which run after the window's capture.
  const pageX = Object.getOwnPropertyDescriptor(MouseEvent.prototype, 'clientX').get;
  const pageY = Object.getOwnPropertyDescriptor(MouseEvent.prototype, 'clientY').get;
  const onScreen = (x, y) => [x / fit.scale - fit.originX, y / fit.scale - fit.originY];
  const retarget = (object, x, y) => {
    const [sx, sy] = onScreen(x, y);
    Object.defineProperty(object, 'clientX', { configurable: true, value: sx });
    Object.defineProperty(object, 'clientY', { configurable: true, value: sy });
  };
  // A touch's own place on the page, as its kind says (a browser may show no
  // Touch until touches are emulated: its kind is found on the first touch).
  window.ravloTouchPoint = (touch) => {
    const kind = Object.getPrototypeOf(touch);
    const x = Object.getOwnPropertyDescriptor(kind, 'clientX').get;
    const y = Object.getOwnPropertyDescriptor(kind, 'clientY').get;
    return [x.call(touch), y.call(touch)];
  };
  for (const type of ['touchstart', 'touchmove', 'touchend', 'touchcancel']) {
    window.addEventListener(type, (event) => {
      if (event.target !== canvas) return;
      for (const list of [event.touches, event.changedTouches, event.targetTouches]) {
        for (const touch of list) retarget(touch, ...window.ravloTouchPoint(touch));
      }
    }, { capture: true, passive: false });
  }
  window.addEventListener('wheel', (event) => {
    if (event.target === canvas) retarget(event, pageX.call(event), pageY.call(event));
  }, { capture: true, passive: false });

  // A page point in the game's pixels (for the page's own touch code).
  window.ravloGamePoint = (x, y) => onScreen(x, y);

  function apply() {
    Object.assign(fit, measure());
    canvas.style.width = `${fit.width}px`;
    canvas.style.height = `${fit.height}px`;
    canvas.style.transform = `scale(${fit.scale})`;
    overlay.style.transform = `translate(${fit.left}px, ${fit.top}px) scale(${fit.scale})`;
    overlay.style.width = `${fit.width - fit.originX}px`;
    overlay.style.height = `${fit.height - fit.originY}px`;
    window.ravloFit = { scale: fit.scale, left: fit.left, top: fit.top };
  }

  // Fitted again whenever the viewport changes: before Qt's own handler of the
  // same event (ours comes first), and once more when the game runs.
  let last = '';
  function refit() {
    apply();
    const now = JSON.stringify(window.ravloFit) + fit.width + 'x' + fit.height + '@' + fit.ratio;
    const module = window.ravlo;
    if (module && module.qtResizeAllScreens) {
      module.qtResizeAllScreens(null);
      // A new device pixel ratio: every window painted anew at it.
      if (now !== last && module._ravlo_repaint_all) module._ravlo_repaint_all();
    }
    if (now !== last) {
      last = now;
      window.dispatchEvent(new Event('ravlo-fit'));
    }
  }
  apply();
  window.addEventListener('resize', refit);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', refit);
  window.addEventListener('orientationchange', refit);

  // The canvas and the overlay, on the page: called by the page before the
  // game starts, with the element the game's screen goes in.
  window.ravloFitScreen = (screen) => {
    canvas.style.position = 'absolute';
    canvas.style.left = '0';
    canvas.style.top = '0';
    canvas.style.transformOrigin = '0 0';
    canvas.style.display = 'block';
    Object.assign(overlay.style, { position: 'fixed', left: '0', top: '0', transformOrigin: '0 0',
                                   pointerEvents: 'none', zIndex: '1' });
    screen.appendChild(canvas);
    screen.after(overlay);
    refit();
    return { canvas, refit };
  };
})();
