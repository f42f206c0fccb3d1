// SPDX-License-Identifier: GPL-3.0-or-later
// The page around the game: it checks that the browser can run it, loads the
// program and its faces with a bar of the bytes done, hands the game its
// language and its faces, and says so when the game has ended or could not
// start. Everything else is the game itself, drawn by Qt on the page.
'use strict';

(function () {
  // What the page may download, with the bytes each holds once decoded:
  // written in by scripts/web/package.sh. The faces (fonts/) go into the same
  // folder of the game's file system; each is for one language.
  const shipped = [/* @FILES@ */];

  // The page's own few words, in the game's three languages.
  const words = {
    original: {
      noWasm: '此瀏覽器無法執行 Ravlo：它沒有 WebAssembly，或已將它關閉。請開啟 WebAssembly，或以較新的瀏覽器開啟本頁。',
      noWebGL: '此瀏覽器無法執行 Ravlo：它沒有 WebGL，或已將它關閉。請開啟 WebGL，或以較新的瀏覽器開啟本頁。',
      failed: '無法載入 Ravlo：',
      crashed: 'Ravlo 因錯誤而停止：',
      ended: '遊戲已結束。',
      again: '再玩一次',
      reload: '重新載入',
    },
    english: {
      noWasm: 'This browser cannot run Ravlo: it has no WebAssembly, or it has been turned off. Turn WebAssembly on, or open this page in a newer browser.',
      noWebGL: 'This browser cannot run Ravlo: it has no WebGL, or it has been turned off. Turn WebGL on, or open this page in a newer browser.',
      failed: 'Ravlo could not be loaded: ',
      crashed: 'Ravlo stopped with an error: ',
      ended: 'The game has ended.',
      again: 'Play again',
      reload: 'Reload',
    },
    simplified: {
      noWasm: '此浏览器无法运行 Ravlo：它没有 WebAssembly，或已将它关闭。请开启 WebAssembly，或用较新的浏览器打开本页。',
      noWebGL: '此浏览器无法运行 Ravlo：它没有 WebGL，或已将它关闭。请开启 WebGL，或用较新的浏览器打开本页。',
      failed: '无法加载 Ravlo：',
      crashed: 'Ravlo 因错误而停止：',
      ended: '游戏已结束。',
      again: '再玩一次',
      reload: '重新加载',
    },
  };
  const htmlLang = { original: 'zh-Hant', english: 'en', simplified: 'zh-Hans' };

  // The game's language for one BCP 47 tag (or POSIX name), as the game
  // itself chooses from the desktop's list; null for a language it lacks.
  function languageOf(tag) {
    const parts = String(tag).split(/[.@]/)[0].toLowerCase().split(/[-_]/);
    if (parts[0] === 'en') return 'english';
    if (parts[0] !== 'zh') return null;
    const rest = parts.slice(1);
    if (rest.includes('hant') || rest.includes('tw') || rest.includes('hk') || rest.includes('mo')) return 'original';
    return 'simplified';
  }

  // "?lang=" chooses; else the browser's list of languages, first known first.
  const asked = new URLSearchParams(location.search).get('lang');
  const tags = asked ? [asked] : (navigator.languages && navigator.languages.length ? Array.from(navigator.languages)
                                                                                   : [navigator.language || 'en']);
  const language = tags.map(languageOf).find((found) => found !== null) || 'english';
  // The game speaks the same language, and draws only in its faces.
  const files = shipped.filter((file) => !file.face || file.language === language);
  const say = words[language];
  document.documentElement.lang = htmlLang[language];
  document.querySelector('link[rel="manifest"]').href = `manifest-${htmlLang[language]}.webmanifest`;

  const screen = document.getElementById('screen');
  const loading = document.getElementById('loading');
  const bar = document.getElementById('bar');
  const bytesText = document.getElementById('bytes');
  const message = document.getElementById('message');
  const messageText = document.getElementById('message-text');
  const again = document.getElementById('again');
  let finished = false;

  // One message in place of the game; the button, if any, starts afresh.
  function show(text, button) {
    if (finished) return;
    finished = true;
    loading.hidden = true;
    screen.hidden = true;
    messageText.textContent = text;
    again.hidden = !button;
    if (button) {
      again.textContent = button;
      again.onclick = () => location.replace(location.href);
      again.focus();
    }
    message.hidden = false;
    document.title = 'Ravlo';
  }

  function reason(error) {
    if (error === undefined || error === null) return '';
    return String(error.message || error);
  }

  // A clean end (the game's end command, or its main window closed) leaves
  // the program through exit(); anything else that stops it is an error.
  function stopped(code, error) {
    if (error && error.name !== 'ExitStatus') {
      show(say.crashed + reason(error), say.again);
    } else if (code) {
      show(say.crashed + 'exit ' + code, say.again);
    } else {
      show(say.ended, say.again);
    }
  }

  // The tiniest valid module: a browser that refuses it has WebAssembly off.
  function haveWebAssembly() {
    try {
      return typeof WebAssembly === 'object'
        && WebAssembly.validate(new Uint8Array([0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00]));
    } catch (e) {
      return false;
    }
  }

  function haveWebGL() {
    try {
      const canvas = document.createElement('canvas');
      return !!(canvas.getContext('webgl2') || canvas.getContext('webgl'));
    } catch (e) {
      return false;
    }
  }

  const total = files.reduce((sum, file) => sum + file.bytes, 0);
  let done = 0;
  function megabytes(bytes) { return (bytes / 1048576).toFixed(1) + ' MB'; }
  function progress(more) {
    done += more;
    bar.value = total > 0 ? Math.min(done / total, 1) : 0;
    bytesText.textContent = megabytes(done) + ' / ' + megabytes(total);
  }

  async function fetched(file) {
    const response = await fetch(file.name);
    if (!response.ok) throw new Error(file.name + ': ' + response.status + ' ' + response.statusText);
    return response;
  }

  // A response's bytes, counted as they arrive; with keep false, only counted.
  async function read(response, keep = true) {
    if (!response.body || !response.body.getReader) {
      const whole = new Uint8Array(await response.arrayBuffer());
      progress(whole.length);
      return whole;
    }
    const reader = response.body.getReader();
    const chunks = [];
    let length = 0;
    for (;;) {
      const { done: end, value } = await reader.read();
      if (end) break;
      if (keep) chunks.push(value);
      length += value.length;
      progress(value.length);
    }
    const whole = new Uint8Array(keep ? length : 0);
    let at = 0;
    for (const chunk of chunks) { whole.set(chunk, at); at += chunk.length; }
    return whole;
  }

  async function download(file) { return read(await fetched(file)); }

  // The program, compiled from the browser's own response as it arrives. Only
  // code compiled from a response can the browser keep for the next visit (by
  // its address, from its cache or the worker's; Chromium keeps it once
  // enough of it has been optimised), never code compiled from bytes in
  // memory. A copy of the response counts the bytes for the bar. A host that
  // does not call the file WebAssembly gets its bytes compiled instead.
  async function compile(file) {
    const response = await fetched(file);
    const type = (response.headers.get('Content-Type') || '').split(';')[0].trim();
    if (!WebAssembly.compileStreaming || type !== 'application/wasm') {
      return WebAssembly.compile(await read(response));
    }
    const [module] = await Promise.all([WebAssembly.compileStreaming(response), read(response.clone(), false)]);
    return module;
  }

  function runScript(bytes) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = URL.createObjectURL(new Blob([bytes], { type: 'text/javascript' }));
      script.onload = () => { URL.revokeObjectURL(script.src); resolve(); };
      script.onerror = () => reject(new Error('ravlo.js'));
      document.head.appendChild(script);
    });
  }

  async function start() {
    if (!haveWebAssembly()) return show(say.noWasm);
    if (!haveWebGL()) return show(say.noWebGL);
    // Kept for the next visits and offline (web/keep-offline.js); a new build
    // found starts the page again.
    if (await window.ravloKeepOffline() === 'reloading') return;
    // Marks on the page's timeline, for the bench (bench/web.mjs).
    performance.mark('ravlo-kept');
    progress(0);
    const program = files.find((file) => file.name === 'ravlo.wasm');
    const others = files.filter((file) => file !== program);
    const [module, ...loaded] = await Promise.all([compile(program), ...others.map(download)]);
    performance.mark('ravlo-downloaded');
    const byName = new Map(others.map((file, i) => [file.name, loaded[i]]));
    await runScript(byName.get('ravlo.js'));
    const faces = files.filter((file) => file.face);

    // "unwind" is emscripten's throw that leaves a stack on purpose; the one
    // that ends main() ends in the program's own script (web/unwind.js).
    // Should one reach the top, it ends here, as emscripten's own handler
    // ends it. No other value does.
    const unwound = (thrown) => thrown === 'unwind';
    // An exit from inside an event handler reaches the page as an uncaught
    // exception: the game has ended, which is no error to report.
    const ended = (event, thrown) => {
      if (unwound(thrown)) return event.preventDefault();
      if (!thrown || thrown.name !== 'ExitStatus') return;
      event.preventDefault();
      stopped(thrown.status, thrown);
    };
    window.addEventListener('error', (event) => ended(event, event.error));
    window.addEventListener('unhandledrejection', (event) => ended(event, event.reason));

    // The running game, for the page's tests (web/probe.cpp).
    // The game's screen, fitted to the page (web/fit-screen.js).
    const fitted = window.ravloFitScreen(screen);
    window.ravlo = await createQtAppInstance({
      qtContainerElements: [fitted.canvas],
      locateFile: (name) => name,
      instantiateWasm: (imports, ready) => {
        WebAssembly.instantiate(module, imports).then(
          (instance) => ready(instance, module),
          (error) => show(say.failed + reason(error), say.reload));
        return {};
      },
      preRun: [(module) => {
        performance.mark('ravlo-compiled');
        // The game's language, as a desktop would pass it: LANGUAGE lists
        // the languages in order, LANG is the first.
        const posix = tags.map((tag) => String(tag).replace(/-/g, '_'));
        module.ENV.LANGUAGE = posix.join(':');
        module.ENV.LANG = posix[0] + '.UTF-8';
        // The faces, in the folder beside the program where the game looks
        // for faces of its own.
        module.FS.mkdirTree('/fonts');
        for (const face of faces) module.FS.writeFile('/' + face.name, byName.get(face.name));
      }],
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      onAbort: (what) => show(say.crashed + reason(what), say.again),
      // No "quit": emscripten's own throws the exit out of the program's
      // stack (caught above). It is also called when main() returns into
      // the event loop, which is no end.
      onExit: (code) => stopped(code),
    });
    loading.hidden = true;
    fitted.refit();
  }

  start().catch((error) => {
    if (error && error.name === 'ExitStatus') return stopped(error.status, error);
    show(say.failed + reason(error), say.reload);
  });
})();
