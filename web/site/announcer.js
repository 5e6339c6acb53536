// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told: one live region in the top screen, the sentences of an
// announcement, the lines of a display area told at once. The desktop's desktop/ui/announcer.
import { screens } from './template_dialog.js';

/** @typedef {import('./valtoria.js').Drawing} Drawing */

// The live region, held once found: it moves from screen to screen, and is out of the document
// while the screen it was in goes.
/** @type {HTMLElement} */
let live = null;
const region = () => { live ??= document.getElementById('told'); return live; };

// Tells a screen reader a text once, through the live region; the same text twice is told twice.
// The region sits in the top screen: a modal dialog hides everything outside it from screen
// readers, a live region too.
export function placeTold() {
  const open = screens().querySelectorAll('dialog[open]');
  const top = open[open.length - 1] ?? document.body;
  const told = region();
  if (told.parentElement === top) return;
  told.textContent = '';
  top.append(told);
}

// Sentences joined for one announcement; one that already ends its sentence gets no second stop.
/** @param {string[]} parts */
export function sentences(parts) {
  return parts.filter(Boolean).reduce((all, p) => (!all ? p : /[.!?]$/.test(all) ?
    `${all} ${p}` : `${all}. ${p}`), '');
}

// The rectangles of a display area whose texts are told at once.
export function announcedIn(rects) {
  return new Set(rects.filter((r) => r.announced).map((r) => r.id));
}

// As on the desktop: what is painted where a verdict or instruction goes is told at once, and
// what the model tells is told, in the order they come.
/**
 * @param {Drawing[]} drawings
 * @param {Set<number>} announced
 */
export function toldOf(drawings, announced) {
  return drawings.flatMap((d) => {
    if (d.kind === 'tell') return d.text ? [d.text] : [];
    const shown = d.kind === 'paint' && announced.has(d.rect) && d.role !== 'blank' &&
      d.text.trim();
    return shown ? [d.text] : [];
  });
}

/** @param {string} text */
export function tell(text) {
  if (!text) return;
  const told = region();
  told.textContent = '';
  requestAnimationFrame(() => { told.textContent = text; });
}
