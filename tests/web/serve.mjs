// SPDX-License-Identifier: GPL-3.0-or-later
// What the web tests and the web bench share: a pause, and Python's static
// server on a free port of the loopback, serving a folder as any host would.
// The server keeps the path and status of every request it answered
// (server.sent): what went over the network, whoever asked (a page or its
// service worker).
import { spawn } from 'node:child_process';

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export async function serve(dir) {
  for (let attempt = 0; attempt < 5; ++attempt) {
    const port = 20000 + Math.floor(Math.random() * 20000);
    const server = spawn('python3', ['-m', 'http.server', '--bind', '127.0.0.1', String(port), '-d', dir],
                         { stdio: ['ignore', 'ignore', 'pipe'] });
    server.sent = [];
    let rest = '';
    server.stderr.setEncoding('utf8');
    server.stderr.on('data', (text) => {
      const lines = (rest + text).split('\n');
      rest = lines.pop();
      for (const line of lines) {
        const request = /"GET (\S+) HTTP\/[\d.]+" (\d+)/.exec(line);
        if (request) server.sent.push({ path: decodeURIComponent(request[1].split('?')[0]), status: Number(request[2]) });
      }
    });
    for (let i = 0; i < 50; ++i) {
      await sleep(100);
      if (server.exitCode !== null) break;
      try {
        if ((await fetch(`http://127.0.0.1:${port}/`)).ok) return { server, url: `http://127.0.0.1:${port}/` };
      } catch (e) { /* not listening yet */ }
    }
    server.kill();
  }
  throw new Error('http.server did not start');
}
