// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The web page's shell: each screen a modal dialog built from the desktop's own control table,
// each button handed to the core, each answer rendered as text. No rule of the drill lives here.
import createValtoria from './valtoria.mjs';
import { openRecord } from './record.mjs';

const KIND = {
  Label: 0, CentredLabel: 1, GroupBox: 2, PushButton: 3, DefPushButton: 4, CheckBox: 5,
  Edit: 6, ListBox: 7, Icon: 8, DropList: 9, Table: 10, Custom: 11,
};
const STYLE = { readOnly: 1, multiLine: 2, hidden: 16 };
const ROLE_CLASS = ['normal', 'fault', 'given', 'blank'];
const TEXT_SIZES = [100, 125, 150, 200];
const IDOK = 1;
const IDCANCEL = 2;

let core = null;
let record = null;
const screens = document.getElementById('screens');
const told = document.getElementById('told');

// Screen readers --------------------------------------------------------------------------------

// Tells a screen reader a text once, through the live region; the same text twice is told twice.
function tell(text) {
  if (!text) return;
  told.textContent = '';
  requestAnimationFrame(() => { told.textContent = text; });
}

// Marked text ("_2" lowers the 2) as text nodes and <sub>/<sup>, never as a picture.
function renderMarked(element, marked, opaque = false) {
  element.replaceChildren();
  for (const run of core.scriptRuns(marked, opaque ? 2 : 4)) {
    if (run.script === 0) {
      element.append(run.text);
    } else {
      const script = document.createElement(run.script === 1 ? 'sub' : 'sup');
      script.textContent = run.text;
      element.append(script);
    }
  }
}

// A verdict line or the prompt: its text and, as a class, its role.
function renderRemark(element, remark, kind = 'line') {
  renderMarked(element, remark.text, true);
  element.className = `${kind} ${ROLE_CLASS[remark.role]}`;
}

// Dialogs ---------------------------------------------------------------------------------------

// An element with its properties and attributes set and its children appended.
function el(tag, { attrs = {}, ...props } = {}, ...children) {
  const element = document.createElement(tag);
  Object.assign(element, props);
  for (const [name, value] of Object.entries(attrs)) element.setAttribute(name, value);
  element.append(...children);
  return element;
}

// Builds a dialog from its template: controls placed in dialog units where the window is wide,
// one column (in the same order, the desktop's tab order) where it is narrow.
function buildDialog(id) {
  const t = core.dialog(id);
  const caption = el('h2', { id: `caption-${id}`, className: 'caption' }, t.caption || 'Valtoria');
  const body = el('div', { className: 'controls' });
  const dialog = el('dialog', { className: 'screen', attrs: { 'aria-labelledby': caption.id } },
    caption, body);
  dialog.dataset.template = String(id);
  dialog.style.setProperty('--w', t.width);
  body.style.setProperty('--w', t.width);
  body.style.setProperty('--h', t.height);
  const controls = new Map();
  for (const c of t.controls) {
    const element = buildControl(c);
    if (!element) continue;
    element.classList.add('control');
    for (const [name, value] of [['--x', c.x], ['--y', c.y], ['--cw', c.width], ['--ch', c.height]]) {
      element.style.setProperty(name, value);
    }
    if (c.style & STYLE.hidden) element.hidden = true;
    if (c.id > 0) element.dataset.id = String(c.id);
    body.append(element);
    if (c.id > 0) controls.set(c.id, element);
  }
  return { dialog, body, controls };
}

function buildControl(c) {
  const named = { attrs: { 'aria-label': c.name } };
  switch (c.kind) {
    case KIND.Label:
    case KIND.CentredLabel:
      return el('p', { className: c.kind === KIND.CentredLabel ? 'label centred' : 'label' }, c.text);
    case KIND.GroupBox:
      return el('div', { className: 'group' },
        ...(c.text ? [el('span', { className: 'group-title' }, c.text)] : []));
    case KIND.PushButton:
    case KIND.DefPushButton:
      return el('button', { type: 'button', className: c.kind === KIND.DefPushButton ? 'default' : '' },
        c.text);
    case KIND.CheckBox: {
      const box = el('input', { type: 'checkbox' });
      box.dataset.id = String(c.id);
      return el('label', { className: 'check' }, box, ` ${c.text}`);
    }
    case KIND.Edit:
      if (c.id === 1021) return null;  // the spare box shows nothing, ever
      if (c.style & STYLE.readOnly) return el('output', { className: 'field', ...named });
      return el(c.style & STYLE.multiLine ? 'textarea' : 'input', {
        className: 'field edit',
        attrs: { ...named.attrs, autocomplete: 'off', spellcheck: 'false', autocapitalize: 'off' },
        ...(c.style & STYLE.multiLine ? { rows: 1 } : {}),
      });
    case KIND.ListBox:
      return el('div', { className: 'list', tabIndex: 0,
        attrs: { role: 'region', 'aria-label': c.name } });
    case KIND.DropList:
      return el('select', named);
    case KIND.Icon:
      return el('img', { src: 'icon.svg', alt: '' });
    default:
      return null;
  }
}

