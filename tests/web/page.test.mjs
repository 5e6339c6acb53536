// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The web page in Debian's chromium: the key paths by keys, what each screen shows, the
// report, the settings, the offline start, the storage faults, and axe on every screen.
// Usage: node page.test.mjs SITE_DIR   (screenshots go to $WEB_SHOTS when it is set)
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdirSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serve } from './serve.mjs';
import { launch, axeCheck, chooseFiles, test, run } from './browser.mjs';

const site = process.argv[2];
const shots = process.env.WEB_SHOTS;
if (shots) mkdirSync(shots, { recursive: true });
const { server, url, sent } = await serve(site);
const browser = await launch();
const WIDE = { width: 1100, height: 800 };

async function open({ context = browser, before, at = url } = {}) {
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(e.message));
  await page.setViewport(WIDE);
  if (before) await page.evaluateOnNewDocument(before);
  await page.goto(at);
  await page.waitForSelector('body[data-ready]', { timeout: 15000 });
  return page;
}

// Which dialog is on top: its template number, or 'message' for a message box.
function topDialog() {
  const all = document.querySelectorAll('dialog[open]');
  const d = all[all.length - 1];
  return d.dataset.template ?? (d.classList.contains('message') ? 'message' : '');
}

const top = (page) => page.evaluate(topDialog);

function waitTop(page, template) {
  return page.waitForFunction(`(${topDialog})() === ${JSON.stringify(template)}`,
    { timeout: 5000 });
}

const focused = (page) => page.evaluate(() => {
  const e = document.activeElement;
  return e.dataset.id ?? e.getAttribute('aria-label') ?? e.textContent;
});

// What the live region says as a screen reader gets it: null when it is hidden from them (a
// modal screen hides all outside it).
async function heard(page) {
  const node = await page.accessibility.snapshot({ root: await page.$('#told'),
    interestingOnly: false });
  return node && (node.children ?? []).map((c) => c.name).join('');
}

// What the naming screen's display shows: each line's text and role.
const display = (page) => page.evaluate(() => {
  const d = document.querySelector('dialog[open] .display');
  const cells = [...d.querySelectorAll('.cell')].map((c) => c.textContent);
  const lines = [...d.querySelectorAll('.line')].map((l) => ({
    text: l.textContent, role: l.className.replace(/line|prompt/g, '').trim(),
  }));
  return { cells, lines, told: document.getElementById('told').textContent };
});

const press = async (page, ...keys) => {
  for (const key of keys) await page.keyboard.press(key);
};

// From the main window to a new question of the direction's button, by keys only.
async function toNaming(page, modeKey = 'Enter') {
  await press(page, 'Enter');  // Continue
  await waitTop(page, '130');
  assert.equal(await focused(page), '1008');
  await press(page, 'Space', 'Tab', 'Tab', 'Tab', 'Enter');  // the college book, Continue
  await waitTop(page, '131');
  await press(page, 'Enter');  // Naming
  await waitTop(page, '132');
  if (modeKey !== 'Enter') await press(page, modeKey);
  await press(page, 'Enter');
  await waitTop(page, '133');
}

async function shoot(page, name) {
  if (shots) await page.screenshot({ path: join(shots, `${name}.png`), fullPage: true });
}

