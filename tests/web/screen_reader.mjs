// SPDX-License-Identifier: GPL-3.0-or-later
// A screen reader's game on the page, through the game's accessibility mirror
// alone (web/accessibility_mirror.cpp): no canvas coordinates, no mouse.
// The same questions as the AT-SPI run on Linux (tests/ui/atspi/play_game.py):
// - the new-game dialog's start button is found by its name and pressed;
// - every cell tells its board and place, and nothing else, in its description,
//   and the player's cells' elements lie over the cells drawn;
// - while the covers lie on the computer's board its cells are named as
//   covered, and no node of the main window but the player's cells, the
//   lists and the scores says a digit; two deals give the same strings there;
// - a call by a cell's press: the list grows by that number, the cell turns
//   pressed and says so in its name; both lists and scores agree with the game;
// - played to the end, the closing remark is an alert dialog, heard in the
//   assertive live region; then the computer's cells read 1 to 25;
// - the hand entry, opened by its option and its start, takes all 25 numbers,
//   gives the last back by the context-menu action, and starts;
// - help and about open from the menu's elements, and close by their close
//   boxes' elements; while one is open, the main window's elements do nothing.
//
// Chromium's tree is its own accessibility tree (DevTools' Accessibility
// domain). Firefox's is read from the layer's roles and names in the DOM, and
// where puppeteer can ask Firefox's own tree (ARIA queries: a role and a name),
// the controls are found there: every named press, and the cells after the deal.
import { readFileSync } from 'node:fs';

// The game's words, as its sources say them (the original) and as each
// translation (translations/ravlo_<code>.ts) words them.
const SOURCES = {
  player: '你的格子，', computer: '電腦的格子，', place: '第%1橫列，第%2直行', crossed: ' 已消去', covered: '蓋著',
  empty: '空白', start: '開始遊戲', scores: ['你的分數', '電腦的分數'], lists: ['你點過的數字', '電腦點過的數字'],
  separator: '、', alert: '電腦放話 - %1', ordinals: ['一', '二', '三', '四', '五'], more: '進階>>', byHand: '自行輸入',
  game: '遊戲(G)', newGame: '新的一局', help: '說明(H)', helpItem: '說明主題', about: '關於...',
  nameBox: '請輸入您的大名:', target: '勝利條件', lines: '得到 %1 條勝利',
};
const CODES = { 'zh-TW': null, en: 'en', 'zh-CN': 'zh_CN' };
// A window's close box is named with Qt's own word for a title bar's close
// box, as Qt's translations (qtbase_<code>.qm) say it.
const CLOSE = { 'zh-TW': '關閉', en: 'Close', 'zh-CN': '关闭' };

function wordsFor(lang) {
  const code = CODES[lang];
  const unescape = (text) => text.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&apos;/g, "'")
    .replace(/&amp;/g, '&');
  const table = new Map();
  if (code) {
    const ts = readFileSync(new URL(`../../translations/ravlo_${code}.ts`, import.meta.url), 'utf8');
    for (const [, source, translation] of ts.matchAll(/<source>([^<]*)<\/source>(?:(?!<\/message>)[\s\S])*?<translation[^>]*>([^<]*)<\/translation>/g)) {
      if (!table.has(unescape(source))) table.set(unescape(source), unescape(translation));
    }
  }
  const say = (source) => {
    if (Array.isArray(source)) return source.map(say);
    if (!code) return source;
    check(table.has(source), `no ${code} translation of "${source}"`);
    return table.get(source);
  };
  const words = Object.fromEntries(Object.entries(SOURCES).map(([k, v]) => [k, say(v)]));
  // A score reads its side's words, a blank and the score; a remark's title ends with its number.
  words.scores = words.scores.map((s) => `${s} `);
  words.alert = words.alert.replace('%1', '');
  // A name box is named by its label's words, blanks folded (as Qt's simplified()).
  words.nameBox = words.nameBox.replace(/\s+/g, ' ').trim();
  words.close = CLOSE[lang];
  return words;
}
const DIGIT = /[0-9\uff10-\uff19]/;

class Failure extends Error {}
function check(condition, message) {
  if (!condition) throw new Failure(message);
}

// A node as both browsers give it: role, name, description, states, children.
function walk(node, visit) {
  visit(node);
  for (const kid of node.children) walk(kid, visit);
}
const all = (tree) => {
  const list = [];
  walk(tree, (n) => list.push(n));
  return list;
};

