// SPDX-License-Identifier: GPL-3.0-or-later
// The web build's bench, in Debian's Chromium (headless), served from the
// loopback by Python's http.server with no network delay, beside the floor: an
// empty Qt window built for WebAssembly the same way, on the same page
// (scripts/web/package.sh --floor).
//
//   bytes     what a first visit downloads, each file counted as the host sends
//             it: its brotli or gzip copy where the folder has one, else as it is;
//             in each language, whose faces alone the page downloads
//   start-up  from navigation to the frame after the game's main window and
//             new-game dialog (the floor's window) are shown: the frame in which
//             Qt paints them; new browser contexts, so nothing comes from a cache
//   exchange  a click on an open cell of the player's board, from the mouse's
//             press (the game answers the press) to the frame that paints the
//             computer's reply; at the page's fitted scale on a 1920 x 1080
//             desktop, and beside it (--today DIR) a build of the page from
//             before the fit, which drew at 1x
//   second    a second visit, in the same browser context after a first: what it
//   visit     downloads from the network (the page's service worker keeps the
//             rest), and its time to the first paint
//   the layer the screen readers' accessibility layer (web/accessibility_mirror.cpp):
//             from navigation to its new-game dialog's first button, and from
//             an exchange's press to the reply in the layer's computer's list
//
// Usage: node bench/web.mjs GAME_DIR FLOOR_DIR [--runs N] [--games N] [--today DIR]
// Prints Markdown rows for the README's table.
import { existsSync, mkdtempSync, rmSync, statSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import path from 'node:path';
import process from 'node:process';
import { serve, sleep } from '../tests/web/serve.mjs';

// puppeteer-core as pinned for the web tests; it downloads no browser.
const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const at = args.indexOf(name);
  return at >= 0 ? args[at + 1] : fallback;
};
const gameDir = path.resolve(args[0] || 'build/web');
const floorDir = path.resolve(args[1] || 'build/web-floor');
const runs = Number(option('--runs', '10'));
const games = Number(option('--games', '5'));
const today = option('--today', null);
const desktop = { width: 1920, height: 1080 };

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const quantile = (values, q) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(q * values.length))];
const ms = (value) => `${value.toFixed(1)} ms`;
const mb = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;

