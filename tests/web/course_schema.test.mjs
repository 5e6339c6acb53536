// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The course file's JSON Schema (courses/valtoria_course.schema.json, checked by ajv) and the
// core's reader (through the core probe) agree: the shipped course files pass both, and each
// damaged file is refused by both, but for what only the reader can know (the elements, an ion
// listed twice), which the schema says it leaves to the reader.
// Usage: VALTORIA_CORE_PROBE=PROBE node course_schema.test.mjs
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import Ajv from 'ajv';

const courses = new URL('../../courses/', import.meta.url);
const schema = JSON.parse(readFileSync(new URL('valtoria_course.schema.json', courses), 'utf8'));
const validate = new Ajv({ allErrors: true, multipleOfPrecision: 9 }).compile(schema);
const probe = process.env.VALTORIA_CORE_PROBE;

// The reader's verdict: 'ok', or its message.
function read(text) {
  try {
    return execFileSync(probe, ['--read-course'], { input: text, encoding: 'utf8' }).trim();
  } catch (error) {
    return String(error.stdout).trim();
  }
}

const shipped = ['chem1045.json', 'chem1025.json'];
const college = () => JSON.parse(readFileSync(new URL('chem1045.json', courses), 'utf8'));

test('the shipped course files pass the schema and the reader', () => {
  for (const file of shipped) {
    const text = readFileSync(new URL(file, courses), 'utf8');
    assert.ok(validate(JSON.parse(text)), `${file}: ${JSON.stringify(validate.errors)}`);
    assert.equal(read(text), 'ok', file);
  }
});

// Each a change to the college book's file.
const damaged = [
  ['no version', (f) => { delete f.valtoria_course; }],
  ['a newer version', (f) => { f.valtoria_course = 2; }],
  ['a part of no course file', (f) => { f.teacher = 'Ms. Pike'; }],
  ['no title', (f) => { delete f.title; }],
  ['a category missing', (f) => { delete f.acids.harder; }],
  ['a category of no group', (f) => { f.anions.weird = []; }],
  ['an empty category', (f) => { f.acids.harder = []; }],
  ['a category of one row', (f) => { f.acids.harder.length = 1; }],
  ['51 rows in a category', (f) => {
    f.anions.simple = Array.from({ length: 51 }, (_, i) => ({ name: 'chloride',
      formula: `Cl${i + 2}`, charge: -1 }));
  }],
  ['a row without its formula', (f) => { delete f.cations.harder[0].formula; }],
  ['a mistyped field', (f) => { f.cations.harder[0].formla = 'Rb'; }],
  ['a charge in words', (f) => { f.cations.harder[0].charge = '+1'; }],
  ['a cation of charge 8', (f) => { f.cations.harder[0].charge = 8; }],
  ['an anion of positive charge', (f) => { f.anions.simple[0].charge = 1; }],
  ['an anion of charge -6', (f) => { f.anions.simple[0].charge = -6; }],
  ['a formula in lower case', (f) => { f.anions.simple[0].formula = 'cl'; }],
  ['a count of 0', (f) => { f.anions.simple[0].formula = 'O0'; }],
  ['a count with a leading 0', (f) => { f.anions.simple[0].formula = 'O02'; }],
  ['a name with a digit', (f) => { f.cations.single_charge[0].name = 'lithium 1'; }],
  ['a name with a double blank', (f) => { f.anions.harder[0].name = 'hydrogen  carbonate'; }],
  ['a name ending in a hyphen', (f) => { f.anions.harder[0].name = 'nitrite-'; }],
  ['an acid not named an acid', (f) => { f.acids.common[0].name = 'hydrofluoric'; }],
  ['an acid without its hydrogen first', (f) => { f.acids.common[0].formula = 'FH'; }],
  ['hydrogen alone for an acid', (f) => { f.acids.common[0].formula = 'H2'; }],
  ['hydrogen twice for an acid', (f) => { f.acids.common[0].formula = 'H2H'; }],
  ['a weight of nothing', (f) => { f.anions.simple[0].weight = 0; }],
  ['a weight of four decimals', (f) => { f.anions.simple[0].weight = 35.4527; }],
  ['an other name for a cation', (f) => { f.cations.harder[0].other_name = 'rubidium ion'; }],
  ['a charge for an acid', (f) => { f.acids.common[0].charge = 1; }],
  ['a pair to leave out without its charge', (f) => {
    f.leave_out = [{ cation: 'Fe', anion: 'Cl' }];
  }],
];

// What the schema cannot state, and says in its description that the reader checks.
const readerOnly = [
  ['an element that is none', (f) => { f.anions.simple[0].formula = 'Xq'; }],
  ['the same ion twice', (f) => { f.cations.several_charges[1].charge = 2; }],
  ['a pair to leave out of no ion of the course', (f) => {
    f.leave_out = [{ cation: 'Fe', charge: 4, anion: 'Cl' }];
  }],
];

test('a damaged file is refused by the schema and by the reader alike', () => {
  for (const [name, damage] of damaged) {
    const file = college();
    damage(file);
    assert.equal(validate(file), false, `the schema takes ${name}`);
    assert.notEqual(read(JSON.stringify(file)), 'ok', `the reader takes ${name}`);
  }
});

test('what only the reader knows, it refuses', () => {
  for (const [name, damage] of readerOnly) {
    const file = college();
    damage(file);
    assert.equal(validate(file), true, `the schema now checks ${name}: move it up`);
    assert.notEqual(read(JSON.stringify(file)), 'ok', `the reader takes ${name}`);
  }
});

test('rows the schema allows, the reader reads: an alternative name, an own weight, any case', () => {
  const file = college();
  file.anions.simple[0].other_name = 'fluorine ion';
  file.anions.simple[0].weight = 19.001;
  file.cations.single_charge[0].name = 'Lithium';
  file.acids.common[0].name = 'Hydrofluoric Acid';
  file.leave_out = [{ cation: 'Fe', charge: 2, anion: 'NO3' }];
  assert.ok(validate(file), JSON.stringify(validate.errors));
  assert.equal(read(JSON.stringify(file)), 'ok');
});

test('a whole number written with a decimal point is whole to both', () => {
  const text = readFileSync(new URL('chem1045.json', courses), 'utf8')
    .replace('"valtoria_course": 1', '"valtoria_course": 1.0')
    .replace('"charge": 2}', '"charge": 2.0}');
  assert.ok(validate(JSON.parse(text)));
  assert.equal(read(text), 'ok');
  assert.notEqual(read(text.replace('"charge": 2.0}', '"charge": 2.5}')), 'ok');
});
