// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the game's accessibility mirror (web/accessibility_mirror.cpp):
// elements with ARIA roles over the canvas, each lying over its control, made
// and kept from what the game sends. Linked into the program's script (--pre-js).
//
// The elements let the mouse and fingers through to the canvas; a screen
// reader's click, or Enter or Space on a focused element, reaches the game as
// the control's accessible action. They keep nothing of their own in their
// attributes: which control an element stands for is kept here, in a map.
Module['ravloMirror'] = (function () {
  'use strict';

  const nodes = new Map();  // key -> { element, role, kids: [key], name }
  let polite = null;
  let assertive = null;
  let said = [];

  // The layer over the canvas, in the game's screen pixels: the page's fitting
  // makes it, where the page fits the game to the window; else it is made here,
  // over the canvas at its own scale.
  function overlay() {
    let layer = document.getElementById('ravlo-overlay');
    if (!layer) {
      layer = document.createElement('div');
      layer.id = 'ravlo-overlay';
      layer.style.cssText = 'position: fixed; left: 0; top: 0; width: 0; height: 0; overflow: visible; pointer-events: none; z-index: 1';
      document.body.appendChild(layer);
    }
    return layer;
  }

  function styleSheet() {
    const sheet = document.createElement('style');
    // Nothing of the layer is seen but the keyboard's focus; nothing takes the
    // mouse from the canvas.
    sheet.textContent = '#ravlo-mirror, #ravlo-mirror * { position: absolute; box-sizing: border-box; margin: 0; padding: 0;'
      + ' border: 0; background: transparent; color: transparent; font-size: 1px; overflow: visible; pointer-events: none;'
      + ' outline: none; appearance: none; -webkit-appearance: none; caret-color: transparent; white-space: nowrap; }'
      + ' #ravlo-mirror :focus-visible { outline: 2px solid #1a5fb4; }'
      + ' #ravlo-mirror input::-webkit-slider-thumb { -webkit-appearance: none; appearance: none; width: 0; height: 0; background: transparent; border: 0; }'
      + ' #ravlo-mirror input::-moz-range-thumb { width: 0; height: 0; background: transparent; border: 0; }'
      + ' #ravlo-mirror input::-moz-range-track, #ravlo-mirror input::-moz-range-progress { background: transparent; border: 0; }';
    document.head.appendChild(sheet);
  }

  // Where the whole mirror lies: the game's screen, and the two live regions.
  function makeRoot() {
    styleSheet();
    const mirror = document.createElement('div');
    mirror.id = 'ravlo-mirror';
    mirror.style.cssText = 'left: 0; top: 0';
    polite = document.createElement('div');
    polite.setAttribute('role', 'status');
    polite.setAttribute('aria-live', 'polite');
    assertive = document.createElement('div');
    assertive.setAttribute('role', 'alert');
    assertive.setAttribute('aria-live', 'assertive');
    mirror.append(polite, assertive);
    overlay().appendChild(mirror);
    return mirror;
  }

  // A window's close box has no interface: its key is its window's, after an "x".
  function activate(key, which) {
    if (key.startsWith('x')) Module._ravlo_mirror_close(Number(key.slice(1)));
    else Module._ravlo_mirror_act(Number(key), which);
  }

  // An element for one of the game's roles.
  // (Emscripten 3.1.6's minifier reads no optional chaining.)
  function has(key, what) {
    const node = nodes.get(key);
    return Boolean(node && node[what]);
  }

  function make(key, role, multiLine) {
    let element;
    if (role === 'button') {
      element = document.createElement('button');
      element.type = 'button';
    } else if (role === 'textbox') {
      element = document.createElement(multiLine ? 'textarea' : 'input');
      if (!multiLine) element.type = 'text';
      element.addEventListener('input', () => Module._ravlo_mirror_text(Number(key)));
    } else if (role === 'slider') {
      element = document.createElement('input');
      element.type = 'range';
      element.addEventListener('input', () => Module._ravlo_mirror_value(Number(key), Number(element.value)));
    } else {
      element = document.createElement('div');
      if (role !== 'text' && role !== 'generic' && role !== 'root') element.setAttribute('role', role);
    }
    if (role === 'textbox' || role === 'slider') return element;
    element.addEventListener('click', (event) => {
      if (event.target !== element || !has(key, 'acts')) return;
      event.preventDefault();
      activate(key, 0);
    });
    element.addEventListener('keydown', (event) => {
      // A button's own Enter and Space make a click.
      if (element.tagName === 'BUTTON' || event.target !== element || !has(key, 'acts')) return;
      if (event.key === 'Enter' || event.key === ' ') {
        event.preventDefault();
        activate(key, 0);
      }
    });
    // The context-menu key (or Shift+F10): a right click's action, where there is one.
    element.addEventListener('contextmenu', (event) => {
      if (event.target !== element || !has(key, 'second')) return;
      event.preventDefault();
      activate(key, 1);
    });
    return element;
  }

  function attribute(element, name, value) {
    if (value === null || value === undefined) element.removeAttribute(name);
    else if (element.getAttribute(name) !== String(value)) element.setAttribute(name, value);
  }

  // What the game says of an element: all of it at once.
  function setProps(node, props) {
    const { element, role } = node;
    const flags = props.s || '';
    const name = props.n || '';
    if (role === 'text' || role === 'listitem') {
      if (element.textContent !== name) element.textContent = name;
    } else if (role !== 'generic' && role !== 'root' && role !== 'row' && role !== 'gridcell') {
      attribute(element, 'aria-label', name || null);
    }
    attribute(element, 'aria-description', props.d || null);
    attribute(element, 'aria-disabled', flags.includes('d') ? 'true' : null);
    const checked = flags.includes('C') ? 'true' : flags.includes('c') ? 'false' : null;
    if (role === 'button') attribute(element, 'aria-pressed', checked);
    else if (role === 'radio' || role === 'checkbox' || role === 'menuitem') attribute(element, 'aria-checked', checked);
    attribute(element, 'aria-haspopup', flags.includes('h') ? 'true' : null);
    attribute(element, 'aria-expanded', flags.includes('e') ? 'true' : null);
    if (role === 'dialog' || role === 'alertdialog') attribute(element, 'aria-modal', flags.includes('m') ? 'true' : null);
    if (role === 'textbox') {
      element.readOnly = flags.includes('o') || flags.includes('d');
      if (element.value !== (props.v || '')) element.value = props.v || '';
    }
    if (role === 'slider' && props.vn !== undefined) {
      attribute(element, 'min', props.vmin);
      attribute(element, 'max', props.vmax);
      if (Number(element.value) !== props.vn) element.value = props.vn;
      element.disabled = flags.includes('d');
    }
    if (role === 'radio' || role === 'menuitem' || role === 'listitem') attribute(element, 'tabindex', flags.includes('a') ? '0' : null);
    node.acts = flags.includes('a');
    node.second = flags.includes('A');
    // What a sighted player sees change where it stands: a label's words (the scores).
    if (role === 'text' && node.name !== undefined && node.name !== name && name) said.push([polite, name]);
    node.name = name;
  }

  function place(element, props) {
    const style = element.style;
    style.left = `${props.x}px`;
    style.top = `${props.y}px`;
    style.width = `${props.w}px`;
    style.height = `${props.h}px`;
  }

  const dropped = [];
  const claimed = new Set();

  function update(props) {
    let node = nodes.get(props.k);
    if (!node) {
      const element = props.r === 'root' ? makeRoot() : make(props.k, props.r, (props.s || '').includes('M'));
      node = { element, role: props.r, kids: [] };
      nodes.set(props.k, node);
    }
    claimed.add(props.k);
    if (props.r !== undefined) setProps(node, props);
    if (props.x !== undefined && props.r !== 'root') place(node.element, props);
    if (props.c) {
      const before = node.kids;
      node.kids = props.c.map((kid) => kid.k);
      let at = node.role === 'root' ? assertive.nextSibling : node.element.firstChild;
      for (const kid of props.c) {
        const element = update(kid);
        if (element !== at) node.element.insertBefore(element, at);
        else at = at.nextSibling;
      }
      for (const old of before) if (!node.kids.includes(old)) dropped.push(old);
      // A list that grows: what was called, with the list's name.
      if (node.role === 'list' && node.kids.length > before.length && node.kids.length) {
        said.push([polite, `${node.name} ${nodes.get(node.kids[node.kids.length - 1]).name}`]);
      }
      // The closing remark: read out at once.
      if (node.role === 'root') {
        for (const key of node.kids) {
          const window = nodes.get(key);
          if (window.role === 'alertdialog' && !before.includes(key)) {
            said.push([assertive, [window.name, ...words(window)].join(' ')]);
          }
        }
      }
    }
    return node.element;
  }

  // The words of the labels within an element.
  function words(node) {
    return node.kids.flatMap((key) => {
      const kid = nodes.get(key);
      return kid.role === 'text' ? [kid.name] : words(kid);
    });
  }

  function forget(key) {
    const node = nodes.get(key);
    if (!node || claimed.has(key)) return;
    nodes.delete(key);
    if (node.element.parentNode && !claimed.has(key)) node.element.remove();
    node.kids.forEach(forget);
  }

  // Live regions speak what is added to them: each batch's words replace the last.
  function speak() {
    for (const region of [polite, assertive]) {
      const words = said.filter(([to]) => to === region).map(([, text]) => text);
      if (!words.length) continue;
      region.replaceChildren(...words.map((text) => {
        const line = document.createElement('div');
        line.textContent = text;
        return line;
      }));
    }
    said = [];
  }

  return {
    apply(json) {
      claimed.clear();
      for (const props of JSON.parse(json)) update(props);
      dropped.splice(0).forEach(forget);
      speak();
    },
    // What a text box holds now (web/accessibility_mirror.cpp asks).
    text(key) {
      const node = nodes.get(String(key));
      return node ? node.element.value : '';
    },
  };
})();
