// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// What every screen of the page shares: the core, the record the browser keeps, the models of
// the open screens, and the one way into the core, which carries out what it asks for.
import { messageBox } from './template_dialog.js';
import { helpWindow } from './help_window.js';

/** @typedef {import('./valtoria.js').Events} Events */

/** @type {import('./valtoria.js').Valtoria} */
export let core = null;
/** @type {Awaited<ReturnType<typeof import('./record.js').openRecord>>} */
export let record = null;

/** @param {import('./valtoria.js').Valtoria} loaded */
export function useCore(loaded) {
  core = loaded;
}

/** @param {typeof record} opened */
export function keepRecord(opened) {
  record = opened;
}

// Every handler that calls the core passes here. An action's events come back in its value, for
// the screen to carry out; a fatal error shows its report and starts again at the main window:
// the core ends the program by a value, its exit code, with what it was given to show.
/**
 * @param {() => unknown} handler
 * @param {() => void} [restart] what starts the page again after the end of the program
 */
export async function guard(handler, restart = restartPage) {
  try {
    await handler();
  } catch (error) {
    const events = core.takeEvents();
    await carryOut(events);
    if (events.exitCode === null) throw error;
    restart();
  }
}

/** @type {() => void} */
let restartPage = () => {};

// How the page starts again at the main window (the navigation's), for the end of the program.
/** @param {() => void} restart */
export function onEnd(restart) {
  restartPage = restart;
}

// What the core asked for meanwhile: the changed problems kept, its messages and help windows
// shown, in order.
/** @param {Events} events */
export async function carryOut(events) {
  if (events.records.length) await record?.write(events.records);
  for (const text of events.messages) await messageBox(text);
  for (const help of events.help) await helpWindow(help);
}

// The screens' models, each while its screen is open.
const openModels = new Set();

/**
 * @template {{ delete(): void }} T
 * @param {T} model
 * @returns {T}
 */
export function own(model) {
  openModels.add(model);
  return model;
}

// A model goes once, by its screen or by a restart, whichever comes first.
/** @param {{ delete(): void }} model */
export function release(model) {
  if (openModels.delete(model)) model.delete();
}

// Every open screen's model, when the page starts again (after a fatal error too).
export function releaseAll() {
  for (const model of openModels) model.delete();
  openModels.clear();
}