test('keys only: a wrong formula is judged part by part, told once, faults underlined', async () => {
  const page = await open();
  await toNaming(page);
  assert.equal(await focused(page), '1030');
  await press(page, 'Enter');  // Generate
  await page.waitForFunction(() => document.activeElement.tagName === 'TEXTAREA');
  const asked = await display(page);
  assert.match(asked.cells[0], /\w/, 'the name is shown');
  assert.equal(asked.cells[1], '', 'the formula is not');
  await page.keyboard.type('Xy2');
  assert.equal((await display(page)).cells[2], 'Xy2');
  const sub = await page.evaluate(() =>
    document.querySelectorAll('dialog[open] .display .cell')[2].innerHTML);
  assert.equal(sub, 'Xy<sub>2</sub>', 'the typed count is a subscript as it is typed');
  await press(page, 'Enter');
  await page.waitForFunction(() => document.querySelector('dialog[open] .line').textContent);
  const judged = await display(page);
  assert.equal(judged.lines[0].text, '***** WRONG ANSWER *****');
  assert.equal(judged.lines[0].role, 'fault');
  assert.match(judged.lines[3].text, /TRY AGAIN/);
  assert.match(judged.cells[1], /\w/, 'the correct formula is revealed');
  await page.waitForFunction(() => /WRONG ANSWER/.test(document.getElementById('told').textContent));
  assert.match(await heard(page), /^\*{5} WRONG ANSWER/, 'a screen reader gets the verdict');
  const decoration = await page.$eval('dialog[open] .line.fault',
    (l) => getComputedStyle(l).textDecorationLine);
  assert.equal(decoration, 'underline');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('an answer read off the screen is accepted: Process Answer goes, Generate is offered', async () => {
  const page = await open();
  await toNaming(page);
  await page.click('input[data-id="1036"]');  // Display Answers
  await page.click('button[data-id="1030"]');
  const formula = (await display(page)).cells[1];
  assert.match(formula, /\w/);
  await page.focus('textarea');
  await page.keyboard.type(formula);
  await press(page, 'Enter');
  await page.waitForFunction(() => document.querySelector('dialog[open] .line').textContent);
  const judged = await display(page);
  assert.doesNotMatch(judged.lines[0].text, /WRONG/);
  assert.equal(judged.lines[0].role, 'normal');
  assert.equal(await page.$eval('button[data-id="1029"]', (b) => b.hidden), true);
  assert.equal(await focused(page), '1030');
  await page.close();
});

const reasonShown = (page) => page.$eval('dialog[open] [data-id="1053"]',
  (l) => (l.hidden ? '' : l.textContent));

// Ticked by keys from Totally Random, then a question read off the screen and answered right.
async function weakSpotQuestion(page) {
  await toNaming(page);
  await page.click('input[data-id="1036"]');  // Display Answers
  await page.focus('input[data-id="1037"]');
  await press(page, 'Tab');
  assert.equal(await focused(page), '1052', 'Tab goes from Totally Random to Weak spots first');
  await page.focus('button[data-id="1030"]');
  await page.keyboard.down('Alt');
  await press(page, 'KeyW');
  await page.keyboard.up('Alt');
  assert.equal(await focused(page), '1052', 'Alt+W goes to the box');
  assert.equal(await page.$eval('input[data-id="1052"]', (b) => b.checked), true, 'and ticks it');
  await page.click('button[data-id="1030"]');
  const reason = await reasonShown(page);
  await page.waitForFunction((r) => document.getElementById('told').textContent.endsWith(r), {},
    reason);
  return reason;
}

// A teacher's course, put beside the site as course.json: a copy of the site of its own.
const COURSE = readFileSync(new URL('../courses/chem101.json', import.meta.url), 'utf8');

const courseBox = (page) => page.$eval('dialog[open] [data-id="1164"]',
  (l) => (l.hidden ? null : { title: l.textContent.trim(), ticked: l.querySelector('input').checked }));

test('a course beside the site is offered, ticked by keys, and drawn from', async () => {
  const dir = mkdtempSync(join(tmpdir(), 'valtoria-course-'));
  cpSync(site, dir, { recursive: true });
  writeFileSync(join(dir, 'course.json'), COURSE);
  const beside = await serve(dir);
  const context = await browser.createBrowserContext();
  const page = await open({ context, at: beside.url });
  await press(page, 'Enter');
  await waitTop(page, '130');
  await page.waitForFunction(() => !document.querySelector('dialog[open] [data-id="1164"]').hidden);
  assert.deepEqual(await courseBox(page), { title: 'Chemistry 101', ticked: false });
  await press(page, 'Tab', 'Tab', 'Space');  // past the two books, to the course
  assert.deepEqual(await courseBox(page), { title: 'Chemistry 101', ticked: true });
  await press(page, 'Tab', 'Tab', 'Enter');  // Show Details, Continue
  await waitTop(page, '131');
  await press(page, 'Enter');
  await waitTop(page, '132');
  await press(page, 'Enter');
  await waitTop(page, '133');
  await page.click('input[data-id="1043"]');  // simple anions off: the course's harder one on
  await page.click('input[data-id="1044"]');
  await page.click('button[data-id="1030"]');
  assert.match((await display(page)).cells[0], /^(sodium|calcium) (dichromate|thiosulfate)$/,
    'a compound of the course');
  assert.deepEqual(page.errors, []);
  await context.close();
  beside.server.close();
});

test('a course file opened from the device: a bad one is told, a good one ticked and kept', async () => {
  const dir = mkdtempSync(join(tmpdir(), 'valtoria-files-'));
  writeFileSync(join(dir, 'notes.json'), '{"title": "Notes"}');
  writeFileSync(join(dir, 'chem101.json'), COURSE);
  const context = await browser.createBrowserContext();
  const page = await open({ context });
  await press(page, 'Enter');
  await waitTop(page, '130');
  await page.click('dialog[open] input[data-id="1009"]');
  const choose = async (file) => {
    await chooseFiles(page, () => page.click('dialog[open] button[data-id="1165"]'),
      [join(dir, file)]);
  };
  await choose('notes.json');
  await waitTop(page, 'message');
  assert.equal(await page.$eval('#message-text', (p) => p.textContent),
    'The course file "notes.json" was not opened. This is not a Valtoria course file: it has no '
    + '"valtoria_course".');
  await press(page, 'Enter');
  await waitTop(page, '130');
  assert.equal(await page.$eval('dialog[open] input[data-id="1009"]', (b) => b.checked), true,
    'the book before is kept');
  await choose('chem101.json');
  await page.waitForFunction(() => !document.querySelector('dialog[open] [data-id="1164"]').hidden);
  assert.deepEqual(await courseBox(page), { title: 'Chemistry 101', ticked: true });
  assert.equal(await page.$eval('dialog[open] input[data-id="1009"]', (b) => b.checked), false);
  await shoot(page, 'books_course');
  // Show Details lists the course's own ions, as a book's.
  await page.click('dialog[open] button[data-id="1010"]');
  await waitTop(page, '121');
  const listing = await page.$eval('dialog[open][data-template="121"] pre', (p) => p.textContent);
  assert.match(listing, /Chemistry 101/);
  assert.match(listing, /tin\s+Sn\s+Charge = \+4/);
  assert.match(listing, /dichromate\s+Cr2O7/);
  await shoot(page, 'course_show_details');
  await press(page, 'Escape');
  await waitTop(page, '130');
  // Kept for the next visit.
  await page.reload();
  await page.waitForSelector('body[data-ready]');
  await press(page, 'Enter');
  await waitTop(page, '130');
  await page.waitForFunction(() => !document.querySelector('dialog[open] [data-id="1164"]').hidden);
  assert.deepEqual(await courseBox(page), { title: 'Chemistry 101', ticked: false });
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('weak spots first: why this one is shown and told; the answers kept carry to the next visit', async () => {
  const context = await browser.createBrowserContext();
  const first = await open({ context });
  const reason = await weakSpotQuestion(first);
  assert.match(reason, /^Why this one: new: \w/);
  assert.match(await heard(first), /Why this one: new: /, 'a screen reader gets the reason');
  await shoot(first, 'naming_weak_spots');
  assert.ok(await first.$eval('dialog[open] [data-id="1053"]', (l) =>
    l.getBoundingClientRect().bottom <= l.parentElement.getBoundingClientRect().bottom),
  'the reason shows inside the screen, under the options');
  await first.focus('textarea');
  await first.keyboard.type((await display(first)).cells[1]);
  await press(first, 'Enter');
  await first.waitForFunction(() => document.querySelector('dialog[open] .line').textContent);
  const kept = (await storedRuns(first)).flatMap((r) => r.reviews ?? []);
  assert.equal(kept.length, 1, 'the answer is kept with its items');
  assert.ok(kept[0].items.length >= 2 && kept[0].items.every((i) => i.passed));
  await first.close();
  // A new visit reads the kept answers: what was met and passed is not new any more.
  const second = await open({ context });
  const next = await weakSpotQuestion(second);
  assert.match(next, /^Why this one: new: \w/);
  assert.notEqual(next, reason);
  assert.deepEqual([...first.errors, ...second.errors], []);
  await context.close();
});

test('Show WHY opens the explanation; Escape returns to the button that opened it', async () => {
  const page = await open();
  await toNaming(page);
  await press(page, 'Enter');
  await page.keyboard.type('Q');
  await press(page, 'Enter');
  await page.click('button[data-id="1032"]');
  await waitTop(page, '121');
  assert.match(await page.$eval('dialog[open][data-template="121"] pre', (p) => p.textContent),
    /\*{5}/);
  await shoot(page, 'show_why');
  await press(page, 'Escape');
  await waitTop(page, '133');
  assert.equal(await focused(page), '1032');
  await page.close();
});

test('PRINT offers ValtoriaHelp.txt: the first opens it afresh, the next appends; each prints what it added', async () => {
  // The browser's print, counted with what it would put on paper.
  const page = await open({ before: () => {
    window.printed = [];
    window.print = () => window.printed.push(document.getElementById('printout').textContent);
  } });
  await page.click('button[data-id="1003"]');  // About: the program information
  await waitTop(page, '121');
  await page.click('button[data-id="1120"]');
  const first = await page.evaluate(() => document.body.dataset.printed);
  assert.match(first, /OPENING ValtoriaHelp\.txt/);
  await page.click('button[data-id="1120"]');
  const second = await page.evaluate(() => document.body.dataset.printed);
  assert.ok(second.startsWith(first), 'what was printed before stays');
  assert.match(second.slice(first.length), /APPENDING TO ValtoriaHelp\.txt/);
  assert.deepEqual(await page.evaluate(() => window.printed), [first, second.slice(first.length)]);
  await page.emulateMediaType('print');
  assert.deepEqual(await page.evaluate(() => [...document.body.children]
    .filter((e) => getComputedStyle(e).display !== 'none').map((e) => e.id)), ['printout']);
  await page.close();
});

test('Show Details and Continue without a book say "Select A Book First!"', async () => {
  const page = await open();
  await press(page, 'Enter');
  await waitTop(page, '130');
  for (const id of ['1010', '1011']) {
    await page.click(`button[data-id="${id}"]`);
    await waitTop(page, 'message');
    assert.equal(await page.$eval('#message-text', (p) => p.textContent), 'Select A Book First!');
    await press(page, 'Enter');
    await waitTop(page, '130');
  }
  await page.close();
});

test('exactly the book box clicked stays ticked; opened again, none is and the book goes on',
  async () => {
    const page = await open();
    const ticks = () => page.$$eval(
      'dialog[data-template="130"] input:is([data-id="1008"], [data-id="1009"])',
      (boxes) => boxes.map((b) => `${b.dataset.id}:${b.checked}`));
    await press(page, 'Enter');
    await waitTop(page, '130');
    for (const [box, seen] of [['1008', ['1008:true', '1009:false']],
      ['1009', ['1008:false', '1009:true']], ['1009', ['1008:false', '1009:true']]]) {
      await page.click(`input[data-id="${box}"]`);
      assert.deepEqual(await ticks(), seen, box);
    }
    await press(page, 'Escape');
    await waitTop(page, '102');
    await press(page, 'Enter');
    await waitTop(page, '130');
    assert.deepEqual(await ticks(), ['1008:false', '1009:false']);
    await page.click('button[data-id="1011"]');
    await waitTop(page, '131');
    assert.deepEqual(page.errors, []);
    await page.close();
  });

test('high contrast and the text size take effect at once and are kept for the next visit', async () => {
  const context = await browser.createBrowserContext();
  const page = await open({ context });
  await page.click('input[data-id="1160"]');
  await page.select('select', '150');
  const root = () => page.evaluate(() => [document.documentElement.className,
    getComputedStyle(document.documentElement).fontSize]);
  assert.deepEqual(await root(), ['high-contrast', '24px']);
  await page.reload();
  await page.waitForSelector('body[data-ready]');
  assert.deepEqual(await root(), ['high-contrast', '24px']);
  assert.equal(await page.$eval('input[data-id="1160"]', (b) => b.checked), true);
  await context.close();
});

test('safe by construction: no request but to its own origin, no cookie, no inline script', async () => {
  const page = await browser.newPage();
  const origins = new Set();
  page.on('request', (r) => origins.add(new URL(r.url()).origin));
  await page.goto(url);
  await page.waitForSelector('body[data-ready]');
  assert.deepEqual([...origins], [new URL(url).origin]);
  assert.equal(await page.evaluate(() => document.cookie), '');
  const ran = await page.evaluate(() => {
    const s = document.createElement('script');
    s.textContent = 'window.injected = 1';
    document.body.append(s);
    return window.injected === 1;
  });
  assert.equal(ran, false, 'the policy refuses an inline script');
  await page.close();
});

// The page's modules are type-checked against the core's type file: what it declares is there.
test('each core exports every function, class and constant its type file declares', async () => {
  const types = readFileSync(new URL('../../web/bindings/valtoria.d.ts', import.meta.url), 'utf8');
  const membersOf = (name) => [...types.match(new RegExp(`export interface ${name} [^{]*\\{([^]*?)\\n\\}`))[1]
    .matchAll(/^ {2}(\w+)(\(|: new|:)/gm)].map(([, member, how]) =>
    [member, how === ':' ? 'value' : 'function']);
  const student = membersOf('Valtoria');
  const teacher = [...student, ...membersOf('ValtoriaTeacher')];
  const page = await open();
  const missing = (module, wanted) => page.evaluate(async (m, w) => {
    const core = await (await import(m)).default();
    return w.filter(([name, how]) => (how === 'function' ? typeof core[name] !== 'function'
      : core[name] === undefined)).map(([name]) => name);
  }, module, wanted);
  assert.ok(student.length > 50, `the members read: ${student.length}`);
  assert.ok(teacher.length > student.length + 5, `the teachers' members: ${teacher.length}`);
  assert.deepEqual(await missing('./valtoria.js', student), []);
  assert.deepEqual(await missing('./valtoria_teacher.js', teacher), []);
  await page.close();
});

// A school's server sends files as they are: what a first visit costs is the bytes sent, the
// offline copy's included, until the network is idle.
test('a first visit fetches at most 400,000 bytes, nothing a student does not need', async () => {
  const context = await browser.createBrowserContext();
  sent.length = 0;
  const page = await open({ context });
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null,
    { timeout: 15000 });
  for (let last = -1; last !== sent.length;) {
    last = sent.length;
    await new Promise((r) => setTimeout(r, 1000));
  }
  const bytes = sent.reduce((sum, s) => sum + s.bytes, 0);
  const paths = sent.map((s) => s.path);
  assert.ok(bytes <= 400_000, `${bytes} bytes: ${paths.join(' ')}`);
  for (const later of ['/valtoria.wasm', '/maker.html', '/maker.js', '/fflate.js']) {
    assert.ok(!paths.includes(later), `${later} fetched`);
  }
  // Such a file is kept when first fetched: offline it is there.
  const plain = await page.evaluate(async () => (await fetch('valtoria.wasm')).ok);
  await page.setOfflineMode(true);
  assert.deepEqual([plain, await page.evaluate(async () => (await fetch('valtoria.wasm')).ok)],
    [true, true]);
  await context.close();
});

test('after the first visit the page starts with the network off, its font included', async () => {
  const context = await browser.createBrowserContext();
  const page = await open({ context });
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null ||
    (location.reload(), false), { timeout: 10000 }).catch(() => {});
  await page.setOfflineMode(true);
  await page.reload();
  await page.waitForSelector('body[data-ready]', { timeout: 10000 });
  await toNaming(page);
  await press(page, 'Enter');
  assert.match((await display(page)).cells[0], /\w/);
  // The page's own font came from the offline copy too.
  assert.equal(await page.evaluate(async () => {
    await document.fonts.ready;
    return document.fonts.check('1em "Valtoria Sans"') &&
      [...document.fonts].some((f) => f.family.includes('Valtoria') && f.status === 'loaded');
  }), true);
  await context.close();
});

// Storage faults: the student is told once in plain words and the drill goes on.
const storedRuns = (page) => page.evaluate(() => new Promise((resolve) => {
  const open = indexedDB.open('valtoria');
  open.onsuccess = () => {
    const all = open.result.transaction('problems').objectStore('problems').getAll();
    all.onsuccess = () => { open.result.close(); resolve(all.result); };
  };
}));

async function answerOnce(page) {
  await page.click('button[data-id="1030"]');
  const top_ = await top(page);
  if (top_ === 'message') return 'message';
  await page.focus('textarea');
  await page.keyboard.type('Q');
  await press(page, 'Enter');
  return 'judged';
}

test('storage: a private window without IndexedDB', async () => {
  const page = await open({ before: () => { Object.defineProperty(window, 'indexedDB', {
    get() { throw new DOMException('The user denied permission', 'SecurityError'); } }); } });
  await waitTop(page, 'message');
  assert.match(await page.$eval('#message-text', (p) => p.textContent),
    /cannot be kept in this browser[\s\S]*go on practising/);
  await press(page, 'Enter');
  await toNaming(page);
  assert.equal(await answerOnce(page), 'judged', 'the drill goes on, and nothing is told again');
  assert.equal((await display(page)).lines[0].text, '***** WRONG ANSWER *****');
  await page.close();
});

test('storage: the quota exceeded keeps what was written before', async () => {
  const context = await browser.createBrowserContext();
  const page = await open({ context });
  await toNaming(page);
  await answerOnce(page);
  await page.waitForFunction(() => document.querySelector('dialog[open] .line').textContent);
  assert.equal((await storedRuns(page)).length, 1);
  await page.evaluate(() => {
    IDBObjectStore.prototype.put = function full() {
      throw new DOMException('full', 'QuotaExceededError');
    };
  });
  await page.click('button[data-id="1030"]');
  await waitTop(page, 'message');
  assert.match(await page.$eval('#message-text', (p) => p.textContent), /no more room/);
  await press(page, 'Enter');
  await waitTop(page, '133');
  assert.match((await display(page)).cells[0], /\w/, 'the new question is up');
  assert.equal((await storedRuns(page)).length, 1);
  await context.close();
});

test('storage: two tabs at once keep both runs', async () => {
  const context = await browser.createBrowserContext();
  const first = await open({ context });
  const second = await open({ context });
  for (const page of [first, second]) {
    await page.bringToFront();
    await toNaming(page);
    await answerOnce(page);
    await page.waitForFunction(() => document.querySelector('dialog[open] .line').textContent);
  }
  const runs = new Set((await storedRuns(first)).map((r) => r.run));
  assert.equal(runs.size, 2);
  await context.close();
});

test('storage: cleared by the browser while open, the drill goes on and is kept again', async () => {
  const context = await browser.createBrowserContext();
  const page = await open({ context });
  await toNaming(page);
  await answerOnce(page);
  await page.evaluate(() => new Promise((resolve) => {
    indexedDB.deleteDatabase('valtoria').onsuccess = resolve;
  }));
  assert.equal(await answerOnce(page), 'judged');
  await page.waitForFunction(() => document.querySelector('dialog[open] .line').textContent);
  assert.ok((await storedRuns(page)).length >= 1);
  await context.close();
});

// A record another version or an extension left behind: good entries beside damaged ones.
const DAY = 86400;
function keptEntry(index, judgedDaysAgo, change = () => {}) {
  const judged = Math.floor(Date.now() / 1000 - judgedDaysAgo * DAY);
  const entry = { run: 'old', index, activity: 1, cation: 11, anion: 15, answerShown: false,
    day: new Date(judged * 1000).toISOString().slice(0, 10), outcome: 1, answers: 1, wrong: 0,
    faults: Array(12).fill(0), reviews: [{ judged, items: [
      { key: 'anion SO4 name-to-formula', label: 'sulfate', kind: 1, passed: true }] }] };
  change(entry);
  return entry;
}
const DAMAGED = [
  keptEntry(1, 40, (e) => { e.reviews[0].items[0].key = 17; }),
  keptEntry(2, 40, (e) => { e.reviews = 'none'; }),
  keptEntry(3, 40, (e) => { e.reviews = [null]; }),
  keptEntry(4, 40, (e) => { e.activity = 'naming'; }),
];

// Made as the page makes it, should the page not have opened it yet.
const putEntries = (page, entries) => page.evaluate((list) => new Promise((resolve, reject) => {
  const open = indexedDB.open('valtoria', 1);
  open.onupgradeneeded = () => open.result.createObjectStore('problems',
    { keyPath: ['run', 'index'] });
  open.onsuccess = () => {
    const tx = open.result.transaction('problems', 'readwrite');
    for (const e of list) tx.objectStore('problems').put(e);
    tx.oncomplete = () => { open.result.close(); resolve(); };
    tx.onerror = () => reject(tx.error);
  };
}), entries);

test('storage: damaged entries are left out, told once, and kept; every screen opens', async () => {
  const context = await browser.createBrowserContext();
  const first = await open({ context });
  // The sulfate got wrong a minute ago, four right answers after it; BigInt does not cross into
  // the page as an argument: that entry is made there.
  const minute = 60 / DAY;
  const good = [keptEntry(0, minute, (e) => { e.reviews[0].items[0].passed = false; }),
    ...['Li', 'Na', 'K', 'Mg'].map((symbol, i) => keptEntry(10 + i, minute / 2, (e) => {
      e.reviews[0].items[0] = { key: `cation ${symbol} name-to-formula`, label: symbol, kind: 0,
        passed: true };
    }))];
  await putEntries(first, [...good, ...DAMAGED]);
  await first.evaluate(() => new Promise((resolve) => {
    const open = indexedDB.open('valtoria');
    open.onsuccess = () => {
      const tx = open.result.transaction('problems', 'readwrite');
      tx.objectStore('problems').put({ run: 'old', index: 5, activity: 1, answers: 2n });
      tx.oncomplete = () => { open.result.close(); resolve(); };
    };
  }));
  await first.close();
  const page = await open({ context });
  await press(page, 'Enter');  // Continue
  await waitTop(page, '130');
  await press(page, 'Space', 'Tab', 'Tab', 'Tab', 'Enter');
  await waitTop(page, 'message');
  assert.match(await page.$eval('#message-text', (p) => p.textContent),
    /^Part of your progress kept in this browser could not be read\.\s+5 entries of another version/);
  await press(page, 'Enter');
  await waitTop(page, '131');
  // Weak spots first works from the good entries: the sulfate got wrong comes back first.
  await press(page, 'Enter');
  await waitTop(page, '132');
  await press(page, 'Enter');
  await waitTop(page, '133');
  await page.click('input[data-id="1052"]');
  await page.click('button[data-id="1030"]');
  assert.equal(await reasonShown(page), 'Why this one: again: sulfate, wrong 5 problems ago');
  await press(page, 'Escape', 'Escape');
  await waitTop(page, '131');
  for (const [id, template] of [[1014, '137'], [1150, '140']]) {
    await page.click(`button[data-id="${id}"]`);
    await waitTop(page, template);
    await press(page, 'Escape');
    await waitTop(page, '131');
  }
  assert.deepEqual(page.errors, []);
  const kept = await page.evaluate(() => new Promise((resolve) => {
    const open = indexedDB.open('valtoria');
    open.onsuccess = () => {
      const all = open.result.transaction('problems').objectStore('problems').getAll();
      all.onsuccess = () => {
        open.result.close();
        const old = all.result.filter((e) => e.run === 'old');
        resolve({ count: old.length, reviews: old.find((e) => e.index === 2).reviews,
          answers: typeof old.find((e) => e.index === 5).answers });
      };
    };
  }));
  assert.deepEqual(kept, { count: 10, reviews: 'none', answers: 'bigint' },
    'nothing is deleted nor changed');
  await context.close();
});

// The desktop's core judging, as valtoria_core_probe prints it: per book, each problem with its
// typed answers and the lines of their verdicts ("line role text").
function desktopJudging(probe, problems) {
  const books = {};
  let book = null;
  let problem = null;
  for (const line of execFileSync(probe, [String(problems)], { encoding: 'utf8' }).split('\n')) {
    let m;
    if ((m = /^book (\d+)$/.exec(line))) {
      book = books[m[1]] = [];
    } else if ((m = /^problem \d+: (.*) \| (.*)$/.exec(line))) {
      problem = { name: m[1], formula: m[2], answers: [] };
      book.push(problem);
    } else if ((m = /^ {2}typed "(.*)": (.*)$/.exec(line))) {
      problem.answers.push({ typed: m[1], lines: ['', '', ''], roles: ['', '', ''] });
    } else if ((m = /^ {4}(\d) (\d) (.*)$/.exec(line))) {
      const answer = problem.answers.at(-1);
      answer.lines[m[1] - 1] = m[3];
      answer.roles[m[1] - 1] = ['normal', 'fault', 'given'][m[2]];
    }
  }
  return books;
}

// Drives the naming screen in the page with every category ticked: each problem's name and
// each answer's verdict lines as the page shows them. Empty answers cannot be sent.
function pageJudging(problems) {
  const screen = document.querySelector('dialog[open][data-template="133"]');
  const q = (selector) => screen.querySelector(selector);
  const seen = [];
  for (const p of problems) {
    q('button[data-id="1030"]').click();
    const shown = { name: q('.cell').textContent, answers: [] };
    for (const typed of p.answers) {
      const box = q('textarea');
      box.value = typed;
      box.dispatchEvent(new Event('input'));
      q('button[data-id="1029"]').click();
      const lines = [...screen.querySelectorAll('.display .line:not(.prompt)')];
      shown.answers.push({ typed, lines: lines.map((l) => l.textContent),
        roles: lines.map((l) => (l.textContent ? l.className.replace('line', '').trim() : '')) });
    }
    seen.push(shown);
  }
  return seen;
}

test('the page poses the problems and shows the judged lines of the desktop\'s core', async () => {
  const probe = process.env.VALTORIA_CORE_PROBE;
  assert.ok(probe, 'VALTORIA_CORE_PROBE names the desktop build\'s core probe');
  const books = desktopJudging(probe, 60);
  let judged = 0;
  for (const [book, box] of [['98', '1008'], ['97', '1009']]) {
    const page = await open();
    await press(page, 'Enter');
    await waitTop(page, '130');
    await page.click(`input[data-id="${box}"]`);
    await page.click('button[data-id="1011"]');
    await waitTop(page, '131');
    await page.click('button[data-id="1013"]');
    await waitTop(page, '132');
    await page.click('button[data-id="1017"]');  // name to formula
    await waitTop(page, '133');
    await page.$$eval('dialog[data-template="133"] .check input:not(:checked)', (boxes) => boxes
      .filter((b) => !['1036', '1037', '1052'].includes(b.dataset.id)).forEach((b) => b.click()));
    // The probe asks every other problem the other way round; the problems drawn are the same.
    const asked = books[book].map((p, i) => (i % 2 === 0 ? p
      : { ...p, answers: [] })).map((p) => ({ ...p,
      answers: p.answers.filter((a) => a.typed !== '') }));
    const seen = await page.evaluate(pageJudging, asked.map((p) => ({
      answers: p.answers.map((a) => a.typed) })));
    asked.forEach((p, i) => {
      assert.equal(seen[i].name, p.name, `book ${book}, problem ${i}`);
      p.answers.forEach((a, k) => {
        assert.deepEqual(seen[i].answers[k], a, `book ${book}, problem ${i}, "${a.typed}"`);
        ++judged;
      });
    });
    await page.close();
  }
  assert.ok(judged >= 250, `${judged} answers compared`);
});

// What the progress window's table shows: each row's cells.
const tableRows = (page) => page.$$eval('dialog[open] .table-area tr',
  (rows) => rows.map((r) => [...r.cells].map((c) => c.textContent)));

async function toProgress(page) {
  await press(page, 'Escape', 'Escape');  // the naming screen and its menu
  await waitTop(page, '131');
  await page.click('button[data-id="1150"]');
  await waitTop(page, '140');
}

// A question read off the screen and answered right: its items are met and passed.
async function answerRight(page) {
  await page.click('input[data-id="1036"]');  // Display Answers
  await page.click('button[data-id="1030"]');
  await page.focus('textarea');
  await page.keyboard.type((await display(page)).cells[1]);
  await press(page, 'Enter');
  await page.waitForFunction(() => document.querySelector('dialog[open] .line').textContent);
}

async function toItems(page) {
  await toNaming(page);
  await answerRight(page);
  await toProgress(page);
  await page.select('dialog[open] select[data-id="1612"]', '1');  // Show: Items
}

test('the items view lists each item met with its stage and next review, charts the mastered, prints', async () => {
  const page = await open({ context: await browser.createBrowserContext() });
  await toItems(page);
  const rows = await tableRows(page);
  assert.deepEqual(rows[0], ['Item', 'Category', 'Stage', 'Next review']);
  assert.ok(rows.length >= 3, 'the cation and the anion met');
  for (const row of rows.slice(1)) {
    assert.equal(row[2], 'learning', row[0]);
    assert.match(row[3], /^\d{4}-\d\d-\d\d$/, 'passed today: due on a later day');
  }
  assert.equal(await page.$eval('dialog[open] select[data-id="1601"]', (s) => s.disabled), true,
    'the activity does not choose items');
  assert.match(await page.$eval('dialog[open] [data-id="1603"]', (c) => c.getAttribute('aria-label')),
    /items mastered per category\. Mastered on \d{4}-\d\d-\d\d: cation 0, anion 0/);
  await shoot(page, 'progress_items');
  await page.click('button[data-id="1606"]');  // PRINT
  assert.match(await page.evaluate(() => document.body.dataset.printed), /Progress - Items/);
  await page.click('button[data-id="1"]');  // Return
  await waitTop(page, '131');
  const progress = await page.$eval('button[data-id="1150"]',
    (b) => [b.textContent, b.getAttribute('aria-description')]);
  assert.equal(progress[0], 'Progress', 'nothing is due the day it was passed');
  assert.match(progress[1], /\w/);
  assert.deepEqual(page.errors, []);
  await page.browserContext().close();
});

test('the progress window counts the run, exports it as CSV, prints it and clears it', async () => {
  const context = await browser.createBrowserContext();
  const page = await open({ context });
  await page.evaluate(() => {
    window.offered = [];
    const make = URL.createObjectURL;
    URL.createObjectURL = (blob) => { window.offered.push(blob.text()); return make(blob); };
  });
  await toNaming(page);
  await answerOnce(page);
  await page.waitForFunction(() => document.querySelector('dialog[open] .line').textContent);
  await toProgress(page);
  const rows = await tableRows(page);
  assert.deepEqual(rows[0].slice(0, 5),
    ['Activity', 'Problems', 'Solved first time', 'Solved later', 'Not solved']);
  assert.deepEqual(rows[1].slice(0, 5), ['Naming: name to formula', '1', '0', '0', '1']);
  assert.equal(rows[2][0], 'Total');
  assert.equal(await focused(page), '1601', 'the keyboard starts at the activity');

  await exportAs(page, 'Ada Lovelace');
  const csv = await page.evaluate(() => window.offered.at(-1));
  assert.match(csv, /^valtoria_export,2\nStudent,Ada Lovelace\n/);
  assert.match(csv, /\n.*Naming: name to formula/);
  // The name is asked each time, the one given last offered; Escape exports nothing.
  await page.click('button[data-id="1607"]');
  await page.waitForSelector('#asked-text');
  assert.equal(await page.$eval('#asked-text', (i) => i.value), 'Ada Lovelace');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'asked-text');
  await press(page, 'Escape');
  await waitTop(page, '140');
  assert.equal(await page.evaluate(() => window.offered.length), 1);
  await page.click('button[data-id="1606"]');  // PRINT
  assert.match(await page.evaluate(() => document.body.dataset.printed),
    /Progress - All activities/);

  await page.click('button[data-id="1608"]');  // Clear my record
  await waitTop(page, 'message');
  assert.equal(await focused(page), 'No', 'the safe answer has the keyboard');
  await press(page, 'Enter');
  await waitTop(page, '140');
  assert.equal((await tableRows(page)).length, 3, 'nothing cleared on No');
  await page.click('button[data-id="1608"]');
  await waitTop(page, 'message');
  await press(page, 'Escape');
  await waitTop(page, '140');
  assert.equal((await tableRows(page)).length, 3, 'nothing cleared on Escape');
  assert.equal((await storedRuns(page)).length, 1, 'and the record is kept');
  await page.click('button[data-id="1608"]');
  await waitTop(page, 'message');
  await press(page, 'Tab', 'Enter');  // Yes
  await waitTop(page, '140');
  // Clearing the store takes a moment; the note changes once it is done.
  await page.waitForFunction(() => /^Your record is cleared/.test(
    document.querySelector('dialog[data-template="140"] [data-id="1605"]').textContent));
  assert.equal((await tableRows(page))[1][0], 'Nothing was practised in this time.');
  assert.match(await page.$eval('dialog[open] [data-id="1605"]', (n) => n.textContent),
    /^Your record is cleared\. Kept only in this browser/);
  assert.deepEqual(await storedRuns(page), []);
  await context.close();
});

test('the progress window shows the record of the course ticked alone: a course\'s or the books\'', async () => {
  const dir = mkdtempSync(join(tmpdir(), 'valtoria-course-record-'));
  cpSync(site, dir, { recursive: true });
  writeFileSync(join(dir, 'course.json'), COURSE);
  const beside = await serve(dir);
  const context = await browser.createBrowserContext();
  const first = await open({ context, at: beside.url });
  // A naming problem of the books, kept before courses were, and a balancing one of the course.
  await putEntries(first, [keptEntry(0, 1),
    keptEntry(1, 1, (e) => { e.course = 'Chemistry 101'; e.activity = 3; })]);
  await first.close();
  const page = await open({ context, at: beside.url });
  await page.evaluate(() => {
    window.offered = [];
    const make = URL.createObjectURL;
    URL.createObjectURL = (blob) => { window.offered.push(blob.text()); return make(blob); };
  });
  const progressOf = async (book) => {
    await page.waitForFunction(() => !document.querySelector('dialog[open] [data-id="1164"]').hidden);
    await page.click(`dialog[open] input[data-id="${book}"]`);
    await page.click('dialog[open] button[data-id="1011"]');  // Continue
    await waitTop(page, '131');
    await page.click('button[data-id="1150"]');
    await waitTop(page, '140');
    const rows = (await tableRows(page)).slice(1).map((r) => r.slice(0, 2));
    await exportAs(page, 'Ben');
    const csv = await page.evaluate(() => window.offered.at(-1));
    await press(page, 'Escape', 'Escape');
    await waitTop(page, '130');
    return { rows, csv };
  };
  await press(page, 'Enter');
  await waitTop(page, '130');
  const course = await progressOf(1164);
  assert.deepEqual(course.rows, [['Balancing equations', '1'], ['Total', '1']]);
  assert.match(course.csv, /\nChemistry 101,\d{4}-\d\d-\d\d,Balancing equations,/);
  assert.doesNotMatch(course.csv, /Naming/);
  const books = await progressOf(1009);
  assert.deepEqual(books.rows, [['Naming: name to formula', '1'], ['Total', '1']]);
  assert.match(books.csv, /\nBuilt-in books: Chem 1045 and Chem 1025,.*Naming: name to formula/);
  assert.deepEqual(page.errors, []);
  await context.close();
  beside.server.close();
});

test('the progress window with no record opened yet shows this run, exports and clears', async () => {
  // A store that never answers: the page has no record yet at any call.
  const page = await open({ context: await browser.createBrowserContext(),
    before: () => { indexedDB.open = () => ({}); } });
  await press(page, 'Enter');
  await waitTop(page, '130');
  await press(page, 'Space', 'Tab', 'Tab', 'Tab', 'Enter');
  await waitTop(page, '131');
  await page.click('button[data-id="1150"]');
  await waitTop(page, '140');
  const note = () => page.$eval('dialog[open] [data-id="1605"]', (n) => n.textContent);
  assert.equal(await note(), 'Only this run is shown: your record cannot be kept in this browser.');
  await page.select('dialog[open] select[data-id="1612"]', '1');  // Show: Items
  assert.equal((await tableRows(page))[1][0].startsWith('No item was practised yet'), true);
  await exportAs(page, 'Cy');
  assert.equal(await note(), 'Written to valtoria-progress.csv, offered as a download.');
  await page.click('button[data-id="1608"]');  // Clear my record
  await waitTop(page, 'message');
  await press(page, 'Tab', 'Enter');  // Yes
  await waitTop(page, '140');
  await page.waitForFunction(() => /^Your record is cleared/.test(
    document.querySelector('dialog[open] [data-id="1605"]').textContent));
  assert.equal(await note(), 'Your record is cleared. Only this run is shown: your record ' +
    'cannot be kept in this browser.');
  assert.deepEqual(page.errors, []);
  await page.browserContext().close();
});

// Export, handed in under the name typed in the question it asks first.
async function exportAs(page, name) {
  await page.click('button[data-id="1607"]');
  await page.waitForSelector('#asked-text');
  await page.$eval('#asked-text', (i) => { i.value = ''; });
  await page.type('#asked-text', name);
  await press(page, 'Enter');
  await waitTop(page, '140');
}

// The reactions screen -----------------------------------------------------------------------

// From the main window to the reactions screen of the activity menu's button.
async function toReactions(page, levelButton) {
  await press(page, 'Enter');
  await waitTop(page, '130');
  await press(page, 'Space', 'Tab', 'Tab', 'Tab', 'Enter');
  await waitTop(page, '131');
  await page.click(`button[data-id="${levelButton}"]`);
  await waitTop(page, '137');
}

// What the core says, asked of a core of the page's own loaded beside it.
const fromCore = (page, name, ...args) => page.evaluate(async (n, a) => {
  window.testCore ??= await (await import('./valtoria.js')).default();
  const value = window.testCore[n];
  return typeof value === 'function' ? value(...a) : value;
}, name, args);

// A rectangle of the display: compound k's line (0 the answers, 1 the entries) and column
// (0 weight, 1 unit, 2 coefficient, 3 formula).
const field = (page, k, line, column) => fromCore(page, 'fieldRect', k, line, column);
const toldText = (page) => page.$eval('#told', (n) => n.textContent);

// What the rectangle shows, as text, and its role.
const rect = (page, id) => page.$eval(`dialog[data-template="137"] [data-rect="${id}"]`,
  (c) => ({
    text: c.querySelector('.lead').textContent + c.querySelector('.text').textContent,
    role: c.querySelector('.text').className.replace('text', '').trim(),
  }));

// Each of the eight fields reached by Return and typed: answers[i] for the i-th field in
// reading order (coefficient, then formula, compound by compound).
async function enterByKeys(page, answers) {
  for (const answer of answers) {
    await press(page, 'Enter');
    await page.keyboard.type(answer);
  }
}

// Generate by keys: the keyboard starts on Generate and goes to the entry box.
async function generateByKeys(page) {
  assert.equal(await focused(page), '1050');
  await press(page, 'Enter');
  await page.waitForFunction(() => document.activeElement.dataset.id === '1478');
}

// Weak spots first ticked by Alt+W, then a reaction generated by keys.
async function reactionWeakSpots(page) {
  await toReactions(page, 1014);
  await page.keyboard.down('Alt');
  await press(page, 'KeyW');
  await page.keyboard.up('Alt');
  assert.equal(await focused(page), '1143', 'Alt+W goes to Weak spots first');
  assert.equal(await page.$eval('input[data-id="1143"]', (b) => b.checked), true);
  await page.focus('button[data-id="1050"]');
  await generateByKeys(page);
}

test('reactions with weak spots first: why this reaction is shown inside the screen and told once', async () => {
  const page = await open();
  await reactionWeakSpots(page);
  const reason = await page.$eval('dialog[open] [data-id="1144"]', (l) => (l.hidden ? '' : l.textContent));
  assert.match(reason, /^Why this one: new: \w/);
  await page.waitForFunction((r) => document.getElementById('told').textContent.includes(r), {},
    reason);
  assert.match(await heard(page), /Why this one: new: /, 'a screen reader gets the reason');
  assert.doesNotMatch(await page.$eval('#told', (t) => t.textContent), /\.\./,
    'a message that ends its sentence is not given a second stop');
  assert.ok(await page.$eval('dialog[open] [data-id="1144"]', (l) =>
    l.getBoundingClientRect().bottom <= l.parentElement.getBoundingClientRect().bottom),
  'the reason shows inside the screen');
  await shoot(page, 'reactions_weak_spots');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('reactions by keys: Return walks the fields and checks on the last; faults told once and underlined', async () => {
  const page = await open();
  await toReactions(page, 1015);
  assert.equal(await page.$eval('dialog[open] button[data-id="1075"]', (b) => b.hidden), true,
    'nothing to check before a problem');
  await generateByKeys(page);
  await page.waitForFunction(() => document.getElementById('told').textContent);
  assert.match(await toldText(page),
    / ---->\. Enter the formulas of the reactants and products and balance the equation\.$/);
  await page.keyboard.type('2');
  const message = await fromCore(page, 'REACTIONS_MESSAGE');
  assert.equal((await rect(page, message)).text, 'Click CHECK box above to select field');
  await page.$eval('dialog[open] textarea', (t) => { t.value = ''; });

  await enterByKeys(page, ['2', 'Xy', '2', 'Xy', '2', 'Xy', '2', 'Xy']);
  assert.equal(await focused(page), '1478');
  assert.equal(await page.$eval('dialog[open] textarea', (t) => t.getAttribute('aria-label')),
    'Entry for the second product formula');
  assert.equal((await rect(page, await field(page, 3, 1, 3))).text.trim(), 'Xy');
  await press(page, 'Enter');  // the last field: the check
  await page.waitForFunction(() => /^Errors in Answer/.test(document.getElementById('told').textContent));
  const told = await toldText(page);
  assert.match(told,
    /^Errors in Answer Coef\/Form - ReEnter\. Wrong: .*Reactant 1 formula, .*Product 2 formula$/);
  assert.equal(told.match(/Errors in Answer/g).length, 1, 'told once');
  assert.equal(await heard(page), told, 'a screen reader gets it');
  const firstEntry = await field(page, 0, 1, 3);
  assert.deepEqual(await rect(page, firstEntry), { text: '   Xy', role: 'fault' });
  assert.equal(await page.$eval(`dialog[open] [data-rect="${firstEntry}"]`,
    (c) => getComputedStyle(c.querySelector('.text')).textDecorationLine), 'underline');

  // Left unsolved, the problem is counted in the progress window.
  await press(page, 'Escape');
  await waitTop(page, '131');
  await page.click('button[data-id="1150"]');
  await waitTop(page, '140');
  const rows = await tableRows(page);
  assert.deepEqual(rows[1].slice(1, 5), ['1', '0', '0', '1']);
  assert.match(rows[1][0], /reactions/i);
  assert.deepEqual(page.errors, []);
  await page.close();
});

// The weights level with its equation answered right, read off the screen (the display boxes
// show the answers) and typed field by field as Return selects them.
async function toWeightPhase(page) {
  await toReactions(page, 1020);
  await generateByKeys(page);
  const reveal = [1115, 1116, 1101];  // Coefficients, Reactant Formula, Product Formula
  for (const id of reveal) await page.click(`dialog[open] input[data-id="${id}"]`);
  const answers = [];
  for (let k = 0; k < 4; ++k) {
    answers.push((await rect(page, await field(page, k, 0, 2))).text.trim());
    answers.push((await rect(page, await field(page, k, 0, 3))).text.trim());
  }
  for (const id of reveal) await page.click(`dialog[open] input[data-id="${id}"]`);
  await page.focus('dialog[open] textarea');
  await enterByKeys(page, answers);
  await press(page, 'Enter');
  await page.waitForFunction(() => document.querySelector('dialog[open] button[data-id="1075"]')
    .textContent === 'Check Weights');
}

test('reactions read off the screen: a right equation opens the weights, Periodic Table shows them', async () => {
  const page = await open();
  await toWeightPhase(page);
  assert.equal(await page.$eval('dialog[open] button[data-id="1137"]', (b) => b.hidden), false);
  assert.equal(await page.$eval('dialog[open] textarea', (t) => t.getAttribute('aria-label')),
    'Entry, no field selected', 'no field stays selected');

  await page.click('dialog[open] button[data-id="1137"]');
  await waitTop(page, '121');
  assert.match(await page.$eval('dialog[open] .help-text', (p) => p.textContent),
    /Periodic Table of Some of the Elements/);
  await press(page, 'Escape');
  await waitTop(page, '137');
  assert.equal(await focused(page), '1137', 'the keyboard comes back to the button');
  assert.deepEqual(page.errors, []);
  await page.close();
});

// Each button of the top screen: its caption, its Alt+letter (underlined) and what a screen
// reader is told of it.
const letters = (page) => page.$$eval('dialog[open]:last-of-type button[data-id]', (buttons) =>
  buttons.map((b) => ({
    caption: b.textContent, key: b.dataset.key, underlined: b.querySelector('u')?.textContent,
    told: b.getAttribute('aria-keyshortcuts'), hidden: b.hidden,
  })));

test('Alt+letters: each button has its own, underlined and told; Alt and the letter press it', async () => {
  const page = await open();
  await toReactions(page, 1015);
  await generateByKeys(page);
  const buttons = await letters(page);
  const keys = buttons.map((b) => b.key);
  assert.equal(new Set(keys).size, keys.length, `letters of their own: ${keys}`);
  for (const b of buttons) {
    assert.equal(b.underlined.toLowerCase(), b.key, b.caption);
    assert.equal(b.told, `Alt+${b.key.toUpperCase()}`, b.caption);
  }
  const check = buttons.find((b) => b.caption === 'Check Equation');
  assert.ok(check && !check.hidden, 'the caption set after the screen opened has a letter too');
  const generate = buttons.find((b) => b.caption === 'Generate');
  await page.focus('dialog[open] button[data-id="1"]');  // Back
  await page.keyboard.down('Alt');
  await page.keyboard.press(`Key${generate.key.toUpperCase()}`);
  await page.keyboard.up('Alt');
  await page.waitForFunction(() => document.activeElement.dataset.id === '1478');
  assert.deepEqual(page.errors, []);
  await page.close();
});

// Every screen, in both palettes, at desktop width and on a phone.
const SCREENS = [
  ['main', async () => {}],
  ['books', async (p) => { await press(p, 'Enter'); await waitTop(p, '130'); }],
  ['menu', async (p) => {
    await press(p, 'Enter'); await waitTop(p, '130');
    await press(p, 'Space', 'Tab', 'Tab', 'Tab', 'Enter'); await waitTop(p, '131');
  }],
  ['naming_mode', async (p) => {
    await press(p, 'Enter'); await waitTop(p, '130');
    await press(p, 'Space', 'Tab', 'Tab', 'Tab', 'Enter'); await waitTop(p, '131');
    await press(p, 'Enter'); await waitTop(p, '132');
  }],
  ['naming_judged', async (p) => { await toNaming(p); await answerOnce(p); }],
  ['naming_weak_spots', weakSpotQuestion],
  ['help', async (p) => { await p.click('button[data-id="1003"]'); await waitTop(p, '121'); }],
  ['progress', async (p) => { await toNaming(p); await answerOnce(p); await toProgress(p); }],
  ['progress_items', toItems],
  ['export_name', async (p) => {
    await toNaming(p); await answerOnce(p); await toProgress(p);
    await p.click('button[data-id="1607"]');
    await p.waitForSelector('#asked-text');
  }],
  ['reactions_checked', async (p) => {
    await toReactions(p, 1015);
    await generateByKeys(p);
    await enterByKeys(p, ['2', 'NaCl', '3', 'H2O', '1', 'Xy', '2', '']);
    await press(p, 'Enter');
    await p.waitForFunction(() => /^Errors/.test(document.getElementById('told').textContent));
  }],
  ['reactions_weights', toWeightPhase],
  ['reactions_weak_spots', reactionWeakSpots],
  ['record_partly_unread', async (p) => {
    await putEntries(p, DAMAGED);
    await p.reload();
    await p.waitForSelector('body[data-ready]');
    await press(p, 'Enter'); await waitTop(p, '130');
    await press(p, 'Space', 'Tab', 'Tab', 'Tab', 'Enter'); await waitTop(p, 'message');
  }],
  ['books_course', async (p) => {
    await p.evaluate((text) => {
      localStorage.setItem('Course/Name', 'chem101.json');
      localStorage.setItem('Course/Text', text);
    }, COURSE);
    await p.reload();
    await p.waitForSelector('body[data-ready]');
    await press(p, 'Enter'); await waitTop(p, '130');
    await p.waitForFunction(() => !document.querySelector('dialog[open] [data-id="1164"]').hidden);
  }],
  ['periodic_table', async (p) => {
    await toWeightPhase(p);
    await p.click('dialog[open] button[data-id="1137"]');
    await waitTop(p, '121');
  }],
];

test('reflow: at 320 px no screen scrolls sideways', async () => {
  const wide = [];
  for (const [name, reach] of SCREENS) {
    const context = await browser.createBrowserContext();
    const page = await open({ context });
    await page.setViewport({ width: 320, height: 640 });
    await reach(page);
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() =>
      requestAnimationFrame(r))));
    const sizes = await page.evaluate(() => {
      const d = [...document.querySelectorAll('dialog[open]')].at(-1);
      return [document.documentElement.scrollWidth, d.scrollWidth, d.clientWidth];
    });
    if (sizes[0] > 320 || sizes[1] > sizes[2]) wide.push(`${name}: ${sizes}`);
    await context.close();
  }
  assert.deepEqual(wide, []);
});

for (const contrast of [false, true]) {
  for (const viewport of [WIDE, { width: 360, height: 740 }]) {
    const palette = contrast ? 'the high-contrast palette' : 'the classic palette';
    test(`axe finds nothing on any screen, in ${palette}, ${viewport.width} px wide`, async () => {
      const found = [];
      for (const [name, reach] of SCREENS) {
        const context = await browser.createBrowserContext();
        const page = await open({ context });
        if (contrast) {
          await page.evaluate(() => localStorage.setItem('Display/HighContrast', 'true'));
          await page.reload();
          await page.waitForSelector('body[data-ready]');
        }
        await page.setViewport(viewport);
        await reach(page);
        const label = `${name}${contrast ? '_high_contrast' : ''}_${viewport.width}`;
        found.push(...await axeCheck(page, label));
        await shoot(page, label);
        await context.close();
      }
      assert.deepEqual(found, []);
    });
  }
}

await run();
await browser.close();
server.close();
