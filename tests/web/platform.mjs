// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// A school's learning platform for the page tests: it serves an unzipped package and its own
// pages from one origin, as platforms do, and the same server under a second host for "a frame
// of another site"; it launches the package with the run-time API where a case puts it, keeps
// what the package commits, logs every call, and can fail as a platform fails. The checks at the
// end hold what the platform keeps to the formats a platform expects, which scorm-again, being
// lenient, does not.
import { createServer } from 'node:http';
import { mkdirSync, mkdtempSync, readFileSync, readdirSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, extname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { unzipSync } from 'fflate';
import { COMMON_HEADERS, CSP, MIME_TYPES, fileFor } from './serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const PAGES = join(here, 'platform');
const RUNTIME = join(here, 'node_modules/scorm-again/dist/scorm-again.js');

// One table per version: the API's name and functions, and the elements a launch fills.
export const VERSIONS = {
  12: {
    zip: 'valtoria-scorm12.zip', global: 'API', initialize: 'LMSInitialize',
    finish: 'LMSFinish', get: 'LMSGetValue', set: 'LMSSetValue', commit: 'LMSCommit',
    others: ['LMSGetLastError', 'LMSGetErrorString', 'LMSGetDiagnostic'], commitError: 101,
    learnerId: 'cmi.core.student_id', learnerName: 'cmi.core.student_name',
    entry: 'cmi.core.entry', mode: 'cmi.core.lesson_mode', credit: 'cmi.core.credit',
    passing: 'cmi.student_data.mastery_score', share: (s) => String(Math.round(s * 100)),
    sessionTime: 'cmi.core.session_time', totalTime: 'cmi.core.total_time',
    exit: 'cmi.core.exit', score: 'cmi.core.score', status: 'cmi.core.lesson_status',
    suspend: 'cmi.suspend_data', suspendLimit: 4096,
  },
  2004: {
    zip: 'valtoria-scorm2004.zip', global: 'API_1484_11', initialize: 'Initialize',
    finish: 'Terminate', get: 'GetValue', set: 'SetValue', commit: 'Commit',
    others: ['GetLastError', 'GetErrorString', 'GetDiagnostic'], commitError: 391,
    learnerId: 'cmi.learner_id', learnerName: 'cmi.learner_name',
    entry: 'cmi.entry', mode: 'cmi.mode', credit: 'cmi.credit',
    passing: 'cmi.scaled_passing_score', share: (s) => String(s),
    sessionTime: 'cmi.session_time', totalTime: 'cmi.total_time', exit: 'cmi.exit',
    score: 'cmi.score', status: 'cmi.completion_status', suspend: 'cmi.suspend_data',
    suspendLimit: 64000,
  },
};

export const PLACEMENTS = ['parent', 'grandparent', 'opener', 'cross-origin', 'absent'];

// A platform's own policy, if any, never keeps its package out of its frames.
const PACKAGE_CSP = CSP.split('; ').filter((d) => !d.startsWith('frame-ancestors')).join('; ');

// The package's files (a zip's or a folder's) in a folder of their own, with `files` beside
// them ({ name: text, or null to leave one out }), as a teacher adds a course or an assignment
// to a package.
export function unpack(zipOrDir, files = {}) {
  const dir = mkdtempSync(join(tmpdir(), 'valtoria-package-'));
  const entries = statSync(zipOrDir).isDirectory()
    ? Object.fromEntries(readdirSync(zipOrDir, { recursive: true })
      .filter((f) => statSync(join(zipOrDir, f)).isFile())
      .map((f) => [f, readFileSync(join(zipOrDir, f))]))
    : unzipSync(readFileSync(zipOrDir));
  for (const [name, bytes] of Object.entries({ ...entries, ...files })) {
    // A file given as null is left out, as a plain copy of the site has no assignment.
    if (name.endsWith('/') || bytes === null) continue;
    const file = fileFor(dir, `/${name.replace(/^\.\//, '')}`);
    if (file === null) throw new Error(`${name} would leave the package's folder`);
    mkdirSync(dirname(file), { recursive: true });
    writeFileSync(file, bytes);
  }
  return dir;
}

// What a file is sent as: the case's types and encodings (a badly set up server's: ".gz" as
// an encoding of the file, as Apache's AddEncoding marks it) over the usual table.
function typed(path, { types, encodings } = {}) {
  const ext = extname(path).toLowerCase();
  const type = { 'Content-Type': types?.[ext] ?? MIME_TYPES[ext] ?? 'application/octet-stream' };
  return encodings?.[ext] ? { ...type, 'Content-Encoding': encodings[ext] } : type;
}

function sendFile(res, root, urlPath, headers, serveAs) {
  const file = fileFor(root, urlPath);
  if (file === null) return send(res, 403, 'Forbidden\n');
  try {
    const path = statSync(file).isDirectory() ? join(file, 'index.html') : file;
    const body = readFileSync(path);
    res.writeHead(200, { ...headers, ...typed(path, serveAs) });
    return res.end(body);
  } catch {
    return send(res, 404, 'Not found\n');
  }
}

function send(res, status, text, type = MIME_TYPES['.txt']) {
  res.writeHead(status, { 'Cache-Control': 'no-cache', 'Content-Type': type });
  res.end(text);
}

// Each launch is a case of its own, with its package under /c/ID/pkg/, so that a case's types
// and headers are its own and the browser's cache never mixes two.
function handler(root, cases) {
  return (req, res) => {
    const path = (req.url ?? '/').split('?')[0];
    if (req.method !== 'GET' && req.method !== 'HEAD') return send(res, 405, 'No\n');
    if (path === '/lms/scorm-again.js') {
      return sendFile(res, dirname(RUNTIME), '/scorm-again.js', {});
    }
    if (path.startsWith('/lms/')) return sendFile(res, PAGES, path.slice(4), {});
    const caseFile = path.match(/^\/case\/(\d+)\.json$/);
    if (caseFile && cases.has(caseFile[1])) {
      return send(res, 200, JSON.stringify(cases.get(caseFile[1]).launch), MIME_TYPES['.json']);
    }
    const inPackage = path.match(/^\/c\/(\d+)\/pkg(\/.*)$/);
    if (inPackage && cases.has(inPackage[1])) {
      const { serveAs } = cases.get(inPackage[1]);
      const headers = { ...COMMON_HEADERS, 'Content-Security-Policy': PACKAGE_CSP };
      if (serveAs.nosniff === false) delete headers['X-Content-Type-Options'];
      return sendFile(res, root, inPackage[2], headers, serveAs);
    }
    return send(res, 404, 'Not found\n');
  };
}

// The values a platform hands a launch: the learner, the case's mode, credit and passing share,
// and on a second launch what the first kept but the parts that belong to one session.
function launchValues(version, o) {
  const v = VERSIONS[version];
  const values = {
    [v.learnerId]: 'student-1', [v.learnerName]: 'Student, First',
    [v.mode]: o.mode ?? 'normal', [v.credit]: o.credit ?? 'credit',
  };
  if (o.from) Object.assign(values, carriedOver(version, o.from));
  values[v.entry] = o.entry ?? (o.from ? 'resume' : 'ab-initio');
  if (o.passing !== undefined) values[v.passing] = v.share(o.passing);
  return { ...values, ...o.values };
}

const SESSION_ONLY = (v) => [v.sessionTime, v.exit, v.entry, v.mode, v.credit, v.passing,
  v.totalTime];

// What a platform carries from a kept snapshot to the next launch: all the package set but the
// session's own parts; the total time the platform added up.
export function carriedOver(version, snapshot) {
  const v = VERSIONS[version];
  const values = {};
  for (const [element, value] of Object.entries(snapshot.kept)) {
    if (!SESSION_ONLY(v).includes(element)) values[element] = value;
  }
  const total = snapshot.cmi?.[v.totalTime];
  if (total) values[v.totalTime] = total;
  return values;
}

// Fills the platform origin's storage as another student's run would have left it:
// { localStorage: {key: text}, indexedDB: [{name, version, store, keyPath, entries}] }.
async function fillStorage(page, storage) {
  await page.evaluate(async ({ localStorage: local = {}, indexedDB: dbs = [] }) => {
    for (const [key, value] of Object.entries(local)) localStorage.setItem(key, value);
    for (const d of dbs) {
      const db = await new Promise((resolve, reject) => {
        const open = indexedDB.open(d.name, d.version ?? 1);
        open.onupgradeneeded = () => open.result.createObjectStore(d.store, { keyPath: d.keyPath });
        open.onsuccess = () => resolve(open.result);
        open.onerror = () => reject(open.error);
      });
      const tx = db.transaction(d.store, 'readwrite');
      for (const entry of d.entries) tx.objectStore(d.store).put(entry);
      await new Promise((resolve, reject) => { tx.oncomplete = resolve; tx.onerror = reject; });
      db.close();
    }
  }, storage);
}

// Starts the platform for a package (a zip or a folder, and files to add to it, see unpack).
// `launch(browser, options)` opens it; `addCase(options)` only gives the address to open:
//   version 12 | 2004; placement, one of PLACEMENTS (default 'parent');
//   from: a snapshot a first launch kept, to resume from; entry (default 'resume' with from,
//   else 'ab-initio'); mode; credit; passing, a share 0..1; values, any launch values over these;
//   commitFailures: { count, code } commits refused first; getValueThrows: true or elements;
//   storage: what the origin's storage holds before the launch (see fillStorage);
//   gradebook: true to show beside the package what the platform holds, as a teacher reads it;
//   serveAs: { types: { '.wasm': 'application/octet-stream' }, encodings: { '.gz': 'gzip' },
//   nosniff: false };
//   query: appended to the package's index.html; context: a browser context to open it in
//   (default a new one, as another computer); viewport; before: a function run in every new
//   document of the launch page and its frames of the same site, ahead of their own scripts.
export async function startPlatform(zipOrDir, files = {}, port = 0) {
  const root = unpack(zipOrDir, files);
  const cases = new Map();
  const server = createServer(handler(root, cases));
  await new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', done);
  });
  const { port: at } = server.address();
  const origin = `http://127.0.0.1:${at}`;
  const other = `http://localhost:${at}`;
  let next = 0;

  // A launch's case: its address on the platform, and where its package is served.
  function addCase(o) {
    const id = String(++next);
    const version = o.version;
    const packageBase = `${origin}/c/${id}/pkg/`;
    const middleOrigin = o.placement === 'cross-origin' ? other : origin;
    cases.set(id, {
      serveAs: o.serveAs ?? {},
      launch: {
        version, names: VERSIONS[version], placement: o.placement ?? 'parent',
        package: `${packageBase}index.html${o.query ?? ''}`,
        middle: `${middleOrigin}/lms/middle.html`,
        values: o.placement === 'absent' ? {} : launchValues(version, o),
        commitFailures: o.commitFailures, getValueThrows: o.getValueThrows,
        gradebook: o.gradebook ?? false, sessionOnly: SESSION_ONLY(VERSIONS[version]),
      },
    });
    return { id, url: `${origin}/lms/launch.html?case=${id}`, packageBase };
  }

  async function launch(browser, o) {
    const { url, packageBase } = addCase(o);
    const { version } = o;
    const context = o.context ?? await browser.createBrowserContext();
    const page = await context.newPage();
    page.errors = [];
    page.on('pageerror', (e) => page.errors.push(e.message));
    await page.setViewport(o.viewport ?? { width: 1100, height: 830 });
    if (o.before) await page.evaluateOnNewDocument(o.before);
    if (o.storage) {
      await page.goto(`${origin}/lms/blank.html`);
      await fillStorage(page, o.storage);
    }
    const tab = o.placement === 'opener';
    const opened = tab
      ? browser.waitForTarget((t) => t.url().startsWith(packageBase), { timeout: 15000 })
      : page.waitForFrame((f) => f.url().startsWith(packageBase), { timeout: 15000 });
    await page.goto(url);
    const close = () => (o.context ? page.close() : context.close());
    return session(page, version, await opened, tab, close);
  }

  return {
    origin, other, root, launch, addCase,
    close: () => new Promise((done) => { server.closeAllConnections(); server.close(done); }),
  };
}

