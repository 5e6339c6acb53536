// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The build's two packages on the test platform (platform.mjs), a student at the keys: the API
// found wherever a platform puts it or told missing once, what is reported and when, the
// platform's share and modes, a resumed session, a year's record, a platform that fails, a
// browser that holds another student's record, and a server with the wrong types.
// Usage: node platform.test.mjs BUILD_DIR   (holding valtoria-scorm12.zip and -2004.zip)
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { downloadsTo, launch, test, run } from './browser.mjs';
import { serve } from './serve.mjs';
import { VERSIONS, callFaults, commitCalls, heldFaults, startPlatform } from './platform.mjs';

const build = process.argv[2];
const browser = await launch();
const COURSE = readFileSync(new URL('../courses/chem101.json', import.meta.url), 'utf8');
const BOTH = [12, 2004];
const shots = process.env.WEB_SHOTS;

// A teacher's package: the course beside the page, and the assignment with its passing share.
const teachers = (passing) => ({ 'course.json': COURSE, 'assignment.json': JSON.stringify(
  { valtoria_assignment: 1, part: 'naming', ...(passing === undefined ? {} : { passing }) }) });

const platforms = new Map();
async function platformOf(version, files = {}) {
  const key = `${version} ${JSON.stringify(files)}`;
  if (!platforms.has(key)) {
    platforms.set(key, await startPlatform(join(build, VERSIONS[version].zip), files));
  }
  return platforms.get(key);
}

// Run in the package's page ahead of its scripts: what it tells is noted as it is told, and its
// clock (Date.now, the core's calendar) runs the given days ahead, moved on by setDays.
function watch(days) {
  if (!location.pathname.includes('/pkg/')) return;
  window.told = [];
  new MutationObserver(() => {
    for (const p of document.querySelectorAll('#message-text:not([data-noted])')) {
      p.dataset.noted = '';
      window.told.push(p.textContent);
    }
  }).observe(document, { childList: true, subtree: true });
  window.daysLater = days;
  const now = Date.now.bind(Date);
  Date.now = () => now() + window.daysLater * 86400000;
}

async function open(version, options = {}, files = {}) {
  const platform = await platformOf(version, files);
  const s = await platform.launch(browser,
    { version, before: `(${watch})(${options.days ?? 0})`, ...options });
  await s.content.waitForSelector('body[data-ready]', { timeout: 20000 });
  return s;
}

const setDays = (s, days) => s.content.evaluate((d) => { window.daysLater = d; }, days);
const told = (s) => s.content.evaluate(() => window.told);

function topDialog() {
  const all = document.querySelectorAll('dialog[open]');
  const d = all[all.length - 1];
  return d?.dataset.template ?? (d?.classList.contains('message') ? 'message' : '');
}

const waitTop = (s, template) => s.content.waitForFunction(
  `(${topDialog})() === ${JSON.stringify(template)}`, { timeout: 20000 });

async function alt(s, letter) {
  await s.keys.keyboard.down('Alt');
  await s.keys.keyboard.press(`Key${letter}`);
  await s.keys.keyboard.up('Alt');
}

// The naming screen, where the package starts, with the keyboard in it; Display Answers ticked
// by keys when the student is to read the answers off the screen.
async function naming(s, { answersShown = false } = {}) {
  await waitTop(s, '133');
  if (answersShown) {
    await s.content.focus('input[data-id="1036"]');
    await s.keys.keyboard.press('Space');
  }
  await s.content.focus('button[data-id="1030"]');
}

// One problem by keys: Generate (Alt+G), the answer typed, Enter. A right one is read off the
// screen; a wrong one misses the cation and the anion.
async function answer(s, right = true) {
  await alt(s, 'G');
  await s.content.waitForFunction(() => document.activeElement.tagName === 'TEXTAREA');
  const { cells, prompt } = await s.content.evaluate(() => ({
    cells: [...document.querySelectorAll('dialog[open] .display .cell')].map((c) => c.textContent),
    prompt: document.querySelector('dialog[open] .display .prompt').textContent,
  }));
  const formula = /FORMULA/.test(prompt);
  await s.keys.keyboard.type(right ? cells[formula ? 1 : 0] : formula ? 'Xy2' : 'xyz ide');
  await s.keys.keyboard.press('Enter');
  await s.content.waitForFunction(() => document.querySelector('dialog[open] .line').textContent);
}

