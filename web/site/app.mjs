// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The web page's shell: each screen a modal dialog built from the desktop's own control table,
// each button handed to the core, each answer rendered as text. No rule of the drill lives here.
import createValtoria from './valtoria.mjs';
import { openRecord } from './record.mjs';

/** @typedef {import('./valtoria.mjs').Events} Events */
/** @typedef {import('./valtoria.mjs').NamingView} NamingView */
/** @typedef {import('./valtoria.mjs').ReactionsView} ReactionsView */
/** @typedef {import('./valtoria.mjs').Drawing} Drawing */

/** @type {import('./valtoria.mjs').Valtoria} */
let core = null;
/** @type {Awaited<ReturnType<typeof openRecord>>} */
let record = null;
const screens = document.getElementById('screens');
const told = document.getElementById('told');

// Screen readers --------------------------------------------------------------------------------

// Tells a screen reader a text once, through the live region; the same text twice is told twice.
// The region sits in the top screen: a modal dialog hides everything outside it from screen
// readers, a live region too.
function placeTold() {
  const open = screens.querySelectorAll('dialog[open]');
  const top = open[open.length - 1] ?? document.body;
  if (told.parentElement === top) return;
  told.textContent = '';
  top.append(told);
}

// Sentences joined for one announcement; one that already ends its sentence gets no second stop.
function sentences(parts) {
  return parts.filter(Boolean).reduce((all, p) => (!all ? p : /[.!?]$/.test(all) ?
    `${all} ${p}` : `${all}. ${p}`), '');
}

// The rectangles of a display area whose texts are told at once.
function announcedIn(rects) {
  return new Set(rects.filter((r) => r.announced).map((r) => r.id));
}

// As on the desktop: what is painted where a verdict or instruction goes is told at once, and
// what the model tells is told, in the order they come.
/**
 * @param {Drawing[]} drawings
 * @param {Set<number>} announced
 */
function toldOf(drawings, announced) {
  return drawings.flatMap((d) => {
    if (d.kind === 'tell') return d.text ? [d.text] : [];
    const shown = d.kind === 'paint' && announced.has(d.rect) && d.role !== 'blank' &&
      d.text.trim();
    return shown ? [d.text] : [];
  });
}

function tell(text) {
  if (!text) return;
  told.textContent = '';
  requestAnimationFrame(() => { told.textContent = text; });
}

// A text's runs as the core split them ("_2" lowers the 2): text nodes and <sub>/<sup>, never a
// picture.
function renderRuns(element, runs) {
  element.replaceChildren(...runs.map(({ text, script }) => (script === 'main' ? text
    : el(script === 'sub' ? 'sub' : 'sup', {}, text))));
}

// A verdict line or the prompt: its text and, as a class, its role.
function renderLine(element, line, kind = 'line') {
  renderRuns(element, line.runs);
  element.className = `${kind} ${line.role}`;
}

// Dialogs ---------------------------------------------------------------------------------------

// An element with its properties and attributes set and its children appended.
/**
 * @param {string} tag
 * @param {{ attrs?: Record<string, string> } & Record<string, any>} [props]
 * @param {...(Node | string)} children
 * @returns {any} the element, whatever its tag
 */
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
    if (c.hidden) element.hidden = true;
    if (c.id > 0) element.dataset.id = String(c.id);
    body.append(element);
    if (c.id > 0) controls.set(c.id, element);
  }
  return { dialog, body, controls };
}

function buildControl(c) {
  const named = { attrs: { 'aria-label': c.name } };
  switch (c.kind) {
    case 'label':
    case 'centredLabel':
      return el('p', { className: c.kind === 'centredLabel' ? 'label centred' : 'label' }, c.text);
    case 'groupBox':
      return el('div', { className: 'group' },
        ...(c.text ? [el('span', { className: 'group-title' }, c.text)] : []));
    case 'pushButton':
    case 'defPushButton':
      return el('button', { type: 'button', className: c.kind === 'defPushButton' ? 'default' : '' },
        c.text);
    case 'checkBox': {
      // The field-select boxes have no caption: their name says which field they select.
      const box = el('input', { type: 'checkbox', ...(c.text.trim() ? {} : named) });
      box.dataset.id = String(c.id);
      // In one column a box is no longer under its field: there its name shows beside it.
      const shown = c.text.trim() ? ` ${c.text}` : el('span', { className: 'box-name' }, ` ${c.name}`);
      return el('label', { className: 'check' }, box, shown);
    }
    case 'edit':
      if (c.id === core.NAMING_SPARE_BOX) return null;  // the spare box shows nothing, ever
      if (c.readOnly) return el('output', { className: 'field', ...named });
      return el(c.multiLine ? 'textarea' : 'input', {
        className: 'field edit',
        attrs: { ...named.attrs, autocomplete: 'off', spellcheck: 'false', autocapitalize: 'off' },
        ...(c.multiLine ? { rows: 1 } : {}),
      });
    case 'listBox':
      return el('div', { className: 'list', tabIndex: 0,
        attrs: { role: 'region', 'aria-label': c.name } });
    case 'dropList':
      return el('select', named);
    case 'icon':
      return el('img', { src: 'icon.svg', alt: '' });
    case 'custom':
      return el('div', { className: 'custom' });
    case 'table':
      return el('div', { className: 'table-area', tabIndex: 0,
        attrs: { role: 'region', 'aria-label': c.name } });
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
    const body = /** @type {HTMLElement} */ (dialog.querySelector('.controls'));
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
      placeTold();
      if (opener instanceof HTMLElement && opener.isConnected) opener.focus();
      resolve(result);
      offerNewBuild();
    };
    // Escape is the dialog's own cancel: the screen's way back.
    screen.dialog.addEventListener('cancel', (event) => {
      event.preventDefault();
      (onCancel ?? (() => screen.close(core.IDCANCEL)))();
    });
    screen.dialog.showModal();
    placeTold();
    if (screen.controls.size && !screen.lettered) giveLetters(screen);
    fitScreens();
    const first = screen.dialog.querySelector('[data-autofocus]') ??
      screen.dialog.querySelector('input, button:not([hidden]), select, textarea');
    first?.focus();
    offerNewBuild();
  });
}

