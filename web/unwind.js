// SPDX-License-Identifier: GPL-3.0-or-later
// main()'s end, within the program's script (linked with --pre-js, where
// emscripten's runtime is). Emscripten leaves a stack on purpose by throwing
// the string "unwind", and catches it where it called in. main() enters the
// event loop, which leaves that way; but main() was suspended in the first
// dialog and is resumed later by Qt's wake-up call, on a timer, so its first
// caller, which would catch the throw, is gone. The throw then ended either
// out of that call ("uncaught exception: unwind"), or, where any of Qt's
// embind functions (its pointer callbacks, say) ran while main() lay
// suspended, in the promise of main()'s end that emscripten 3.1.6's embind
// hands back and nobody awaits ("Uncaught (in promise)"). Firefox reports
// both even when the page's handlers take them. Each ends here, for
// "unwind" alone; anything else thrown goes on as it was.
(function () {
  const settled = (thrown) => { if (thrown !== 'unwind') throw thrown; };

  let wakeUp;
  Object.defineProperty(Module, 'qtAsyncifyWakeUp', {
    configurable: true,
    get: () => wakeUp,
    set: (resume) => {
      wakeUp = resume && (() => { try { resume(); } catch (thrown) { settled(thrown); } });
    },
  });

  // Asyncify exists once the runtime is made, before main().
  Module['preRun'] = [].concat(Module['preRun'] || [], function () {
    const whenDone = Asyncify.whenDone;
    Asyncify.whenDone = function () { return whenDone().catch(settled); };
  });
})();
