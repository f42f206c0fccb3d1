// SPDX-License-Identifier: GPL-3.0-or-later
// The page kept and installed (web/service-worker.js, web/keep-offline.js,
// the manifests): a second visit fetches nothing but the check for a new
// build, a reload with the network gone plays a whole game, a second build
// served at the same address runs whole at the next visit, and Chromium finds
// the page installable. Each serves the page itself, to stop it or change it.
// Chromium only: the worker and the manifest are the same page in Firefox.
import { cpSync, mkdtempSync, readFileSync, renameSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { serve } from './serve.mjs';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The browser's notes on a check for a new build with no network: expected.
const noNetwork = /ERR_CONNECTION_REFUSED|Failed to update a ServiceWorker|error occurred when fetching the script/;

async function started(game) {
  await game.windowShown('FormNewgame');
  await game.click('start_game', { window: 'FormNewgame' });
  await game.windowGone('FormNewgame');
}

const cacheNames = (page) => page.evaluate(async () => caches.keys());
const buildOf = (dir) => /const build = '([0-9a-f]+)'/.exec(readFileSync(path.join(dir, 'service-worker.js'), 'utf8'))[1];

export function offlineScenarios({ playToTheEnd, webDir }) {
  const chromium = { screen: { width: 1280, height: 900 }, browsers: ['chromium'], languages: ['zh-TW'] };
  return {
    offline: {
      ...chromium,
      async run(game, { lang }) {
        const { server, url } = await serve(webDir);
        try {
          await game.page.goto(`${url}?lang=${lang}`);
          await game.windowShown('FormNewgame');
          await sleep(1000);
          const kept = await cacheNames(game.page);
          if (kept.join() !== `ravlo-${buildOf(webDir)}`) throw new Error(`the caches after a first visit: ${kept.join()}`);
          const fetched = [];
          const onResponse = (response) => response.fromServiceWorker() || !response.url().startsWith(url)
            || fetched.push(new URL(response.url()).pathname);
          game.page.on('response', onResponse);
          await game.page.reload();
          await game.windowShown('FormNewgame');
          game.page.off('response', onResponse);
          const others = fetched.filter((name) => !name.endsWith('/service-worker.js'));
          if (others.length) throw new Error(`a second visit fetched ${others.join(', ')} from the network`);
        } finally {
          server.kill();
        }
        await sleep(300);
        await game.page.reload();
        await started(game);
        const remark = await playToTheEnd(game);
        game.complaints = game.complaints.filter((line) => !noNetwork.test(line));
        return `second visit: nothing but the check fetched; offline, closing remark "${remark}"`;
      },
    },

    // A browser without service workers (a private window that forbids them):
    // the page as it was, a whole game.
    without_worker: {
      ...chromium,
      async run(game, { lang }) {
        // An address of its own, where no worker was ever registered.
        const { server, url } = await serve(webDir);
        try {
          await game.page.evaluateOnNewDocument(() => { delete Navigator.prototype.serviceWorker; });
          let kept = 0;
          game.page.on('response', (response) => { kept += response.fromServiceWorker() ? 1 : 0; });
          await game.page.goto(`${url}?lang=${lang}`);
          await started(game);
          const remark = await playToTheEnd(game);
          if (await game.page.evaluate(() => 'serviceWorker' in navigator)) throw new Error('the page still had service workers');
          if (kept) throw new Error(`${kept} files came from a service worker`);
          return `no service worker; closing remark "${remark}"`;
        } finally {
          server.kill();
        }
      },
    },

    update: {
      ...chromium,
      async run(game, { lang }) {
        // Two builds: the second's page and program say so, and its hash differs.
        const root = mkdtempSync(path.join(tmpdir(), 'ravlo-builds-'));
        const second = path.join(root, 'second');
        cpSync(webDir, second, { recursive: true, dereference: true });
        const first = buildOf(webDir);
        const next = [...first].reverse().join('');
        for (const [file, mark] of [['ravlo-page.js', 'window.ravloSecondPage = true;'], ['ravlo.js', 'globalThis.ravloSecondProgram = true;']]) {
          writeFileSync(path.join(second, file), `${readFileSync(path.join(second, file), 'utf8')}\n${mark}\n`);
        }
        const worker = path.join(second, 'service-worker.js');
        writeFileSync(worker, readFileSync(worker, 'utf8').replace(first, next));
        const site = path.join(root, 'site');
        symlinkSync(webDir, site);
        const { server, url } = await serve(root);
        try {
          await game.page.goto(`${url}site/?lang=${lang}`);
          await game.windowShown('FormNewgame');
          await sleep(1000);
          symlinkSync(second, `${site}.new`);
          renameSync(`${site}.new`, site);
          await game.page.goto(`${url}site/?lang=${lang}`);
          await game.page.waitForFunction(() => window.ravloSecondPage === true, { timeout: 30000 });
          await started(game);
          const marks = await game.page.evaluate(() => [window.ravloSecondPage, globalThis.ravloSecondProgram]);
          if (!marks.every(Boolean)) throw new Error(`the second visit ran the second build's page ${marks[0]}, program ${marks[1]}`);
          const kept = await cacheNames(game.page);
          if (kept.join() !== `ravlo-${next}`) throw new Error(`the caches after the update: ${kept.join()}`);
          const remark = await playToTheEnd(game);
          return `the second build ran whole, its cache alone kept; closing remark "${remark}"`;
        } finally {
          server.kill();
          rmSync(root, { recursive: true, force: true });
        }
      },
    },

    // Chromium's own check (DevTools' Page.getInstallabilityErrors), in the
    // browser's own profile: a private one is never installable.
    installable: {
      ...chromium,
      async run(game, { lang, browser }) {
        const page = await browser.defaultBrowserContext().newPage();
        try {
          await page.goto(`${game.page.url().split('?')[0]}?lang=${lang}`);
          await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
          const cdp = await page.createCDPSession();
          let errors = [];
          for (let tries = 0; tries < 20; ++tries) {
            ({ installabilityErrors: errors } = await cdp.send('Page.getInstallabilityErrors'));
            if (!errors.length) break;
            await sleep(500);
          }
          if (errors.length) throw new Error(`installability errors: ${JSON.stringify(errors)}`);
          const { url: manifest } = await cdp.send('Page.getAppManifest');
          return `installable, no errors; manifest ${new URL(manifest).pathname}`;
        } finally {
          await page.close();
        }
      },
    },
  };
}