// Alt+letters, as on the desktop: when a screen is first shown its buttons get their letters,
// those shown first in the template's order, then those it keeps for later.
function giveLetters(screen) {
  const buttons = [...screen.controls.values()].filter((c) => c.matches('button'));
  for (const shown of [true, false]) {
    for (const b of buttons) if (b.hidden !== shown) letter(screen, b, b.textContent);
  }
  screen.lettered = true;
}

// A button's caption, its Alt+letter underlined and told to a screen reader once the screen has
// letters.
function setCaption(screen, b, caption) {
  if (b.dataset.caption === caption) return;
  b.dataset.caption = caption;
  if (screen.lettered) letter(screen, b, caption);
  else b.textContent = caption;
}

function letter(screen, b, caption) {
  const taken = [...screen.controls.values()]
    .filter((c) => c !== b && c.dataset.key).map((c) => c.dataset.key).join('');
  const i = core.mnemonicIndex(caption, taken);
  b.dataset.caption = caption;
  if (i < 0) {
    b.textContent = caption;
    delete b.dataset.key;
    b.removeAttribute('aria-keyshortcuts');
    return;
  }
  b.replaceChildren(caption.slice(0, i), el('u', {}, caption[i]), caption.slice(i + 1));
  b.dataset.key = caption[i].toLowerCase();
  b.setAttribute('aria-keyshortcuts', `Alt+${caption[i].toUpperCase()}`);
}

// Alt and a letter presses the top screen's shown button of that letter; a combination the
// browser keeps for itself never reaches the page.
document.addEventListener('keydown', (event) => {
  if (!event.altKey || event.ctrlKey || event.metaKey || !/^Key[A-Z]$/.test(event.code)) return;
  const open = document.querySelectorAll('dialog[open]');
  const top = open[open.length - 1];
  const key = event.code.slice(3).toLowerCase();
  const target = top?.querySelector(`[data-key="${key}"]:not([hidden])`);
  if (!target) return;
  event.preventDefault();
  // A check box's letter is on its label; the box itself is focused and clicked.
  const control = /** @type {HTMLElement} */ (target.matches('label')
    ? target.querySelector('input') : target);
  control.focus();
  control.click();
});

// A check box given a letter as the desktop gives it, before the buttons take theirs.
function letterBox(screen, id) {
  const label = screen.controls.get(id);
  const input = label.querySelector('input');
  const caption = label.textContent.trim();
  const taken = [...screen.controls.values()]
    .filter((c) => c !== label && c.dataset.key).map((c) => c.dataset.key).join('');
  const i = core.mnemonicIndex(caption, taken);
  if (i < 0) return;
  label.replaceChildren(input, el('span', {}, ` ${caption.slice(0, i)}`,
    el('u', {}, caption[i]), caption.slice(i + 1)));
  label.dataset.key = caption[i].toLowerCase();
  input.setAttribute('aria-keyshortcuts', `Alt+${caption[i].toUpperCase()}`);
}

// Weak spots first and its reason's band; the screen grows for the band as the desktop's does.
// `set` is the screen's action for the box.
function offerWeakSpots(screen, boxId, reasonId, set) {
  letterBox(screen, boxId);
  const band = screen.controls.get(reasonId).style;
  const bottom = Number(band.getPropertyValue('--y')) + Number(band.getPropertyValue('--ch'));
  screen.body.style.setProperty('--h', Math.max(Number(screen.body.style.getPropertyValue('--h')),
    bottom));
  const box = checkBox(screen, boxId);
  box.addEventListener('change', () => guard(() => set(box.checked)));
}

function showReason(screen, reasonId, reason) {
  const label = screen.controls.get(reasonId);
  label.textContent = reason;
  label.hidden = !reason;
}

function onClick(screen, id, handler) {
  button(screen, id)?.addEventListener('click', () => guard(handler));
}

// Every handler that calls the core passes here. An action's events come back in its value, for
// the screen to carry out; a fatal error shows its report and starts again at the main window:
// the core ends the program by a value, its exit code, with what it was given to show.
async function guard(handler) {
  try {
    await handler();
  } catch (error) {
    const events = core.takeEvents();
    await carryOut(events);
    if (events.exitCode === null) throw error;
    restart();
  }
}

