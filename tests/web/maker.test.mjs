// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The course maker (maker.html) in Debian's chromium: a course made by keys only, a bad row
// refused with the reader's message, the file saved and valid by the schema, the site zipped
// with it and served, its course drawn from and judged, offline too; the package for a learning
// platform chosen and downloaded by keys, a share that is none refused; axe on the maker in both
// palettes, wide and on a phone. (tests/web/scorm_packages.test.mjs checks what the package
// holds.)
// Usage: node maker.test.mjs SITE_DIR   (screenshots go to $WEB_SHOTS when it is set)
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import Ajv from 'ajv';
import { unzipSync } from 'fflate';
import { serve } from './serve.mjs';
import { launch, axeCheck, downloadsTo, test, run } from './browser.mjs';

const site = process.argv[2];
const shots = process.env.WEB_SHOTS;
if (shots) mkdirSync(shots, { recursive: true });
const { server, url } = await serve(site);
const browser = await launch();
const WIDE = { width: 1100, height: 800 };
const PHONE = { width: 360, height: 740 };
const schema = JSON.parse(readFileSync(new URL('../../courses/valtoria_course.schema.json',
  import.meta.url), 'utf8'));
const validate = new Ajv({ allErrors: true, multipleOfPrecision: 9 }).compile(schema);

async function openMaker(context = browser) {
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(e.message));
  await page.setViewport(WIDE);
  await page.goto(`${url}maker.html`);
  await page.waitForSelector('body[data-ready]', { timeout: 15000 });
  return page;
}

// Each key pressed in turn; "Shift+Tab" with Shift held.
const press = async (page, ...keys) => {
  for (const key of keys) {
    const [held, pressed] = key.startsWith('Shift+') ? ['Shift', key.slice(6)] : [null, key];
    if (held) await page.keyboard.down(held);
    await page.keyboard.press(pressed);
    if (held) await page.keyboard.up(held);
  }
};

// What has the keyboard: a row's box as its category and place there, or the control's id.
const focusedPlace = (page) => page.evaluate(() => {
  const e = document.activeElement;
  const category = e.closest('fieldset');
  if (!category || e.type !== 'checkbox') return { id: e.id, tag: e.tagName };
  const boxes = [...category.querySelectorAll('input[type="checkbox"]')];
  return { category: [...document.querySelectorAll('fieldset')].indexOf(category),
    place: boxes.indexOf(e), checked: e.checked };
});

const told = (page) => page.$eval('#told', (t) => t.textContent);
const toldBe = (page, text) => page.waitForFunction(
  (t) => document.getElementById('told').textContent === t, { timeout: 5000 }, text);

// From the title to the form, by Tab and Space alone: the first two rows of each category
// ticked (a category needs two), passing the disclosure of each ticked row's compounds.
async function tickByKeys(page) {
  for (let i = 0; i < 400; ++i) {
    await press(page, 'Tab');
    const at = await focusedPlace(page);
    if (at.id === 'add-category') return;
    if (at.place !== undefined && at.place < 2) await press(page, 'Space');
  }
  assert.fail('Tab never reached the form');
}

// The saved course's rows, by category, as "name formula charge".
const rowsOf = (file) => Object.values(file).filter((g) => typeof g === 'object')
  .flatMap((g) => Object.values(g)).map((rows) => rows.map((r) =>
    `${r.name} ${r.formula}${r.charge === undefined ? '' : ` ${r.charge}`}`));

