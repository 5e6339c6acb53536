// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The page inside a school's learning platform: the platform's run-time API found and opened
// before the core loads, and then the core's session values carried to it. The core decides
// what is written and when; this file only finds the API, calls it safely and keeps time.

/** @typedef {import('./valtoria.js').PlatformValue} PlatformValue */

// Each version's API object and the names of its calls.
const VERSIONS = [
  { version: /** @type {12 | 2004} */ (2004), object: 'API_1484_11', initialize: 'Initialize',
    terminate: 'Terminate', get: 'GetValue', set: 'SetValue', commit: 'Commit',
    error: 'GetLastError' },
  { version: /** @type {12 | 2004} */ (12), object: 'API', initialize: 'LMSInitialize',
    terminate: 'LMSFinish', get: 'LMSGetValue', set: 'LMSSetValue', commit: 'LMSCommit',
    error: 'LMSGetLastError' },
];

// How far up the frames a platform may be; the search the standard gives stops there too.
const MOST_FRAMES = 500;

// The API on the window or one of its parents; a frame of another site cannot be read and is
// passed over.
/** @param {Window} from @param {string} name */
function searchUp(from, name) {
  let w = from;
  for (let i = 0; i < MOST_FRAMES && w; ++i) {
    try {
      const api = /** @type {any} */ (w)[name];
      if (api && typeof api === 'object') return api;
    } catch {
      // A frame of another site.
    }
    let parent;
    try {
      parent = w.parent;
    } catch {
      return null;
    }
    if (!parent || parent === w) return null;
    w = parent;
  }
  return null;
}

/** @param {string} name */
function searchApi(name) {
  const found = searchUp(window, name);
  if (found) return found;
  try {
    return window.opener ? searchUp(window.opener, name) : null;
  } catch {
    return null;
  }
}

// The platform's API, initialized (`open`), or found and refusing to start a session (a page
// reloaded after its session ended); null when none answers (a plain web site).
export function connectPlatform() {
  for (const names of VERSIONS) {
    const api = searchApi(names.object);
    if (!api) continue;
    const platform = new Platform(api, names);
    platform.open = platform.call(names.initialize, '') === 'true';
    platform.ended = !platform.open;
    return platform;
  }
  return null;
}

class Platform {
  /** @param {any} api @param {typeof VERSIONS[number]} names */
  constructor(api, names) {
    this.api = api;
    this.names = names;
    this.version = names.version;
    this.open = false;
    this.ended = false;
  }

  // A call that cannot throw: an opener closed, a frame gone, a platform's own fault.
  /** @param {string} method @param {...string} args */
  call(method, ...args) {
    if (this.ended) return '';
    try {
      return String(this.api[method](...args));
    } catch {
      return '';
    }
  }

  lastError() {
    const code = Number(this.call(this.names.error));
    return Number.isFinite(code) ? code : 0;
  }

  // The element's value, '' when the platform has none (403 for an empty suspend_data in 2004
  // is the normal case) or cannot give it.
  /** @param {string} element */
  get(element) {
    const value = this.call(this.names.get, element);
    return this.lastError() === 0 ? value : '';
  }

  /** @param {PlatformValue[]} values */
  setAll(values) {
    for (const [element, value] of values) this.call(this.names.set, element, value);
  }

  // 0 when the platform kept what was set, else its error code (-1 for none given).
  commit() {
    if (this.call(this.names.commit, '') === 'true') return 0;
    return this.lastError() || -1;
  }

  terminate() {
    this.call(this.names.terminate, '');
    this.ended = true;
  }
}

/** @typedef {Platform} PlatformApi */

// What the session needs from the launch: the core's elements read in order, then the
// objectives' ids by their count.
/** @param {Platform} platform @param {string[]} reads */
export function readLaunch(platform, reads) {
  const values = reads.map((element) => platform.get(element));
  const count = Math.min(Number(values[values.length - 1]) || 0, 1000);
  const objectiveIds = Array.from({ length: count },
    (_, n) => platform.get(`cmi.objectives.${n}.id`));
  return { values, objectiveIds };
}

/**
 * Keeps the platform told while the page is open: a report after each change, commits when the
 * core says, the session's time, and the end on pagehide. No unload handler: it would keep the
 * page out of the browser's back-forward cache, and pagehide is the one that fires everywhere.
 * @param {Platform} platform
 * @param {import('./valtoria.js').Valtoria} core
 * @param {(text: string) => Promise<void>} tell
 * @param {boolean} writes false in review mode or without credit: nothing is set or committed
 */
export function keepPlatformTold(platform, core, tell, writes) {
  const started = performance.now();
  const seconds = () => (performance.now() - started) / 1000;
  const commit = async (hidden) => {
    if (platform.ended || !core.platformCommitDue(seconds(), hidden)) return;
    platform.setAll(core.platformTimeValues(seconds()));
    for (;;) {
      const outcome = core.platformCommitResult(seconds(), platform.commit());
      if (outcome === 'retry') continue;
      if (outcome === 'tell') await tell(core.platformTexts().notCommitted);
      return;
    }
  };
  const report = (hidden = false) => {
    if (platform.ended) return Promise.resolve();
    platform.setAll(core.platformReport());
    return commit(hidden);
  };
  const timer = setInterval(() => commit(false), 1000);
  for (const kind of ['keydown', 'pointerdown']) {
    document.addEventListener(kind, () => core.platformWorked(), { capture: true, passive: true });
  }
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') report(true);
  });
  window.addEventListener('pagehide', () => {
    if (platform.ended) return;
    clearInterval(timer);
    if (writes) {
      platform.setAll(core.platformClosing(seconds()));
      platform.commit();
    }
    platform.terminate();
  });
  return report;
}