// A launch as a test sees it: the launch page, the package's frame (or its own tab, through
// the opener) and the page whose keyboard reaches it, and what the platform holds.
async function session(page, version, opened, tab, close) {
  let content = opened;
  let keys = page;
  if (tab) {
    keys = await opened.page();
    keys.errors = [];
    keys.on('pageerror', (e) => keys.errors.push(e.message));
    content = keys.mainFrame();
  }
  const held = (what) => page.evaluate((w) => window.platform[w], what);
  return {
    version, page, content, keys,
    log: () => held('log'),
    commits: () => held('commits'),
    // The last snapshot kept, or null when nothing was committed.
    kept: async () => (await held('commits')).at(-1) ?? null,
    seedFaults: () => held('seedFaults'),
    // The package's page closed as a student or the platform closes it; resolves once the
    // platform has the finish, or some seconds on without it.
    leave: async () => {
      await page.evaluate(() => window.platform.leave());
      await page.waitForFunction(() => window.platform.finished, { timeout: 15000 })
        .catch(() => {});
    },
    // Cut off as a lost connection or a crash cuts a session: no call counts from here.
    endAbruptly: () => page.evaluate(() => window.platform.endAbruptly()),
    errors: () => [...page.errors, ...(keys === page ? [] : keys.errors)],
    close,
  };
}