// Weak spots first ticked (Alt+W), a problem generated: why it is shown.
async function weakSpotReason(s) {
  await alt(s, 'W');
  await alt(s, 'G');
  await s.content.waitForFunction(() => !document.querySelector('[data-id="1053"]').hidden);
  return s.content.$eval('[data-id="1053"]', (l) => l.textContent);
}

// The message on top dismissed by keys.
async function dismiss(s) {
  await waitTop(s, 'message');
  await s.content.focus('dialog[open].message button');
  await s.keys.keyboard.press('Enter');
}

// Once what the page set after the last answer is committed, up to a few seconds later.
async function committed(s) {
  await new Promise((r) => { setTimeout(r, 1200); });
  await s.page.waitForFunction(() => {
    const last = window.platform.commits.at(-1);
    return last && JSON.stringify(last.kept) === JSON.stringify(window.platform.kept);
  }, { timeout: 20000, polling: 100 });
  return (await s.commits()).at(-1);
}

async function nextCommit(s, after) {
  await s.page.waitForFunction((n) => window.platform.commits.length > n,
    { timeout: 20000, polling: 100 }, after);
  return (await s.commits()).at(-1);
}

// The values the page set in the session, the last of each.
const setBy = (version, log) => Object.fromEntries(log
  .filter((c) => c.fn === VERSIONS[version].set).map((c) => c.args));
const objectiveCount = (values) => new Set(Object.keys(values)
  .map((k) => k.match(/^cmi\.objectives\.(\d+)\.id$/)?.[1]).filter(Boolean)).size;

// The calls in order, every snapshot within the formats, no error on the pages.
async function wellBehaved(s, what) {
  assert.deepEqual(callFaults(s.version, await s.log()), [], what);
  for (const c of await s.commits()) assert.deepEqual(heldFaults(s.version, c.kept), [], what);
  assert.deepEqual(s.errors(), [], what);
}

for (const placement of ['parent', 'grandparent', 'opener', 'cross-origin']) {
  test(`the API in the ${placement}: opened first, reported to, finished once as the page goes`,
    async () => {
      for (const version of BOTH) {
        const v = VERSIONS[version];
        const s = await open(version, { placement });
        await naming(s);
        const first = await nextCommit(s, 0);
        assert.equal(first.kept[v.score + '.raw'], '0', 'the score before any work');
        await answer(s, false);
        await s.leave();
        const log = await s.log();
        const firstSet = log.findIndex((c) => c.fn === v.set);
        const read = log.slice(0, firstSet).filter((c) => c.fn === v.get).map((c) => c.args[0]);
        for (const e of [v.mode, v.credit, v.passing, v.suspend]) {
          assert.ok(read.includes(e), `${e} read before anything is written`);
        }
        const last = (await s.commits()).at(-1);
        assert.equal(last.trigger, 'finish');
        assert.equal(last.kept[v.exit], 'suspend');
        assert.notEqual(last.kept[v.suspend], first.kept[v.suspend], 'the answer is in the record');
        await wellBehaved(s, `${placement} ${version}`);
        await s.close();
      }
    });
}

const NO_PLATFORM = /^No learning platform answered this page/;

// From the main window to the naming drill by keys, as on any site.
async function namingWithoutPlatform(s) {
  await waitTop(s, '102');
  await s.content.focus('button[data-id="1002"]');
  await s.keys.keyboard.press('Enter');  // Continue
  await waitTop(s, '130');
  await s.keys.keyboard.press('Space');  // the college book
  await s.content.focus('button[data-id="1011"]');
  await s.keys.keyboard.press('Enter');  // Continue
  await waitTop(s, '131');
  await s.keys.keyboard.press('Enter');
  await waitTop(s, '132');
  await s.keys.keyboard.press('Enter');
  await naming(s);
}

test('no platform: the package says so once, plainly, and the drill works', async () => {
  const cases = [['a teacher\'s package', teachers(0.8)], ['the build\'s package', {}]];
  for (const [what, files] of cases) {
    const s = await open(12, { placement: 'absent' }, files);
    await s.content.waitForFunction(() => window.told.length > 0, { timeout: 20000 })
      .catch(() => {});
    assert.equal((await told(s)).filter((t) => NO_PLATFORM.test(t)).length, 1,
      `${what}: told once that no platform answered`);
    await dismiss(s);
    await namingWithoutPlatform(s);
    await answer(s, false);
    assert.equal((await told(s)).length, 1, `${what}: nothing told again`);
    assert.deepEqual(s.errors(), []);
    await s.close();
  }
});