// What the core asked for meanwhile: the changed problems kept, its messages and help windows
// shown, in order.
/** @param {Events} events */
async function carryOut(events) {
  if (events.records.length) await record?.write(events.records);
  for (const text of events.messages) await messageBox(text);
  for (const help of events.help) await helpWindow(help);
}

// A message box: the text and its buttons; it resolves to the button chosen, the first one
// having the keyboard. Escape answers `escape`, by default the first: the answers that keep what
// there is come first ("No" before "Yes"), as Escape keeps it in the desktop's message boxes.
function ask(captionText, text, answers, escape = answers[0]) {
  const buttons = answers.map((answer) => el('button', { type: 'button' }, answer));
  buttons[0].dataset.autofocus = '';
  const dialog = el('dialog', {
    className: 'message',
    attrs: { role: 'alertdialog', 'aria-labelledby': 'message-caption',
      'aria-describedby': 'message-text' },
  }, el('h2', { id: 'message-caption' }, captionText), el('p', { id: 'message-text' }, text),
  el('p', { className: 'answers' }, ...buttons));
  // Its buttons get Alt+letters too (Alt+Y for "Yes"), as the desktop's message boxes have.
  const screen = { dialog, controls: new Map(buttons.map((b, i) => [-1 - i, b])) };
  buttons.forEach((b, i) => b.addEventListener('click', () => screen.close(answers[i])));
  return showModal(screen, () => screen.close(escape));
}

function messageBox(text) {
  return ask('Valtoria', text, ['OK']);
}

// Offers a text as a file to download.
function offerDownload(name, text, type = 'text/plain') {
  const link = el('a', { href: URL.createObjectURL(new Blob([text], { type })), download: name });
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 0);
}

// Help ------------------------------------------------------------------------------------------

// The help window: the topic's lines, PRINT (the same report text, offered as a download),
// Return; Escape returns too.
async function helpWindow(help) {
  const screen = buildDialog(core.HELP_WINDOW);
  const list = screen.controls.get(core.HELP_TEXT);
  const pre = document.createElement('pre');
  pre.className = 'help-text';
  pre.textContent = help.lines.map((line) => line.replace(/\n+$/, '')).join('\n');
  list.append(pre);
  list.dataset.autofocus = '';
  onClick(screen, core.HELP_PRINT, async () => {
    const report = core.printHelp();
    offerReport(report.text, report.file);
    await carryOut(report.events);
  });
  const back = () => { core.helpClosed(); screen.close(core.IDOK); };
  onClick(screen, core.IDOK, back);
  onClick(screen, core.IDCANCEL, exitPgm(screen));
  return showModal(screen, back);
}

// PRINT's report, as the desktop writes it to ValtoriaHelp.txt: the whole file offered as a
// download, and what this PRINT added to it handed to the browser's print.
function offerReport(text, file) {
  const before = document.body.dataset.printed ?? '';
  offerDownload(file, text);
  document.body.dataset.printed = text;
  tell(`Added to ${file}, offered as a download and to print.`);
  document.getElementById('printout').textContent =
    text.startsWith(before) ? text.slice(before.length) : text;
  window.print();
}

// Screens ---------------------------------------------------------------------------------------

function restart() {
  for (const dialog of screens.querySelectorAll('dialog')) dialog.remove();
  // The open screens' models go with their screens, after a fatal error too.
  for (const model of openModels) model.delete();
  openModels.clear();
  placeTold();
  core.start();
  mainWindow();
}

// The screens' models, each while its screen is open.
const openModels = new Set();

/**
 * @template {{ delete(): void }} T
 * @param {T} model
 * @returns {T}
 */
function own(model) {
  openModels.add(model);
  return model;
}

// A model goes once, by its screen or by a restart, whichever comes first.
function release(model) {
  if (openModels.delete(model)) model.delete();
}

// Binds each button of the menu's table to its model: the step a click leads to is followed,
// `paint` shows what the model then holds, `back` runs when a screen it opened has closed.
/**
 * @param {{ dialog: HTMLDialogElement, controls: Map<number, HTMLElement> }} screen
 * @param {number} id
 * @param {{ paint?: (menu: import('./valtoria.mjs').Menu) => void, back?: () => Promise<void> }} [how]
 */
function bindMenu(screen, id, { paint = () => {}, back = async () => {} } = {}) {
  const menu = own(new core.Menu(id));
  for (const control of menu.buttons()) {
    const press = async () => {
      const step = menu.click(control);
      paint(menu);
      await carryOut(step.events);
      if (await follow(screen, step)) await back();
    };
    const box = checkBox(screen, control);
    if (box) box.addEventListener('change', () => guard(press));
    else onClick(screen, control, press);
  }
  paint(menu);
  return menu;
}

// Shows the menu; its model goes when it closes (unless a restart took it first).
function showMenu(screen, menu) {
  return showModal(screen).finally(() => release(menu));
}

// What a menu's step asks for; true when it opened a screen that has closed again. Its help
// window came with its events.
async function follow(screen, step) {
  switch (step.kind) {
    case 'screen':
      await openScreen(step.screen);
      return true;
    case 'tell':
      await messageBox(step.text);
      return false;
    case 'end':
      exitPgm(screen)();
      return false;
    default:
      return false;
  }
}