// Chromium: the accessibility tree, its ignored and unnamed generic nodes left out.
async function chromiumTree(page, session) {
  const { nodes } = await session.send('Accessibility.getFullAXTree');
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const property = (n, name) => (n.properties || []).find((p) => p.name === name)?.value?.value;
  // Pressed and checked are tristates: "true", "false" or "mixed".
  const tristate = (n, name) => {
    const value = property(n, name);
    return value === undefined ? undefined : value === true || value === 'true';
  };
  const convert = (n) => {
    const kids = (n.childIds || []).map((id) => byId.get(id)).filter(Boolean).flatMap(convert);
    const role = n.role?.value;
    if (n.ignored || role === 'InlineTextBox' || ((role === 'generic' || role === 'none') && !n.name?.value)) return kids;
    return [{
      role: role === 'StaticText' ? 'text' : role, name: n.name?.value || '', description: n.description?.value || '',
      value: n.value?.value, pressed: tristate(n, 'pressed'), checked: tristate(n, 'checked'),
      disabled: Boolean(property(n, 'disabled')), backend: n.backendDOMNodeId,
      children: role === 'StaticText' ? [] : kids,
    }];
  };
  return { role: 'root', name: '', description: '', children: convert(nodes[0]) };
}

// Firefox: the layer's elements, with the roles and names they declare.
async function domTree(page) {
  return page.evaluate(() => {
    let next = 0;
    window.ravloReaderTargets = new Map();
    const convert = (e) => {
      const kids = Array.from(e.children).flatMap(convert);
      const role = e.getAttribute('role')
        || (e.tagName === 'BUTTON' ? 'button' : e.type === 'range' ? 'slider' : ['INPUT', 'TEXTAREA'].includes(e.tagName) ? 'textbox' : null);
      const text = !e.children.length && e.textContent ? e.textContent : '';
      if (!role && !text) return kids;
      const id = ++next;
      window.ravloReaderTargets.set(id, e);
      const pressed = e.getAttribute('aria-pressed');
      const checked = e.getAttribute('aria-checked');
      return [{
        role: role || 'text', name: e.getAttribute('aria-label') || text, description: e.getAttribute('aria-description') || '',
        value: ['INPUT', 'TEXTAREA'].includes(e.tagName) ? e.value : undefined, pressed: pressed === null ? undefined : pressed === 'true',
        checked: checked === null ? undefined : checked === 'true', disabled: e.getAttribute('aria-disabled') === 'true',
        target: id, children: role ? kids : [],
      }];
    };
    const mirror = document.getElementById('ravlo-mirror');
    return { role: 'root', name: '', description: '', children: mirror ? convert(mirror) : [] };
  });
}

export class Reader {
  constructor(game, browser, lang) {
    this.game = game;
    this.page = game.page;
    this.browser = browser;
    this.said = wordsFor(lang);
  }

  async tree() {
    if (this.browser === 'chromium') {
      if (!this.session) this.session = await this.page.createCDPSession();
      return chromiumTree(this.page, this.session);
    }
    return domTree(this.page);
  }