// The checks of what the platform holds. Each returns the faults it finds, plainly worded;
// an empty list when the value is as a platform takes it.

const TIME_12 = /^\d{2,4}:([0-5]\d):([0-5]\d)(\.\d{1,2})?$/;
const DURATION = /^P(?:\d+Y)?(?:\d+M)?(?:\d+D)?(?:T(?:\d+H)?(?:\d+M)?(?:\d+(?:\.\d{1,2})?S)?)?$/;

export function sessionTimeFaults(version, value) {
  if (version === 12) {
    return TIME_12.test(value) ? [] : [`session time "${value}" is not HHHH:MM:SS.SS`];
  }
  // "P" alone and a "T" with nothing after it name no duration.
  const ok = DURATION.test(value) && value !== 'P' && !value.endsWith('T');
  return ok ? [] : [`session time "${value}" is not a duration`];
}

const NUMBER = /^-?\d+(\.\d+)?$/;

// A score as the page reports it: raw 0..100 out of min 0 and max 100, scaled raw/100 (2004).
export function scoreFaults(version, kept, prefix = VERSIONS[version].score) {
  const raw = kept[`${prefix}.raw`];
  if (raw === undefined) return [];
  const faults = [];
  if (!NUMBER.test(raw) || Number(raw) < 0 || Number(raw) > 100) {
    faults.push(`${prefix}.raw "${raw}" is no number 0..100`);
  }
  const shown = (value) => (value === undefined ? 'missing' : `"${value}"`);
  const [min, max] = [kept[`${prefix}.min`], kept[`${prefix}.max`]];
  if (min !== '0') faults.push(`${prefix}.min is ${shown(min)}, not "0"`);
  if (max !== '100') faults.push(`${prefix}.max is ${shown(max)}, not "100"`);
  if (version === 2004) {
    const scaled = kept[`${prefix}.scaled`];
    if (!NUMBER.test(scaled ?? '') || Math.abs(Number(scaled) - Number(raw) / 100) > 1e-6) {
      faults.push(`${prefix}.scaled "${scaled}" is not raw/100`);
    }
  }
  return faults;
}