function openScreen(id) {
  const open = new Map([
    [core.BOOK_SELECTION, bookSelection],
    [core.ACTIVITY_MENU, activityMenu],
    [core.NAMING_MODE_MENU, namingMode],
    [core.NAMING_SCREEN, namingScreen],
    [core.REACTIONS_SCREEN, reactionsScreen],
    [core.PROGRESS_WINDOW, progressWindow],
  ]).get(id);
  return open?.();
}

function mainWindow() {
  const screen = buildDialog(core.MAIN_WINDOW);
  screen.dialog.classList.add('main-window');
  for (const { id, text } of core.mainWindowTexts()) screen.controls.get(id).textContent = text;
  const contrast = checkBox(screen, core.MAIN_HIGH_CONTRAST);
  contrast.checked = readability.highContrast;
  contrast.addEventListener('change', () => setReadability({ highContrast: contrast.checked }));
  const sizes = screen.controls.get(core.MAIN_TEXT_SIZE);
  for (const percent of core.textSizes()) sizes.add(new Option(`${percent}%`, String(percent)));
  sizes.value = String(readability.textSize);
  sizes.addEventListener('change', () => setReadability({ textSize: Number(sizes.value) }));
  bindMenu(screen, core.MAIN_WINDOW);
  // A page cannot end: Exit Pgm starts again here.
  onClick(screen, core.IDCANCEL, exitPgm(screen));
  button(screen, core.MAIN_CONTINUE).dataset.autofocus = '';
  showModal(screen, () => {});
  document.getElementById('loading')?.remove();
  document.body.dataset.ready = '1';
  document.body.dataset.readyMs = String(performance.now());
}

function exitPgm(screen) {
  return () => { screen.close(core.IDCANCEL); restart(); };
}

function bookSelection() {
  const screen = buildDialog(core.BOOK_SELECTION);
  const paint = (menu) => {
    for (const { id, ticked } of menu.bookBoxes()) checkBox(screen, id).checked = ticked;
  };
  return showMenu(screen, bindMenu(screen, core.BOOK_SELECTION, { paint }));
}

function activityMenu() {
  const screen = buildDialog(core.ACTIVITY_MENU);
  // The items due today, in the Progress button's caption and description, each time the menu
  // shows and when the student comes back to it.
  const progress = button(screen, core.ACTIVITY_PROGRESS);
  const showDue = async () => {
    const text = core.progressButton();
    setCaption(screen, progress, text.caption);
    progress.setAttribute('aria-description', text.description);
    await carryOut(text.events);
  };
  const menu = bindMenu(screen, core.ACTIVITY_MENU, { back: showDue });
  onClick(screen, core.IDCANCEL, () => screen.close(core.IDCANCEL));
  const shown = showMenu(screen, menu);
  guard(showDue);
  return shown;
}

function namingMode() {
  const screen = buildDialog(core.NAMING_MODE_MENU);
  const menu = bindMenu(screen, core.NAMING_MODE_MENU);
  onClick(screen, core.IDCANCEL, () => screen.close(core.IDCANCEL));
  return showMenu(screen, menu);
}

// The naming screen ------------------------------------------------------------------------------

// Where the naming screen's controls begin, in dialog units: above it the display area.
const DISPLAY_BOTTOM = 118;

