// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The course maker (maker.html): a teacher ticks rows of the core's catalogue, adds their own,
// and saves the course file, the whole site with it as course.json, or that site as a package
// for a learning platform with the assignment chosen. Every check is the core's; this module
// only shows the rows and hands them and the choices over.
import createValtoria from './valtoria_teacher.js';
import { tell } from './announcer.js';
import { renderRuns } from './display_area.js';
import { loadContrast, loadTextSize } from './readability.js';
import { useCore } from './session.js';
import { el, offerDownload } from './template_dialog.js';

// The teachers' core: the student's and the maker's and class view's bindings.
/** @type {import('./valtoria_teacher.js').ValtoriaTeacher} */
let core;

/** @typedef {import('./valtoria.js').CourseRowInput} CourseRowInput */
/** @typedef {{ row: CourseRowInput, box: HTMLInputElement, compounds: HTMLDetailsElement }} Entry */

// Each category's entries, in the order shown: the catalogue's rows, then those added.
/** @type {Entry[][]} */
const lists = [];
const $ = (id) => /** @type {any} */ (document.getElementById(id));

async function main() {
  loadContrast();
  core = await createValtoria();
  useCore(core);
  // A run's state, which the core finds a row's compounds in.
  core.start();
  loadTextSize();
  const categories = core.courseCategories();
  const places = categories.map((c) => categoryList(c.words));
  $('categories').replaceChildren(...places.map((p) => p.fieldset));
  for (const row of core.catalogue()) addEntry(places[row.category].list, row, row.note);
  for (const [i, c] of categories.entries()) $('add-category').add(new Option(c.words, String(i)));
  $('loading').remove();
  $('add-row').addEventListener('submit', (event) => { event.preventDefault(); addRow(places); });
  $('save-file').addEventListener('click', saveFile);
  $('save-site').addEventListener('click', () => saveSite().catch((error) =>
    say(`The site could not be gathered: ${error.message}`)));
  $('save-package').addEventListener('click', () => savePackage().catch((error) =>
    say(`The package could not be gathered: ${error.message}`, 'package-buttons')));
  document.body.dataset.ready = '1';
  // The offline copy, as the program's page keeps it (its menus offer new builds; this page
  // simply uses the build it started with).
  navigator.serviceWorker?.register('sw.js', { updateViaCache: 'none' }).catch(() => {});
}

// A category's fieldset, its legend a heading of the category's words.
function categoryList(words) {
  const list = el('ul', { className: 'maker-rows' });
  const fieldset = el('fieldset', { className: 'maker-category' },
    el('legend', {}, el('h3', {}, words)), list);
  lists.push([]);
  return { fieldset, list };
}

// A row shown with its box, and kept in its category's list.
/**
 * @param {HTMLElement} list
 * @param {CourseRowInput & { runs: import('./valtoria.js').Run[] }} shown
 * @param {string} note
 */
function addEntry(list, { category, name, otherName, formula, charge, runs }, note, ticked = false) {
  const row = { category, name, otherName, formula, charge };
  const box = el('input', { type: 'checkbox', checked: ticked });
  const label = el('label', { className: 'maker-row' }, box, ' ', el('span', {}, name),
    ...(otherName ? [' ', el('span', { className: 'other-name' }, `(${otherName})`)] : []),
    ' ', ionText(runs, charge));
  const compounds = compoundsOf(row, label);
  const entry = { row, box, compounds };
  box.addEventListener('change', () => ticksChanged(entry));
  list.append(el('li', {}, label, ...(note ? [el('p', { className: 'note' }, note)] : []),
    compounds));
  lists[category].push(entry);
  compounds.hidden = !ticked;
  return entry;
}

// An ion as the core writes it; a screen reader hears its charge named in full ("charge 1+"),
// not the raised signs one by one.
/** @param {import('./valtoria.js').Run[]} runs @param {number} charge */
function ionText(runs, charge) {
  const span = el('span', { className: 'formula' });
  renderRuns(span, runs);
  const raised = [...span.querySelectorAll('sup')];
  raised.forEach((sup) => sup.setAttribute('aria-hidden', 'true'));
  raised[0]?.before(el('span', { className: 'visually-hidden' },
    `, charge ${core.chargeText(charge)}`));
  return span;
}

// What a screen reader reads of the element: its text but for what is hidden from it.
/** @param {Element} element */
function spokenText(element) {
  const copy = /** @type {Element} */ (element.cloneNode(true));
  copy.querySelectorAll('[aria-hidden="true"]').forEach((e) => e.remove());
  return (copy.textContent ?? '').trim();
}

// A ticked row's compounds, found when the teacher opens them.
function compoundsOf(row, label) {
  const body = el('div', { className: 'compound-list' });
  const details = el('details', { className: 'compounds' },
    el('summary', {}, 'Its compounds',
      el('span', { className: 'visually-hidden' }, ` (${spokenText(label)})`)), body);
  details.addEventListener('toggle', () => { if (details.open) showCompounds(row, body); });
  return details;
}