const indexed = (kept, collection, field) => Object.entries(kept)
  .map(([k, value]) => [k.match(new RegExp(`^${collection}\\.(\\d+)\\.${field}$`)), value])
  .filter(([m]) => m).map(([m, value]) => ({ index: Number(m[1]), value }));

// The objectives' ids non-empty, without blanks, unique, and their scores as the main one's.
export function objectiveFaults(version, kept) {
  const ids = indexed(kept, 'cmi\\.objectives', 'id');
  const faults = [];
  for (const { index, value } of ids) {
    if (!/^\S+$/.test(value)) faults.push(`objective ${index}'s id "${value}" is empty or blank`);
  }
  const values = ids.map((i) => i.value);
  const twice = values.filter((v, i) => values.indexOf(v) !== i);
  if (twice.length) faults.push(`objective ids twice: ${[...new Set(twice)].join(', ')}`);
  for (const { index } of indexed(kept, 'cmi\\.objectives', 'score\\.raw')) {
    faults.push(...scoreFaults(version, kept, `cmi.objectives.${index}.score`));
  }
  return faults;
}

export function suspendDataFaults(version, value) {
  const faults = [];
  if (!/^[\x20-\x7e]*$/.test(value)) faults.push('suspend_data holds more than printable ASCII');
  const limit = VERSIONS[version].suspendLimit;
  if (value.length > limit) faults.push(`suspend_data of ${value.length} characters, > ${limit}`);
  return faults;
}