const button = (screen, id) => screen.controls.get(id)?.matches('button')
  ? screen.controls.get(id) : null;
const checkBox = (screen, id) => screen.controls.get(id)?.querySelector('input');

// A screen too wide for the window (a phone, large text, zoom) is laid out in one column.
function fitScreens() {
  for (const dialog of screens.querySelectorAll('dialog.screen')) {
    const body = dialog.querySelector('.controls');
    const unit = 0.1375 * parseFloat(getComputedStyle(document.documentElement).fontSize);
    const wanted = Number(body.style.getPropertyValue('--w')) * unit + 24;
    dialog.classList.toggle('flow', wanted > window.innerWidth);
  }
}
window.addEventListener('resize', fitScreens);

// Opens a dialog modally over the current one; it resolves when the dialog closes, and the
// keyboard goes back to where it was.
function showModal(screen, onCancel) {
  const opener = document.activeElement;
  screens.append(screen.dialog);
  return new Promise((resolve) => {
    screen.close = (result) => {
      screen.dialog.close();
      screen.dialog.remove();
      if (opener instanceof HTMLElement && opener.isConnected) opener.focus();
      resolve(result);
    };
    // Escape is the dialog's own cancel: the screen's way back.
    screen.dialog.addEventListener('cancel', (event) => {
      event.preventDefault();
      (onCancel ?? (() => screen.close(IDCANCEL)))();
    });
    screen.dialog.showModal();
    fitScreens();
    const first = screen.dialog.querySelector('[data-autofocus]') ??
      screen.dialog.querySelector('input, button:not([hidden]), select, textarea');
    first?.focus();
  });
}

function onClick(screen, id, handler) {
  button(screen, id)?.addEventListener('click', () => guard(handler));
}

// Every call into the core passes here: what the core asked for (messages, help windows,
// progress) is shown, and a fatal error shows its report and starts again at the main window.
async function guard(handler) {
  try {
    await handler();
  } catch (error) {
    if (!String(error?.message ?? error).startsWith('valtoria-exit')) throw error;
    await drainEvents();
    restart();
    return;
  }
  await drainEvents();
}

async function drainEvents() {
  const events = core.takeEvents();
  if (events.records.length) await record?.write(events.records);
  for (const text of events.messages) await messageBox(text);
  for (const help of events.help) await helpWindow(help);
}

function messageBox(text) {
  const ok = el('button', { type: 'button' }, 'OK');
  ok.dataset.autofocus = '';
  const dialog = el('dialog', {
    className: 'message',
    attrs: { role: 'alertdialog', 'aria-labelledby': 'message-caption',
      'aria-describedby': 'message-text' },
  }, el('h2', { id: 'message-caption' }, 'Valtoria'), el('p', { id: 'message-text' }, text), ok);
  const screen = { dialog, controls: new Map() };
  ok.addEventListener('click', () => screen.close(IDOK));
  return showModal(screen);
}

// Help ------------------------------------------------------------------------------------------

// The help window: the topic's lines, PRINT (the same report text, as a download and to the
// browser's print), Return; Escape returns too.
async function helpWindow(help) {
  const screen = buildDialog(121);
  const list = screen.controls.get(1007);
  const pre = document.createElement('pre');
  pre.className = 'help-text';
  pre.textContent = help.lines.map((line) => line.replace(/\n+$/, '')).join('\n');
  list.append(pre);
  list.dataset.autofocus = '';
  onClick(screen, 1120, () => printTopic(help.topic));
  onClick(screen, IDOK, () => screen.close(IDOK));
  onClick(screen, IDCANCEL, exitPgm(screen));
  return showModal(screen, () => screen.close(IDOK));
}

function openHelp(topic) {
  return guard(() => helpWindow(core.helpTopic(topic)));
}

function printTopic(topic) {
  const report = core.printTopic(topic);
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([report.text], { type: 'text/plain' }));
  link.download = report.name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 0);
  document.body.dataset.printed = report.text;
  tell(`Added to ${report.name}, offered as a download.`);
}

// Screens ---------------------------------------------------------------------------------------

