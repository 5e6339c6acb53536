// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The offline copy is one build, whole, as a school's server is updated under it: build 1 is
// visited; build 2 goes on the server with one file failing, and the page runs build 1 whole,
// online and offline; once build 2 is served whole the student is told a new version is ready,
// and after Reload the page runs build 2 whole, offline too. The record stays as it was.
// Usage: node update.test.mjs SITE_DIR   ($CMAKE: the cmake that writes the service worker)
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { cpSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { launch, run, test } from './browser.mjs';
import { serve } from './serve.mjs';

const site = process.argv[2];
const webSource = fileURLToPath(new URL('../../web/', import.meta.url));
const scratch = mkdtempSync(join(tmpdir(), 'valtoria-update-'));

// A build made from the built site: its page modules and its WebAssembly changed as a new build
// changes them, and its service worker written by the build's own step.
function makeBuild(name, change) {
  const dir = join(scratch, name);
  cpSync(site, dir, { recursive: true });
  change(dir);
  execFileSync(process.env.CMAKE || 'cmake', [`-DSITE=${dir}`,
    `-DTEMPLATE=${join(webSource, 'sw.js.in')}`, '-P', join(webSource, 'service_worker.cmake')]);
  return dir;
}

// A custom section appended to a WebAssembly module leaves it valid and the same program.
function customSection(text) {
  const name = Buffer.from('build');
  const payload = Buffer.concat([Buffer.from([name.length]), name, Buffer.from(text)]);
  return Buffer.concat([Buffer.from([0, payload.length]), payload]);
}

const build1 = makeBuild('build-1', () => {});
const build2 = makeBuild('build-2', (dir) => {
  for (const module of ['app.js', 'record.js']) {
    writeFileSync(join(dir, module), `${readFileSync(join(dir, module))}// build 2\n`);
  }
  const wasm = Buffer.concat([readFileSync(join(dir, 'valtoria.wasm')), customSection('2')]);
  writeFileSync(join(dir, 'valtoria.wasm'), wasm);
  writeFileSync(join(dir, 'valtoria.wasm.gz'), gzipSync(wasm));
});

const sha256 = (bytes) => createHash('sha256').update(bytes).digest('hex');
const hashesOf = (dir) => Object.fromEntries(readdirSync(dir).filter((f) => f !== 'sw.js')
  .map((f) => [f, sha256(readFileSync(join(dir, f)))]));
const BUILDS = { 1: hashesOf(build1), 2: hashesOf(build2) };
// The builds whose files every [name, hash] pair matches: one, where a file differs.
const buildsOf = (pairs) => Object.keys(BUILDS)
  .filter((b) => pairs.every(([f, h]) => BUILDS[b][f] === h)).join('');
const PAGE_FILES = ['index.html', 'app.js', 'record.js', 'valtoria.js', 'valtoria.wasm.gz',
  'valtoria.wasm', 'style.css', 'DejaVuSans.woff2'];

const { server, url, setRoot, failing } = await serve(build1);
const browser = await launch();

async function ready(page) {
  await page.waitForSelector('body[data-ready]', { timeout: 15000 });
}

// In the page, the SHA-256 of a response's body.
function hexOf() {
  window.hexOf = async (r) => [...new Uint8Array(await crypto.subtle.digest('SHA-256',
    await r.arrayBuffer()))].map((b) => b.toString(16).padStart(2, '0')).join('');
}

// The build the files the page is served come from.
const servedBuild = (page) => page.evaluate(async (files) => Promise.all(files.map(async (f) =>
  [f, await window.hexOf(await fetch(f))])), PAGE_FILES).then(buildsOf);

// For each cache, the build its files come from.
const cachedBuilds = (page) => page.evaluate(async () => {
  const all = [];
  for (const name of await caches.keys()) {
    const cache = await caches.open(name);
    all.push(await Promise.all((await cache.keys()).map(async (req) =>
      [new URL(req.url).pathname.slice(1) || 'index.html', await window.hexOf(await cache.match(req))])));
  }
  return all;
}).then((all) => all.map(buildsOf));

// The screen as it is, in both palettes, wide and at 360 px, when $WEB_SHOTS names a folder.
async function shootAll(page, name) {
  if (!process.env.WEB_SHOTS) return;
  mkdirSync(process.env.WEB_SHOTS, { recursive: true });
  for (const contrast of [false, true]) {
    for (const width of [1100, 360]) {
      await page.evaluate((on) => document.documentElement.classList.toggle('high-contrast', on),
        contrast);
      await page.setViewport({ width, height: 740 });
      await page.screenshot({ path: join(process.env.WEB_SHOTS,
        `${name}${contrast ? '_high_contrast' : ''}_${width}.png`) });
    }
  }
  await page.evaluate(() => document.documentElement.classList.remove('high-contrast'));
  await page.setViewport({ width: 1100, height: 800 });
}

// Lets the browser check the server for a new service worker and waits until it has done.
const checkForUpdate = (page) => page.evaluate(async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  await registration.update().catch(() => {});
  while (registration.installing) await new Promise((r) => setTimeout(r, 50));
});