function showCompounds(row, body) {
  // The compounds do not depend on the title; one is lent while none is typed.
  const made = core.makeCourse(courseTitle() || 'Course', tickedRows());
  const found = made.fault === null ? core.rowCompounds(made.text, row) : null;
  if (found === null) {
    body.replaceChildren(el('p', {}, `Its compounds show once the course reads. ${made.fault}`));
  } else if (!found.length) {
    body.replaceChildren(el('p', {}, 'It makes no compound with the other rows ticked.'));
  } else {
    body.replaceChildren(el('ul', {}, ...found.map((c) => {
      const formula = el('span', { className: 'formula' });
      renderRuns(formula, c.runs);
      return el('li', {}, `${c.name}, `, formula);
    })));
  }
}

// A tick changes the course: the compounds shown are found again.
function ticksChanged(entry) {
  entry.compounds.hidden = !entry.box.checked;
  if (!entry.box.checked) entry.compounds.open = false;
  for (const e of lists.flat()) {
    if (e.compounds.open) showCompounds(e.row, e.compounds.querySelector('.compound-list'));
  }
}

// Told where the teacher acts: the message shows under the form or the save buttons, where it
// came from (on a phone nothing else is in view), and a screen reader hears it.
/** @param {string} text */
function say(text, under = 'save-buttons') {
  $(under).after($('told'));
  tell(text);
}

const courseTitle = () => $('course-title').value.trim();

/** @returns {CourseRowInput[]} */
const tickedRows = () => lists.flat().filter((e) => e.box.checked).map((e) => e.row);

// The row of the form, added ticked at the end of its category when the reader takes it.
function addRow(places) {
  const charge = $('add-charge');
  if (!charge.validity.valid) {
    say(`The charge is not a number: ${charge.validationMessage}`, 'add-row');
    return;
  }
  const category = Number($('add-category').value);
  const row = { category, name: $('add-name').value, otherName: $('add-other-name').value,
    formula: $('add-formula').value, charge: charge.value === '' ? 0 : Number(charge.value) };
  const fault = core.addedRowFault(tickedRows(), row);
  if (fault) {
    say(fault, 'add-row');
    return;
  }
  const entry = addEntry(places[category].list, { ...row,
    runs: core.ionRuns(row.formula, row.charge) }, 'Added by you', true);
  ticksChanged(entry);
  for (const id of ['add-name', 'add-other-name', 'add-formula', 'add-charge']) $(id).value = '';
  say(`Added ${row.name} to ${core.courseCategories()[category].words}, ticked.`, 'add-row');
  $('add-name').focus();
}

// The course file's text, or null once its fault is told (under the buttons pressed).
function courseText(under = 'save-buttons') {
  const made = core.makeCourse(courseTitle(), tickedRows());
  if (made.fault === null) return made.text;
  say(`Not saved. ${made.fault}`, under);
  return null;
}

// A file name of the title: the characters no file name may hold left out.
const fileName = () => courseTitle().replace(/[\\/:*?"<>|]+/g, ' ').trim() || 'course';

function saveFile() {
  const text = courseText();
  if (text === null) return;
  offerDownload(`${fileName()}.json`, text, 'application/json');
  say(`Saved as ${fileName()}.json, offered as a download.`);
}

// The site as built, every file of its list, with the course text as its course.json; and
// fflate's functions to add to it and zip it.
async function siteFiles(text) {
  const fflate = await import('./fflate.js');
  const names = await (await fetched('site-files.json')).json();
  /** @type {Record<string, Uint8Array>} */
  const files = { 'course.json': fflate.strToU8(text) };
  await Promise.all(names.filter((n) => n !== 'course.json').map(async (n) => {
    files[n] = new Uint8Array(await (await fetched(n)).arrayBuffer());
  }));
  return { files, fflate };
}

async function saveSite() {
  const text = courseText();
  if (text === null) return;
  say('Gathering the site…');
  const { files, fflate } = await siteFiles(text);
  offerDownload(`${fileName()}-site.zip`, fflate.zipSync(files), 'application/zip');
  say(`Saved as ${fileName()}-site.zip, offered as a download: unzip it on a web server.`);
}

/** @param {string} name */
const chosen = (name) => /** @type {HTMLInputElement | null} */ (
  document.querySelector(`input[name="${name}"]:checked`))?.value ?? '';

// The passing share as typed: null for an empty field, NaN for one that holds no number.
function passingPercent() {
  const field = $('passing');
  if (field.value !== '') return Number(field.value);
  return field.validity.badInput ? NaN : null;
}

// The site, the course, the assignment chosen and the manifest listing them, zipped for a
// learning platform to import.
async function savePackage() {
  const under = 'package-buttons';
  const text = courseText(under);
  if (text === null) return;
  const assignment = core.assignmentFile(chosen('part'), passingPercent());
  if (assignment.fault !== null) {
    say(`Not saved. ${assignment.fault}`, under);
    return;
  }
  const version = Number(chosen('scorm'));
  say('Gathering the site…', under);
  const { files, fflate } = await siteFiles(text);
  files['assignment.json'] = fflate.strToU8(assignment.text);
  const manifest = core.scormManifest(version, courseTitle(), text, Object.keys(files).sort());
  files['imsmanifest.xml'] = fflate.strToU8(manifest);
  const name = `${fileName()}-scorm${version}.zip`;
  offerDownload(name, fflate.zipSync(files), 'application/zip');
  say(`Saved as ${name}, offered as a download: upload it to your learning platform as a SCORM `
    + 'package.', under);
}

async function fetched(name) {
  const response = await fetch(name);
  if (!response.ok) throw new Error(`${name}: ${response.status} ${response.statusText}`);
  return response;
}

main();
