// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// High contrast and the text size, kept in the browser as the desktop keeps them. The desktop's
// desktop/app/readability.
import { core } from './session.js';

// The student's choice, as the desktop keeps it: high contrast at once, before the core has
// loaded; the text size once the core says which sizes there are.
export const readability = { highContrast: false, textSize: 100 };

export function stored(key) {
  try {
    return localStorage.getItem(key);
  } catch {
    // Storage refused (a private window, say): the defaults serve.
    return null;
  }
}

export function loadContrast() {
  readability.highContrast = stored('Display/HighContrast') === 'true';
  applyReadability();
}

export function loadTextSize() {
  const sizes = core.textSizes();
  const size = Number(stored('Display/TextSize'));
  readability.textSize = sizes.includes(size) ? size : sizes[0];
  applyReadability();
}

export function setReadability(change) {
  Object.assign(readability, change);
  try {
    localStorage.setItem('Display/HighContrast', String(readability.highContrast));
    localStorage.setItem('Display/TextSize', String(readability.textSize));
  } catch {
    // Not remembered, but in effect for this visit.
  }
  applyReadability();
}

export function applyReadability() {
  const root = document.documentElement;
  root.classList.toggle('high-contrast', readability.highContrast);
  root.style.setProperty('--text-size', String(readability.textSize / 100));
}