// The status words set in order, each once where it changes.
const statusesSet = (version, log, element) => log
  .filter((c) => c.fn === VERSIONS[version].set && c.args[0] === element).map((c) => c.args[1])
  .filter((w, i, all) => w !== all[i - 1]);

// Problems answered right until the report says every item is met (a few hundred at most).
async function practiseAll(s) {
  const done = (kept) => (s.version === 12
    ? !['incomplete', undefined].includes(kept['cmi.core.lesson_status'])
    : kept['cmi.progress_measure'] === '1');
  for (let i = 0; i < 600; ++i) {
    await answer(s);
    if (i % 10 === 9 && done(await s.page.evaluate(() => window.platform.kept))) return;
  }
  assert.fail('every item met in 600 problems');
}

test('the status: incomplete until every item is met, then completed; exit suspend', async () => {
  for (const version of BOTH) {
    const s = await open(version, {}, teachers());
    await naming(s, { answersShown: true });
    await practiseAll(s);
    await s.leave();
    const log = await s.log();
    if (version === 12) {
      assert.deepEqual(statusesSet(12, log, 'cmi.core.lesson_status'), ['incomplete', 'completed']);
    } else {
      assert.deepEqual(statusesSet(2004, log, 'cmi.completion_status'),
        ['incomplete', 'completed']);
      assert.deepEqual(statusesSet(2004, log, 'cmi.success_status'), ['unknown']);
    }
    assert.equal(setBy(version, log)[VERSIONS[version].exit], 'suspend');
    await wellBehaved(s, String(version));
    await s.close();
  }
});

// Each row: the platform's share, what the student is a month on. The package's share is 0.2,
// and the score a month after practising everything is between the two.
const SHARES = [[undefined, 'passed'], [0.8, 'failed']];

test('a platform\'s passing share overrides the package\'s', async () => {
  for (const version of BOTH) {
    const v = VERSIONS[version];
    const word = (kept) => kept[version === 12 ? 'cmi.core.lesson_status' : 'cmi.success_status'];
    for (const [passing, status] of SHARES) {
      const first = await open(version, { passing }, teachers(0.2));
      await naming(first, { answersShown: true });
      await practiseAll(first);
      assert.equal(word((await committed(first)).kept), 'passed', 'every item just answered right');
      await first.leave();
      const kept = (await first.commits()).at(-1);
      await first.close();
      // A month on, the student opens the package again.
      const s = await open(version, { passing, from: kept, days: 30 }, teachers(0.2));
      await naming(s);
      const set = setBy(version, await s.log());
      const raw = Number(set[`${v.score}.raw`]);
      assert.ok(raw >= 20 && raw < 80, `a month on, a score of ${raw} between the shares`);
      assert.equal(word(set), status, `${version}, the platform's share ${passing}`);
      await s.leave();
      await wellBehaved(s, `${version} ${passing}`);
      await s.close();
    }
  }
});

test('review mode and no credit: the record read, nothing written', async () => {
  for (const version of BOTH) {
    for (const launchAs of [{ mode: 'review' }, { credit: 'no-credit' }]) {
      const s = await open(version, launchAs);
      await naming(s);
      await answer(s, false);
      await s.leave();
      const log = await s.log();
      const v = VERSIONS[version];
      assert.deepEqual(log.filter((c) => [v.set, v.commit].includes(c.fn)), [],
        `${version} ${JSON.stringify(launchAs)}`);
      assert.deepEqual(callFaults(version, log), []);
      assert.deepEqual(s.errors(), []);
      await s.close();
    }
  }
});

test('resumed: the same weak spots, the same score, the objectives found again', async () => {
  for (const version of BOTH) {
    const v = VERSIONS[version];
    const first = await open(version);
    await naming(first, { answersShown: true });
    await answer(first, false);
    for (let i = 0; i < 4; ++i) await answer(first);
    const reason = await weakSpotReason(first);
    assert.match(reason, /^Why this one: again: /);
    await first.leave();
    const kept = (await first.commits()).at(-1);
    await first.close();
    for (const entry of ['resume', '']) {
      const s = await open(version, { from: kept, entry });
      await naming(s);
      await nextCommit(s, 0);
      const set = setBy(version, await s.log());
      assert.equal(set[`${v.score}.raw`], kept.kept[`${v.score}.raw`], `entry "${entry}"`);
      assert.equal(objectiveCount(set), 0, 'no objective written again');
      assert.equal(await weakSpotReason(s), reason, `entry "${entry}"`);
      await s.leave();
      assert.equal(objectiveCount((await s.commits()).at(-1).kept), objectiveCount(kept.kept));
      await wellBehaved(s, `${version} entry "${entry}"`);
      await s.close();
    }
  }
});

