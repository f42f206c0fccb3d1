// SPDX-License-Identifier: GPL-3.0-or-later
// The page fitted to the screens players use (web/fit-screen.js): a whole game
// on each (by taps on the phones, by the mouse on the tablet and the desktop),
// every window checked against the viewport and the cells' size reported; and
// a resize and a rotation mid-game, and in the hand entry three deep, with
// the game's state unchanged and, mid-game, its main window drawn as before.
// Each screen runs in one browser: both would test the same page at the same
// size.

// The screens: CSS pixels, device pixels per CSS pixel, a finger or a mouse.
export const screens = {
  desktop_1920: { width: 1920, height: 1080, deviceScaleFactor: 1 },
  desktop_1280: { width: 1280, height: 800, deviceScaleFactor: 1 },
  tablet: { width: 768, height: 1024, deviceScaleFactor: 2 },
  phone_landscape: { width: 844, height: 390, deviceScaleFactor: 3, hasTouch: true },
  phone_portrait: { width: 390, height: 844, deviceScaleFactor: 3, hasTouch: true },
};

// Every window shown lies within the viewport, and the page's overlay lies
// where the fit says the game's (0, 0) is, at its scale.
export async function withinTheViewport(game, when) {
  const fit = await game.page.evaluate(() => window.ravloFit);
  const overlay = await game.page.evaluate(() => {
    const box = document.getElementById('ravlo-overlay');
    const probe = document.createElement('div');
    probe.style.cssText = 'position: absolute; left: 100px; top: 100px; width: 0; height: 0';
    box.appendChild(probe);
    const [o, p] = [box.getBoundingClientRect(), probe.getBoundingClientRect()];
    probe.remove();
    return { left: o.left, top: o.top, scale: (p.left - o.left) / 100, events: getComputedStyle(box).pointerEvents };
  });
  const near = (a, b) => Math.abs(a - b) < 0.01;
  if (!near(overlay.left, fit.left) || !near(overlay.top, fit.top) || !near(overlay.scale, fit.scale) || overlay.events !== 'none') {
    throw new Error(`${when}: the overlay stands at ${JSON.stringify(overlay)}, the fit says ${JSON.stringify(fit)}`);
  }
  const { width, height } = game.page.viewport();
  for (const w of (await game.widgets()).filter((w) => w.isWindow)) {
    const [x, y, fw, fh] = w.frame;
    const [left, top, right, bottom] = [fit.left + x * fit.scale, fit.top + y * fit.scale,
                                        fit.left + (x + fw) * fit.scale, fit.top + (y + fh) * fit.scale];
    if (left < 0 || top < 0 || right > width || bottom > height) {
      throw new Error(`${when}: ${w.name} lies at ${[left, top, right, bottom].map((v) => v.toFixed(1))}, ` +
                      `beyond the viewport ${width} x ${height}`);
    }
  }
  return fit;
}

