// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's modules under Node, without a browser: each one imports, and the parts that decide
// what is told, what is kept and what follows the end of the program do as a student needs.
// Usage: node modules.test.mjs
import assert from 'node:assert/strict';
import { readdirSync } from 'node:fs';
import { test } from 'node:test';

const site = new URL('../../web/site/', import.meta.url);

// app.js, maker.js and class.js start their pages (they load the built core); every other module
// only declares.
test('every module of the page imports without a browser', async () => {
  const starts = ['app.js', 'maker.js', 'class.js'];
  const modules = readdirSync(site).filter((f) => f.endsWith('.js') && !starts.includes(f));
  assert.ok(modules.length >= 10, modules.join(' '));
  for (const file of modules) await import(new URL(file, site));
});

const announcer = await import(new URL('announcer.js', site));

test('an announcement is the sentences joined, each ended once', () => {
  const rows = [
    ['one line', ['CORRECT ANSWER'], 'CORRECT ANSWER'],
    ['two lines, a stop between', ['Click in the Box below', 'Compound name: x'],
      'Click in the Box below. Compound name: x'],
    ['a line that ends its sentence', ['Why this one: new.', 'Compound name: x'],
      'Why this one: new. Compound name: x'],
    ['empty lines left out', ['', 'Compound name: x', ''], 'Compound name: x'],
    ['nothing', [], ''],
  ];
  for (const [name, parts, told] of rows) assert.equal(announcer.sentences(parts), told, name);
});

test('what a display area tells: the lines the model tells, and texts painted where told', () => {
  const announced = announcer.announcedIn([{ id: 7, announced: true }, { id: 2, announced: false }]);
  const paint = (rect, text, role = 'normal') => ({ kind: 'paint', rect, text, role, lead: '',
    runs: [], centred: false, field: false });
  const rows = [
    ['a verdict painted in a told rectangle', [paint(7, 'CORRECT ANSWER')], ['CORRECT ANSWER']],
    ['a compound painted elsewhere', [paint(2, 'NaCl')], []],
    ['blanks that only wipe', [paint(7, '        ', 'blank')], []],
    ['a blank text of another role', [paint(7, '   ')], []],
    ['a told line, in its order', [paint(7, 'A'), { kind: 'tell', text: 'B' }], ['A', 'B']],
    ['an empty told line', [{ kind: 'tell', text: '' }], []],
    ['the message moved', [{ kind: 'move', rect: 7, left: 10 }], []],
  ];
  for (const [name, drawings, told] of rows) {
    assert.deepEqual(announcer.toldOf(drawings, announced), told, name);
  }
});

// The browser's storage is outside input: what it hands back chooses only what is offered.
test('the text size kept in the browser: an offered one is used, anything else gives the normal', async () => {
  const applied = [];
  globalThis.document = { documentElement: {
    classList: { toggle: () => {} },
    style: { setProperty: (name, value) => applied.push([name, value]) },
  } };
  const { useCore } = await import(new URL('session.js', site));
  const { loadTextSize, readability } = await import(new URL('readability.js', site));
  useCore(/** @type {any} */ ({ textSizes: () => [100, 125, 150, 200] }));
  const rows = [
    ['an offered size', () => '150', 150],
    ['a size not offered', () => '175', 100],
    ['not a number', () => 'large', 100],
    ['nothing kept', () => null, 100],
    ['storage refused', () => { throw new Error('SecurityError'); }, 100],
  ];
  for (const [name, getItem, size] of rows) {
    globalThis.localStorage = /** @type {any} */ ({ getItem });
    loadTextSize();
    assert.equal(readability.textSize, size, name);
  }
  assert.deepEqual(applied.at(-1), ['--text-size', '1']);
});

test('the end of the program starts the page again; any other failure is not swallowed', async () => {
  const { guard, useCore } = await import(new URL('session.js', site));
  const queued = (exitCode) => ({ messages: [], beeps: 0, help: [], records: [], exitCode });
  let restarts = 0;
  const restart = () => { restarts += 1; };
  const fail = () => { throw new Error('valtoria-exit 1'); };
  useCore(/** @type {any} */ ({ takeEvents: () => queued(1) }));
  await guard(fail, restart);
  assert.equal(restarts, 1, 'the core ended the program: the page starts again');
  useCore(/** @type {any} */ ({ takeEvents: () => queued(null) }));
  await assert.rejects(guard(fail, restart), /valtoria-exit/, 'a fault of the page is thrown on');
  assert.equal(restarts, 1);
  await guard(() => {}, restart);
  assert.equal(restarts, 1, 'a handler that ends well restarts nothing');
});

test('what the core queued is kept in the record, in one write', async () => {
  const { carryOut, keepRecord } = await import(new URL('session.js', site));
  const written = [];
  keepRecord(/** @type {any} */ ({ write: async (records) => { written.push(records); } }));
  await carryOut({ messages: [], beeps: 0, help: [], records: ['{"a":1}', '{"b":2}'],
    exitCode: null });
  await carryOut({ messages: [], beeps: 0, help: [], records: [], exitCode: null });
  assert.deepEqual(written, [['{"a":1}', '{"b":2}']], 'nothing written when nothing changed');
  keepRecord(null);
  await carryOut({ messages: [], beeps: 0, help: [], records: ['{"c":3}'], exitCode: null });
  assert.equal(written.length, 1, 'a browser that keeps no record is no fault');
});
