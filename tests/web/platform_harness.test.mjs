// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The test platform's own proof, with a stand-in package (fake_package/, zipped here): its
// checks catch bad values, every placement of the API is found (or none is) in both versions,
// a second launch gets what the first kept, and the failures it injects reach the package.
// Usage: node platform_harness.test.mjs
import assert from 'node:assert/strict';
import { mkdtempSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync, zipSync } from 'fflate';
import { launch, test, run } from './browser.mjs';
import { PLACEMENTS, VERSIONS, callFaults, carriedOver, commitCalls, heldFaults,
  startPlatform } from './platform.mjs';

const fakeDir = new URL('fake_package/', import.meta.url).pathname;
const zip = join(mkdtempSync(join(tmpdir(), 'valtoria-fake-')), 'fake.zip');
writeFileSync(zip, zipSync(Object.fromEntries(readdirSync(fakeDir)
  .map((f) => [`./${f}`, readFileSync(join(fakeDir, f))]))));
const platform = await startPlatform(zip, { 'data.gz': gzipSync(Buffer.from('kept')) });
const browser = await launch();

// The fake's session to its end: what it wrote on its body, the calls, the last snapshot.
async function fakeRun(options) {
  const s = await platform.launch(browser, options);
  await s.content.waitForSelector('body[data-done]', { timeout: 15000 });
  const met = await s.content.evaluate(() => ({ ...document.body.dataset }));
  return { s, met, log: await s.log(), kept: await s.kept() };
}

const GOOD = {
  12: { 'cmi.core.session_time': '0001:02:03.5', 'cmi.core.score.raw': '85',
    'cmi.core.score.min': '0', 'cmi.core.score.max': '100', 'cmi.core.lesson_status': 'passed',
    'cmi.objectives.0.id': 'acids', 'cmi.objectives.1.id': 'bases',
    'cmi.suspend_data': 'a'.repeat(4096), 'cmi.core.exit': 'suspend' },
  2004: { 'cmi.session_time': 'PT1H2M3.25S', 'cmi.score.raw': '85', 'cmi.score.min': '0',
    'cmi.score.max': '100', 'cmi.score.scaled': '0.85', 'cmi.completion_status': 'completed',
    'cmi.progress_measure': '1', 'cmi.success_status': 'passed', 'cmi.objectives.0.id': 'acids',
    'cmi.suspend_data': 'a'.repeat(64000) },
};

// Each row: what is wrong, the version, the values changed from the good ones.
const BAD = [
  ['minutes past 59', 12, { 'cmi.core.session_time': '00:60:00' }],
  ['five digits of hours', 12, { 'cmi.core.session_time': '00001:00:00' }],
  ['three decimals', 12, { 'cmi.core.session_time': '00:00:01.123' }],
  ['a duration in 1.2', 12, { 'cmi.core.session_time': 'PT1M' }],
  ['hours and minutes in 2004', 2004, { 'cmi.session_time': '00:01:00' }],
  ['a T with nothing after it', 2004, { 'cmi.session_time': 'PT' }],
  ['three decimals of seconds', 2004, { 'cmi.session_time': 'PT1.125S' }],
  ['a raw score over 100', 12, { 'cmi.core.score.raw': '101' }],
  ['a raw score that is no number', 2004, { 'cmi.score.raw': '8,5', 'cmi.score.scaled': '0.085' }],
  ['no min', 12, { 'cmi.core.score.min': undefined }],
  ['a max of 1', 2004, { 'cmi.score.max': '1' }],
  ['scaled not raw/100', 2004, { 'cmi.score.scaled': '85' }],
  ['a blank in an objective id', 12, { 'cmi.objectives.1.id': 'weak spot' }],
  ['an empty objective id', 2004, { 'cmi.objectives.0.id': '' }],
  ['an objective id twice', 12, { 'cmi.objectives.1.id': 'acids' }],
  ['an objective score of 0..1', 12, { 'cmi.objectives.0.score.raw': '0.5',
    'cmi.objectives.0.score.min': '0', 'cmi.objectives.0.score.max': '1' }],
  ['4,097 characters of suspend_data', 12, { 'cmi.suspend_data': 'a'.repeat(4097) }],
  ['64,001 characters of suspend_data', 2004, { 'cmi.suspend_data': 'a'.repeat(64001) }],
  ['a line break in suspend_data', 2004, { 'cmi.suspend_data': 'a\nb' }],
  ['a letter beyond ASCII in suspend_data', 12, { 'cmi.suspend_data': 'café' }],
  ['a status of the other version', 12, { 'cmi.core.lesson_status': 'unknown' }],
  ['an exit of the other version', 12, { 'cmi.core.exit': 'normal' }],
  ['completed short of the end', 2004, { 'cmi.progress_measure': '0.5' }],
  ['the end reached but incomplete', 2004, { 'cmi.completion_status': 'incomplete',
    'cmi.success_status': 'unknown' }],
  ['passed while incomplete', 2004, { 'cmi.completion_status': 'incomplete',
    'cmi.progress_measure': '0.5' }],
  ['an objective\'s status of the other version', 12, { 'cmi.objectives.1.status': 'unknown' }],
  ['an objective completed short of its end', 2004, {
    'cmi.objectives.0.completion_status': 'completed', 'cmi.objectives.0.progress_measure': '0.9' }],
];

