// SPDX-License-Identifier: GPL-3.0-or-later
// A finger's own gestures (web/long-press.js, web/no_tooltip_after_touch.cpp):
// a long press in the hand entry takes back the last number and places none;
// a long press on a player's cell picks it once; a tap leaves no tooltip.
// In both browsers: each has touches of its own.
import { openCell, screens } from './screens.mjs';

const hold = 800;  // ms, beyond the long press's half second
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function longPress(game, name, window) {
  const target = await game.waitFor(name, (list) => list.find((w) => w.name === name && w.window === window));
  const [x, y] = await game.onPage(target.x + target.width / 2, target.y + target.height / 2);
  await game.page.touchscreen.touchStart(x, y);
  await sleep(hold);
  await game.page.touchscreen.touchEnd();
  await sleep(400);
}

// Two fingers spread beside the windows (Chromium's own touches, through its
// DevTools protocol): the page must not zoom, and the game must go on.
async function pinch(game) {
  const main = await game.windowShown('Form1');
  const [left] = await game.onPage(main.frame[0], main.frame[1]);
  const y = game.page.viewport().height / 2;
  const cdp = await game.page.createCDPSession();
  const points = (spread) => [{ x: left / 2 - spread, y, id: 1 }, { x: left / 2 + spread, y, id: 2 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: points(5) });
  for (let spread = 10; spread <= 40; spread += 10) {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: points(spread) });
    await sleep(30);
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
  await sleep(300);
}

const texts = async (game, pattern) => (await game.widgets()).filter((w) => pattern.test(w.name)).map((w) => w.text).join(',');

export function fingerScenarios() {
  return {
    long_press: {
      screen: screens.phone_landscape, browsers: ['chromium', 'firefox'], languages: ['zh-TW'],
      async run(game) {
        await game.windowShown('FormNewgame');
        await game.toHandEntry();
        await game.click('decide(0)', { window: 'user_num' });
        await game.click('decide(1)', { window: 'user_num' });
        const two = await texts(game, /^decide\(/);
        await game.click('decide(2)', { window: 'user_num' });
        if (await texts(game, /^decide\(/) === two) throw new Error('a tap in the hand entry placed no number');
        await longPress(game, 'decide(10)', 'user_num');
        const now = await texts(game, /^decide\(/);
        if (now !== two) throw new Error(`a long press in the hand entry left ${now}, not ${two}`);
        for (let i = 2; i < 25; ++i) await game.click(`decide(${i})`, { window: 'user_num' });
        await game.click('start', { window: 'user_num' });
        await game.windowGone('user_num');
        await game.waitFor('the player\'s turn', (list) => list.find((w) => w.name === 'playerList'));
        await sleep(1000);
        const before = (await game.widgets()).find((w) => w.name === 'playerList').rows.length;
        await longPress(game, (await openCell(game)).name, 'Form1');
        await sleep(1000);
        const rows = (await game.widgets()).find((w) => w.name === 'playerList').rows;
        if (rows.length !== before + 1) throw new Error(`a long press on a player's cell called ${rows.length - before} numbers, not one`);
        if (game.name.startsWith('chromium')) {
          const fit = JSON.stringify(await game.page.evaluate(() => window.ravloFit));
          await pinch(game);
          const zoom = await game.page.evaluate(() => window.visualViewport.scale);
          if (zoom !== 1 || JSON.stringify(await game.page.evaluate(() => window.ravloFit)) !== fit) {
            throw new Error(`a pinch zoomed the page to ${zoom} or moved the game`);
          }
          await game.click((await openCell(game)).name, { window: 'Form1' });
          await game.waitFor('a call after the pinch', (list) => list.find((w) => w.name === 'playerList' && w.rows.length === before + 2));
        }
        // A tap on a control with a tooltip, then the finger gone: no tooltip.
        const list = (await game.widgets()).find((w) => w.name === 'pcList');
        await game.press(list.x + list.width / 2, list.y + list.height / 2);
        await sleep(2000);
        if ((await game.widgets()).some((w) => w.class === 'QTipLabel')) throw new Error('a tap left a tooltip on the screen');
        return 'a long press took back the last number and placed none; on a player\'s cell it picked once; ' +
               `${game.name.startsWith('chromium') ? 'a pinch zoomed nothing and the game went on; ' : ''}no tooltip after a tap`;
      },
    },
  };
}