test('keys only: a course made, a bad row refused with the reader\'s words, then added and saved valid', async () => {
  const context = await browser.createBrowserContext();
  const page = await openMaker(context);
  const downloads = await downloadsTo(browser, context);
  await press(page, 'Tab', 'Tab', 'Tab', 'Tab', 'Tab', 'Tab');  // back, the class view, the skips
  assert.equal((await focusedPlace(page)).id, 'course-title');
  await page.keyboard.type('Chem 100, spring');
  await tickByKeys(page);

  // The harder anions, by arrows in the closed list.
  await press(page, ...Array(5).fill('ArrowDown'));
  assert.equal(await page.$eval('#add-category', (s) => s.selectedOptions[0].text),
    'the harder anions');
  await press(page, 'Tab');
  await page.keyboard.type('selenate');
  await press(page, 'Tab', 'Tab');
  await page.keyboard.type('SeO4');
  await press(page, 'Tab');
  await page.keyboard.type('2');
  const before = await page.$$eval('input[type="checkbox"]', (b) => b.length);
  await press(page, 'Enter');
  await toldBe(page, 'Row 3 of the harder anions ("selenate"), its charge: an anion\'s charge is '
    + 'a whole number, -1 to -5.');
  assert.equal(await page.$$eval('input[type="checkbox"]', (b) => b.length), before,
    'nothing added');
  await press(page, 'Backspace');
  await page.keyboard.type('-2');
  await press(page, 'Enter');
  await toldBe(page, 'Added selenate to the harder anions, ticked.');
  assert.equal(await page.$$eval('input[type="checkbox"]', (b) => b.length), before + 1);
  assert.equal((await focusedPlace(page)).id, 'add-name', 'the keyboard is back for the next row');
  assert.match(await page.evaluate(() => document.querySelectorAll('fieldset')[5]
    .querySelector('li:last-child').textContent), /^ selenate SeO4, charge 2-/);

  await press(page, 'Tab', 'Tab', 'Tab', 'Tab', 'Tab');  // other name, formula, charge, Add
  assert.equal((await focusedPlace(page)).id, 'save-file');
  await press(page, 'Enter');
  const text = (await downloads.file('Chem 100, spring.json')).toString('utf8');
  await toldBe(page, 'Saved as Chem 100, spring.json, offered as a download.');
  const file = JSON.parse(text);
  assert.ok(validate(file), JSON.stringify(validate.errors));
  assert.equal(file.title, 'Chem 100, spring');
  const rows = rowsOf(file);
  assert.deepEqual(rows.map((r) => r.length), [2, 2, 2, 2, 2, 3, 2, 2, 2]);
  assert.deepEqual(rows[2], ['iron Fe 2', 'iron Fe 3']);
  assert.equal(rows[5][2], 'selenate SeO4 -2');
  writeFileSync(join(downloads.dir, 'course.json'), text);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a row\'s compounds are shown once opened, from the rows ticked; a course that does not read says why', async () => {
  const page = await openMaker();
  const summary = 'fieldset li:first-child details summary';
  await page.click('fieldset input[type="checkbox"]');
  await page.click(summary);
  const list = 'fieldset li:first-child .compound-list';
  await page.waitForFunction((l) => document.querySelector(l).textContent, {}, list);
  assert.match(await page.$eval(list, (l) => l.textContent),
    /^Its compounds show once the course reads\. The course lists only one of the cations with a single charge/);
  // Two rows of every category: the lithium row's compounds are the course's.
  await tickFirstTwo(page);
  const compounds = await page.$$eval('fieldset li:first-child .compound-list li',
    (items) => items.map((i) => [i.textContent, i.querySelector('.formula').innerHTML]));
  assert.ok(compounds.length > 0);
  for (const [name] of compounds) assert.match(name, /^lithium /);
  assert.ok(compounds.some(([name, formula]) => name === 'lithium fluoride, LiF' &&
    formula === 'LiF'), JSON.stringify(compounds));
  assert.ok(compounds.some(([, formula]) => /<sub>\d<\/sub>/.test(formula)),
    'a count is a subscript');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a screen reader hears each row\'s charge named in full, its toggle named after the row', async () => {
  const page = await openMaker();
  const flat = (n) => [n, ...(n.children ?? []).flatMap(flat)];
  const names = async (role) => flat(await page.accessibility.snapshot())
    .filter((n) => n.role === role).map((n) => n.name ?? '');
  const boxes = await names('checkbox');
  for (const [row, heard] of [[0, 'lithium Li , charge 1+'], [4, 'calcium Ca , charge 2+']]) {
    assert.equal(boxes[row].replace(/\s+/g, ' '), heard);
  }
  assert.ok(boxes.some((b) => /^sulfate SO4 , charge 2-$/.test(b.replace(/\s+/g, ' '))),
    boxes.filter((b) => b.startsWith('sulfate')).join());
  await page.click('fieldset input[type="checkbox"]');
  const toggles = (await names('DisclosureTriangle')).concat(await names('button'));
  assert.ok(toggles.some((b) => /^Its compounds \(lithium Li, charge 1\+\)$/
    .test(b.replace(/\s+/g, ' '))), toggles.slice(0, 3).join(' | '));
  await page.close();
});

// The first two rows of each category ticked, by the mouse.
const tickFirstTwo = (page) => page.$$eval('fieldset', (sets) => sets.forEach((s) => s
  .querySelectorAll('input[type="checkbox"]').forEach((b, i) => { if (i < 2 && !b.checked) b.click(); })));

// The radio button or field that has the keyboard: its name and value, or its id.
const focusedChoice = (page) => page.evaluate(() => {
  const e = /** @type {HTMLInputElement} */ (document.activeElement);
  return e.type === 'radio' ? `${e.name} ${e.value}${e.checked ? ' checked' : ''}` : e.id;
});

// The maker in a context of its own, its downloads kept, a course of the title made by the mouse.
async function withCourse(title) {
  const context = await browser.createBrowserContext();
  const page = await openMaker(context);
  const downloads = await downloadsTo(browser, context);
  await page.type('#course-title', title);
  await tickFirstTwo(page);
  return { context, page, downloads };
}

test('keys only: the package part reached by its skip and Tab, chosen by arrows and Space, a share that is none refused with the field named, downloaded by Enter', async () => {
  const { context, page, downloads } = await withCourse('Keys');
  await page.focus('#course-title');
  await press(page, 'Shift+Tab');  // the skip to the package part
  assert.equal(await page.evaluate(() => document.activeElement.textContent),
    'For a learning platform');
  await press(page, 'Enter', 'Tab');
  assert.equal(await focusedChoice(page), 'part naming checked', 'naming is the default');
  await press(page, 'ArrowDown', 'ArrowDown');
  assert.equal(await focusedChoice(page), 'part both checked');
  await press(page, 'ArrowUp', 'Space');
  assert.equal(await focusedChoice(page), 'part reactions checked');
  await press(page, 'Tab');
  assert.equal(await focusedChoice(page), 'passing');
  await page.keyboard.type('150');
  await press(page, 'Tab');
  assert.equal(await focusedChoice(page), 'scorm 12 checked', '1.2 is the default');
  await press(page, 'ArrowDown', 'Tab');
  assert.equal(await focusedChoice(page), 'save-package');
  const refused = [
    ['', 'Not saved. The passing share: it is a percentage from 0 to 100, or empty for none.'],
    ['e', 'Not saved. The passing share: it is not a number.'],
  ];
  for (const [typed, fault] of refused) {
    if (typed) {
      await press(page, 'Shift+Tab', 'Shift+Tab');
      await page.$eval('#passing', (f) => f.select());
      await page.keyboard.type(typed);
      await press(page, 'Tab', 'Tab');
    }
    await press(page, 'Enter');
    await toldBe(page, fault);
    assert.equal(await page.$eval('#told', (t) => t.previousElementSibling.id), 'package-buttons',
      'told under the button pressed');
  }
  await press(page, 'Shift+Tab', 'Shift+Tab');
  await page.$eval('#passing', (f) => f.select());
  await page.keyboard.type('75');
  await press(page, 'Tab', 'Tab', 'Enter');
  const zip = unzipSync(new Uint8Array(await downloads.file('Keys-scorm2004.zip')));
  await toldBe(page, 'Saved as Keys-scorm2004.zip, offered as a download: upload it to your '
    + 'learning platform as a SCORM package.');
  assert.deepEqual(JSON.parse(Buffer.from(zip['assignment.json']).toString('utf8')),
    { valtoria_assignment: 1, part: 'reactions', passing: 0.75 });
  assert.match(Buffer.from(zip['imsmanifest.xml']).toString('utf8'), /2004 4th Edition/);
  assert.deepEqual(page.errors, []);
  await context.close();
});

// The saved course beside a site that the maker zipped: downloaded, unzipped, served.
test('the site downloaded with the course holds every file of the site; served, its course is drawn from, offline too', async () => {
  const { context, page, downloads } = await withCourse('Chem 100');
  await page.click('#save-site');
  const zip = unzipSync(new Uint8Array(await downloads.file('Chem 100-site.zip')));
  await toldBe(page, 'Saved as Chem 100-site.zip, offered as a download: unzip it on a web server.');
  const listed = JSON.parse(readFileSync(join(site, 'site-files.json'), 'utf8'));
  assert.deepEqual(Object.keys(zip).sort(), [...listed, 'course.json'].sort());
  for (const name of listed) {
    assert.deepEqual(Buffer.from(zip[name]), readFileSync(join(site, name)), name);
  }
  assert.ok(listed.includes('index.html') && listed.includes('maker.html'));
  const course = JSON.parse(Buffer.from(zip['course.json']).toString('utf8'));
  assert.ok(validate(course));
  await context.close();

  const root = mkdtempSync(join(tmpdir(), 'valtoria-unzipped-'));
  for (const [name, bytes] of Object.entries(zip)) {
    mkdirSync(dirname(join(root, name)), { recursive: true });
    writeFileSync(join(root, name), bytes);
  }
  const teacher = await serve(root);
  const school = await browser.createBrowserContext();
  const student = await school.newPage();
  student.errors = [];
  student.on('pageerror', (e) => student.errors.push(e.message));
  await student.setViewport(WIDE);
  await student.goto(teacher.url);
  await student.waitForSelector('body[data-ready]', { timeout: 15000 });
  await student.evaluate(() => navigator.serviceWorker.ready);
  await student.waitForFunction(() => navigator.serviceWorker.controller !== null ||
    (location.reload(), false), { timeout: 10000 }).catch(() => {});
  await student.waitForSelector('body[data-ready]', { timeout: 15000 });
  const names = rowsOf(course).flat().map((r) => r.split(' ')[0]);
  await drawAndJudge(student, names);
  // No server at all: the service worker's own fetches fail too, not the page's alone.
  teacher.server.close();
  teacher.server.closeAllConnections();
  await student.setOfflineMode(true);
  await student.reload();
  await student.waitForSelector('body[data-ready]', { timeout: 10000 });
  await drawAndJudge(student, names);
  assert.deepEqual(student.errors, []);
  await school.close();
});

// The course offered and ticked by keys, a question of it drawn, answered as shown and judged.
async function drawAndJudge(page, names) {
  const waitTop = (template) => page.waitForFunction((t) =>
    [...document.querySelectorAll('dialog[open]')].at(-1)?.dataset.template === t,
  { timeout: 5000 }, template);
  await press(page, 'Enter');
  await waitTop('130');
  await page.waitForFunction(() => !document.querySelector('dialog[open] [data-id="1164"]').hidden,
    { timeout: 5000 });
  assert.equal(await page.$eval('dialog[open] [data-id="1164"]', (l) => l.textContent.trim()),
    'Chem 100');
  await press(page, 'Tab', 'Tab', 'Space', 'Tab', 'Tab', 'Enter');
  await waitTop('131');
  await press(page, 'Enter');
  await waitTop('132');
  await press(page, 'Enter');
  await waitTop('133');
  await page.click('input[data-id="1036"]');  // Display Answers
  await page.click('button[data-id="1030"]');
  const [name, formula] = await page.$$eval('dialog[open] .display .cell',
    (cells) => cells.map((c) => c.textContent));
  assert.ok(names.some((n) => name.includes(n)), `a compound of the course: ${name}`);
  await page.focus('dialog[open] textarea');
  await page.keyboard.type(formula);
  await press(page, 'Enter');
  await page.waitForFunction(() => document.querySelector('dialog[open] .line').textContent);
  assert.equal(await page.$eval('dialog[open] .line', (l) => l.className), 'line normal');
  assert.doesNotMatch(await page.$eval('dialog[open] .line', (l) => l.textContent), /WRONG/);
}

test('the main window leads to the maker by keys, and the maker back to the program', async () => {
  const page = await browser.newPage();
  await page.goto(url);
  await page.waitForSelector('body[data-ready]', { timeout: 15000 });
  const link = 'dialog[open] a[href="maker.html"]';
  assert.equal(await page.$eval(link, (a) => a.textContent), 'Make a course (for teachers)');
  for (let i = 0; i < 20 && !(await page.$eval(link, (a) => a === document.activeElement)); ++i) {
    await press(page, 'Tab');
  }
  await Promise.all([page.waitForNavigation(), press(page, 'Enter')]);
  await page.waitForSelector('body[data-ready]', { timeout: 15000 });
  assert.equal(await page.title(), 'Make a course - Valtoria');
  await Promise.all([page.waitForNavigation(), page.click('a[href="index.html"]')]);
  await page.waitForSelector('body[data-ready]', { timeout: 15000 });
  await page.close();
});

// The maker as a teacher leaves it: rows ticked, a row's compounds open, a share typed that is
// none and the package part's message shown.
async function inUse(page) {
  await page.type('#course-title', 'Chem 100');
  await tickFirstTwo(page);
  await page.click('fieldset li:first-child details summary');
  await page.type('#passing', '150');
  await page.click('#save-package');
  await page.waitForFunction(() => document.getElementById('told').textContent);
}

for (const contrast of [false, true]) {
  test(`the maker in ${contrast ? 'the high-contrast' : 'the classic'} palette: axe finds nothing, wide and at 360 px, nothing scrolls sideways`, async () => {
    const context = await browser.createBrowserContext();
    const page = await openMaker(context);
    if (contrast) {
      await page.evaluate(() => localStorage.setItem('Display/HighContrast', 'true'));
      await page.reload();
      await page.waitForSelector('body[data-ready]');
      assert.equal(await page.evaluate(() => document.documentElement.className), 'high-contrast');
    }
    await inUse(page);
    const found = [];
    for (const viewport of [WIDE, PHONE]) {
      await page.setViewport(viewport);
      const label = `maker${contrast ? '_high_contrast' : ''}_${viewport.width}`;
      found.push(...await axeCheck(page, label));
      if (shots) {
        await page.screenshot({ path: join(shots, `${label}.png`), fullPage: true });
        await (await page.$('#package')).screenshot({ path: join(shots,
          `maker_package${contrast ? '_high_contrast' : ''}_${viewport.width}.png`) });
      }
    }
    assert.deepEqual(found, []);
    // On a phone, at the largest text size too.
    const sideways = [];
    for (const size of ['100', '200']) {
      await page.evaluate((s) => localStorage.setItem('Display/TextSize', s), size);
      await page.reload();
      await page.waitForSelector('body[data-ready]');
      await inUse(page);
      const width = await page.evaluate(() => document.documentElement.scrollWidth);
      if (width > PHONE.width) sideways.push(`${size}%: ${width}`);
    }
    if (shots) await page.screenshot({ path: join(shots, `maker${contrast ? '_high_contrast' : ''}_360_200.png`) });
    assert.deepEqual(sideways, []);
    assert.deepEqual(page.errors, []);
    await context.close();
  });
}

await run();
await browser.close();
server.close();
