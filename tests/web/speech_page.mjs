// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The web page in a chromium window for a screen reader to read (tools/screen_reader_speech.py
// drives it by keys): serves the site, opens it with the accessibility bridge on, and writes each
// text the page tells through its live region to TOLD_LOG, timed as the desktop's told lines.
// Runs until it is stopped.
// Usage: node speech_page.mjs SITE_DIR TOLD_LOG
import { appendFileSync, writeFileSync } from 'node:fs';
import puppeteer from 'puppeteer-core';
import { serve } from './serve.mjs';

const [site, toldLog] = process.argv.slice(2);
writeFileSync(toldLog, '');
const { server, url } = await serve(site);
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: false,
  defaultViewport: null,
  args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage', '--no-first-run',
    '--force-renderer-accessibility', '--window-position=0,0', '--window-size=1280,1000'],
});
const [page] = await browser.pages();

const time = () => {
  const d = new Date();
  const pad = (n, w = 2) => String(n).padStart(w, '0');
  return `${pad(d.getHours())}:${pad(d.getMinutes())}:${pad(d.getSeconds())}.` +
    pad(d.getMilliseconds(), 3);
};
await page.exposeFunction('valtoriaTold', (text) => {
  appendFileSync(toldLog, `${time()} - valtoria.told: ${text}\n`);
});
// The live region moves with the top screen: its texts are watched wherever it is.
await page.evaluateOnNewDocument(() => {
  new MutationObserver(() => {
    const told = document.getElementById('told');
    const text = told?.textContent ?? '';
    if (text && text !== window.lastTold) window.valtoriaTold(text);
    window.lastTold = text;
  }).observe(document, { subtree: true, childList: true, characterData: true });
});
await page.goto(url);
await page.waitForSelector('body[data-ready]');
// The keyboard in the page, not in the address bar: a click on the backdrop, then the button
// the main window starts on.
await page.mouse.click(3, 300);
await page.focus('dialog[open] button');

const stop = async () => {
  await browser.close();
  server.close();
  process.exit(0);
};
process.on('SIGTERM', stop);
process.on('SIGINT', stop);
