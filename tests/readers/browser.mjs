// Headless Chromium for the reader tests: Debian's /usr/bin/chromium, never a
// downloaded browser, with a new empty profile, no network of its own and
// every request outside the loopback server refused.
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export const kChromium = '/usr/bin/chromium';

export const kChromiumFlags = [
  '--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync',
  // The sandbox needs a user of its own; root has none.
  ...(process.getuid() === 0 ? ['--no-sandbox'] : []),
];

// Starts Chromium with a profile folder of its own under `scratch`.
export async function launch(scratch) {
  const profile = fs.mkdtempSync(path.join(scratch ?? os.tmpdir(), 'chromium-profile-'));
  const browser = await puppeteer.launch({
    executablePath: kChromium,
    headless: true,
    args: [...kChromiumFlags, `--user-data-dir=${profile}`],
  });
  return browser;
}

// Lets a page load only from `origin`.
export async function confine(page, origin) {
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    const url = request.url();
    if (url.startsWith(origin) || url.startsWith('data:') || url.startsWith('blob:')) request.continue();
    else request.abort();
  });
}

const kTypes = { '.html': 'text/html', '.js': 'text/javascript', '.epub': 'application/epub+zip' };

// Serves the files `routes` maps (URL path -> file) on 127.0.0.1; resolves
// to the server and its origin.
export function serve(routes) {
  const server = http.createServer((request, response) => {
    const file = routes[new URL(request.url, 'http://127.0.0.1').pathname];
    if (!file) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': kTypes[path.extname(file)] ?? 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => resolve({ server, origin: `http://127.0.0.1:${server.address().port}` }));
  });
}
