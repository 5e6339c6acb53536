// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Each screen a modal dialog built from its template, the desktop's own control table: its
// controls, its Alt+letters, its message boxes. The desktop's desktop/ui/template_dialog.
import { placeTold } from './announcer.js';
import { offerNewBuild } from './new_build.js';
import { core, guard } from './session.js';

// Where the screens go, one over the other.
export const screens = () => document.getElementById('screens');

// An element with its properties and attributes set and its children appended.
/**
 * @param {string} tag
 * @param {{ attrs?: Record<string, string> } & Record<string, any>} [props]
 * @param {...(Node | string)} children
 * @returns {any} the element, whatever its tag
 */
export function el(tag, { attrs = {}, ...props } = {}, ...children) {
  const element = document.createElement(tag);
  Object.assign(element, props);
  for (const [name, value] of Object.entries(attrs)) element.setAttribute(name, value);
  element.append(...children);
  return element;
}

// Builds a dialog from its template: controls placed in dialog units where the window is wide,
// one column (in the same order, the desktop's tab order) where it is narrow.
export function buildDialog(id) {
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

export function buildControl(c) {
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

export const button = (screen, id) => screen.controls.get(id)?.matches('button')
  ? screen.controls.get(id) : null;

export const checkBox = (screen, id) => screen.controls.get(id)?.querySelector('input');

// A screen too wide for the window (a phone, large text, zoom) is laid out in one column.
export function fitScreens() {
  for (const dialog of screens().querySelectorAll('dialog.screen')) {
    const body = /** @type {HTMLElement} */ (dialog.querySelector('.controls'));
    const unit = 0.1375 * parseFloat(getComputedStyle(document.documentElement).fontSize);
    const wanted = Number(body.style.getPropertyValue('--w')) * unit + 24;
    dialog.classList.toggle('flow', wanted > window.innerWidth);
  }
}


// Opens a dialog modally over the current one; it resolves when the dialog closes, and the
// keyboard goes back to where it was.
export function showModal(screen, onCancel) {
  const opener = document.activeElement;
  screens().append(screen.dialog);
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
export function giveLetters(screen) {
  const buttons = [...screen.controls.values()].filter((c) => c.matches('button'));
  for (const shown of [true, false]) {
    for (const b of buttons) if (b.hidden !== shown) letter(screen, b, b.textContent);
  }
  screen.lettered = true;
}

// A button's caption, its Alt+letter underlined and told to a screen reader once the screen has
// letters.
export function setCaption(screen, b, caption) {
  if (b.dataset.caption === caption) return;
  b.dataset.caption = caption;
  if (screen.lettered) letter(screen, b, caption);
  else b.textContent = caption;
}

export function letter(screen, b, caption) {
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

// The keys of every screen: Alt and a letter presses the top screen's shown button of that
// letter (a combination the browser keeps for itself never reaches the page); and the screens
// fit the window as it changes.
export function installKeys() {
  document.addEventListener('keydown', pressLetter);
  window.addEventListener('resize', fitScreens);
}

/** @param {KeyboardEvent} event */
function pressLetter(event) {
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
}

// A check box given a letter as the desktop gives it, before the buttons take theirs.
export function letterBox(screen, id) {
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
export function offerWeakSpots(screen, boxId, reasonId, set) {
  letterBox(screen, boxId);
  const band = screen.controls.get(reasonId).style;
  const bottom = Number(band.getPropertyValue('--y')) + Number(band.getPropertyValue('--ch'));
  screen.body.style.setProperty('--h', Math.max(Number(screen.body.style.getPropertyValue('--h')),
    bottom));
  const box = checkBox(screen, boxId);
  box.addEventListener('change', () => guard(() => set(box.checked)));
}

export function showReason(screen, reasonId, reason) {
  const label = screen.controls.get(reasonId);
  label.textContent = reason;
  label.hidden = !reason;
}

export function onClick(screen, id, handler) {
  button(screen, id)?.addEventListener('click', () => guard(handler));
}

// A message box: the text and its buttons; it resolves to the button chosen, the first one
// having the keyboard. Escape answers `escape`, by default the first: the answers that keep what
// there is come first ("No" before "Yes"), as Escape keeps it in the desktop's message boxes.
export function ask(captionText, text, answers, escape = answers[0]) {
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

// A question answered in words, as the desktop's input dialog: the text, or null when cancelled.
/** @param {string} captionText @param {string} question @param {string} value */
export async function askText(captionText, question, value) {
  const input = el('input', { type: 'text', id: 'asked-text', value, attrs: { autocomplete: 'name' } });
  input.dataset.autofocus = '';
  const ok = el('button', { type: 'button' }, 'OK');
  const cancel = el('button', { type: 'button' }, 'Cancel');
  const dialog = el('dialog', { className: 'message', attrs: { 'aria-labelledby': 'asked-caption' } },
    el('h2', { id: 'asked-caption' }, captionText),
    el('p', {}, el('label', { htmlFor: 'asked-text' }, question), ' ', input),
    el('p', { className: 'answers' }, ok, cancel));
  const screen = { dialog, controls: new Map([[-1, ok], [-2, cancel]]) };
  const answer = () => screen.close(input.value.trim());
  ok.addEventListener('click', answer);
  cancel.addEventListener('click', () => screen.close(null));
  input.addEventListener('keydown', (e) => { if (e.key === 'Enter') { e.preventDefault(); answer(); } });
  return /** @type {Promise<string | null>} */ (showModal(screen, () => screen.close(null)));
}

export function messageBox(text) {
  return ask('Valtoria', text, ['OK']);
}

// Offers a text as a file to download.
export function offerDownload(name, text, type = 'text/plain') {
  const link = el('a', { href: URL.createObjectURL(new Blob([text], { type })), download: name });
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 0);
}
