// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The naming screen over the core's naming model. The desktop's desktop/naming/naming_screen.
import { announcedIn, sentences, tell, toldOf } from './announcer.js';
import { renderLine, renderRuns } from './display_area.js';
import { leaveBy } from './navigation.js';
import { carryOut, core, guard, own } from './session.js';
import {
  buildDialog, button, checkBox, el, offerWeakSpots, onClick, setCaption, showReason,
} from './template_dialog.js';

/** @typedef {import('./valtoria.js').NamingView} NamingView */

// Where the naming screen's controls begin, in dialog units: above it the display area.
export const DISPLAY_BOTTOM = 118;

export function buildNamingDisplay(screen, model) {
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

export async function namingScreen() {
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
  /** @param {import('./valtoria.js').Acted<NamingView>} step */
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

export function renderNaming(screen, display, view) {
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