test('the checks pass good values and name each bad one, and only it', () => {
  for (const version of [12, 2004]) assert.deepEqual(heldFaults(version, GOOD[version]), []);
  for (const [what, version, change] of BAD) {
    const kept = { ...GOOD[version], ...change };
    for (const [k, v] of Object.entries(change)) if (v === undefined) delete kept[k];
    const faults = heldFaults(version, kept);
    assert.equal(faults.length, 1, `${what}: ${faults.length ? faults.join('; ') : 'missed'}`);
  }
});

test('the call checks: Initialize first and once, the finish once, nothing after it', () => {
  const calls = (...fns) => fns.map((fn) => ({ fn }));
  assert.deepEqual(callFaults(12, calls('LMSInitialize', 'LMSCommit', 'LMSFinish')), []);
  const bad = [
    calls('LMSGetValue', 'LMSInitialize', 'LMSFinish'),
    calls('LMSInitialize', 'LMSInitialize', 'LMSFinish'),
    calls('LMSInitialize', 'LMSCommit'),
    calls('LMSInitialize', 'LMSFinish', 'LMSFinish'),
    calls('LMSInitialize', 'LMSFinish', 'LMSGetLastError'),
    [],
  ];
  for (const log of bad) assert.notDeepEqual(callFaults(12, log), [], JSON.stringify(log));
});

for (const placement of PLACEMENTS) {
  test(`the API in the ${placement} placement, both versions`, async () => {
    for (const version of [12, 2004]) {
      const { s, met, log, kept } = await fakeRun({ version, placement });
      if (placement === 'absent') {
        assert.equal(met.api, 'none');
        assert.deepEqual(log, []);
        assert.equal(kept, null);
      } else {
        assert.equal(met.api, String(version), 'the package found its version\'s API');
        assert.equal(met.entry, 'ab-initio');
        assert.deepEqual(callFaults(version, log), []);
        assert.equal(commitCalls(version, log).length, 2);
        assert.deepEqual((await s.commits()).map((c) => c.trigger), ['commit', 'commit', 'finish']);
        assert.deepEqual(heldFaults(version, kept.kept), []);
        assert.equal(kept.kept[VERSIONS[version].exit], 'suspend');
        assert.equal(kept.kept['cmi.suspend_data'], 'x');
      }
      if (placement === 'cross-origin') {
        assert.equal(await s.content.evaluate(() => {
          try {
            return String(window.parent.document);
          } catch (error) {
            return error.name;
          }
        }), 'SecurityError', 'the frame above the package is another site\'s');
        assert.ok(s.page.frames().some((f) => f.url().startsWith(platform.other)));
      }
      if (placement === 'opener') assert.notEqual(s.keys, s.page, 'a tab of its own');
      assert.deepEqual(s.errors(), []);
      await s.close();
    }
  });
}

test('the package is served to be framed, with the types and encodings a case asks for', async () => {
  const { s, met } = await fakeRun({ version: 12, serveAs: {
    types: { '.js': 'application/octet-stream' }, encodings: { '.gz': 'gzip' }, nosniff: false } });
  assert.equal(met.api, '12', 'a script of the wrong type still runs where nothing forbids it');
  const response = await fetch(s.content.url().replace('index.html', 'fake.js'));
  assert.equal(response.headers.get('content-type'), 'application/octet-stream');
  assert.equal(response.headers.get('x-content-type-options'), null);
  const packed = await fetch(s.content.url().replace('index.html', 'data.gz'));
  assert.equal(await packed.text(), 'kept', 'sent as an encoding, unpacked by the client');
  const policy = (await fetch(s.content.url())).headers.get('content-security-policy');
  assert.doesNotMatch(policy, /frame-ancestors/);
  await s.close();
});