test('a year of daily practice: the record within the platform\'s limit, its score', async () => {
  for (const version of BOTH) {
    const v = VERSIONS[version];
    const s = await open(version);
    await naming(s, { answersShown: true });
    for (let day = 0; day < 365; ++day) {
      await setDays(s, day);
      await answer(s, day % 4 !== 3);
    }
    await committed(s);
    await s.leave();
    const year = (await s.commits()).at(-1);
    await wellBehaved(s, `a year, ${version}`);
    await s.close();
    const record = year.kept[v.suspend];
    assert.ok(record.length <= v.suspendLimit, `${record.length} characters`);
    // A year is more than 1.2's limit holds unfolded: its oldest reviews are folded to fit.
    if (version === 12) assert.ok(record.length > v.suspendLimit * 0.9, 'the limit reached');
    const again = await open(version, { from: year, days: 364 });
    await naming(again);
    await nextCommit(again, 0);
    const set = setBy(version, await again.log());
    assert.equal(set[`${v.score}.raw`], year.kept[`${v.score}.raw`], 'the same score read back');
    assert.deepEqual(await told(again), [], 'nothing told of the record');
    await again.close();
  }
});

// Each row: the version, the code the platform fails with, whether the page tries again.
const FAILURES = [[12, 101, true], [2004, 391, true], [12, 301, false]];

test('a commit refused: a general failure retried once, told once, sent again later', async () => {
  for (const [version, code, retried] of FAILURES) {
    const count = retried ? 4 : 2;
    const s = await open(version, { commitFailures: { count, code } });
    await waitTop(s, 'message');
    const heard = await told(s);
    assert.equal(heard.length, 1);
    assert.match(heard[0], /^Your learning platform did not keep your last answers\.\s+You can/);
    await dismiss(s);
    await naming(s);
    while (commitCalls(version, await s.log()).length < count + 1) {
      await answer(s, false);
      await new Promise((r) => { setTimeout(r, 500); });
    }
    const kept = await nextCommit(s, 0);
    const results = commitCalls(version, await s.log()).map((c) => c.result);
    assert.deepEqual(results, [...Array(count).fill('false'), 'true'], `${version} ${code}`);
    // Tried again at once: nothing but the error asked for between the first two commits.
    const calls = (await s.log()).map((c) => c.fn);
    const [one, two] = calls.flatMap((fn, i) => (fn === VERSIONS[version].commit ? [i] : []));
    const atOnce = calls.slice(one + 1, two).every((fn) => /GetLastError$/.test(fn));
    assert.equal(atOnce, retried, `${version} ${code}: tried again at once`);
    assert.equal((await told(s)).length, 1, 'told once');
    assert.notEqual(kept.kept[VERSIONS[version].suspend], undefined, 'the answers sent again');
    await s.leave();
    await wellBehaved(s, `${version} ${code}`);
    await s.close();
  }
});

test('a platform whose GetValue throws: the drill starts afresh and is reported', async () => {
  for (const version of BOTH) {
    const s = await open(version, { getValueThrows: true });
    await naming(s);
    await answer(s, false);
    await s.leave();
    assert.ok((await s.log()).some((c) => c.threw), 'the platform threw');
    assert.equal((await s.commits()).at(-1).trigger, 'finish');
    await wellBehaved(s, String(version));
    await s.close();
  }
});

// Each row: what is wrong with the record the platform hands back, how it is damaged.
const DAMAGED = [
  ['its beginning', (r) => `V1;${r.slice(3, 7)}`],
  ['another version\'s', (r) => r.replace(/^V1/, 'V9')],
  ['an entry', (r) => `${r};+!!;+AAA`],
];

