// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's reader of its kept record, under Node: the entries a browser's storage may hand
// back (written by another version, cut short, edited, or holding values JSON has no form for)
// go through the page's own recordText and the core compiled to WebAssembly, which leaves out
// what it cannot read and reads the rest exactly as the desktop's core does.
// Usage: node stored_record.test.mjs WASM_PROBE_JS   ($VALTORIA_CORE_PROBE: the desktop's probe)
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { recordText } from '../../web/site/record.js';
import { run, test } from './browser.mjs';

const wasmProbe = process.argv[2];
const nativeProbe = process.env.VALTORIA_CORE_PROBE;
if (!wasmProbe || !nativeProbe) throw new Error('usage: VALTORIA_CORE_PROBE=PROBE node stored_record.test.mjs WASM_PROBE_JS');

const GOOD = {
  run: 'a', index: 0, activity: 1, cation: 3, anion: 5, answerShown: false, day: '2027-01-04',
  outcome: 1, answers: 1, wrong: 0, faults: Array(12).fill(0), course: 'Chemistry 101',
  reviews: [{ judged: 1767500000, items: [
    { key: 'anion SO4 name-to-formula', label: 'sulfate', kind: 1, passed: true }] }],
};

function changed(change) {
  const entry = structuredClone(GOOD);
  change(entry);
  return entry;
}

const cyclic = changed((e) => { e.self = e; });

// [what the entry holds, the entry, problems read, reviews read, entries and reviews left out],
// each beside the good entry.
const ROWS = [
  ['an item key that is a number', changed((e) => { e.reviews[0].items[0].key = 17; }), 2, 1, 1],
  ['reviews that are not a list', changed((e) => { e.reviews = 'none'; }), 2, 1, 1],
  ['a review that is null', changed((e) => { e.reviews.push(null); }), 2, 2, 1],
  ['an item that is null', changed((e) => { e.reviews[0].items.push(null); }), 2, 1, 1],
  ['a review time that is a Date', changed((e) => { e.reviews[0].judged = new Date(0); }), 2, 1, 1],
  ['a review time that is Infinity', changed((e) => { e.reviews[0].judged = Infinity; }), 2, 1, 1],
  ['an answer count that is a BigInt', changed((e) => { e.answers = 1n; }), 1, 1, 1],
  ['an outcome that is NaN', changed((e) => { e.outcome = NaN; }), 1, 1, 1],
  ['a day that is undefined', changed((e) => { e.day = undefined; }), 1, 1, 1],
  ['an activity that is a text', changed((e) => { e.activity = '1'; }), 1, 1, 1],
  ['faults that are an object', changed((e) => { e.faults = { 0: 1 }; }), 1, 1, 1],
  ['an entry that refers to itself', cyclic, 1, 1, 1],
  ['an entry that is a number', 7, 1, 1, 1],
  ['an entry kept before reviews were', changed((e) => { delete e.reviews; }), 2, 1, 0],
  ['an entry kept before courses were', changed((e) => { delete e.course; }), 2, 2, 0],
  ['a course that is a number', changed((e) => { e.course = 101; }), 1, 1, 1],
  ['a course that is null', changed((e) => { e.course = null; }), 1, 1, 1],
  ['an item of a newer kind', changed((e) => { e.reviews[0].items[0].kind = 40; }), 2, 2, 0],
];

function probe(program, args, text) {
  return execFileSync(program, args, { input: text, encoding: 'utf8' });
}

for (const [what, entry, problems, reviews, leftOut] of ROWS) {
  test(`${what}: read as the desktop reads it, the good entry kept`, () => {
    const text = recordText([GOOD, entry]);
    const page = probe(process.execPath, ['--no-experimental-fetch', wasmProbe, '--stored'], text);
    assert.equal(page, probe(nativeProbe, ['--stored'], text));
    assert.equal(page.match(/^problem /gm)?.length ?? 0, problems);
    assert.equal(page.match(/^review /gm)?.length ?? 0, reviews);
    assert.match(page, new RegExp(`^left out ${leftOut}$`, 'm'));
    assert.equal(/could not be read/.test(page), leftOut > 0, 'told only when some is left out');
  });
}

test('each entry and its reviews are of its course, one kept before courses the books\'', () => {
  const text = recordText([GOOD, changed((e) => { delete e.course; })]);
  const page = probe(process.execPath, ['--no-experimental-fetch', wasmProbe, '--stored'], text);
  assert.deepEqual(page.match(/^(problem|review) .*$/gm).map((line) => line.split(' | ')[1]),
    ['Chemistry 101', '', 'Chemistry 101', '']);
});

test('the entries themselves are not changed by being read', () => {
  const entry = changed((e) => { e.reviews = 'none'; });
  const before = JSON.stringify(entry);
  recordText([entry, cyclic]);
  assert.equal(JSON.stringify(entry), before);
  assert.equal(cyclic.self, cyclic);
});

await run();