test('a second launch: what the first kept, the case\'s mode, credit and share', async () => {
  for (const version of [12, 2004]) {
    const v = VERSIONS[version];
    const first = await fakeRun({ version });
    await first.s.close();
    assert.equal(carriedOver(version, first.kept)[v.sessionTime], undefined,
      'the session\'s time stays with it');
    const cases = [
      { entry: undefined, mode: 'review', credit: 'no-credit', passing: 0.8 },
      { entry: '', mode: 'normal', credit: 'credit', passing: 0.5 },
    ];
    for (const c of cases) {
      const again = await fakeRun({ version, from: first.kept, ...c });
      assert.equal(again.met.entry, c.entry ?? 'resume');
      assert.equal(again.met.resumed, 'x');
      const cmi = again.kept.cmi;
      assert.equal(cmi[v.mode], c.mode);
      assert.equal(cmi[v.credit], c.credit);
      assert.equal(cmi[v.passing], v.share(c.passing));
      assert.equal(again.kept.kept['cmi.suspend_data'], 'xx');
      assert.equal(again.kept.kept['cmi.objectives.0.id'], 'weak-spot-a');
      assert.equal(cmi['cmi.objectives.1.id'], undefined, 'the objective is not added twice');
      assert.notEqual(cmi[v.totalTime], first.kept.cmi[v.totalTime], 'the time adds up');
      assert.deepEqual(await again.s.seedFaults(), []);
      await again.s.close();
    }
  }
});

test('failures: commits refused with the version\'s code, a GetValue that throws', async () => {
  for (const version of [12, 2004]) {
    const code = VERSIONS[version].commitError;
    const refused = await fakeRun({ version, commitFailures: { count: 1, code } });
    assert.equal(refused.met.commitError, String(code));
    assert.deepEqual(commitCalls(version, refused.log).map((c) => c.result),
      ['false', 'true', 'true'], 'refused once, then taken');
    assert.equal((await refused.s.commits()).length, 3, 'a refused commit keeps nothing');
    await refused.s.close();
    const throwing = await fakeRun({ version, getValueThrows: ['cmi.suspend_data'] });
    assert.equal(throwing.met.threw, 'cmi.suspend_data');
    assert.equal(throwing.log.find((c) => c.threw)?.args[0], 'cmi.suspend_data');
    await throwing.s.close();
  }
});

test('a package left finishes as its page goes; its tab closed, too', async () => {
  for (const placement of ['grandparent', 'opener']) {
    const s = await platform.launch(browser, { version: 2004, placement, query: '?stay' });
    await s.content.waitForSelector('body[data-done]');
    await s.leave();
    const log = await s.log();
    assert.deepEqual(callFaults(2004, log), [], placement);
    assert.equal(log.at(-1).late, undefined);
    assert.deepEqual((await s.commits()).map((c) => c.trigger), ['commit', 'finish']);
    await s.close();
  }
});

test('a session cut off keeps its last commit; nothing after the cut counts', async () => {
  const s = await platform.launch(browser, { version: 2004, query: '?stay' });
  await s.content.waitForSelector('body[data-done]');
  await s.endAbruptly();
  const log = await s.log();
  const last = log.at(-1);
  assert.equal(last.fn, 'Terminate', 'the page finished as it went');
  assert.equal(last.late, true);
  const commits = await s.commits();
  assert.deepEqual(commits.map((c) => c.trigger), ['commit']);
  assert.equal(commits[0].kept['cmi.score.raw'], undefined, 'set after the commit: not kept');
  await s.close();
});

test('the origin\'s storage filled before the launch is there for the package', async () => {
  const s = await platform.launch(browser, { version: 12, storage: {
    localStorage: { other: 'student-2' },
    indexedDB: [{ name: 'kept', store: 'runs', keyPath: 'id',
      entries: [{ id: 1, who: 'student-2' }] }],
  } });
  await s.content.waitForSelector('body[data-done]');
  const found = await s.content.evaluate(async () => {
    const db = await new Promise((resolve) => {
      indexedDB.open('kept').onsuccess = (e) => resolve(e.target.result);
    });
    const entry = await new Promise((resolve) => {
      db.transaction('runs').objectStore('runs').get(1).onsuccess = (e) => resolve(e.target.result);
    });
    return [localStorage.getItem('other'), entry.who];
  });
  assert.deepEqual(found, ['student-2', 'student-2']);
  await s.close();
});

await run();
await browser.close();
await platform.close();
