// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The reactions screen over the core's reactions model. The desktop's
// desktop/reactions/reactions_screen.
import { announcedIn, sentences, tell, toldOf } from './announcer.js';
import { paintRect } from './display_area.js';
import { leaveBy } from './navigation.js';
import { carryOut, core, guard, own } from './session.js';
import {
  buildDialog, button, checkBox, el, offerWeakSpots, onClick, setCaption, showReason,
} from './template_dialog.js';

/** @typedef {import('./valtoria.js').ReactionsView} ReactionsView */

// The display area: each of the level's rectangles a box of text at its place (or in its row
// and column when the screen is one column); a field's box carries its name for a screen reader.
export function buildReactionDisplay(screen, rects) {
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

export async function reactionsScreen() {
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

  /** @param {import('./valtoria.js').Acted<ReactionsView>} step */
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

export function renderReactionsView(screen, cells, view, entryName) {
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