// Set before the page's own scripts run: once the windows named are shown,
// the time of the next frame, in which Qt paints them.
function watchFirstPaint(names) {
  const shown = () => {
    const module = window.ravlo;
    if (!module || !module._ravlo_widgets) return false;
    const list = JSON.parse(module.UTF8ToString(module._ravlo_widgets()));
    return names.every((name) => list.some((w) => w.isWindow && w.name === name));
  };
  const frame = () => {
    if (shown()) {
      window.ravloShown = performance.now();
      requestAnimationFrame(() => { window.ravloPainted = performance.now(); });
    }
    else requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
  const layer = () => {
    if (document.querySelector('#ravlo-mirror [role="dialog"] button')) window.ravloLayer = performance.now();
    else requestAnimationFrame(layer);
  };
  requestAnimationFrame(layer);
}

async function launch() {
  const profile = mkdtempSync(path.join(tmpdir(), 'ravlo-bench-'));
  const browser = await puppeteer.launch({
    browser: 'chrome', executablePath: '/usr/bin/chromium', headless: true, userDataDir: profile,
    protocolTimeout: 120000,
    args: ['--no-sandbox', '--disable-gpu', '--enable-unsafe-swiftshader', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--window-size=1280,900'] });
  return { browser, profile };
}

// One visit (a first one in a new context): the files the server sent, by
// the page or its service worker, and when the windows were painted.
async function visit(browser, server, names, { lang = 'zh-TW', context = null, viewport = { width: 1280, height: 900 } } = {}) {
  const { url } = server;
  context = context || await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  const sentBefore = server.server.sent.length;
  await page.evaluateOnNewDocument(watchFirstPaint, names);
  await page.goto(`${url}?lang=${lang}`);
  await page.waitForFunction(() => window.ravloPainted !== undefined, { timeout: 60000, polling: 50 });
  const [shown, painted] = await page.evaluate(() => [window.ravloShown, window.ravloPainted]);
  const layer = await page.evaluate(() => window.ravloLayer);
  // The page's own marks: the service worker ready (and the check for a new
  // build done), the files downloaded and the program compiled, the program
  // instantiated and about to start.
  const marks = await page.evaluate(() => ['ravlo-kept', 'ravlo-downloaded', 'ravlo-compiled']
    .map((name) => performance.getEntriesByName(name)[0]?.startTime ?? NaN));
  // The worker's files of a first visit may still be on their way.
  await sleep(300);
  const requests = server.server.sent.slice(sentBefore);
  const fetched = requests.filter((request) => request.status === 200).map((request) => request.path);
  return { context, page, shown, painted, layer, marks, fetched, requests };
}

// With RAVLO_BENCH_TRACE set, a visit's phases on the page's timeline.
function trace(which, run, kind, { marks, shown, painted }) {
  if (!process.env.RAVLO_BENCH_TRACE) return;
  const phases = ['worker ready', 'downloaded and compiled', 'instantiated', 'windows shown', 'painted'];
  const times = [...marks, shown, painted].map((time, i) => `${phases[i]} ${Number(time ?? NaN).toFixed(0)}`);
  console.error(`${which} ${run}, ${kind} visit: ${times.join(', ')} ms`);
}

// What the host sends for each file fetched (as often as it was): raw, or its
// brotli or gzip copy.
function bytes(dir, files) {
  const total = { raw: 0, br: 0, gz: 0 };
  for (const name of files) {
    const file = path.join(dir, name === '/' ? 'index.html' : name);
    if (!existsSync(file)) continue;
    const raw = statSync(file).size;
    total.raw += raw;
    total.br += existsSync(`${file}.br`) ? statSync(`${file}.br`).size : raw;
    total.gz += existsSync(`${file}.gz`) ? statSync(`${file}.gz`).size : raw;
  }
  return total;
}

async function widgets(page) {
  return page.evaluate(() => JSON.parse(window.ravlo.UTF8ToString(window.ravlo._ravlo_widgets())));
}

// A click in the middle of a control, where the page's fit puts it (a page
// from before the fit drew the game's pixels as the page's).
async function clickMiddle(page, w) {
  const { scale, left, top } = await page.evaluate(() => window.ravloFit || { scale: 1, left: 0, top: 0 });
  return page.mouse.click(left + (w.x + w.width / 2) * scale, top + (w.y + w.height / 2) * scale);
}

async function clickOn(page, name, window) {
  for (let i = 0; i < 600; ++i) {
    const target = (await widgets(page)).find((w) => w.name === name && w.window === window && w.enabled && !w.isWindow);
    if (target) return clickMiddle(page, target);
    await sleep(50);
  }
  throw new Error(`no ${name} in ${window}`);
}

// Exchanges of whole games: each click on an open cell, from the mouse's
// press to the frame that paints the computer's reply. The deciding click,
// which ends the game, is not an exchange.
async function exchanges(page, count) {
  await page.evaluate(() => {
    window.addEventListener('pointerdown', (event) => { window.ravloPressed = event.timeStamp; }, true);
  });
  const times = [];
  const layerTimes = [];
  for (let game = 0; game < count; ++game) {
    if (game > 0) {
      await sleep(500);
      if (!(await widgets(page)).some((w) => w.isWindow && w.name === 'FormNewgame')) {
        await clickOn(page, 'game', 'Form1');
        await clickOn(page, 'newgame', 'game');
      }
    }
    for (let tries = 0; ; ++tries) {
      if (tries === 100) throw new Error(`the new-game dialog of game ${game + 1} stays`);
      if (tries % 25 === 0) await clickOn(page, 'start_game', 'FormNewgame');
      if (!(await widgets(page)).some((w) => w.isWindow && w.name === 'FormNewgame')) break;
      await sleep(20);
    }
    for (;;) {
      const list = await widgets(page);
      const taunt = list.find((w) => w.window === 'taunt' && w.class === 'QPushButton');
      if (taunt) {
        await clickMiddle(page, taunt);
        break;
      }
      const called = new Set(list.filter((w) => w.rows).flatMap((w) => w.rows));
      const open = list.find((w) => w.window === 'Form1' && /^Command1\(/.test(w.name) && !called.has(w.text));
      if (!open) { await sleep(50); continue; }
      const before = list.find((w) => w.name === 'pcList').rows.length;
      const answered = page.evaluate((before) => new Promise((resolve) => {
        const asked = performance.now();
        // The reply in the accessibility layer's list of the computer's calls, once painted.
        const inLayer = () => {
          const list = document.querySelectorAll('#ravlo-mirror [role="list"]')[1];
          return list ? list.children.length > before : null;
        };
        const layered = (result) => {
          const seen = inLayer();
          if (seen === null || performance.now() - asked > 5000) resolve(result);
          else if (seen) resolve({ ...result, layered: performance.now() - window.ravloPressed });
          else setTimeout(() => layered(result), 0);
        };
        // Looked for at the start of each frame, in the page's own callback,
        // which runs before the one in which Qt draws: a reply seen there is
        // drawn in that frame. (A timer would not do: Chromium runs timers
        // only after the frame that follows an input, and so would see a
        // reply drawn in that frame one frame late.)
        const frame = () => {
          if (window.ravlo._ravlo_computer_calls() > before) {
            const took = performance.now() - window.ravloPressed;
            setTimeout(() => layered({ ended: false, took }), 0);
          } else if (performance.now() - asked > 1000
                     && JSON.parse(window.ravlo.UTF8ToString(window.ravlo._ravlo_widgets())).some((w) => w.isWindow && w.name === 'taunt')) {
            resolve({ ended: true });
          } else if (performance.now() - asked > 10000) {
            resolve({ ended: false, took: NaN });
          } else {
            requestAnimationFrame(frame);
          }
        };
        requestAnimationFrame(frame);
      }), before);
      await clickMiddle(page, open);
      const { ended, took, layered } = await answered;
      if (Number.isNaN(took)) throw new Error(`no reply in 10 s to a click on ${open.text} in game ${game + 1}`);
      if (!ended) times.push(took);
      if (!ended && layered !== undefined) layerTimes.push(layered);
      if (process.env.RAVLO_BENCH_TRACE) console.error(`game ${game}: ${open.text} ${ended ? 'ended' : `painted ${took.toFixed(1)}`}`);
    }
  }
  return { times, layerTimes };
}

const game = await serve(gameDir);
const floor = await serve(floorDir);
const before = today && await serve(today);
const { browser, profile } = await launch();
try {
  const version = await browser.version();
  const starts = { game: [], floor: [] };
  const seconds = { game: [], floor: [] };
  const secondSent = {};
  let sent = {};
  let exchangeTimes = [];
  let todayTimes = [];
  const layers = [];
  let layerTimes = [];
  for (let run = 0; run < runs; ++run) {
    // In turn, so that what else the machine does falls on both alike.
    for (const [which, server, names] of [['game', game, ['Form1', 'FormNewgame']], ['floor', floor, ['EmptyWindow']]]) {
      const seen = await visit(browser, server, names);
      trace(which, run, 'first', seen);
      starts[which].push(seen.painted);
      if (which === 'game' && seen.layer !== undefined) layers.push(seen.layer);
      if (run === 0) sent[which] = bytes(which === 'game' ? gameDir : floorDir, seen.fetched);
      await seen.page.close();
      // The second visit, in the same context, once the worker has kept the
      // first visit's files.
      await sleep(2000);
      const again = await visit(browser, server, names, { context: seen.context });
      trace(which, run, 'second', again);
      seconds[which].push(again.painted);
      if (run === 0) {
        secondSent[which] = { requests: again.requests.map((request) => `${request.path} ${request.status}`),
                              ...bytes(which === 'game' ? gameDir : floorDir, again.fetched) };
      }
      await seen.context.close();
    }
  }
  // The exchange on a large desktop: at the fitted scale, and today's at 1x.
  {
    const seen = await visit(browser, game, ['Form1', 'FormNewgame'], { viewport: desktop });
    ({ times: exchangeTimes, layerTimes } = await exchanges(seen.page, games));
    await seen.context.close();
    if (before) {
      const old = await visit(browser, before, ['Form1', 'FormNewgame'], { viewport: desktop });
      todayTimes = (await exchanges(old.page, games)).times;
      await old.context.close();
    }
  }
  // The other languages' first visits, for their bytes.
  const languages = { 'zh-TW': sent.game };
  for (const lang of ['en', 'zh-CN']) {
    const seen = await visit(browser, game, ['Form1', 'FormNewgame'], { lang });
    languages[lang] = bytes(gameDir, seen.fetched);
    await seen.context.close();
  }
  const g = Object.values(languages).reduce((most, each) => (each.br > most.br ? each : most));
  const f = sent.floor;
  console.log(`Chromium ${version}, headless, software WebGL; ${runs} first visits of each page, in turn; ` +
              `${exchangeTimes.length} exchanges in ${games} games.`);
  console.log('');
  console.log('| web | game | floor (an empty window) | game / floor | goal |');
  console.log('| --- | --- | --- | --- | --- |');
  const each = (kind) => Object.entries(languages).map(([lang, sizes]) => `${lang} ${mb(sizes[kind])}`).join(', ');
  console.log(`| first visit, brotli: the largest (each language) | ${mb(g.br)} (${each('br')}) | ${mb(f.br)} | **${(g.br / f.br).toFixed(2)}** | ≤ 1.3, ≤ 5 MB |`);
  console.log(`| first visit, gzip: the largest (each language) | ${mb(g.gz)} (${each('gz')}) | ${mb(f.gz)} | **${(g.gz / f.gz).toFixed(2)}** | ≤ 1.3 |`);
  console.log(`| first visit, as stored: the largest | ${mb(g.raw)} | ${mb(f.raw)} | ${(g.raw / f.raw).toFixed(2)} | |`);
  const [sg, sf] = [median(starts.game), median(starts.floor)];
  console.log(`| start-up to first paint, median (min–max) | ${ms(sg)} (${Math.min(...starts.game).toFixed(0)}–${Math.max(...starts.game).toFixed(0)}) ` +
              `| ${ms(sf)} (${Math.min(...starts.floor).toFixed(0)}–${Math.max(...starts.floor).toFixed(0)}) | **${(sg / sf).toFixed(2)}** | ≤ 1.3 |`);
  const [vg, vf] = [median(seconds.game), median(seconds.floor)];
  const asked = (list) => (list.length ? list.join(', ') : 'no request');
  console.log(`| second visit: downloaded, brotli (the requests the host answered) | ${secondSent.game.br} bytes (${asked(secondSent.game.requests)}) ` +
              `| ${secondSent.floor.br} bytes (${asked(secondSent.floor.requests)}) | | none of the game's files |`);
  console.log(`| second visit to first paint, median (min–max) | ${ms(vg)} (${Math.min(...seconds.game).toFixed(0)}–${Math.max(...seconds.game).toFixed(0)}) ` +
              `| ${ms(vf)} (${Math.min(...seconds.floor).toFixed(0)}–${Math.max(...seconds.floor).toFixed(0)}) | **${(vg / vf).toFixed(2)}** | ≤ 1.1 |`);
  const exchangeRow = (label, times) => `| ${label}: median, p90, max | ${ms(median(times))}, ${ms(quantile(times, 0.9))}, ${ms(Math.max(...times))}`;
  if (exchangeTimes.length) {
    console.log(`${exchangeRow('one exchange to its paint, 1920 x 1080, fitted', exchangeTimes)} | | | ≤ 16 ms |`);
  }
  if (todayTimes.length) {
    console.log(`${exchangeRow('one exchange to its paint, 1920 x 1080, the page before the fit (1×)', todayTimes)} | | ` +
                `fitted / 1×: **${(median(exchangeTimes) / median(todayTimes)).toFixed(2)}** | ≤ 1.2 |`);
  }
  if (layers.length) {
    console.log(`| start-up to the accessibility layer, median (min–max) | ${ms(median(layers))} ` +
                `(${Math.min(...layers).toFixed(0)}–${Math.max(...layers).toFixed(0)}) | | | |`);
  }
  if (layerTimes.length) {
    console.log(`| one exchange to the layer's reply: median, p90, max | ${ms(median(layerTimes))}, ` +
                `${ms(quantile(layerTimes, 0.9))}, ${ms(Math.max(...layerTimes))} | | | |`);
  }
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
  game.server.kill();
  floor.server.kill();
  if (before) before.server.kill();
}