function buildNamingDisplay(screen, model) {
  const cells = [];
  const rows = model.rows().map(({ heading, name }) => {
    const label = el('span', { className: 'row-heading' }, heading);
    const cell = el('span', { className: 'cell',
      attrs: { 'aria-label': name, role: 'status', 'aria-live': 'off' } });
    cells.push({ label, cell });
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

async function namingScreen() {
  const screen = buildDialog(core.NAMING_SCREEN);
  screen.dialog.classList.add('naming');
  // Weak spots are found from every answer kept; from this run's alone when none can be kept.
  const model = own(new core.NamingScreen());
  const display = buildNamingDisplay(screen, model);
  const announced = announcedIn(model.rects());
  const answer = screen.controls.get(core.NAMING_ANSWER_BOX);
  /** @type {NamingView} */
  let view = null;
  let revision = 0;
  // Paints what an action left: the lines told are those the model paints where a verdict or
  // instruction goes, and those it tells; a question's are told as sentences, a verdict's as one
  // line.
  /** @param {import('./valtoria.mjs').Acted<NamingView>} step */
  const paint = (step, join = sentences) => {
    const told = toldOf(step.drawings, announced);
    view = step.view;
    if (view.answerRevision !== revision) {
      revision = view.answerRevision;
      answer.value = '';
    }
    renderNaming(screen, display, view);
    if (step.focus) screen.controls.get(step.focus)?.focus();
    tell(join(told));
  };
  const show = (step) => { paint(step); return carryOut(step.events); };
  const act = (action) => () => show(action());

  const opened = model.shown();
  checkBox(screen, core.NAMING_DISPLAY_ANSWERS).checked = opened.view.displayAnswers;
  core.categories().forEach((category, index) => {
    const box = checkBox(screen, category.namingBox);
    box.checked = opened.view.categoriesTicked[index];
    box.addEventListener('change', () => guard(act(() => model.setCategory(index, box.checked))));
  });
  checkBox(screen, core.NAMING_DISPLAY_ANSWERS).addEventListener('change', (e) => guard(
    act(() => model.setDisplayAnswers(e.target.checked))));
  offerWeakSpots(screen, core.NAMING_WEAK_SPOTS_FIRST, core.NAMING_REASON,
    (on) => show(model.setWeakSpotsFirst(on)));
  checkBox(screen, core.NAMING_TOTALLY_RANDOM).addEventListener('change',
    () => guard(act(() => model.totallyRandom())));
  show(opened);
  button(screen, core.NAMING_GENERATE).dataset.autofocus = '';
  onClick(screen, core.NAMING_GENERATE, act(() => model.generate()));
  answer.addEventListener('input', () => guard(act(() => model.type(answer.value))));
  const process = () => {
    const started = performance.now();
    const step = model.processAnswer();
    paint(step, (told) => told.join(' '));
    // Measured for the budgets: the time from Return to the verdict's lines in place, and the
    // core's memory.
    document.body.dataset.verdictMs = String(performance.now() - started);
    document.body.dataset.coreBytes = String(core.HEAP8.length);
    return carryOut(step.events);
  };
  onClick(screen, core.NAMING_PROCESS_ANSWER, process);
  // Return judges the answer while it can be judged, and never goes into it as a line break.
  answer.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter') return;
    event.preventDefault();
    if (view.processAnswer) guard(process);
  });
  onClick(screen, core.NAMING_SHOW_WHY, act(() => model.showWhy()));
  return leaveBy(screen, model, core.IDCANCEL, core.NAMING_EXIT_PGM);
}

// A practice screen's ways out: Back (and Escape) to the menu, Exit Pgm to the start; the
// question on screen is left first, and the model goes with the screen.
function leaveBy(screen, model, backId, exitId) {
  const leave = (close) => () => {
    const { events } = model.leave();
    release(model);
    close();
    return carryOut(events);
  };
  const back = leave(() => screen.close(backId));
  onClick(screen, backId, back);
  onClick(screen, exitId, leave(exitPgm(screen)));
  return showModal(screen, () => guard(back));
}

function renderNaming(screen, display, view) {
  setCaption(screen, button(screen, core.NAMING_GENERATE), view.generateCaption);
  button(screen, core.NAMING_PROCESS_ANSWER).hidden = !view.processAnswer;
  button(screen, core.NAMING_SHOW_WHY).hidden = !view.showWhy;
  screen.controls.get(core.NAMING_ANSWER_BOX).hidden = !view.answerBox;
  checkBox(screen, core.NAMING_TOTALLY_RANDOM).checked = view.randomTicked;
  display.cells.forEach(({ label, cell }, i) => {
    label.hidden = !view.labels;
    renderRuns(cell, view.cells[i]);
  });
  view.lines.forEach((line, i) => renderLine(display.lines[i], line));
  renderLine(display.prompt, view.prompt, 'line prompt');
  showReason(screen, core.NAMING_REASON, view.reason);
}

// The reactions screen ---------------------------------------------------------------------------

// The display area: each of the level's rectangles a box of text at its place (or in its row
// and column when the screen is one column); a field's box carries its name for a screen reader.
function buildReactionDisplay(screen, rects) {
  const display = el('div', { className: 'reaction-display',
    attrs: { role: 'group', 'aria-label': 'Display' } });
  const cells = new Map();
  for (const r of rects) {
    const text = el('span', { className: 'text' });
    const lead = el('span', { className: 'lead' });
    const cell = el('div', { className: 'rect' }, lead, text);
    if (r.field) cell.prepend(el('span', { className: 'visually-hidden' }, `${r.label}: `));
    for (const [name, value] of [['--l', r.left], ['--t', r.top], ['--r', r.right],
      ['--b', r.bottom], ['--row', r.row], ['--col', r.column]]) {
      cell.style.setProperty(name, value);
    }
    cell.dataset.rect = String(r.id);
    cells.set(r.id, { cell, lead, text, announced: r.announced });
    display.append(cell);
  }
  screen.body.prepend(display);
  return cells;
}

// One painting of the subscript painter, as text with its role; a fault is also named.
function paintRect(place, d) {
  place.lead.textContent = d.lead;
  renderRuns(place.text, d.runs);
  place.cell.classList.toggle('field-bg', d.field);
  place.cell.classList.toggle('centred', d.centred);
  place.text.className = `text ${d.role}`;
  place.cell.querySelector('.fault-word')?.remove();
  if (d.role === 'fault') {
    place.cell.append(el('span', { className: 'visually-hidden fault-word' }, ', wrong'));
  }
}

async function reactionsScreen() {
  const screen = buildDialog(core.REACTIONS_SCREEN);
  screen.dialog.classList.add('reactions');
  const model = own(new core.ReactionsScreen());
  const rects = model.rects();
  const cells = buildReactionDisplay(screen, rects);
  const announced = announcedIn(rects);
  const entry = screen.controls.get(core.REACTIONS_ENTRY_BOX);
  const entryName = entry.getAttribute('aria-label');
  let revision = 0;
  let selected = 0;

  /** @param {import('./valtoria.mjs').Acted<ReactionsView>} step */
  const paint = (step) => {
    for (const d of step.drawings) {
      if (d.kind === 'move') cells.get(d.rect).cell.style.setProperty('--l', d.left);
      if (d.kind === 'paint') paintRect(cells.get(d.rect), d);
    }
    const told = toldOf(step.drawings, announced);
    const { view } = step;
    renderReactionsView(screen, cells, view, entryName);
    // Return moved to another field: its name changed under the keyboard, which a screen reader
    // does not say by itself.
    if (view.selected !== selected && view.selected && document.activeElement === entry) {
      told.unshift(entry.getAttribute('aria-label'));
    }
    selected = view.selected;
    if (view.entryRevision !== revision) {
      revision = view.entryRevision;
      entry.value = view.entryText;
    }
    if (step.focus) screen.controls.get(step.focus)?.focus();
    tell(sentences(told));
  };
  const show = (step) => { paint(step); return carryOut(step.events); };
  const act = (action) => () => show(action());

  onClick(screen, core.REACTIONS_GENERATE, act(() => model.generate()));
  onClick(screen, core.REACTIONS_CHECK, () => {
    // Measured for the budgets, as the naming screen's verdict is.
    const started = performance.now();
    const step = model.check();
    paint(step);
    document.body.dataset.verdictMs = String(performance.now() - started);
    return carryOut(step.events);
  });
  onClick(screen, core.REACTIONS_PERIODIC_TABLE, act(() => model.periodicTable()));
  entry.addEventListener('input', () => guard(act(() => model.type(entry.value))));
  // Return moves to the next field and, on the last, checks; it never breaks the line.
  entry.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter') return;
    event.preventDefault();
    guard(act(() => model.returnInEntry()));
  });
  const onChange = (id, action) => checkBox(screen, id).addEventListener('change',
    (event) => guard(act(() => action(event.target.checked))));
  const opened = model.shown();
  for (const box of opened.view.selectBoxes) {
    onChange(box.id, (ticked) => model.clickSelectBox(box.id, ticked));
  }
  opened.view.displayBoxes.forEach((box, index) => {
    onChange(box.id, (ticked) => model.setDisplay(index, ticked));
  });
  core.categories().forEach((category, index) => {
    onChange(category.reactionsBox, (ticked) => model.setCategory(index, ticked));
  });
  onChange(core.REACTIONS_RANDOM_REACTANTS, () => model.randomReactants());
  offerWeakSpots(screen, core.REACTIONS_WEAK_SPOTS_FIRST, core.REACTIONS_REASON,
    (on) => show(model.setWeakSpotsFirst(on)));
  button(screen, core.REACTIONS_GENERATE).dataset.autofocus = '';
  show(opened);
  return leaveBy(screen, model, core.IDOK, core.REACTIONS_EXIT_PGM);
}