  async waitFor(what, test, timeout = 20000) {
    const until = Date.now() + timeout;
    for (;;) {
      const tree = await this.tree();
      const found = test(tree);
      if (found) return found;
      if (Date.now() > until) {
        throw new Failure(`waited in vain for ${what}; windows: ${tree.children.flatMap((n) => n.children)
          .filter((n) => ['dialog', 'alertdialog', 'region', 'menu'].includes(n.role)).map((n) => `${n.role} "${n.name}"`).join(', ')}`);
      }
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }

  // The keyboard's focus on an element, for the keys typed next.
  async focus(node) {
    if (this.browser === 'chromium') await this.session.send('DOM.focus', { backendNodeId: node.backend });
    else await this.page.evaluate((id) => window.ravloReaderTargets.get(id).focus(), node.target);
  }

  // Where an element lies on the page (CSS px): touch exploration finds it there.
  async rect(node) {
    if (this.browser === 'chromium') {
      const { model } = await this.session.send('DOM.getBoxModel', { backendNodeId: node.backend });
      const [x0, y0, x1, , , y2] = model.border;
      return { left: x0, top: y0, right: x1, bottom: y2 };
    }
    return this.page.evaluate((id) => {
      const { left, top, right, bottom } = window.ravloReaderTargets.get(id).getBoundingClientRect();
      return { left, top, right, bottom };
    }, node.target);
  }

  // A screen reader's press: a click on the element, as its default action is.
  async press(node, which = 'click') {
    if (this.browser === 'chromium') {
      const { object } = await this.session.send('DOM.resolveNode', { backendNodeId: node.backend });
      await this.session.send('Runtime.callFunctionOn', {
        objectId: object.objectId, awaitPromise: false,
        functionDeclaration: which === 'click' ? 'function () { this.click(); }'
          : 'function () { this.dispatchEvent(new MouseEvent("contextmenu", { bubbles: true, cancelable: true, button: 2 })); }',
      });
      await this.session.send('Runtime.releaseObject', { objectId: object.objectId });
    } else {
      await this.page.evaluate((id, kind) => {
        const element = window.ravloReaderTargets.get(id);
        if (kind === 'click') element.click();
        else element.dispatchEvent(new MouseEvent('contextmenu', { bubbles: true, cancelable: true, button: 2 }));
      }, node.target, which);
    }
  }
}

const textOf = (node) => node.name || all(node).filter((n) => n.role === 'text').map((n) => n.name).join('');
const windows = (tree, role) => all(tree).filter((n) => n.role === role);

// The main window's nodes, as Board in the AT-SPI run reads them.
function board(tree, said) {
  const main = windows(tree, 'region')[0];
  check(main, 'no main window');
  const nodes = all(main);
  const player = nodes.filter((n) => n.role === 'button' && n.description.startsWith(said.player));
  const computer = nodes.filter((n) => n.role === 'button' && n.description.startsWith(said.computer));
  const lists = nodes.filter((n) => n.role === 'list');
  check(player.length === 25, `expected 25 player's cells, found ${player.length}`);
  check(computer.length === 25, `expected 25 computer's cells, found ${computer.length}`);
  check(lists.length === 2, `expected two lists, found ${lists.length}`);
  // A list item is named by its author only: a screen reader reads its text.
  const items = lists.map((list) => list.children.filter((n) => n.role === 'listitem').map(textOf));
  const scores = nodes.filter((n) => n.role === 'text' && said.scores.some((s) => n.name.startsWith(s))).map((n) => n.name);
  return { main, nodes, player, computer, lists, items, scores };
}

const places = (said) => said.ordinals.flatMap((row) => said.ordinals.map((column) => said.place.replace('%1', row).replace('%2', column)));
const numberOf = (said, cell) => (cell.name.endsWith(said.crossed) ? cell.name.slice(0, -said.crossed.length) : cell.name);

// What a node tells but its place on the board (fixed words, digits in English).
function told(said, node) {
  const description = places(said).some((p) => node.description === said.player + p || node.description === said.computer + p)
    ? '' : node.description;
  return [node.name, description, node.value === undefined ? '' : String(node.value)];
}

function checkNoLeak(said, tree, when) {
  const b = board(tree, said);
  for (const cell of b.computer) {
    for (const text of told(said, cell)) check(!DIGIT.test(text), `${when}: a covered computer's cell says "${text}"`);
    check(cell.children.length === 0, `${when}: a computer's cell has children`);
    check(numberOf(said, cell) === said.covered, `${when}: a covered computer's cell is named "${cell.name}"`);
  }
  const allowed = new Set([...b.player, ...b.lists, ...b.lists.flatMap((l) => all(l))]);
  for (const node of b.nodes) {
    if (allowed.has(node)) continue;
    // A row or a cell of the player's grid is named by its contents.
    if ((node.role === 'row' || node.role === 'gridcell') && all(node).some((n) => b.player.includes(n))) continue;
    if (node.role === 'text' && said.scores.some((s) => node.name.startsWith(s))) continue;
    for (const text of told(said, node)) check(!DIGIT.test(text), `${when}: ${node.role} "${node.name}" says "${text}"`);
  }
  return b;
}

// Every string of the computer's covered board: the same whatever the deal.
// Which cells the computer has called shows on its covers: that is left out.
const coveredStrings = (said, tree) => JSON.stringify(board(tree, said).computer
  .map((n) => [n.role, numberOf(said, n), n.description, n.value, n.disabled, n.children.length]));

// Both lists and both scores, as the game itself reports them (web/probe.cpp).
async function checkAgainstProbe(game, said, b, when) {
  const widgets = await game.widgets();
  for (const [side, name] of ['playerList', 'pcList'].entries()) {
    const rows = widgets.find((w) => w.name === name).rows;
    check(JSON.stringify(rows) === JSON.stringify(b.items[side]), `${when}: list ${side} reads ${b.items[side]}, the game has ${rows}`);
    check(b.lists[side].name === said.lists[side], `${when}: list ${side} is named "${b.lists[side].name}"`);
    const description = b.lists[side].description;
    check(rows.length === 0 ? !description : description.split(said.separator).join() === rows.join(),
          `${when}: list ${side} says "${description}"`);
  }
  for (const [side, name] of ['getline(0)', 'getline(1)'].entries()) {
    const score = widgets.find((w) => w.name === name).text;
    check(b.scores.includes(said.scores[side] + score), `${when}: the scores read ${b.scores}, the game has ${score}`);
  }
}

// Found by its role and name, and pressed. In Firefox, found in Firefox's own
// accessibility tree (puppeteer's ARIA query reads it).
async function pressNamed(reader, within, role, name) {
  const node = await reader.waitFor(`${role} "${name}"`, (tree) => all(within(tree) || { children: [] })
    .find((n) => n.role === role && n.name === name && !n.disabled));
  if (reader.browser !== 'firefox') return reader.press(node);
  const found = await reader.page.$$(`aria/${name}[role="${role}"]`);
  check(found.length === 1, `Firefox's tree has ${found.length} ${role} named "${name}"`);
  await found[0].evaluate((element) => element.click());
  return Promise.all(found.map((handle) => handle.dispose()));
}

// Firefox's own tree names the cells as the layer does.
async function firefoxNames(reader, b) {
  const count = async (name) => {
    const found = await reader.page.$$(`aria/${name}[role="button"]`);
    await Promise.all(found.map((handle) => handle.dispose()));
    return found.length;
  };
  const covered = await count(reader.said.covered) + await count(reader.said.covered + reader.said.crossed);
  check(covered === 25, `Firefox's tree has ${covered} covered cells`);
  for (const cell of b.player) check(await count(cell.name) === 1, `Firefox's tree has no one cell "${cell.name}"`);
}

// Each player's cell's element lies over the cell drawn, at the page's scale:
// touch exploration finds a control where it is drawn.
async function checkOverTheCells(game, reader, b) {
  const drawn = (await game.widgets()).filter((w) => w.window === 'Form1' && /^Command1\(/.test(w.name));
  for (const cell of b.player) {
    const number = numberOf(reader.said, cell);
    const under = drawn.find((w) => w.text === number);
    check(under, `no cell of the player's board is drawn with ${number}`);
    const [left, top] = await game.onPage(under.x, under.y);
    const [right, bottom] = await game.onPage(under.x + under.width, under.y + under.height);
    const at = await reader.rect(cell);
    const off = Math.max(Math.abs(at.left - left), Math.abs(at.top - top), Math.abs(at.right - right), Math.abs(at.bottom - bottom));
    check(off < 1, `the element of cell ${number} lies at ${JSON.stringify(at)}, the cell is drawn at ${[left, top, right, bottom]}`);
  }
}

const live = (tree, role) => all(tree).filter((n) => n.role === role).map((n) => all(n).filter((k) => k.role === 'text').map((k) => k.name).join(' ')).join(' ');

export async function screenReaderRun(game, browser, lang) {
  const reader = new Reader(game, browser, lang);
  const said = reader.said;
  const dialog = (role, name) => (tree) => windows(tree, role).find((n) => !name || n.name.startsWith(name));
  const log = [];

  // The start, pressed by its name.
  await pressNamed(reader, dialog('dialog'), 'button', said.start);
  let tree = await reader.waitFor('the deal', (t) => windows(t, 'dialog').length === 0
    && board(t, said).player.every((c) => DIGIT.test(c.name)) && t);
  let b = checkNoLeak(said, tree, 'after the deal');
  const firstDeal = coveredStrings(said, tree);
  for (const [cells, prefix] of [[b.player, said.player], [b.computer, said.computer]]) {
    const got = cells.map((c) => c.description).sort();
    check(JSON.stringify(got) === JSON.stringify(places(said).map((p) => prefix + p).sort()), `cells described ${got}`);
  }
  const numbers = b.player.map((c) => Number(numberOf(said, c))).sort((x, y) => x - y);
  check(numbers.join() === Array.from({ length: 25 }, (_, i) => i + 1).join(), `the player's cells read ${numbers}`);
  await checkAgainstProbe(game, said, b, 'after the deal');
  if (browser === 'firefox') await firefoxNames(reader, b);
  await checkOverTheCells(game, reader, b);

  // Called cell by cell, checked after every exchange, to the closing remark.
  let alert = null;
  for (let turn = 0; turn < 25 && !alert; ++turn) {
    const open = b.player.find((c) => !c.pressed && !c.disabled);
    check(open, 'no cell left to call and no closing remark');
    const number = numberOf(said, open);
    const count = b.items[0].length;
    await reader.press(open);
    tree = await reader.waitFor('the next call or the closing remark', (t) => dialog('alertdialog')(t)
      || (board(t, said).items[0].length > count && board(t, said).items[1].length >= board(t, said).items[0].length && t));
    if (tree.role !== 'root') {
      alert = tree;
      tree = await reader.tree();
    }
    b = board(tree, said);
    if (!alert) {
      check(b.items[0][b.items[0].length - 1] === number, `the list ends with ${b.items[0].at(-1)}, called ${number}`);
      const called = b.player.find((c) => numberOf(said, c) === number);
      check(called.pressed === true && called.name === number + said.crossed, `the called cell reads "${called.name}", pressed ${called.pressed}`);
      await checkAgainstProbe(game, said, b, `turn ${turn + 1}`);
      checkNoLeak(said, tree, `turn ${turn + 1}`);
    }
  }
  check(alert, 'the game never ended');
  check(alert.name.startsWith(said.alert), `the closing remark is named "${alert.name}"`);
  const heard = await reader.waitFor('the closing remark in the live region', (t) => {
    const words = live(t, 'alert');
    return words.startsWith(said.alert) && words;
  });
  log.push(`closing remark heard: "${heard}"`);
  const ok = all(alert).find((n) => n.role === 'button');
  check(ok, 'the closing remark has no button');
  await reader.press(ok);
  tree = await reader.waitFor('the uncovered board', (t) => !dialog('alertdialog')(t)
    && board(t, said).computer.every((c) => DIGIT.test(c.name)) && t);
  const revealed = board(tree, said).computer.map((c) => Number(numberOf(said, c))).sort((x, y) => x - y);
  check(revealed.join() === Array.from({ length: 25 }, (_, i) => i + 1).join(), `the uncovered cells read ${revealed}`);

  // A new game from the menu, placed by hand.
  const main = (t) => windows(t, 'region')[0];
  await pressNamed(reader, main, 'menuitem', said.game);
  await pressNamed(reader, (t) => windows(t, 'menu')[0], 'menuitem', said.newGame);
  await pressNamed(reader, dialog('dialog'), 'button', said.more);
  // A name typed into its box, and the target moved down by one, by the keyboard.
  const control = (role, name) => reader.waitFor(`${role} "${name}"`, (t) => all(dialog('dialog')(t) || { children: [] })
    .find((n) => n.role === role && n.name === name));
  await reader.focus(await control('textbox', said.nameBox));
  await game.page.keyboard.down('Control');
  await game.page.keyboard.press('KeyA');
  await game.page.keyboard.up('Control');
  await game.page.keyboard.type('Ada Lovelace');
  await reader.waitFor('the name typed', (t) => all(dialog('dialog')(t) || { children: [] })
    .some((n) => n.role === 'textbox' && n.name === said.nameBox && n.value === 'Ada Lovelace'));
  const slider = await control('slider', said.target);
  await reader.focus(slider);
  await game.page.keyboard.press('ArrowLeft');
  const fewer = said.lines.replace('%1', '4');
  await reader.waitFor('the target moved', (t) => all(dialog('dialog')(t) || { children: [] })
    .some((n) => n.role === 'slider' && n.description === fewer));
  // The layer shows nothing but the keyboard's focus, here on the slider.
  await game.shot('screen-reader-focus');
  const shown = await game.widgets();
  check(shown.find((w) => w.name === 'p_name').text === 'Ada Lovelace', 'the name box did not take the name');
  check(shown.find((w) => w.name === 'winline_txt').text === '4', 'the target box does not say 4');
  await pressNamed(reader, dialog('dialog'), 'radio', said.byHand);
  await reader.waitFor('the option chosen', (t) => all(dialog('dialog')(t) || { children: [] })
    .some((n) => n.role === 'radio' && n.name === said.byHand && n.checked));
  await pressNamed(reader, dialog('dialog'), 'button', said.start);
  const entry = await reader.waitFor('the hand entry', (t) => {
    const d = dialog('dialog')(t);
    return d && all(d).filter((n) => n.role === 'button' && n.name === said.empty).length === 25 && d;
  });
  const cells = all(entry).filter((n) => n.role === 'button' && n.name === said.empty);
  for (const [i, cell] of cells.entries()) {
    await reader.press(cell);
    await reader.waitFor(`number ${i + 1} placed`, (t) => all(dialog('dialog')(t) || { children: [] })
      .filter((n) => n.role === 'button' && n.name === said.empty).length === 24 - i);
  }
  const last = all(dialog('dialog')(await reader.tree())).filter((n) => n.role === 'button' && n.name === '25');
  check(last.length === 1, 'no cell reads 25');
  await reader.press(last[0], 'contextmenu');
  tree = await reader.waitFor('the last number taken back', (t) => all(dialog('dialog')(t) || { children: [] })
    .filter((n) => n.role === 'button' && n.name === said.empty).length === 1 && t);
  const start = all(dialog('dialog')(tree)).find((n) => n.role === 'button' && n.name === said.start);
  check(start && start.disabled, 'the hand entry can start with a number missing');
  await reader.press(all(dialog('dialog')(tree)).find((n) => n.role === 'button' && n.name === said.empty));
  await pressNamed(reader, dialog('dialog'), 'button', said.start);
  tree = await reader.waitFor('the hand-placed game', (t) => windows(t, 'dialog').length === 0
    && board(t, said).player.every((c) => DIGIT.test(c.name)) && t);
  const placed = board(tree, said).player.map((c) => numberOf(said, c));
  check(placed.join() === Array.from({ length: 25 }, (_, i) => String(i + 1)).join(), `the hand-placed board reads ${placed}`);
  checkNoLeak(said, tree, 'after the second deal');
  check(all(board(tree, said).main).some((n) => n.role === 'grid' && n.name === 'Ada Lovelace'), 'the player\'s board is not named as typed');
  check(coveredStrings(said, tree) === firstDeal, 'the covered board reads differently in another deal');

  // Help and about, from the menu's elements, each closed by its close box's.
  const closeBox = (window) => window.children.find((n) => n.role === 'button' && n.name === said.close);
  check(closeBox(main(tree)), `the main window has no close box named "${said.close}"`);
  for (const [item, blockedToo] of [[said.helpItem, true], [said.about, false]]) {
    await pressNamed(reader, main, 'menuitem', said.help);
    await pressNamed(reader, (t) => windows(t, 'menu')[0], 'menuitem', item);
    tree = await reader.waitFor(`"${item}" open`, (t) => windows(t, 'dialog').length === 1 && t);
    const shown = windows(tree, 'dialog')[0];
    log.push(`"${shown.name}" open: ${all(shown).filter((n) => n.role === 'text').length} texts`);
    if (blockedToo) {
      // The main window under it takes no press: not its menu, not its close box.
      await reader.press(all(main(tree)).find((n) => n.role === 'menuitem' && n.name === said.help));
      await reader.press(closeBox(main(tree)));
      await new Promise((resolve) => setTimeout(resolve, 600));
      const after = await reader.tree();
      check(windows(after, 'menu').length === 0, 'the main window\'s menu opened under a modal window');
      check(main(after) && windows(after, 'dialog').length === 1, 'the main window closed under a modal window');
      check(await game.page.evaluate(() => document.getElementById('message').hidden), 'the game ended under a modal window');
    }
    const box = closeBox(shown);
    check(box, `"${shown.name}" has no close box named "${said.close}"`);
    // It lies over the close box drawn at the right of the title bar (4 px
    // frame, 18 px bar, 14 px box), as a finger exploring the screen finds it.
    const fold = (text) => text.replace(/\s+/g, ' ');  // as Chromium's tree names it
    const drawn = (await game.widgets()).find((w) => w.isWindow && fold(w.text) === fold(shown.name));
    check(drawn, `the game shows no window "${shown.name}"`);
    const [x, y] = await game.onPage(drawn.frame[0] + drawn.frame[2] - 4 - 9, drawn.frame[1] + 4 + 9);
    const at = await reader.rect(box);
    check(at.left < x && x < at.right && at.top < y && y < at.bottom,
          `"${shown.name}"'s close box lies at ${JSON.stringify(at)}, drawn at ${x}, ${y}`);
    await reader.press(box);
    tree = await reader.waitFor(`"${shown.name}" closed`, (t) => windows(t, 'dialog').length === 0 && t);
  }
  // The main window takes presses again.
  await pressNamed(reader, main, 'menuitem', said.help);
  tree = await reader.waitFor('the help menu', (t) => windows(t, 'menu').length === 1 && t);
  log.push(`help and about closed by "${said.close}"`);
  return { log, tree };
}