function restart() {
  for (const dialog of screens.querySelectorAll('dialog')) dialog.remove();
  core.start();
  mainWindow();
}

function mainWindow() {
  const screen = buildDialog(102);
  screen.dialog.classList.add('main-window');
  for (const { id, text } of core.mainWindowTexts()) screen.controls.get(id).textContent = text;
  button(screen, 1004).hidden = true;
  const contrast = checkBox(screen, 1160);
  contrast.checked = readability.highContrast;
  contrast.addEventListener('change', () => setReadability({ highContrast: contrast.checked }));
  const sizes = screen.controls.get(1161);
  for (const percent of TEXT_SIZES) sizes.add(new Option(`${percent}%`, String(percent)));
  sizes.value = String(readability.textSize);
  sizes.addEventListener('change', () => setReadability({ textSize: Number(sizes.value) }));
  onClick(screen, 1002, bookSelection);
  onClick(screen, 1003, () => openHelp(core.HELP_PROGRAM_INFO));
  // A page cannot end: Exit Pgm starts again here.
  onClick(screen, IDCANCEL, exitPgm(screen));
  button(screen, 1002).dataset.autofocus = '';
  showModal(screen, () => {});
  document.getElementById('loading')?.remove();
  document.body.dataset.ready = '1';
  document.body.dataset.readyMs = String(performance.now());
}

function exitPgm(screen) {
  return () => { screen.close(IDCANCEL); restart(); };
}

function bookSelection() {
  const screen = buildDialog(130);
  const books = [[1008, 1009, core.BOOK_COLLEGE], [1009, 1008, core.BOOK_HIGH_SCHOOL]];
  for (const [id, other, book] of books) {
    const box = checkBox(screen, id);
    box.checked = core.book() === book;
    box.addEventListener('change', () => guard(() => {
      // Exactly the clicked book stays ticked, even on a second click.
      box.checked = true;
      checkBox(screen, other).checked = false;
      core.selectBook(book);
    }));
  }
  const needBook = (then) => () => (core.book() === core.BOOK_NONE
    ? messageBox('Select A Book First!') : then());
  onClick(screen, 1010, needBook(() => openHelp(core.HELP_BOOK_LISTING)));
  onClick(screen, 1011, needBook(activityMenu));
  onClick(screen, 1048, exitPgm(screen));
  return showModal(screen);
}

function activityMenu() {
  const screen = buildDialog(131);
  onClick(screen, 1013, namingMode);
  onClick(screen, IDCANCEL, () => screen.close(IDCANCEL));
  onClick(screen, 1047, exitPgm(screen));
  for (const id of [1014, 1113, 1015, 1020]) {
    onClick(screen, id, () => messageBox('The reactions screens are not in the web page yet.'));
  }
  button(screen, 1150).setAttribute('aria-description', 'What you practised, and how it went');
  onClick(screen, 1150, () => messageBox('The progress window is not in the web page yet.'));
  return showModal(screen);
}

function namingMode() {
  const screen = buildDialog(132);
  const modes = [[1017, core.NAME_TO_STRUCT], [1018, core.STRUCT_TO_NAME], [1019, core.NAME_STRUCT_BOTH]];
  for (const [id, selection] of modes) {
    onClick(screen, id, () => { core.setNamingSelection(selection); return namingScreen(); });
  }
  onClick(screen, IDCANCEL, () => screen.close(IDCANCEL));
  onClick(screen, 1049, exitPgm(screen));
  return showModal(screen);
}

// The naming screen ------------------------------------------------------------------------------

// Where the naming screen's controls begin, in dialog units: above it the display area.
const DISPLAY_BOTTOM = 118;
const NAMING_ROWS = [
  ['nameCell', 'Compound Name', 'Compound name'],
  ['formulaCell', 'Compound Formulae', 'Compound formula'],
  ['inputCell', 'Students Input', 'Your answer as typed'],
];

function buildNamingDisplay(screen) {
  const cells = {};
  const rows = NAMING_ROWS.map(([key, heading, name]) => {
    const label = el('span', { className: 'row-heading' }, heading);
    const cell = el('span', { className: 'cell',
      attrs: { 'aria-label': name, role: 'status', 'aria-live': 'off' } });
    cells[key] = { label, cell };
    return el('div', { className: 'row' }, label, cell);
  });
  const lines = [1, 2, 3].map(() => el('p', { className: 'line' }));
  const prompt = el('p', { className: 'line prompt' });
  screen.body.before(el('div', { className: 'display',
    attrs: { role: 'group', 'aria-label': 'Display panel' } }, ...rows, ...lines, prompt));
  // The controls below the display keep their places, measured from the display's bottom.
  screen.body.style.setProperty('--top', DISPLAY_BOTTOM);
  return { cells, lines, prompt };
}