function renderReactionsView(screen, cells, view, entryName) {
  for (const title of view.titles) screen.controls.get(title.id).hidden = !title.shown;
  for (const box of [...view.selectBoxes, ...view.displayBoxes]) {
    screen.controls.get(box.id).hidden = !box.shown;
    checkBox(screen, box.id).checked = box.ticked;
  }
  core.categories().forEach((category, index) => {
    screen.controls.get(category.reactionsBox).hidden = !view.categoriesShown[index];
  });
  if (view.randomTicked) checkBox(screen, core.REACTIONS_RANDOM_REACTANTS).checked = true;
  const check = button(screen, core.REACTIONS_CHECK);
  check.hidden = !view.checkShown;
  if (view.checkCaption) setCaption(screen, check, view.checkCaption);
  const periodic = button(screen, core.REACTIONS_PERIODIC_TABLE);
  periodic.hidden = !view.periodicShown;
  if (view.periodicCaption) setCaption(screen, periodic, view.periodicCaption);
  for (const { cell } of cells.values()) {
    cell.classList.toggle('outlined', Number(cell.dataset.rect) === view.outline);
  }
  screen.controls.get(core.REACTIONS_ENTRY_BOX).setAttribute('aria-label',
    view.entryName || entryName);
  showReason(screen, core.REACTIONS_REASON, view.reason);
}

// The progress window ---------------------------------------------------------------------------