test('a damaged record from the platform: told once, the drill goes on', async () => {
  for (const version of BOTH) {
    const v = VERSIONS[version];
    const first = await open(version);
    await naming(first);
    await answer(first, false);
    await first.leave();
    const kept = (await first.commits()).at(-1);
    await first.close();
    for (const [what, damage] of DAMAGED) {
      const from = { ...kept, kept: { ...kept.kept, [v.suspend]: damage(kept.kept[v.suspend]) } };
      const s = await open(version, { from });
      await waitTop(s, 'message');
      const heard = await told(s);
      assert.equal(heard.length, 1, what);
      assert.match(heard[0], /^Part of your record in the learning platform could not be read: /);
      await dismiss(s);
      await naming(s);
      await answer(s, false);
      assert.equal((await told(s)).length, 1, `${what}: told once`);
      await s.leave();
      const written = (await s.commits()).at(-1).kept[v.suspend];
      assert.notEqual(written, from.kept[v.suspend], `${what}: the record written again`);
      await wellBehaved(s, `${version} ${what}`);
      await s.close();
    }
  }
});

test('a session cut off without its finish: the last commit is what counts next time', async () => {
  for (const version of BOTH) {
    const v = VERSIONS[version];
    const s = await open(version);
    await naming(s);
    await answer(s, false);
    const last = await committed(s);
    await answer(s, false);
    await s.endAbruptly();
    const commits = await s.commits();
    assert.deepEqual(commits.at(-1), last, 'nothing after the cut');
    await s.close();
    const again = await open(version, { from: last });
    await naming(again);
    await nextCommit(again, 0);
    assert.equal(setBy(version, await again.log())[`${v.score}.raw`], last.kept[`${v.score}.raw`]);
    assert.deepEqual(await told(again), []);
    await again.close();
  }
});

// Another student's run as the page keeps one on a plain site: the sulfate got wrong a minute
// ago, four cations right after it; and their course opened last.
function othersEntry(index, secondsAgo, key, label, kind, passed) {
  const judged = Math.floor(Date.now() / 1000) - secondsAgo;
  return { run: 'other', index, activity: 1, cation: 11, anion: 15, answerShown: false,
    day: new Date(judged * 1000).toISOString().slice(0, 10), outcome: 1, answers: 1,
    wrong: passed ? 0 : 1, faults: Array(12).fill(0),
    reviews: [{ judged, items: [{ key, label, kind, passed }] }] };
}
const OTHERS = {
  localStorage: { 'Course/Name': 'chem101.json', 'Course/Text': COURSE },
  indexedDB: [{ name: 'valtoria', store: 'problems', keyPath: ['run', 'index'], entries: [
    othersEntry(0, 60, 'anion SO4 name-to-formula', 'sulfate', 1, false),
    ...['Li', 'Na', 'K', 'Mg'].map((c, i) =>
      othersEntry(1 + i, 30, `cation ${c} name-to-formula`, c, 0, true))] }],
};

test('the browser holding another student\'s record and course: neither is used nor touched',
  async () => {
    // A plain copy of the site (no assignment beside it) takes the record as its own: the
    // sulfate first. A package where no platform answers takes none, as inside a platform.
    const site = await open(12, { placement: 'absent', storage: OTHERS },
      { 'assignment.json': null });
    await namingWithoutPlatform(site);
    assert.match(await weakSpotReason(site), /^Why this one: again: sulfate/);
    await site.close();
    const lost = await open(12, { placement: 'absent', storage: OTHERS });
    await dismiss(lost);  // no platform answered
    await namingWithoutPlatform(lost);
    assert.match(await weakSpotReason(lost), /^Why this one: new: /);
    await lost.close();
    for (const version of BOTH) {
      const v = VERSIONS[version];
      const s = await open(version, { storage: OTHERS });
      await naming(s);
      const first = await nextCommit(s, 0);
      assert.equal(first.kept[`${v.score}.raw`], '0', 'no score from another\'s record');
      assert.match(await weakSpotReason(s), /^Why this one: new: /);
      await s.leave();
      const stored = await s.page.evaluate(() => new Promise((resolve) => {
        indexedDB.open('valtoria').onsuccess = (e) => {
          const all = e.target.result.transaction('problems').objectStore('problems').getAll();
          all.onsuccess = () => resolve(all.result.map((r) => r.run));
        };
      })).catch(() => null);
      assert.ok(stored === null || stored.every((run) => run === 'other'), 'nothing written');
      await s.close();
    }
  });

test('no service worker registered inside the platform', async () => {
  for (const version of BOTH) {
    const s = await open(version);
    await naming(s);
    await answer(s, false);
    await new Promise((r) => { setTimeout(r, 2000); });
    assert.deepEqual(await s.content.evaluate(async () =>
      (await navigator.serviceWorker.getRegistrations()).map((r) => r.scope)), []);
    await s.close();
  }
});

