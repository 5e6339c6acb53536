// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The web page's budgets, measured (not run by the tests): the time from navigation to an
// interactive main window, with no cache; the time from Return to a painted verdict; the tab's
// memory after 500 judged answers. What a first visit transfers, and how long it takes on a
// school's network, tools/first_visit.mjs measures.
// Usage: node tools/web_budgets.mjs SITE_DIR   (from tests/web's packages: NODE_PATH or cwd)
import { serve } from '../tests/web/serve.mjs';
import { launch } from '../tests/web/browser.mjs';

const site = process.argv[2];
const { server, url } = await serve(site);
const browser = await launch();
const ready = [];
for (let i = 0; i < 5; ++i) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setCacheEnabled(false);
  await page.goto(url);
  await page.waitForSelector('body[data-ready]');
  ready.push(Number(await page.evaluate(() => document.body.dataset.readyMs)));
  await context.close();
}
ready.sort((a, b) => a - b);
console.log(`navigation to interactive main window: median ${ready[2].toFixed(0)} ms ` +
  `(of ${ready.map((r) => r.toFixed(0)).join(', ')})`);

const page = await browser.newPage();
await page.goto(url);
await page.waitForSelector('body[data-ready]');
const press = (k) => page.keyboard.press(k);
await press('Enter');
await page.waitForSelector('dialog[data-template="130"]');
for (const k of ['Space', 'Tab', 'Tab', 'Tab', 'Enter']) await press(k);
await page.waitForSelector('dialog[data-template="131"]');
await press('Enter');
await page.waitForSelector('dialog[data-template="132"]');
await press('Enter');
await page.waitForSelector('dialog[data-template="133"]');
const verdicts = [];
for (let i = 0; i < 500; ++i) {
  await page.click('button[data-id="1030"]');
  await page.focus('textarea');
  await page.keyboard.type('Q');
  await press('Enter');
  verdicts.push(Number(await page.evaluate(() => document.body.dataset.verdictMs)));
}
verdicts.sort((a, b) => a - b);
console.log(`verdict after Return: median ${verdicts[250].toFixed(2)} ms, ` +
  `slowest ${verdicts[499].toFixed(2)} ms`);

// The reactions screen's check of an equation left empty, judged and painted.
for (const k of ['Escape', 'Escape']) await press(k);
await page.waitForSelector('dialog[data-template="131"]');
await page.click('button[data-id="1015"]');
await page.waitForSelector('dialog[data-template="137"]');
const checks = [];
for (let i = 0; i < 100; ++i) {
  await page.click('button[data-id="1050"]');
  await page.click('button[data-id="1075"]');
  checks.push(Number(await page.evaluate(() => document.body.dataset.verdictMs)));
}
checks.sort((a, b) => a - b);
console.log(`reaction checked after a click: median ${checks[50].toFixed(2)} ms, ` +
  `slowest ${checks[99].toFixed(2)} ms`);
const session = await page.createCDPSession();
await session.send('HeapProfiler.collectGarbage');
const { usedSize } = await session.send('Runtime.getHeapUsage');
const core = Number(await page.evaluate(() => document.body.dataset.coreBytes));
console.log(`after 500 judged answers and 100 checks: JavaScript heap ${(usedSize / 1048576).toFixed(1)} MiB + ` +
  `WebAssembly memory ${(core / 1048576).toFixed(1)} MiB = ` +
  `${((usedSize + core) / 1048576).toFixed(1)} MiB`);
await browser.close();
server.close();
