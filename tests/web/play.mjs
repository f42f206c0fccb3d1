// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the web build in Debian's Chromium and Firefox, served as static files
// by Python's http.server. Every run clicks the canvas with real mouse events
// (taps of a finger, in the touch scenario) where the game says its controls
// are (web/probe.cpp), takes screenshots, and fails on any error or warning in
// the browser's console.
//
// Chromium runs headless. Firefox has no WebGL when headless on a machine
// without a GPU, and Qt draws with WebGL, so it runs on the X display it is
// given (scripts/web.sh gives it a virtual one, Xvfb).
//
// Usage: node tests/web/play.mjs WEB_DIR [--out DIR] [--browser chromium,firefox] [--lang zh-TW,en,zh-CN]
//          [--scenario whole_game,hand_entry,menus,touch,close_box,reopened_dialog,screen_reader,first_frame] [--pace MS]
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import process from 'node:process';
import puppeteer from 'puppeteer-core';
import { fingerScenarios } from './long-press.mjs';
import { offlineScenarios } from './offline.mjs';
import { openCell, screenScenarios } from './screens.mjs';
import { screenReaderRun } from './screen_reader.mjs';
import { serve, sleep } from './serve.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const at = args.indexOf(name);
  return at >= 0 ? args[at + 1] : fallback;
};
const webDir = path.resolve(args[0] || 'build/web');
const outDir = path.resolve(option('--out', path.join(path.dirname(webDir), 'web-screenshots')));
const browsers = option('--browser', 'chromium,firefox').split(',');
const languages = option('--lang', 'zh-TW,en,zh-CN').split(',');
// Milliseconds to wait after each click: a quarter second by default, a quick
// player's pace. With none (--pace 0), clicks pile up before the game handles
// them, which found a lost click once (see the README).
const pace = Number(option('--pace', '250'));
mkdirSync(outDir, { recursive: true });

async function launch(browser) {
  const profile = mkdtempSync(path.join(tmpdir(), `ravlo-${browser}-`));
  const instance = browser === 'chromium'
    ? await puppeteer.launch({
      browser: 'chrome', executablePath: '/usr/bin/chromium', headless: true, userDataDir: profile,
      // A page that stops answering fails its run within a minute.
      protocolTimeout: 60000,
      // Without a GPU, WebGL is SwiftShader's, which Chromium wants asked for by name.
      args: ['--no-sandbox', '--disable-gpu', '--enable-unsafe-swiftshader', '--disable-quic', '--no-first-run', '--disable-background-networking',
             '--disable-component-update', '--disable-sync', '--window-size=1280,900'] })
    : await puppeteer.launch({
      browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: !process.env.DISPLAY, protocolTimeout: 60000,
      userDataDir: profile, args: ['--width=1280', '--height=900'],
      extraPrefsFirefox: { 'webgl.force-enabled': true, 'app.update.enabled': false,
                           'datareporting.policy.dataSubmissionEnabled': false } });
  return { instance, profile };
}

