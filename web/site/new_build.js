// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// A new build of the page, fetched whole by the service worker and offered once, at a menu.
import { core } from './session.js';
import { ask, screens } from './template_dialog.js';

// The service worker keeps one build whole and fetches a new one into a cache of its own. Once it
// has arrived the student is told, once, at a menu (never in the middle of a problem), and the
// page changes to it only when asked. A first visit simply installs.
export const newBuild = { waiting: null, offered: false };

export function offerNewBuild() {
  if (!newBuild.waiting || newBuild.offered) return;
  const open = screens().querySelectorAll('dialog[open]');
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

export async function watchBuilds() {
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
