// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// A student's first visit, measured (not run by the tests): the site served as a plain static
// server sends it (no compression), loaded cold in chromium (a fresh profile, the cache off),
// plain and as a school Chromebook on school Wi-Fi (the processor 4 times slower, 1.6 Mbit/s
// down, 150 ms latency). Each load clicks straight through to the first naming problem and
// prints the bytes the server sent until the network was idle (the service worker's offline copy
// included), when the main window's Continue led to the book selection (from the navigation) and
// when the first naming problem was on screen (from the page's first byte); then the medians.
// Usage: node tools/first_visit.mjs [SITE_DIR] [LOADS]   (default build/web/site, 5 loads)
import { fileURLToPath } from 'node:url';
import { launch } from '../tests/web/browser.mjs';
import { serve } from '../tests/web/serve.mjs';

const site = process.argv[2] ?? fileURLToPath(new URL('../build/web/site', import.meta.url));
const loads = Number(process.argv[3] ?? 5);
const PROFILES = {
  plain: null,
  school: { cpu: 4, latency: 150, down: 1.6e6 / 8, up: 0.75e6 / 8 },
};
// Quiet this long on the server after the first problem: the network is idle.
const IDLE_MS = 2000;

async function throttle(session, profile) {
  await session.send('Network.enable');
  if (!profile) return;
  await session.send('Network.emulateNetworkConditions', { offline: false,
    latency: profile.latency, downloadThroughput: profile.down, uploadThroughput: profile.up });
}

// In the page: the first time each screen opens, after the navigation started.
function watchScreens() {
  window.opened = {};
  new MutationObserver(() => {
    for (const d of document.querySelectorAll('dialog[open][data-template]')) {
      window.opened[d.dataset.template] ??= performance.now();
    }
  }).observe(document, { subtree: true, childList: true, attributes: true });
}

const openedAt = (page, template) => page.waitForFunction(
  (t) => window.opened?.[t], { polling: 'mutation', timeout: 120_000 }, String(template));

async function quiet(sent) {
  for (;;) {
    const last = sent.at(-1)?.at ?? 0;
    const wait = last + IDLE_MS - performance.now();
    if (wait <= 0) return;
    await new Promise((r) => setTimeout(r, wait));
  }
}

async function load(url, sent, profile) {
  sent.length = 0;
  const browser = await launch();
  // The service worker fetches on the same network as the page.
  browser.on('targetcreated', async (target) => {
    if (target.type() !== 'service_worker') return;
    await throttle(await target.createCDPSession(), profile);
  });
  const page = await browser.newPage();
  await page.setViewport({ width: 1100, height: 800 });
  const session = await page.createCDPSession();
  await throttle(session, profile);
  await session.send('Network.setCacheDisabled', { cacheDisabled: true });
  if (profile) await session.send('Emulation.setCPUThrottlingRate', { rate: profile.cpu });
  await page.evaluateOnNewDocument(watchScreens);
  const going = page.goto(url, { waitUntil: 'load', timeout: 120_000 });
  // Straight through, each click as soon as its screen is there: Continue, the college book
  // and Continue, Naming, the naming mode's default, Generate.
  const clicks = [[0, 1002], [130, 1008], [130, 1011], [131, 1013], [132, 1017], [133, 1030]];
  for (const [template, id] of clicks) {
    const where = template ? `dialog[open][data-template="${template}"]` : 'dialog[open]';
    await (await page.waitForSelector(`${where} [data-id="${id}"]`, { timeout: 120_000 })).click();
  }
  const problemAt = await page.waitForFunction(() => {
    const name = document.querySelector('dialog[open][data-template="133"] .display .cell');
    return name?.textContent.trim() && performance.now();
  }, { polling: 'mutation', timeout: 120_000 }).then((h) => h.jsonValue());
  const usable = await (await openedAt(page, 130)).jsonValue();
  const firstByte = await page.evaluate(() =>
    performance.getEntriesByType('navigation')[0].responseStart);
  await going;
  await page.evaluate(() => navigator.serviceWorker?.ready);
  await quiet(sent);
  await browser.close();
  const bytes = sent.reduce((sum, s) => sum + s.bytes, 0);
  return { bytes, usable, problem: problemAt - firstByte, files: [...sent] };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const { server, url, sent } = await serve(site);
for (const [name, profile] of Object.entries(PROFILES)) {
  const runs = [];
  for (let i = 0; i < loads; ++i) runs.push(await load(url, sent, profile));
  console.log(`${name}, what the first load fetched (bytes, ms after the first request ` +
    'when the server answered, path):');
  const start = runs[0].files[0]?.at ?? 0;
  for (const f of runs[0].files) {
    console.log(`  ${String(f.bytes).padStart(8)} ${(f.at - start).toFixed(0).padStart(6)} ${f.path}`);
  }
  const row = (key, unit) => `${median(runs.map((r) => r[key])).toFixed(0)} ${unit} ` +
    `(of ${runs.map((r) => r[key].toFixed(0)).join(', ')})`;
  console.log(`${name}: bytes ${row('bytes', 'B')}`);
  console.log(`${name}: Continue to the book selection ${row('usable', 'ms')} from the navigation`);
  console.log(`${name}: first naming problem ${row('problem', 'ms')} from the first byte`);
}
server.close();