// A cell of the player's board whose number neither side has called yet.
export async function openCell(game) {
  return game.waitFor('an open cell', (list) => {
    const called = new Set(list.filter((w) => w.rows).flatMap((w) => w.rows));
    return list.find((w) => w.window === 'Form1' && /^Command1\(/.test(w.name) && w.enabled && !called.has(w.text));
  });
}

// What the player sees of the game: every control's text, state and rows.
export async function state(game) {
  return JSON.stringify((await game.widgets()).filter((w) => w.class !== 'QTipLabel')
    .map((w) => [w.name, w.window, w.text, w.enabled, w.rows, w.isWindow ? w.frame : [w.x, w.y, w.width, w.height]]));
}

// A window as the page shows it, in the page's pixels.
async function picture(game, name) {
  const fit = await game.page.evaluate(() => window.ravloFit);
  const [x, y, width, height] = (await game.windowShown(name)).frame;
  return game.page.screenshot({ encoding: 'base64', clip: { x: fit.left + x * fit.scale, y: fit.top + y * fit.scale,
                                                             width: width * fit.scale, height: height * fit.scale } });
}

// The share of two pictures' pixels that differ by more than a shade.
async function differing(game, one, other) {
  return game.page.evaluate(async (pictures) => {
    const [a, b] = await Promise.all(pictures.map(async (png) => {
      const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${png}`)).blob());
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      return context.getImageData(0, 0, bitmap.width, bitmap.height);
    }));
    if (a.width !== b.width || a.height !== b.height) return 1;
    let count = 0;
    for (let i = 0; i < a.data.length; i += 4) {
      if ([0, 1, 2].some((c) => Math.abs(a.data[i + c] - b.data[i + c]) > 24)) ++count;
    }
    return count / (a.width * a.height);
  }, [one, other]);
}

async function refitTo(game, screen) {
  const counted = await game.page.evaluate(() => {
    if (window.ravloFits === undefined) {
      window.ravloFits = 0;
      window.addEventListener('ravlo-fit', () => { window.ravloFits += 1; });
    }
    return window.ravloFits;
  });
  // Touch kept as it was: a change of it would make the browser load the page again.
  await game.page.setViewport({ ...screen, hasTouch: true });
  await game.page.waitForFunction((n) => window.ravloFits > n, { timeout: 10000 }, counted);
  await new Promise((resolve) => setTimeout(resolve, 500));
}

export function screenScenarios({ playToTheEnd, menu }) {
  // A tour of every window on one screen, then a whole game.
  const tour = (name) => async (game) => {
    await game.windowShown('FormNewgame');
    const fit = await withinTheViewport(game, 'the start');
    const cell = (await game.widgets()).find((w) => w.name === 'Command1(0)');
    await game.shot(`${name}-start`);
    await game.click('showform', { window: 'FormNewgame' });
    await withinTheViewport(game, 'the new-game dialog unfolded');
    await game.click('player_decide', { window: 'FormNewgame' });
    await game.click('start_game', { window: 'FormNewgame' });
    await game.windowShown('user_num');
    await withinTheViewport(game, 'the hand entry');
    for (let i = 0; i < 25; ++i) await game.click(`decide(${i})`, { window: 'user_num' });
    await game.shot(`${name}-hand-entry`);
    await game.click('start', { window: 'user_num' });
    await game.windowGone('user_num');
    const remark = await playToTheEnd(game, () => withinTheViewport(game, 'the closing remark'));
    await menu(game, 'help', 'help_form');
    await game.windowShown('HelpForm');
    await withinTheViewport(game, 'help');
    await game.closeBox('HelpForm');
    await game.windowGone('HelpForm');
    await menu(game, 'help', 'about');
    await game.windowShown('FormAbout');
    await withinTheViewport(game, 'about');
    await game.shot(`${name}-about`);
    await game.closeBox('FormAbout');
    await game.windowGone('FormAbout');
    const { width, height, deviceScaleFactor } = game.page.viewport();
    return `${width} x ${height} at ${deviceScaleFactor}: scale ${+fit.scale.toFixed(3)}, cells ${+(cell.width * fit.scale).toFixed(1)} x ` +
           `${+(cell.height * fit.scale).toFixed(1)} CSS px, every window within the viewport; closing remark "${remark}"`;
  };
  const screenRun = (name, browsers, languages) => ({ screen: screens[name], browsers, languages, run: tour(name) });

  return {
    phone_portrait: screenRun('phone_portrait', ['chromium'], ['zh-TW']),
    phone_landscape: screenRun('phone_landscape', ['chromium'], ['en']),
    tablet: screenRun('tablet', ['firefox'], ['zh-CN']),
    desktop: screenRun('desktop_1920', ['chromium'], ['zh-CN']),

    // Resized and turned mid-game and three deep in the hand entry: the game
    // goes on where it was.
    resize: {
      screen: { ...screens.desktop_1280, hasTouch: true }, browsers: ['chromium'], languages: ['zh-TW'],
      async run(game) {
        // Mid-game, first, so that the main window's picture before the fits
        // is its own paint, with no fit before it: resized, turned, and back.
        await game.windowShown('FormNewgame');
        await game.click('start_game', { window: 'FormNewgame' });
        await game.windowGone('FormNewgame');
        for (let call = 1; call <= 3; ++call) {
          await game.click((await openCell(game)).name, { window: 'Form1' });
          await game.waitFor(`the player's call ${call}`, (list) => list.find((w) => w.name === 'playerList' && w.rows.length >= call));
          await game.waitFor(`the computer's reply ${call}`, (list) => list.find((w) => w.name === 'pcList' && w.rows.length >= call));
        }
        await new Promise((resolve) => setTimeout(resolve, 500));
        const seen = await state(game);
        const painted = await picture(game, 'Form1');
        for (const screen of [screens.desktop_1920, screens.phone_landscape, screens.phone_portrait, screens.desktop_1280]) {
          await refitTo(game, screen);
          await withinTheViewport(game, `mid-game at ${screen.width} x ${screen.height}`);
          if (await state(game) !== seen) throw new Error(`the game changed when fitted to ${screen.width} x ${screen.height}`);
        }
        // Back on the first screen, the main window is drawn as it was before:
        // every control painted again at each fit, none left as it was.
        const changed = await differing(game, painted, await picture(game, 'Form1'));
        await game.shot('resized-mid-game');
        if (changed > 0.001) {
          throw new Error(`back at ${screens.desktop_1280.width} x ${screens.desktop_1280.height}, ` +
                          `${(changed * 100).toFixed(2)} % of the main window's pixels differ from its picture before the fits`);
        }
        // A new game, three deep in the hand entry, a few numbers placed, then turned.
        await menu(game, 'game', 'newgame');
        await game.windowShown('FormNewgame');
        for (let depth = 1; depth <= 3; ++depth) {
          await game.toHandEntry();
          if (depth < 3) await game.click('back', { window: 'user_num' });
          if (depth < 3) await game.windowShown('FormNewgame');
        }
        for (let i = 0; i < 5; ++i) await game.click(`decide(${i})`, { window: 'user_num' });
        const placed = await state(game);
        await refitTo(game, screens.phone_portrait);
        await refitTo(game, screens.phone_landscape);
        await withinTheViewport(game, 'the hand entry turned');
        if (await state(game) !== placed) throw new Error('the hand entry changed when turned');
        await game.shot('hand-entry-turned');
        await refitTo(game, screens.desktop_1280);
        for (let i = 5; i < 25; ++i) await game.click(`decide(${i})`, { window: 'user_num' });
        await game.click('start', { window: 'user_num' });
        await game.windowGone('user_num');
        await playToTheEnd(game);
        return 'resized and turned mid-game and three deep in the hand entry; the game went on unchanged';
      },
    },
  };
}