// One page of the game in one language, with what the console says.
class Game {
  constructor(page, name, touch) {
    this.page = page;
    this.name = name;
    this.touch = touch;  // taps for the left button, as on a phone
    this.complaints = [];
    this.shots = 0;
    page.on('console', (message) => {
      const type = message.type();
      // Chromium's software GL says so when a screenshot reads the canvas back:
      // the browser's note on the test's own screenshots, not the game's.
      if (/^\[\.WebGL-[0-9a-fx]+\]GL Driver Message \(OpenGL, Performance, .*GPU stall due to ReadPixels/.test(message.text())) return;
      if (type === 'error' || type === 'warn' || type === 'warning') this.complaints.push(`${type}: ${message.text()}`);
    });
    // Anything thrown need not be an Error: say what it was.
    page.on('pageerror', (error) => this.complaints.push(
      `page error: ${error instanceof Error ? `${error.message}\n${error.stack}` : JSON.stringify(error) ?? String(error)}`));
  }

  // The game's visible controls, as it reports them.
  async widgets() {
    return this.page.evaluate(() => (window.ravlo && window.ravlo._ravlo_widgets
      ? JSON.parse(window.ravlo.UTF8ToString(window.ravlo._ravlo_widgets())) : null));
  }

  async waitFor(what, test, timeout = 30000) {
    const until = Date.now() + timeout;
    let list = [];
    for (;;) {
      list = (await this.widgets()) || [];
      const found = test(list);
      if (found) return found;
      if (Date.now() > until) {
        throw new Error(`waited in vain for ${what}; windows: ${list.filter((w) => w.isWindow)
          .map((w) => `${w.name || w.class} "${w.text}"`).join(', ')}`);
      }
      await sleep(50);
    }
  }

  async windowShown(name) {
    return this.waitFor(`the window ${name}`, (list) => list.find((w) => w.isWindow && w.name === name));
  }

  async windowGone(name) {
    return this.waitFor(`${name} to close`, (list) => !list.some((w) => w.isWindow && w.name === name) && list);
  }

  // Where a point of the game's screen lies on the page (web/fit-screen.js).
  async onPage(x, y) {
    const { scale, left, top } = await this.page.evaluate(() => window.ravloFit);
    return [left + x * scale, top + y * scale];
  }

  // A real click of the mouse, or a tap, at a point of the game's screen.
  async press(x, y, button = 'left') {
    const [px, py] = await this.onPage(x, y);
    if (this.touch && button === 'left') await this.page.touchscreen.tap(px, py);
    else await this.page.mouse.click(px, py, { button });
  }

  // A real click of the mouse in the middle of a control (of a window, if
  // named), once its middle lies within its window: the new-game dialog's
  // panel is there, shown, while the folded dialog is too narrow to show it.
  async click(name, { window, button = 'left' } = {}) {
    const inItsWindow = (list, w) => list.some((outer) => outer.isWindow && outer.name === w.window
      && w.x + w.width / 2 >= outer.x && w.x + w.width / 2 < outer.x + outer.width
      && w.y + w.height / 2 >= outer.y && w.y + w.height / 2 < outer.y + outer.height);
    const target = await this.waitFor(`${name}${window ? ` in ${window}` : ''}`, (list) => list.find(
      (w) => w.name === name && (!window || w.window === window) && w.enabled && !w.isWindow && inItsWindow(list, w)));
    await this.press(target.x + target.width / 2, target.y + target.height / 2, button);
    await sleep(pace);
    return target;
  }

  // The close box Qt draws at the right of a window's title bar (4 px frame,
  // 18 px title bar, 14 px box).
  async closeBox(name) {
    const window = await this.windowShown(name);
    const [x, y, width] = window.frame;
    await this.press(x + width - 4 - 9, y + 4 + 9);
  }

  // The mouse moved about the page's bottom left corner, where no window is.
  async besideTheWindows() {
    const { height } = this.page.viewport();
    const points = [[6, height - 6], [10, height - 10], [14, height - 6]];
    const windows = (await this.widgets()).filter((w) => w.isWindow);
    const { scale, left, top } = await this.page.evaluate(() => window.ravloFit);
    const covers = ([fx, fy, fw, fh], [x, y]) => x >= left + fx * scale && x < left + (fx + fw) * scale
      && y >= top + fy * scale && y < top + (fy + fh) * scale;
    if (points.some((point) => windows.some((w) => covers(w.frame, point)))) {
      throw new Error('a window reaches the bottom left corner of the page');
    }
    for (const [x, y] of points) await this.page.mouse.move(x, y);
    await sleep(pace);
  }

  // "By hand" chosen on the new-game dialog's panel (which every showing
  // folds away), and started: the hand entry, once shown.
  async toHandEntry() {
    await this.click('showform', { window: 'FormNewgame' });
    await this.click('player_decide', { window: 'FormNewgame' });
    await this.click('start_game', { window: 'FormNewgame' });
    return this.windowShown('user_num');
  }

  async shot(what) {
    await sleep(300);
    const file = path.join(outDir, `${this.name}-${String(++this.shots).padStart(2, '0')}-${what}.png`);
    await this.page.screenshot({ path: file });
  }

  async ended() {
    return this.page.waitForFunction(() => !document.getElementById('message').hidden, { timeout: 15000 });
  }

  checkConsole() {
    if (this.complaints.length) throw new Error(`the console says:\n    ${this.complaints.join('\n    ')}`);
  }
}

// Calls on the player's board, cell by cell (a crossed one is ignored), until
// the closing remark (checked, if asked); then its one button.
async function playToTheEnd(game, check = async () => {}) {
  for (let cell = 0; cell < 25; ++cell) {
    const list = await game.widgets();
    if (list.some((w) => w.isWindow && w.name === 'taunt')) break;
    await game.click(`Command1(${cell})`, { window: 'Form1' });
    await sleep(150);
  }
  const taunt = await game.windowShown('taunt');
  await check();
  await game.shot('closing-remark');
  const button = await game.waitFor('the closing remark\'s button',
    (list) => list.find((w) => w.window === 'taunt' && w.class === 'QPushButton'));
  await game.press(button.x + button.width / 2, button.y + button.height / 2);
  await game.windowGone('taunt');
  return taunt.text;
}

// Qt's word for a text box's undo, as Qt's translations (qtbase_<code>.qm) say it.
const QT_UNDO = { 'zh-TW': '復原(&U)', en: '&Undo', 'zh-CN': '撤消(&U)' };

async function menu(game, menuName, item) {
  await game.click(menuName, { window: 'Form1' });
  await game.click(item);
}

const scenarios = {
  // The start, a whole game dealt at random, to its closing remark. The mouse
  // comes in over the page beside the windows, as a player's does, and goes
  // there again once the closing remark, the last window it was over, is gone.
  async whole_game(game) {
    await game.windowShown('FormNewgame');
    await game.besideTheWindows();
    await game.shot('start');
    await game.click('start_game', { window: 'FormNewgame' });
    await game.windowGone('FormNewgame');
    const remark = await playToTheEnd(game);
    await game.besideTheWindows();
    await game.shot('after-the-end');
    return `closing remark "${remark}"`;
  },

  // Hand entry: back to the new-game dialog three times over, then every
  // number placed by hand and the game played.
  async hand_entry(game) {
    await game.windowShown('FormNewgame');
    for (let depth = 1; depth <= 3; ++depth) {
      await game.toHandEntry();
      if (depth === 3) await game.shot('hand-entry');
      await game.click('back', { window: 'user_num' });
      await game.windowShown('FormNewgame');
    }
    await game.toHandEntry();
    for (let cell = 0; cell < 25; ++cell) await game.click(`decide(${cell})`, { window: 'user_num' });
    await game.shot('hand-entry-filled');
    await game.click('start', { window: 'user_num' });
    await game.windowGone('user_num');
    await playToTheEnd(game);
    return 'back three times, then placed by hand and played';
  },

  // The new-game dialog opened again, from the menu and by F2, in the middle
  // of a game and after a whole one: the first click on each of its controls
  // must take effect, as the second would.
  async reopened_dialog(game) {
    // One click, then its effect, waited for only as long as a click takes.
    const once = async (name, what, test) => {
      await game.click(name, { window: 'FormNewgame' });
      await game.waitFor(`${what} after one click on ${name}`, test, 5000);
    };
    const started = () => once('start_game', 'the new game', (list) => !list.some((w) => w.isWindow && w.name === 'FormNewgame') && list);
    const open = async (how) => {
      if (how === 'F2') await game.page.keyboard.press('F2');
      else await menu(game, 'game', 'newgame');
      return game.windowShown('FormNewgame');
    };
    await game.windowShown('FormNewgame');
    await game.click('start_game', { window: 'FormNewgame' });
    await game.windowGone('FormNewgame');
    const seen = [];
    for (const [how, after] of [['F2', 'mid'], ['menu', 'end'], ['menu', 'mid'], ['F2', 'end']]) {
      if (after === 'mid') await game.click('Command1(12)', { window: 'Form1' });
      else await playToTheEnd(game);
      const folded = await open(how);
      if (how === 'menu' && after === 'end') {
        // The panel unfolds: the dialog grows.
        await once('showform', 'the panel', (list) => list.find((w) => w.isWindow && w.name === 'FormNewgame' && w.width > folded.width));
      } else if (how === 'F2' && after === 'mid') {
        // The computer's name box takes the caret, and the letter typed.
        await once('pc_name', 'the caret in pc_name', () => true);
        await game.page.keyboard.type('Z');
        await game.waitFor('the letter in pc_name', (list) => list.find((w) => w.name === 'pc_name' && w.text.includes('Z')), 5000);
      }
      await started();
      seen.push(`${how} ${after === 'mid' ? 'mid-game' : 'after the end'}`);
    }
    return `the first click took effect each time: ${seen.join(', ')}`;
  },

  // A text box's own menu, restart, help, about and the end command.
  async menus(game) {
    await game.windowShown('FormNewgame');
    // The name box's menu is Qt's, in Qt's words for the game's language.
    await game.click('p_name', { window: 'FormNewgame', button: 'right' });
    const undo = QT_UNDO[game.lang];
    await game.waitFor(`"${undo}" in the name box's menu`, (list) => list.some((w) => w.class === 'QAction' && w.text.startsWith(undo)));
    await game.shot('text-box-menu');
    await game.page.keyboard.press('Escape');
    await game.waitFor('the menu gone', (list) => !list.some((w) => w.class === 'QAction' && w.text.startsWith(undo)) && list);
    await game.click('start_game', { window: 'FormNewgame' });
    await game.windowGone('FormNewgame');
    await game.click('Command1(12)', { window: 'Form1' });
    await menu(game, 'game', 'reast');
    await game.shot('restarted');
    await menu(game, 'help', 'help_form');
    const help = await game.windowShown('HelpForm');
    await game.shot('help');
    // The modal window blocks the main window, its close box too.
    await game.closeBox('Form1');
    await sleep(500);
    if (await game.page.evaluate(() => !document.getElementById('message').hidden)) throw new Error('the game ended under the help window');
    await game.closeBox('HelpForm');
    await game.windowGone('HelpForm');
    await menu(game, 'help', 'about');
    await game.windowShown('FormAbout');
    await game.shot('about');
    await game.closeBox('FormAbout');
    await game.windowGone('FormAbout');
    await menu(game, 'game', 'exit_menu');
    await game.ended();
    await game.shot('ended');
    return `help "${help.text}"`;
  },

  // A whole game played with a finger, as on a phone or a tablet.
  async touch(game) {
    return `by touch, ${await scenarios.whole_game(game)}`;
  },

  // A screen reader's game, hand entry, help and about, through the page's
  // accessibility layer alone (screen_reader.mjs).
  async screen_reader(game) {
    return (await screenReaderRun(game, game.browser, game.lang)).log.join('; ');
  },

  // Each click on an open cell is handled within the browser's own call, and
  // its cell and the computer's reply are drawn in the very next frame: then,
  // read from Qt's canvas before the browser shows it, every cell of the
  // player's board has its state's colour. (A click left to a zero timer was
  // handled only after that frame, and drawn a frame later.)
  async first_frame(game) {
    await game.windowShown('FormNewgame');
    await game.click('start_game', { window: 'FormNewgame' });
    await game.windowGone('FormNewgame');
    let exchanges = 0;
    for (;;) {
      const list = await game.widgets();
      if (list.some((w) => w.isWindow && w.name === 'taunt')) break;
      const open = await openCell(game);
      const before = new Set(list.filter((w) => w.rows).flatMap((w) => w.rows)).size;
      const replies = list.find((w) => w.name === 'pcList').rows.length;
      const seen = game.page.evaluate(() => new Promise((resolve) => {
        // On the window, as the press bubbles up: after Qt's own handler on
        // the canvas, and the frame asked for after Qt's.
        window.addEventListener('pointerdown', () => {
          const atPress = window.ravlo._ravlo_computer_calls();
          requestAnimationFrame(() => {
            const module = window.ravlo;
            const now = JSON.parse(module.UTF8ToString(module._ravlo_widgets()));
            const calls = new Set(now.filter((w) => w.rows).flatMap((w) => w.rows));
            const canvas = document.getElementById('ravlo-canvas');
            const gl = canvas.getContext('webgl2') || canvas.getContext('webgl');
            const perGamePixel = canvas.width / parseFloat(canvas.style.width);
            const { scale, left, top } = window.ravloFit;
            const pixel = new Uint8Array(4);
            const cells = now.filter((w) => w.window === 'Form1' && /^Command1\(/.test(w.name)).map((w) => {
              // Beside the number, in the cell's own colour.
              const x = Math.floor((w.x + w.width * 0.15 + left / scale) * perGamePixel);
              const y = Math.floor((w.y + w.height * 0.15 + top / scale) * perGamePixel);
              gl.readPixels(x, canvas.height - 1 - y, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
              return { text: w.text, crossed: calls.has(w.text), rgb: [...pixel.slice(0, 3)] };
            });
            resolve({ atPress, calls: calls.size, taunt: now.some((w) => w.isWindow && w.name === 'taunt'), cells });
          });
        }, { once: true });
      }));
      await game.click(open.name, { window: 'Form1' });
      const frame = await seen;
      if (frame.taunt) continue;  // the deciding click: the closing remark lies over the boards
      ++exchanges;
      if (frame.calls !== before + 2) throw new Error(`the first frame after a click on ${open.text} came with ${frame.calls} numbers called, not ${before + 2}`);
      if (frame.atPress !== replies + 1) {
        throw new Error(`a click on ${open.text}: the computer's reply was not made within the press (${frame.atPress} calls of its own then, not ${replies + 1})`);
      }
      const red = ([r, g, b]) => r > 200 && g < 60 && b < 60;
      const green = ([r, g, b]) => r < 60 && g > 200 && b < 60;
      const wrong = frame.cells.filter((cell) => !(cell.crossed ? red(cell.rgb) : green(cell.rgb)));
      if (frame.cells.length !== 25 || wrong.length) {
        throw new Error(`the first frame after a click on ${open.text} drew ${wrong.map((cell) => `${cell.text} as rgb(${cell.rgb})${cell.crossed ? ', crossed' : ''}`).join('; ') || `${frame.cells.length} cells`}`);
      }
    }
    if (exchanges < 5) throw new Error(`only ${exchanges} exchanges`);
    return `${exchanges} exchanges, each drawn whole in the first frame after its press`;
  },

  // Closing the main window ends the game as the end command does.
  async close_box(game) {
    await game.windowShown('FormNewgame');
    await game.click('start_game', { window: 'FormNewgame' });
    await game.windowGone('FormNewgame');
    await game.closeBox('Form1');
    await game.ended();
    return 'main window closed';
  },
};
// The page on other screens, a finger's gestures, offline and installed: each
// on its own screen, in the browsers and languages it names.
const more = { ...screenScenarios({ playToTheEnd, menu }), ...fingerScenarios(), ...offlineScenarios({ playToTheEnd, webDir }) };
const only = option('--scenario', [...Object.keys(scenarios), ...Object.keys(more)].join(',')).split(',');

let failures = 0;
const { server, url } = await serve(webDir);
try {
  for (const browserName of browsers) {
    const { instance, profile } = await launch(browserName);
    console.log(`${browserName}: ${await instance.version()}`);
    try {
      for (const lang of languages) {
        for (const scenario of only) {
          const extra = more[scenario];
          if (extra && (!extra.browsers.includes(browserName) || !extra.languages.includes(lang))) continue;
          // Firefox reads the same layer, made by the same code, in every
          // language: one language there tests what it alone can break.
          if (scenario === 'screen_reader' && browserName === 'firefox' && lang !== languages[0]) continue;
          // How soon a click is drawn does not hang on the language.
          if (scenario === 'first_frame' && lang !== languages[0]) continue;
          const context = await instance.createBrowserContext();
          const page = await context.newPage();
          const touch = extra ? !!extra.screen.hasTouch : scenario === 'touch';
          await page.setViewport(extra ? extra.screen : { width: 1280, height: 900, hasTouch: touch });
          const game = new Game(page, `${browserName}-${lang}-${scenario}`, touch);
          Object.assign(game, { browser: browserName, lang });
          try {
            const started = Date.now();
            await page.goto(`${url}?lang=${lang}`);
            const said = await (extra ? extra.run(game, { url, lang, context, browser: instance }) : scenarios[scenario](game));
            game.checkConsole();
            console.log(`ok: ${game.name}: ${said} (${Date.now() - started} ms)`);
          } catch (error) {
            ++failures;
            console.log(`FAIL: ${game.name}: ${error.message}`);
            if (game.complaints.length) console.log(`    the console said:\n    ${game.complaints.join('\n    ')}`);
            await game.shot('failed').catch(() => {});
          }
          await context.close();
        }
      }
    } finally {
      await instance.close();
      rmSync(profile, { recursive: true, force: true });
    }
  }
} finally {
  server.kill();
}
console.log(failures ? `${failures} failed` : 'all passed');
process.exit(failures ? 1 : 0);
