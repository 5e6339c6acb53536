// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The progress window over the core's progress model: the chart, the table, PRINT, Export and
// Clear my record. The desktop's desktop/progress/progress_window.
import { sentences, tell } from './announcer.js';
import { offerReport } from './help_window.js';
import { carryOut, core, guard, own, record, release } from './session.js';
import {
  ask, askText, buildDialog, el, messageBox, offerDownload, onClick, showModal,
} from './template_dialog.js';

// The name an export is handed in under, kept for the next one where the browser lets it.
const NAME_KEY = 'Student/Name';
function keptName() {
  try {
    return localStorage.getItem(NAME_KEY) ?? '';
  } catch {
    return '';
  }
}
/** @param {string} name */
function keepName(name) {
  try {
    localStorage.setItem(NAME_KEY, name);
  } catch {
    // Asked again next time.
  }
}

export async function progressWindow() {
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
  onClick(screen, core.PROGRESS_EXPORT, async () => {
    const name = await askText(core.STUDENT_NAME_CAPTION, core.STUDENT_NAME_QUESTION, keptName());
    if (name === null) return;
    keepName(name);
    await act(() => model.exportFile(name))();
  });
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
export function renderChart(chart, shown, choices) {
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
export const CATEGORY_PENS = [['given', ''], ['fault', '6 3'], ['normal', '2 3'], ['given', '6 3 2 3'],
  ['fault', '6 3 2 3 2 3']];

export const SVG = 'http://www.w3.org/2000/svg';

export function svg(tag, attrs = {}, ...children) {
  const element = document.createElementNS(SVG, tag);
  for (const [name, value] of Object.entries(attrs)) element.setAttribute(name, value);
  element.append(...children);
  return element;
}

export function penOf(series) {
  const [colour, dashes] = CATEGORY_PENS[series.category];
  return { stroke: `var(--${colour})`, 'stroke-width': 2, fill: 'none',
    ...(dashes ? { 'stroke-dasharray': dashes } : {}) };
}

export function renderMastered(chart, shown) {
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

export function renderItems(area, shown) {
  const body = shown.rows.length ? shown.rows.map((cells) => el('tr', {},
    ...cells.map((text, i) => el(i === 0 ? 'th' : 'td', i === 0 ? { scope: 'row' } : {}, text))))
    : [el('tr', {}, el('td', { colSpan: shown.headings.length }, shown.nothing))];
  area.replaceChildren(el('table', {},
    el('caption', {}, shown.title),
    el('thead', {}, el('tr', {}, ...shown.headings.map((h) => el('th', { scope: 'col' }, h)))),
    el('tbody', {}, ...body)));
}

export function renderTable(area, shown, nothing) {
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
