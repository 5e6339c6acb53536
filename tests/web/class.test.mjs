// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The class at a glance (class.html) in Debian's chromium: a class's files opened by keys only,
// the items weakest first, the students, the files left out with why, the course switched, the
// table exported as the core writes it and printed; axe in both palettes, wide and on a phone.
// Usage: node class.test.mjs SITE_DIR   (screenshots go to $WEB_SHOTS when it is set)
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serve } from './serve.mjs';
import { launch, axeCheck, chooseFiles, downloadsTo, test, run } from './browser.mjs';

const site = process.argv[2];
const shots = process.env.WEB_SHOTS;
if (shots) mkdirSync(shots, { recursive: true });
const { server, url } = await serve(site);
const browser = await launch();
const WIDE = { width: 1100, height: 800 };
const PHONE = { width: 360, height: 740 };
const BUILT_IN = 'Built-in books: Chem 1045 and Chem 1025';

const FAULTS = ['cation', 'anion', 'Roman numeral', 'letter case', 'blanks', 'subscripts', 'order',
  'extra text', 'wrong kind of answer', 'coefficients', 'formulas', 'weights'];
const DAYS_HEADING = 'Course,Date,Activity,Category,Problems,Solved first time,Solved later,'
  + `Not solved,Answers,${FAULTS.map((f) => `Faults: ${f}`).join(',')}\n`;

// An export as the progress window's Export writes it: a day of practice and the items' lines.
const exported = (student, course, items) => `valtoria_export,2\nStudent,${student}\n`
  + `Course,${course}\nDays\n${DAYS_HEADING}${course || BUILT_IN},2026-03-02,`
  + 'Naming: name to formula,Other,3,1,1,1,5,0,2,0,0,0,0,0,0,0,0,0,0\n'
  + 'Items\nItem key,Item,Category,State,Last review,Failed,Most frequent fault,Written instead\n'
  + items.map((i) => `${i}\n`).join('');
const SULFATE = 'anion SO4 name-to-formula,sulfate (name to formula),anion,';
const SODIUM = 'cation Na name-to-formula,sodium (name to formula),cation,';
const FILES = {
  'ada.csv': exported('Ada', '', [`${SODIUM}known,2026-03-02,0,,`,
    `${SULFATE}learning,2026-03-02,3,anion,sulfite`]),
  'ben.csv': exported('Ben', '', [`${SODIUM}known,2026-03-02,0,,`, `${SULFATE}not met,,0,,`]),
  'cy.csv': exported('Cy', '', [`${SODIUM}learning,2026-03-02,1,cation,`,
    `${SULFATE}learning,2026-03-01,2,anion,sulfite`]),
  'dee.csv': exported('Dee', 'Physics', [`${SODIUM}learning,2026-03-02,1,cation,`,
    `${SULFATE}known,2026-03-02,1,letter case,`]),
  'eve.csv': 'valtoria_export,2\nStudent,Eve\n',
};
const folder = mkdtempSync(join(tmpdir(), 'valtoria-class-'));
for (const [name, text] of Object.entries(FILES)) writeFileSync(join(folder, name), text);

// The table's CSV as the core writes it of the same files, the course of the list's entry shown.
const coreCsv = (page, course) => page.evaluate(async (files, c) => {
  const core = await (await import('./valtoria_teacher.js')).default();
  const model = new core.ClassModel();
  model.open(Object.entries(files).map(([name, text]) => ({ name, text, unread: null })));
  model.chooseCourse(c);
  const csv = model.tableCsv();
  model.delete();
  return csv;
}, FILES, course);

async function openClass(context = browser) {
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(e.message));
  await page.setViewport(WIDE);
  await page.goto(`${url}class.html`);
  await page.waitForSelector('body[data-ready]', { timeout: 15000 });
  await page.evaluate(() => {
    window.printed = [];
    window.print = () => window.printed.push(document.getElementById('printout').textContent);
  });
  return page;
}

const press = async (page, ...keys) => {
  for (const key of keys) await page.keyboard.press(key);
};
const told = (page) => page.waitForFunction(() => document.getElementById('told').textContent,
  { timeout: 5000 }).then((h) => h.jsonValue());
const cells = (page, table) => page.$$eval(`#${table} tbody tr`, (rows) => rows.map((r) =>
  [...r.children].map((c) => c.textContent)));