// Each row: a server as some schools have it, the types it sends.
const SERVERS = [
  ['an older nginx', { types: { '.wasm': 'application/octet-stream',
    '.js': 'application/x-javascript', '.mjs': 'application/octet-stream',
    '.gz': 'application/x-gzip' } }],
  ['an Apache marking .gz as an encoding', { encodings: { '.gz': 'gzip' },
    types: { '.wasm': 'application/octet-stream' } }],
];

test('a server with the wrong types: the core and the modules still load', async () => {
  for (const version of BOTH) {
    for (const [what, serveAs] of SERVERS) {
      const s = await open(version, { serveAs });
      await naming(s);
      await answer(s, false);
      await s.leave();
      assert.ok((await s.commits()).length >= 2, `${what}: reported`);
      await wellBehaved(s, what);
      await s.close();
    }
  }
});

// A teacher's path: the course made in the maker and its package downloaded, tried on the
// test platform by a student, and the gradebook's values read as the teacher reads them.
test('a teacher\'s package from the maker, a student\'s session, the gradebook read, resumed', async () => {
  const { server, url } = await serve(join(build, 'site'));
  const context = await browser.createBrowserContext();
  const downloads = await downloadsTo(browser, context);
  const maker = await context.newPage();
  await maker.goto(`${url}maker.html`);
  await maker.waitForSelector('body[data-ready]', { timeout: 15000 });
  await maker.type('#course-title', 'Chem 100');
  await maker.$$eval('fieldset.maker-category', (sets) => sets.forEach((f) => f
    .querySelectorAll('input[type="checkbox"]').forEach((b, i) => { if (i < 2) b.click(); })));
  await maker.type('#passing', '50');
  await maker.click('#save-package');
  await downloads.file('Chem 100-scorm12.zip');
  await context.close();
  server.close();

  const platform = await startPlatform(join(downloads.dir, 'Chem 100-scorm12.zip'));
  const s = await platform.launch(browser, { version: 12, gradebook: true });
  await s.content.waitForSelector('body[data-ready]', { timeout: 20000 });
  await naming(s);
  for (let i = 0; i < 3; ++i) await answer(s, false);
  await s.leave();
  const held = Object.fromEntries(await s.page.$$eval('#gradebook-values tr', (rows) => rows
    .map((r) => [r.cells[0].textContent, r.cells[1].textContent])));
  assert.match(held.Score, /^\d+ of 100$/);
  assert.equal(held.Status, 'incomplete', 'a few problems of the course');
  assert.equal(held.Exit, 'suspend');
  assert.match(held['Session time'], /^00:00:\d\d\.\d\d$/);
  assert.deepEqual(Object.keys(held).filter((k) => k.startsWith('Objective')),
    ['Objective cation', 'Objective anion', 'Objective acid', 'Objective non-metal',
      'Objective skill']);
  assert.match(await s.page.$eval('#gradebook-title', (h) => h.textContent),
    /after the session ended/);
  if (shots) await s.page.screenshot({ path: join(shots, 'platform_gradebook.png'), fullPage: true });

  // Opened again, the activity resumes from what the platform kept: the same score and record.
  const commits = (await s.commits()).length;
  const gone = s.content;
  await s.page.click('#open-again');
  const again = await s.page.waitForFrame((f) => f !== gone && f.url().includes('/pkg/'),
    { timeout: 15000 });
  await again.waitForSelector('body[data-ready]', { timeout: 20000 });
  await s.page.waitForFunction((n) => window.platform.commits.length > n, { timeout: 20000 },
    commits);
  const resumed = Object.fromEntries(await s.page.$$eval('#gradebook-values tr', (rows) => rows
    .map((r) => [r.cells[0].textContent, r.cells[1].textContent])));
  assert.equal(resumed.Score, held.Score);
  assert.equal(resumed['Record kept'], held['Record kept']);
  const reads = (await s.log()).filter((c) => c.fn === 'LMSGetValue' && c.args[0] === 'cmi.suspend_data');
  assert.ok(reads.at(-1).result.startsWith('V1;'), 'the record read back');
  if (shots) await s.page.screenshot({ path: join(shots, 'platform_resumed.png'), fullPage: true });
  await s.close();
  await platform.close();
});

await run();
await browser.close();
await Promise.all([...platforms.values()].map((p) => p.close()));