async function progressWindow() {
  const screen = buildDialog(core.PROGRESS_WINDOW);
  const choices = core.progressChoices();
  const [activity, period, view] = [core.PROGRESS_ACTIVITY, core.PROGRESS_PERIOD,
    core.PROGRESS_VIEW].map((id) => screen.controls.get(id));
  for (const c of choices.activities) activity.add(new Option(c.name, String(c.value)));
  for (const c of choices.periods) period.add(new Option(c.name, String(c.value)));
  choices.views.forEach((name, i) => view.add(new Option(name, String(i))));
  const [chart, table, note] = [core.PROGRESS_CHART, core.PROGRESS_TABLE, core.PROGRESS_NOTE]
    .map((id) => screen.controls.get(id));
  // Whether every problem of this run reached the browser's storage.
  const runKept = () => record?.kept ?? true;
  const model = own(new core.ProgressWindow(runKept()));
  const paint = ({ view: shown, tableChanged }) => {
    if (note.textContent !== shown.note) note.textContent = shown.note;
    activity.disabled = period.disabled = !shown.listsEnabled;
    if (!tableChanged) return;
    // A screen reader is told the chart's name and what the model says of it, in one label.
    chart.setAttribute('role', 'img');
    chart.setAttribute('aria-label', sentences([shown.chartName, shown.chartDescription]));
    if (shown.items) {
      renderMastered(chart, shown.items);
      renderItems(table, shown.items);
      return;
    }
    renderChart(chart, shown.table, choices);
    renderTable(table, shown.table, choices.nothing);
  };
  // Paints the step, then does what follows it, in order.
  const follow = async (step) => {
    paint(step);
    await carryOut(step.events);
    for (const next of step.follows) await followUp(next);
  };
  // A clearing reads the record afresh: none (this run alone) without one.
  const clear = async () => {
    const cleared = record ? await record.clear() : true;
    return model.cleared(cleared, record ? await record.others() : null, runKept());
  };
  const followUp = async (next) => {
    switch (next.kind) {
      case 'ask': return follow(model.answer(await ask(next.caption, next.text, next.answers)));
      case 'message': return messageBox(next.text);
      case 'offer': return offerDownload(next.file, next.text, 'text/csv');
      case 'report': return offerReport(next.text, next.file);
      case 'clear': return follow(await clear());
      case 'tell': return tell(next.text);
      default: return undefined;
    }
  };
  // The model goes once the window is closed and what was begun in it (a clearing) has ended.
  let [busy, closed] = [0, false];
  const letGo = () => { if (closed && busy === 0) release(model); };
  const act = (action) => async () => {
    busy += 1;
    try {
      await follow(action());
    } finally {
      busy -= 1;
      letGo();
    }
  };
  const opened = model.view();
  period.value = String(opened.period);
  const choose = act(() => model.choose(Number(activity.value), Number(period.value),
    Number(view.value)));
  for (const list of [activity, period, view]) list.addEventListener('change', () => guard(choose));
  onClick(screen, core.PROGRESS_PRINT, act(() => model.print()));
  onClick(screen, core.PROGRESS_EXPORT, act(() => model.exportFile()));
  onClick(screen, core.PROGRESS_CLEAR, act(() => model.clear()));
  onClick(screen, core.IDOK, () => screen.close(core.IDOK));
  activity.dataset.autofocus = '';
  paint({ view: opened, tableChanged: true });
  const result = await showModal(screen);
  closed = true;
  letGo();
  return result;
}

// The chart: a bar a row, its problems split by how they ended; told apart by more than hue
// (solid, hatched, the fault colour). The table below says the same in numbers.
function renderChart(chart, shown, choices) {
  const most = Math.max(1, ...shown.rows.map((r) => r.counts[0]));
  const bars = shown.rows.map((row) => el('div', { className: 'bar-row' },
    el('span', { className: 'bar-label' }, row.label),
    el('span', { className: 'bar' }, ...['first', 'later', 'unsolved'].flatMap((kind, i) => {
      if (row.counts[i + 1] === 0) return [];
      const part = el('span', { className: `part ${kind}` });
      part.style.width = `${(100 * row.counts[i + 1]) / most}%`;
      return [part];
    }))));
  const legend = el('p', { className: 'legend' }, ...['first', 'later', 'unsolved'].map(
    (kind, i) => el('span', {}, el('span', { className: `swatch part ${kind}` }),
      ` ${choices.outcomes[i]}`)));
  chart.replaceChildren(...(bars.length ? [...bars, legend]
    : [el('p', { className: 'empty' }, choices.nothing)]));
}

// The items mastered per category over the days: a line each, told apart by its dashes as well as
// its colour, drawn in the page's own colours; a screen reader is told the last day's counts.
const CATEGORY_PENS = [['given', ''], ['fault', '6 3'], ['normal', '2 3'], ['given', '6 3 2 3'],
  ['fault', '6 3 2 3 2 3']];
const SVG = 'http://www.w3.org/2000/svg';

function svg(tag, attrs = {}, ...children) {
  const element = document.createElementNS(SVG, tag);
  for (const [name, value] of Object.entries(attrs)) element.setAttribute(name, value);
  element.append(...children);
  return element;
}

function penOf(series) {
  const [colour, dashes] = CATEGORY_PENS[series.category];
  return { stroke: `var(--${colour})`, 'stroke-width': 2, fill: 'none',
    ...(dashes ? { 'stroke-dasharray': dashes } : {}) };
}

function renderMastered(chart, shown) {
  if (!shown.days.length) {
    chart.replaceChildren(el('p', { className: 'empty' }, shown.nothing));
    return;
  }
  const [w, h, pad] = [400, 100, 6];
  const counts = shown.series.flatMap((s) => s.mastered);
  const most = Math.max(0, ...counts);
  const x = (d) => pad + ((w - 2 * pad) * d) / Math.max(1, shown.days.length - 1);
  const y = (n) => h - pad - ((h - 2 * pad) * n) / Math.max(1, most);
  // Each day marked as well as joined, so that a single day shows and lines that meet stay apart.
  const lines = shown.series.flatMap((s) => [
    svg('polyline', { ...penOf(s), points: s.mastered.map((n, d) => `${x(d)},${y(n)}`).join(' ') }),
    ...s.mastered.map((n, d) => svg('circle', { cx: x(d), cy: y(n), r: 2.5,
      fill: penOf(s).stroke })),
  ]);
  const axis = { stroke: 'var(--edge)', 'stroke-width': 1 };
  const plot = svg('svg', { viewBox: `0 0 ${w} ${h}`, class: 'mastered', 'aria-hidden': 'true' },
    svg('line', { x1: pad, y1: h - pad, x2: w - pad, y2: h - pad, ...axis }),
    svg('line', { x1: pad, y1: pad, x2: pad, y2: h - pad, ...axis }), ...lines);
  const legend = el('p', { className: 'legend' }, ...shown.series.map((s) => el('span', {},
    svg('svg', { viewBox: '0 0 24 6', width: 24, height: 6, 'aria-hidden': 'true' },
      svg('line', { x1: 0, y1: 3, x2: 24, y2: 3, ...penOf(s) })), ` ${s.name}`)));
  const [first, last] = [shown.days[0], shown.days[shown.days.length - 1]];
  const span = el('p', { className: 'legend' },
    `${first === last ? first : `${first} to ${last}`}; the highest line: ${most} mastered`);
  chart.replaceChildren(plot, legend, span);
}