// The file input reached by Tab and opened by the key, the files chosen in the chooser; done
// when the page has read them and told so, its input emptied for the next choice.
async function chooseByKeys(page, key, names) {
  for (let i = 0; i < 10 && await page.evaluate(() => document.activeElement.id) !== 'files'; ++i) {
    await press(page, 'Tab');
  }
  assert.equal(await page.evaluate(() => document.activeElement.id), 'files');
  await page.$eval('#told', (t) => { t.textContent = ''; });
  const chooser = await chooseFiles(page, () => press(page, key), names.map((n) => join(folder, n)));
  assert.ok(chooser.isMultiple());
  await page.waitForFunction(() => document.getElementById('told').textContent
    && !document.getElementById('files').value, { timeout: 5000 });
}

test('keys only: a class opened, weakest first, the files left out named; the course switched; exported and printed as the core writes them', async () => {
  const context = await browser.createBrowserContext();
  const page = await openClass(context);
  const downloads = await downloadsTo(browser, context);
  assert.match(await page.$eval('#prompt', (p) => p.textContent), /^Open the files your students/);
  await chooseByKeys(page, 'Space', ['ada.csv', 'ben.csv', 'eve.csv']);
  await chooseByKeys(page, 'Enter', ['cy.csv', 'dee.csv']);

  const title = `Class view - ${BUILT_IN} - 3 students`;
  assert.equal(await page.$eval('#view-title', (h) => h.textContent), title);
  assert.deepEqual(await page.$$eval('#items thead th', (h) => h.map((t) => t.scope + t.textContent)),
    ['colItem', 'colCategory', 'colKnown', 'colLearning', 'colNot met', 'colFault seen most']);
  assert.deepEqual(await cells(page, 'items'), [
    ['sulfate (name to formula)', 'anion', '0', '2', '1', 'anion; written as sulfite: 2 students'],
    ['sodium (name to formula)', 'cation', '2', '1', '0', 'cation'],
  ]);
  assert.deepEqual(await cells(page, 'students'), [
    ['Ada', '1 of 2 (50 %)', '1'], ['Ben', '1 of 2 (50 %)', '1'], ['Cy', '0 of 2 (0 %)', '1']]);
  const leftOut = ['eve.csv: left out: it is damaged at line 3: the line "Course,..." is missing.',
    'dee.csv: left out: it is of another course, Physics.'];
  assert.deepEqual(await page.$$eval('#left-out li', (l) => l.map((i) => i.textContent)), leftOut);
  assert.equal(await told(page), `${title}. ${leftOut.join(' ')}`);
  assert.deepEqual(await page.$$eval('.class-chart', (c) => c.map((f) =>
    [f.querySelector('.class-bar').textContent, f.querySelector('p').textContent])), [
    ['2 known1 learning', 'Cation: 2 known, 1 learning and 0 not met.'],
    ['2 learning1 not met', 'Anion: 0 known, 2 learning and 1 not met.'],
  ]);

  // The other course, by arrows in the list.
  await page.focus('#course');
  await press(page, 'ArrowDown');
  await page.waitForFunction(() => document.getElementById('view-title').textContent
    .includes('Physics'), { timeout: 5000 });
  assert.deepEqual(await cells(page, 'students'), [['Dee', '1 of 2 (50 %)', '1']]);
  assert.equal((await page.$$eval('#left-out li', (l) => l.length)), 4);

  await page.focus('#export');
  await press(page, 'Enter');
  assert.equal((await downloads.file('valtoria-class.csv')).toString('utf8'),
    await coreCsv(page, 1));
  await page.focus('#print');
  await press(page, 'Enter');
  const printed = await page.evaluate(() => window.printed);
  assert.equal(printed.length, 1);
  assert.match(printed[0], /^Class view - Physics - 1 student/);
  assert.match(printed[0], /Dee/);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a file too large or no export is named with what is wrong, the rest still read; closed, the prompt is back', async () => {
  const page = await openClass();
  writeFileSync(join(folder, 'big.csv'), `${FILES['ada.csv']}${'x'.repeat(4 * 1024 * 1024)}`);
  writeFileSync(join(folder, 'notes.txt'), 'Some notes\n');
  await chooseFiles(page, () => page.click('#files'),
    ['big.csv', 'notes.txt', 'ben.csv'].map((n) => join(folder, n)));
  await page.waitForFunction(() => document.querySelectorAll('#left-out li').length === 2,
    { timeout: 10000 });
  const lines = await page.$$eval('#left-out li', (l) => l.map((i) => i.textContent));
  assert.deepEqual(lines.map((l) => l.replace(/:.*/, '')), ['big.csv', 'notes.txt']);
  assert.match(lines[0], /too large .*over 4 MB/);
  assert.match(lines[1], /not a Valtoria export/);
  assert.deepEqual(await cells(page, 'students'), [['Ben', '1 of 2 (50 %)', '1']]);
  await page.click('#clear');
  await page.waitForFunction(() => document.getElementById('shown').hidden);
  assert.match(await page.$eval('#prompt', (p) => p.textContent), /^Open the files/);
  assert.equal(await page.$eval('#left-out-part', (p) => p.hidden), true);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the main window and the course maker lead to the class view by keys, and it back to the program', async () => {
  const page = await browser.newPage();
  await page.goto(url);
  await page.waitForSelector('body[data-ready]', { timeout: 15000 });
  const link = 'dialog[open] a[href="class.html"]';
  assert.equal(await page.$eval(link, (a) => a.textContent), 'See the class (for teachers)');
  for (let i = 0; i < 20 && !(await page.$eval(link, (a) => a === document.activeElement)); ++i) {
    await press(page, 'Tab');
  }
  await Promise.all([page.waitForNavigation(), press(page, 'Enter')]);
  await page.waitForSelector('body[data-ready]', { timeout: 15000 });
  assert.equal(await page.title(), 'The class at a glance - Valtoria');
  await page.goto(`${url}maker.html`);
  await page.waitForSelector('body[data-ready]', { timeout: 15000 });
  await Promise.all([page.waitForNavigation(), page.click('a[href="class.html"]')]);
  await page.waitForSelector('body[data-ready]', { timeout: 15000 });
  await Promise.all([page.waitForNavigation(), page.click('a[href="index.html"]')]);
  await page.waitForSelector('body[data-ready]', { timeout: 15000 });
  await page.close();
});

