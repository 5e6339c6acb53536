// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The class at a glance (class.html): the files a class handed in, read in the browser and
// handed to the core's class model, which says what the class knows; this module only shows it.
// Nothing is sent anywhere.
import createValtoria from './valtoria_teacher.js';
import { sentences, tell } from './announcer.js';
import { loadContrast, loadTextSize } from './readability.js';
import { useCore } from './session.js';
import { el, offerDownload } from './template_dialog.js';

// The teachers' core: the student's and the maker's and class view's bindings.
/** @type {import('./valtoria_teacher.js').ValtoriaTeacher} */
let core;

/** @typedef {import('./valtoria.js').ClassView} ClassView */

const $ = (id) => /** @type {any} */ (document.getElementById(id));
/** @type {import('./valtoria.js').ClassModel} */
let model = null;
/** @type {ReturnType<import('./valtoria_teacher.js').ValtoriaTeacher['classWords']>} */
let words = null;

async function main() {
  loadContrast();
  core = await createValtoria();
  useCore(core);
  loadTextSize();
  model = new core.ClassModel();
  words = core.classWords();
  for (const id of ['files', 'folder']) {
    $(id).addEventListener('change', () => openChosen($(id)).catch((error) =>
      tell(`The files could not be read: ${error.message}`)));
  }
  $('course').addEventListener('change', () => {
    model.chooseCourse($('course').selectedIndex);
    show();
    tell(model.view().title);
  });
  $('print').addEventListener('click', print);
  $('export').addEventListener('click', exportTable);
  $('clear').addEventListener('click', () => { model.clear(); show(); tell(model.prompt()); });
  $('loading').remove();
  show();
  document.body.dataset.ready = '1';
  navigator.serviceWorker?.register('sw.js', { updateViaCache: 'none' }).catch(() => {});
}

// A file's text, no more of it than the core reads (one byte over, so that it names the file
// too large); a file the browser cannot read is handed over with why.
/** @param {File} file */
async function readFile(file) {
  const name = file.webkitRelativePath || file.name;
  try {
    return { name, text: await file.slice(0, words.maxExportBytes + 1).text(), unread: null };
  } catch (error) {
    return { name, text: '', unread: String(error?.message ?? error) };
  }
}

/** @param {HTMLInputElement} input */
async function openChosen(input) {
  const files = [...(input.files ?? [])];
  if (!files.length) return;
  model.open(await Promise.all(files.map(readFile)));
  input.value = '';
  show();
  const view = model.view();
  tell(sentences([view.title, ...view.leftOut]));
}

function show() {
  const view = model.view();
  const prompt = model.prompt();
  $('prompt').textContent = prompt;
  $('prompt').hidden = !prompt;
  $('shown').hidden = Boolean(prompt);
  $('view-title').textContent = view.title;
  showCourses(view);
  fillTable($('items'), words.itemHeadings, view.items.map((r) =>
    [r.label, r.category, ...r.students.map(String), r.fault]));
  fillTable($('students'), words.studentHeadings, view.students.map((s) =>
    [s.student, s.known, String(s.days)]));
  $('charts').replaceChildren(...view.categories.map((c, i) => chart(c, view.chartSentences[i])));
  $('left-out').replaceChildren(...view.leftOut.map((line) => el('li', {}, line)));
  $('left-out-part').hidden = !view.leftOut.length;
  for (const id of ['print', 'export']) $(id).disabled = Boolean(prompt);
}

/** @param {ClassView} view */
function showCourses(view) {
  const select = $('course');
  select.replaceChildren(...view.courses.map((c) => new Option(c.name, c.key)));
  select.selectedIndex = view.courses.findIndex((c) => c.key === view.course);
  $('course-choice').hidden = view.courses.length < 2;
}

// A table of the headings and rows, counts to the right; each cell carries its heading, which a
// narrow screen shows beside it.
/** @param {HTMLTableElement} table @param {string[]} headings @param {string[][]} rows */
function fillTable(table, headings, rows) {
  const head = el('thead', {}, el('tr', {}, ...headings.map((h) =>
    el('th', { scope: 'col' }, h))));
  const body = el('tbody', {}, ...rows.map((cells) => el('tr', {}, ...cells.map((text, i) =>
    el(i ? 'td' : 'th', { className: /^\d+$/.test(text) ? 'count' : '',
      attrs: { 'data-heading': headings[i], ...(i ? {} : { scope: 'row' }) } }, text)))));
  table.replaceChildren(head, body);
}

// A category's items by standing: a bar of a segment per standing, each with its number and
// word, for the eye; the core's sentence for everyone.
/** @param {{ category: string, counts: number[] }} c @param {string} sentence */
function chart({ category, counts }, sentence) {
  const bar = el('div', { className: 'class-bar', attrs: { 'aria-hidden': 'true' } },
    ...counts.flatMap((n, s) => (n ? [segment(n, s)] : [])));
  return el('figure', { className: 'class-chart' },
    el('figcaption', {}, el('h4', {}, category)), bar, el('p', {}, sentence));
}

function segment(count, standing) {
  const part = el('span', { className: `class-segment standing-${standing}` },
    `${count} ${words.standings[standing]}`);
  part.style.setProperty('--count', String(count));
  return part;
}

function print() {
  $('printout').textContent = model.printLines().join('\n');
  tell('The class view is handed to the browser\'s print.');
  window.print();
}

function exportTable() {
  offerDownload(words.exportName, model.tableCsv(), 'text/csv');
  tell(`Saved as ${words.exportName}, offered as a download.`);
}

main();
