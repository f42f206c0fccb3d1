// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the web app's icons from assets/icons/ravlo.svg in Debian's Chromium:
// 192 and 512 px as the icon is, and a maskable 512 px one, the icon within
// the middle 80 % a platform may cut to a circle, on the page's colour.
// Usage: node tests/web/draw-icons.mjs   (writes assets/icons/ravlo-{192,512,maskable-512}.png)
import { readFileSync } from 'node:fs';
import puppeteer from 'puppeteer-core';

const svg = readFileSync(new URL('../../assets/icons/ravlo.svg', import.meta.url), 'utf8');
const browser = await puppeteer.launch({ browser: 'chrome', executablePath: '/usr/bin/chromium', headless: true,
                                         args: ['--no-sandbox', '--disable-gpu'] });
const page = await browser.newPage();
for (const [name, size, inset, background] of [['ravlo-192', 192, 0, 'transparent'], ['ravlo-512', 512, 0, 'transparent'],
                                                ['ravlo-maskable-512', 512, 0.2, '#3a6ea5']]) {
  await page.setViewport({ width: size, height: size });
  const side = size * (1 - 2 * inset);
  await page.setContent(`<body style="margin:0;background:${background}"><div style="position:absolute;left:${size * inset}px;` +
                        `top:${size * inset}px;width:${side}px;height:${side}px">${svg.replace('<svg ', '<svg width="100%" height="100%" ')}</div></body>`);
  await page.screenshot({ path: new URL(`../../assets/icons/${name}.png`, import.meta.url).pathname, omitBackground: true });
}
await browser.close();