// The class view as a teacher reads it: a class open, of two courses, a file left out.
async function inUse(page) {
  await chooseFiles(page, () => page.click('#files'), Object.keys(FILES).map((n) => join(folder, n)));
  await page.waitForFunction(() => !document.getElementById('shown').hidden, { timeout: 5000 });
}

for (const contrast of [false, true]) {
  test(`the class view in ${contrast ? 'the high-contrast' : 'the classic'} palette: axe finds nothing, wide and at 360 px, nothing scrolls sideways`, async () => {
    const context = await browser.createBrowserContext();
    const page = await openClass(context);
    if (contrast) {
      await page.evaluate(() => localStorage.setItem('Display/HighContrast', 'true'));
      await page.reload();
      await page.waitForSelector('body[data-ready]');
      assert.equal(await page.evaluate(() => document.documentElement.className), 'high-contrast');
    }
    const name = `class${contrast ? '_high_contrast' : ''}`;
    const found = await axeCheck(page, `${name}_prompt`);
    await inUse(page);
    for (const viewport of [WIDE, PHONE]) {
      await page.setViewport(viewport);
      found.push(...await axeCheck(page, `${name}_${viewport.width}`));
      if (shots) await page.screenshot({ path: join(shots, `${name}_${viewport.width}.png`), fullPage: true });
    }
    assert.deepEqual(found, []);
    const sideways = [];
    for (const size of ['100', '200']) {
      await page.evaluate((s) => localStorage.setItem('Display/TextSize', s), size);
      await page.reload();
      await page.waitForSelector('body[data-ready]');
      await inUse(page);
      const width = await page.evaluate(() => document.documentElement.scrollWidth);
      if (width > PHONE.width) sideways.push(`${size}%: ${width}`);
    }
    if (shots) await page.screenshot({ path: join(shots, `${name}_360_200.png`), fullPage: true });
    assert.deepEqual(sideways, []);
    assert.deepEqual(page.errors, []);
    await context.close();
  });
}

await run();
await browser.close();
server.close();
