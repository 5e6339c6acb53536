// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// What the browser tests share: Debian's chromium started headless, the axe checks, and a small
// runner that prints one line a test and the closing count, and a folder for downloads.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { AxePuppeteer } from '@axe-core/puppeteer';

// Puppeteer's own browser is never downloaded: the machine's chromium is driven.
export function launch() {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    // Puppeteer 22 on calls the new headless mode plain true (it no longer takes 'new').
    headless: true,
    // No sandbox, as the tests run as root; no GPU to find; /dev/shm may be small.
    args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage'],
    // A page that hangs fails its test in a minute, not in puppeteer's three.
    protocolTimeout: 60_000,
  });
}

// Files the page offers as downloads land in a folder of their own; `file(name)` waits for the
// browser to say the next download of that name is complete (a file can be seen on disk before
// its bytes, and a second download of a name is another file), then keeps it under its name.
export async function downloadsTo(browser, context) {
  const dir = mkdtempSync(join(tmpdir(), 'valtoria-downloads-'));
  const session = await browser.target().createCDPSession();
  const names = new Map();
  const done = [];
  session.on('Browser.downloadWillBegin', (e) => names.set(e.guid, e.suggestedFilename));
  session.on('Browser.downloadProgress', (e) => {
    if (e.state === 'completed') done.push(e.guid);
  });
  // Each download is saved under its own id, so that none replaces or renames another.
  await session.send('Browser.setDownloadBehavior', { behavior: 'allowAndName', downloadPath: dir,
    eventsEnabled: true, ...(context?.id ? { browserContextId: context.id } : {}) });
  const file = async (name) => {
    for (let i = 0; i < 300; ++i) {
      const at = done.findIndex((guid) => names.get(guid) === name);
      if (at >= 0) {
        const bytes = readFileSync(join(dir, done.splice(at, 1)[0]));
        writeFileSync(join(dir, name), bytes);
        return bytes;
      }
      await new Promise((r) => setTimeout(r, 50));
    }
    return assert.fail(`${name} downloaded`);
  };
  return { dir, file };
}

// The page's file chooser, opened by `open` (a click or a key), given the files. The browser
// intercepts a chooser only once it has taken the request to, and a key pressed before that opens
// none for the test: the round trip makes sure of it, and a chooser missed is opened again.
export async function chooseFiles(page, open, paths) {
  for (let attempt = 1; ; ++attempt) {
    const chosen = page.waitForFileChooser({ timeout: 5000 });
    await page.evaluate(() => 0);
    await open();
    try {
      const chooser = await chosen;
      await chooser.accept(paths);
      return chooser;
    } catch (error) {
      if (attempt === 3) throw error;
    }
  }
}

export const AXE_TAGS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'];

// The WCAG A and AA failures axe finds on the page as it is now, one readable line each
// (rule, impact, the elements, and the rule's help); an empty list when there are none.
export async function axeCheck(page, label) {
  const results = await new AxePuppeteer(page).withTags(AXE_TAGS).analyze();
  return results.violations.map((v) => {
    const targets = v.nodes.map((n) => n.target.join(' ')).join(', ');
    return `${label}: ${v.id} (${v.impact}) at ${targets}: ${v.help}`;
  });
}

const tests = [];

export function test(name, fn) {
  tests.push({ name, fn });
}

// Runs the registered tests one after another; any failure makes the exit code 1.
export async function run() {
  let passed = 0;
  let failed = 0;
  // TEST_FILTER runs only the tests whose names hold it, when a developer asks for one;
  // TEST_SHARD=i/n only every n-th test from the i-th (from 0), so that n processes share a file.
  const only = process.env.TEST_FILTER ?? '';
  const [shard, shards] = (process.env.TEST_SHARD ?? '0/1').split('/').map(Number);
  const chosen = tests.filter((t, i) => t.name.includes(only) && i % shards === shard);
  for (const { name, fn } of chosen) {
    try {
      await fn();
      passed++;
      console.log(`ok - ${name}`);
    } catch (error) {
      failed++;
      console.log(`not ok - ${name}`);
      console.log(String(error?.stack ?? error).replace(/^/gm, '  # '));
    }
  }
  tests.length = 0;
  console.log(`${passed} passed, ${failed} failed`);
  if (failed > 0) process.exitCode = 1;
}