const storedCount = (page) => page.evaluate(() => new Promise((resolve) => {
  const open = indexedDB.open('valtoria');
  open.onsuccess = () => {
    const all = open.result.transaction('problems').objectStore('problems').count();
    all.onsuccess = () => { open.result.close(); resolve(all.result); };
  };
}));

const messageText = (page) => page.evaluate(() =>
  document.querySelector('dialog[open].message #message-text')?.textContent ?? '');

test('a new build is used whole, only once it has all arrived and the student reloads', async () => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument(hexOf);
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(url);
  await ready(page);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 15000 });
  assert.equal(await servedBuild(page), '1');
  assert.deepEqual(await cachedBuilds(page), ['1']);
  // Something practised, to find in the record after the update.
  for (const control of ['button[data-id="1002"]', 'input[data-id="1008"]',
    'button[data-id="1011"]', 'button[data-id="1013"]', 'button[data-id="1017"]',
    'button[data-id="1030"]']) {
    await (await page.waitForSelector(`dialog[open]:last-of-type ${control}`)).click();
  }
  await page.waitForFunction(async () => (await new Promise((resolve) => {
    const open = indexedDB.open('valtoria');
    open.onsuccess = () => {
      const c = open.result.transaction('problems').objectStore('problems').count();
      c.onsuccess = () => { open.result.close(); resolve(c.result); };
    };
  })) > 0);
  const kept = await storedCount(page);

  // Build 2 on the server, its WebAssembly failing: build 1 goes on, whole.
  setRoot(build2);
  failing.add('/valtoria.wasm.gz');
  for (let visit = 0; visit < 2; visit++) {
    await page.reload();
    await ready(page);
    await checkForUpdate(page);
  }
  assert.equal(await servedBuild(page), '1', 'online, build 1 whole');
  assert.deepEqual(await cachedBuilds(page), ['1'], 'no cache holds a part of build 2');
  assert.equal(await messageText(page), '', 'nothing is offered');
  await page.setOfflineMode(true);
  await page.reload();
  await ready(page);
  assert.equal(await servedBuild(page), '1', 'offline, build 1 whole');
  await page.setOfflineMode(false);

  // Build 2 served whole: it is fetched, told once, and used after Reload.
  failing.clear();
  await page.reload();
  await ready(page);
  await checkForUpdate(page);
  await page.waitForFunction(() => /A new version of Valtoria is ready\./.test(
    document.querySelector('dialog[open].message')?.textContent ?? ''), { timeout: 15000 });
  assert.equal(await servedBuild(page), '1', 'until the student reloads, build 1');
  await shootAll(page, 'new_version_ready');
  const told = await page.evaluate(() => document.querySelector('dialog[open].message')
    .getAttribute('role'));
  assert.equal(told, 'alertdialog', 'a screen reader is told');
  await Promise.all([page.waitForNavigation(), page.keyboard.press('Enter')]);  // Reload
  await ready(page);
  assert.equal(await servedBuild(page), '2', 'after Reload, build 2 whole');
  assert.deepEqual(await cachedBuilds(page), ['2'], 'build 1 is let go');
  assert.equal(await messageText(page), '', 'told once');
  await page.setOfflineMode(true);
  await page.reload();
  await ready(page);
  assert.equal(await servedBuild(page), '2', 'offline, build 2');
  assert.equal(await storedCount(page), kept, 'the record is as it was');
  assert.deepEqual(errors, []);
  await context.close();
});

test('a first visit simply installs: nothing is offered', async () => {
  const context = await browser.createBrowserContext();
  setRoot(build2);
  const page = await context.newPage();
  await page.evaluateOnNewDocument(hexOf);
  await page.goto(url);
  await ready(page);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 15000 });
  await checkForUpdate(page);
  assert.equal(await messageText(page), '');
  assert.deepEqual(await cachedBuilds(page), ['2']);
  await context.close();
});

await run();
await browser.close();
server.close();
rmSync(scratch, { recursive: true, force: true });
