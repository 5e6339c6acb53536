// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// A display area's texts as the core painted them: runs of script as text nodes and <sub>/<sup>,
// a role as a class. The desktop's desktop/ui/display_area.
import { el } from './template_dialog.js';

// A text's runs as the core split them ("_2" lowers the 2): text nodes and <sub>/<sup>, never a
// picture.
export function renderRuns(element, runs) {
  element.replaceChildren(...runs.map(({ text, script }) => (script === 'main' ? text
    : el(script === 'sub' ? 'sub' : 'sup', {}, text))));
}

// A verdict line or the prompt: its text and, as a class, its role.
export function renderLine(element, line, kind = 'line') {
  renderRuns(element, line.runs);
  element.className = `${kind} ${line.role}`;
}

// One painting of the subscript painter, as text with its role; a fault is also named.
export function paintRect(place, d) {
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
