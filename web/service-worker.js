// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the game's files after the first visit, so that the next visits
// download nothing but the check for a new build, and the game starts with no
// network. scripts/web/package.sh writes in the build's hash and its files.
//
// One cache per build, named by its hash: a worker serves only its own build's
// files, and fetches what it lacks from the network past the browser's own
// cache (which may hold another build's file of the same name). A new build is
// a new worker (its hash differs): it takes over at once, deletes the caches of
// older builds, and the page, which found it, starts again from it
// (web/keep-offline.js), so a page never mixes the files of two builds.
'use strict';

const build = '@BUILD@';
const files = new Set([/* @FILES@ */]);
// Fetched at install: the page, which was fetched before any worker ran.
const shell = [/* @SHELL@ */];
const cacheName = `ravlo-${build}`;
const base = new URL('./', self.location).pathname;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName)
    .then((cache) => cache.addAll(shell.map((name) => new Request(name, { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('ravlo-') && name !== cacheName)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const address = new URL(event.request.url);
  if (event.request.method !== 'GET' || address.origin !== self.location.origin || !address.pathname.startsWith(base)) return;
  const name = decodeURIComponent(address.pathname.slice(base.length)) || 'index.html';
  if (!files.has(name)) return;
  event.respondWith(caches.open(cacheName).then(async (cache) => {
    const kept = await cache.match(name);
    if (kept) return kept;
    const response = await fetch(name, { cache: 'reload' });
    if (response.ok) event.waitUntil(cache.put(name, response.clone()));
    return response;
  }));
});