function renderItems(area, shown) {
  const body = shown.rows.length ? shown.rows.map((cells) => el('tr', {},
    ...cells.map((text, i) => el(i === 0 ? 'th' : 'td', i === 0 ? { scope: 'row' } : {}, text))))
    : [el('tr', {}, el('td', { colSpan: shown.headings.length }, shown.nothing))];
  area.replaceChildren(el('table', {},
    el('caption', {}, shown.title),
    el('thead', {}, el('tr', {}, ...shown.headings.map((h) => el('th', { scope: 'col' }, h)))),
    el('tbody', {}, ...body)));
}

function renderTable(area, shown, nothing) {
  const row = (cells, tag = 'td') => el('tr', {}, ...cells.map((text, i) =>
    el(i === 0 ? 'th' : tag, { className: i > 0 && i < 5 ? 'number' : '',
      ...(i === 0 && tag === 'td' ? { scope: 'row' } : {}) }, String(text))));
  const line = (r) => [r.label, ...r.counts, r.faults];
  const body = shown.rows.length ? shown.rows.map((r) => row(line(r)))
    : [el('tr', {}, el('td', { colSpan: shown.headings.length }, nothing))];
  area.replaceChildren(el('table', {},
    el('caption', {}, shown.title),
    el('thead', {}, el('tr', {}, ...shown.headings.map((h) => el('th', { scope: 'col' }, h)))),
    el('tbody', {}, ...body),
    ...(shown.rows.length ? [el('tfoot', {}, row(line(shown.total)))] : [])));
}

// Readability -----------------------------------------------------------------------------------

// The student's choice, as the desktop keeps it: high contrast at once, before the core has
// loaded; the text size once the core says which sizes there are.
const readability = { highContrast: false, textSize: 100 };

function stored(key) {
  try {
    return localStorage.getItem(key);
  } catch {
    // Storage refused (a private window, say): the defaults serve.
    return null;
  }
}

function loadContrast() {
  readability.highContrast = stored('Display/HighContrast') === 'true';
  applyReadability();
}

function loadTextSize() {
  const sizes = core.textSizes();
  const size = Number(stored('Display/TextSize'));
  readability.textSize = sizes.includes(size) ? size : sizes[0];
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

// A new build ------------------------------------------------------------------------------------

// The service worker keeps one build whole and fetches a new one into a cache of its own. Once it
// has arrived the student is told, once, at a menu (never in the middle of a problem), and the
// page changes to it only when asked. A first visit simply installs.
const newBuild = { waiting: null, offered: false };

function offerNewBuild() {
  if (!newBuild.waiting || newBuild.offered) return;
  const open = screens.querySelectorAll('dialog[open]');
  const topScreen = Number(/** @type {HTMLElement} */ (open[open.length - 1])?.dataset.template);
  const menus = [core.MAIN_WINDOW, core.BOOK_SELECTION, core.ACTIVITY_MENU, core.NAMING_MODE_MENU];
  if (!menus.includes(topScreen)) return;
  newBuild.offered = true;
  const worker = newBuild.waiting;
  ask('Valtoria', 'A new version of Valtoria is ready.', ['Reload', 'Later'], 'Later').then((answer) => {
    if (answer !== 'Reload') return;
    navigator.serviceWorker.addEventListener('controllerchange', () => window.location.reload());
    worker.postMessage('use-new-build');
  });
}

async function watchBuilds() {
  const registration = await navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' });
  const arrived = (worker) => {
    if (!navigator.serviceWorker.controller) return;
    newBuild.waiting = worker;
    offerNewBuild();
  };
  const watch = (worker) => worker?.addEventListener('statechange', () => {
    if (worker.state === 'installed') arrived(worker);
  });
  if (registration.waiting) arrived(registration.waiting);
  watch(registration.installing);
  registration.addEventListener('updatefound', () => watch(registration.installing));
}

// Start -----------------------------------------------------------------------------------------

async function main() {
  loadContrast();
  core = await createValtoria();
  loadTextSize();
  core.start();
  mainWindow();
  // The offline copy is made once the page is up, not in the way of its first start.
  if ('serviceWorker' in navigator) watchBuilds().catch(() => {});
  // Opened after the main window shows, so that a record that cannot be kept is told over it;
  // read once, as the other runs left it (this run's the core holds itself).
  record = await openRecord(messageBox);
  const others = await record.others();
  await guard(() => carryOut(core.readRecord(others)));
}

main();