const LESSON_STATUS = ['passed', 'completed', 'failed', 'incomplete', 'browsed', 'not attempted'];
const COMPLETION = ['completed', 'incomplete', 'not attempted', 'unknown'];
const SUCCESS = ['passed', 'failed', 'unknown'];
const EXIT = { 12: ['', 'suspend', 'logout', 'time-out'],
  2004: ['', 'normal', 'suspend', 'logout', 'time-out'] };

// The standing of the whole (prefix "cmi.") or of an objective ("cmi.objectives.3."). 1.2: the
// status one of its words. 2004: completion and progress agree (completed exactly at 1), and
// no success is claimed while the work is incomplete.
function standingFaults(version, kept, prefix) {
  const faults = [];
  if (version === 12) {
    const element = prefix === 'cmi.' ? 'cmi.core.lesson_status' : `${prefix}status`;
    const s = kept[element];
    if (s !== undefined && !LESSON_STATUS.includes(s)) faults.push(`${element} "${s}"`);
    return faults;
  }
  const [completion, success, progress] = ['completion_status', 'success_status',
    'progress_measure'].map((f) => kept[prefix + f]);
  if (completion !== undefined && !COMPLETION.includes(completion)) {
    faults.push(`${prefix}completion_status "${completion}"`);
  }
  if (success !== undefined && !SUCCESS.includes(success)) {
    faults.push(`${prefix}success_status "${success}"`);
  }
  if (progress !== undefined) {
    if (!NUMBER.test(progress) || Number(progress) < 0 || Number(progress) > 1) {
      faults.push(`${prefix}progress_measure "${progress}" is not 0..1`);
    } else if ((completion === 'completed') !== (Number(progress) === 1)) {
      faults.push(`${prefix}completion_status "${completion}" with progress ${progress}`);
    }
  }
  if (completion === 'incomplete' && success !== undefined && success !== 'unknown') {
    faults.push(`${prefix}success_status "${success}" while incomplete`);
  }
  return faults;
}

// The exit one of the version's words, and the standing of the whole and of each objective.
export function statusFaults(version, kept) {
  const exit = kept[VERSIONS[version].exit];
  const objectives = indexed(kept, 'cmi\\.objectives', 'id').map((o) => o.index);
  return [
    ...(exit !== undefined && !EXIT[version].includes(exit) ? [`exit "${exit}"`] : []),
    ...standingFaults(version, kept, 'cmi.'),
    ...objectives.flatMap((n) => standingFaults(version, kept, `cmi.objectives.${n}.`)),
  ];
}

// Every check on a snapshot's kept values.
export function heldFaults(version, kept) {
  const v = VERSIONS[version];
  return [
    ...(kept[v.sessionTime] === undefined ? [] : sessionTimeFaults(version, kept[v.sessionTime])),
    ...scoreFaults(version, kept),
    ...objectiveFaults(version, kept),
    ...(kept[v.suspend] === undefined ? [] : suspendDataFaults(version, kept[v.suspend])),
    ...statusFaults(version, kept),
  ];
}

// The order of the calls: the first is Initialize, once; the finish comes once; nothing after.
export function callFaults(version, log) {
  const v = VERSIONS[version];
  const faults = [];
  if (log.length === 0) return ['no call at all'];
  if (log[0].fn !== v.initialize) faults.push(`${log[0].fn} before ${v.initialize}`);
  const count = (fn) => log.filter((c) => c.fn === fn).length;
  if (count(v.initialize) !== 1) faults.push(`${v.initialize} ${count(v.initialize)} times`);
  if (count(v.finish) !== 1) faults.push(`${v.finish} ${count(v.finish)} times`);
  const end = log.findIndex((c) => c.fn === v.finish);
  if (end >= 0 && end < log.length - 1) {
    faults.push(`${log.slice(end + 1).map((c) => c.fn).join(', ')} after ${v.finish}`);
  }
  return faults;
}

// How many commits the package asked for (those refused among them).
export const commitCalls = (version, log) => log.filter((c) => c.fn === VERSIONS[version].commit);