function namingScreen() {
  const screen = buildDialog(133);
  screen.dialog.classList.add('naming');
  const model = new core.NamingScreen();
  const display = buildNamingDisplay(screen);
  const answer = screen.controls.get(1028);
  button(screen, 1051).hidden = true;
  checkBox(screen, 1036).checked = model.displayAnswers();
  checkBox(screen, 1037).checked = model.totallyRandomChosen();
  core.categories().forEach((category, index) => {
    const box = checkBox(screen, category.namingBox);
    box.checked = category.ticked;
    box.addEventListener('change', () => guard(() => model.setCategory(index, box.checked)));
  });
  checkBox(screen, 1036).addEventListener('change', (e) => guard(
    () => model.setDisplayAnswers(e.target.checked)));
  const random = checkBox(screen, 1037);
  random.addEventListener('change', () => guard(() => {
    random.checked = true;  // once chosen it stays for the run
    model.totallyRandom();
  }));

  const render = () => renderNaming(screen, display, model.view());
  render();
  button(screen, 1030).dataset.autofocus = '';
  onClick(screen, 1030, () => {
    model.generate();
    answer.value = '';
    render();
    const view = model.view();
    if (view.answerBox) answer.focus();
    tell([view.prompt.text, view.question].filter(Boolean).join('. '));
  });
  answer.addEventListener('input', () => guard(() => { model.type(answer.value); render(); }));
  const process = () => {
    const started = performance.now();
    if (!model.processAnswer()) return;
    render();
    const view = model.view();
    // Measured for the budgets: the time from Return to the verdict's lines in place, and the
    // core's memory.
    document.body.dataset.verdictMs = String(performance.now() - started);
    document.body.dataset.coreBytes = String(core.HEAP8.length);
    tell([...view.lines.map((l) => l.text), view.prompt.text].filter((t) => t.trim()).join(' '));
    if (!view.processAnswer) button(screen, 1030).focus();
  };
  onClick(screen, 1029, process);
  // Return judges the answer while it can be judged, and never goes into it as a line break.
  answer.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter') return;
    event.preventDefault();
    if (model.view().processAnswer) guard(process);
  });
  onClick(screen, 1032, () => openHelp(model.showWhyTopic()));
  const leave = () => { model.leave(); model.delete(); };
  onClick(screen, IDCANCEL, () => { leave(); screen.close(IDCANCEL); });
  onClick(screen, 1034, () => { leave(); exitPgm(screen)(); });
  return showModal(screen, () => guard(() => { leave(); screen.close(IDCANCEL); }));
}

function renderNaming(screen, display, view) {
  button(screen, 1030).textContent = view.generateCaption;
  button(screen, 1029).hidden = !view.processAnswer;
  button(screen, 1032).hidden = !view.showWhy;
  screen.controls.get(1028).hidden = !view.answerBox;
  for (const [key] of NAMING_ROWS) {
    const { label, cell } = display.cells[key];
    label.hidden = !view.labels;
    renderMarked(cell, view[key]);
  }
  view.lines.forEach((remark, i) => renderRemark(display.lines[i], remark));
  renderRemark(display.prompt, view.prompt, 'line prompt');
}

// Readability -----------------------------------------------------------------------------------

const readability = { highContrast: false, textSize: 100 };

function loadReadability() {
  try {
    readability.highContrast = localStorage.getItem('Display/HighContrast') === 'true';
    const size = Number(localStorage.getItem('Display/TextSize'));
    if (TEXT_SIZES.includes(size)) readability.textSize = size;
  } catch {
    // Storage refused (a private window, say): the defaults serve.
  }
  applyReadability();
}

function setReadability(change) {
  Object.assign(readability, change);
  try {
    localStorage.setItem('Display/HighContrast', String(readability.highContrast));
    localStorage.setItem('Display/TextSize', String(readability.textSize));
  } catch {
    // Not remembered, but in effect for this visit.
  }
  applyReadability();
}

function applyReadability() {
  const root = document.documentElement;
  root.classList.toggle('high-contrast', readability.highContrast);
  root.style.setProperty('--text-size', String(readability.textSize / 100));
}

// Start -----------------------------------------------------------------------------------------

async function main() {
  loadReadability();
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }
  core = await createValtoria();
  core.start();
  mainWindow();
  // Opened after the main window shows, so that a record that cannot be kept is told over it.
  record = await openRecord(messageBox);
}

main();
