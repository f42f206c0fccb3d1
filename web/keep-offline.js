// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of web/service-worker.js. A first visit waits for the worker
// before the game's files are downloaded, so that they go through it and are
// kept; a later visit checks once for a new build, and where there is one,
// starts again from it. Without service workers (a file:// page, a private
// window that forbids them) or with a worker that fails, the page goes on as
// it would without one.
'use strict';

window.ravloKeepOffline = async function () {
  if (!('serviceWorker' in navigator) || !window.isSecureContext) return 'without';
  const workers = navigator.serviceWorker;
  const controlled = (ms) => new Promise((resolve) => {
    if (workers.controller) return resolve(true);
    workers.addEventListener('controllerchange', () => resolve(true), { once: true });
    setTimeout(() => resolve(!!workers.controller), ms);
  });
  try {
    const registration = await workers.register('service-worker.js');
    if (!workers.controller) return (await controlled(10000)) ? 'kept' : 'without';
    // The one check for a new build; none without a network.
    await registration.update().catch(() => {});
    const next = registration.installing || registration.waiting;
    if (!next) return 'kept';
    const taken = new Promise((resolve) => workers.addEventListener('controllerchange', () => resolve(true), { once: true }));
    const failed = new Promise((resolve) => next.addEventListener('statechange', () => next.state === 'redundant' && resolve(false)));
    if (!(await Promise.race([taken, failed]))) return 'kept';
    location.reload();
    return 'reloading';
  } catch (error) {
    return 'without';
  }
};
