// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The launch page's work: the run-time API made, seeded with the case's values, every call the
// package makes logged, and what the platform keeps snapshot at each commit and at the finish.
// scorm-again keeps nothing past the page and takes loose formats, so the values kept are the
// ones the package set, as it set them; scorm-again's own rendering goes beside them.
// All of it lives in window.platform, for the test to read.
const id = new URLSearchParams(location.search).get('case');
const launch = await (await fetch(`/case/${id}.json`)).json();
// The version's API and its functions, as platform.mjs names them.
const names = launch.names;

const platform = {
  log: [],
  commits: [],
  kept: { ...launch.values },
  seedFaults: [],
  finished: false,
  // Set when the session is cut off: calls from then on reach nothing, as after a lost line.
  cut: false,
  commitFailures: launch.commitFailures?.count ?? 0,
};
window.platform = platform;

function makeApi() {
  const Api = launch.version === 12 ? window.Scorm12API : window.Scorm2004API;
  // The package's own statuses, not ones worked out from the score; no console noise.
  const api = new Api({ logLevel: 5, mastery_override: false, autocommit: false,
    dataCommitFormat: 'flattened', autoCompleteLessonStatus: false });
  try {
    api.loadFromFlattenedJSON(launch.values);
  } catch (error) {
    platform.seedFaults.push(String(error));
  }
  return api;
}

function snapshot(api, trigger) {
  if (platform.finished || platform.cut) return;
  platform.commits.push({ trigger, kept: { ...platform.kept }, cmi: api.renderCommitCMI(true) });
  if (launch.gradebook) showGradebook(trigger);
}

// What a platform's gradebook would show of the values kept: the score, the status, the time
// and each objective, as committed last.
function showGradebook(trigger) {
  const k = platform.kept;
  const cell = (tag, text) => Object.assign(document.createElement(tag), { textContent: text });
  const row = (...texts) => {
    const tr = document.createElement('tr');
    tr.append(cell('th', texts[0]), ...texts.slice(1).map((t) => cell('td', t ?? '')));
    tr.firstChild.scope = 'row';
    return tr;
  };
  const score = k[`${names.score}.raw`];
  const status = launch.version === 12 ? k[names.status]
    : `${k[names.status] ?? ''}, ${k['cmi.success_status'] ?? ''}`;
  const rows = [row('Score', score === undefined ? '' : `${score} of 100`), row('Status', status),
    row('Session time', k[names.sessionTime]), row('Exit', k[names.exit]),
    row('Record kept', `${(k[names.suspend] ?? '').length} characters`)];
  for (let n = 0; k[`cmi.objectives.${n}.id`] !== undefined; ++n) {
    const o = `cmi.objectives.${n}`;
    const state = launch.version === 12 ? k[`${o}.status`] : k[`${o}.success_status`];
    rows.push(row(`Objective ${k[`${o}.id`]}`,
      `${k[`${o}.score.raw`] ?? ''} of 100, ${state ?? ''}`));
  }
  const table = document.getElementById('gradebook-values');
  table.tBodies[0].replaceChildren(...rows);
  document.getElementById('gradebook-when').textContent =
    trigger === 'finish' ? 'after the session ended' : 'at the last commit';
  // Once the session has ended it can be opened again, as from the platform's course page.
  document.getElementById('leave-activity').disabled = trigger === 'finish';
  document.getElementById('open-again').disabled = trigger !== 'finish';
}

function gradebook() {
  const part = Object.assign(document.createElement('section'), { id: 'gradebook' });
  part.setAttribute('aria-labelledby', 'gradebook-title');
  part.innerHTML = '<h2 id="gradebook-title">What the platform holds, '
    + '<span id="gradebook-when">before the first commit</span></h2>'
    + '<table id="gradebook-values"><tbody></tbody></table>';
  const end = Object.assign(document.createElement('button'),
    { type: 'button', id: 'leave-activity', textContent: 'Leave the activity' });
  const again = Object.assign(document.createElement('button'),
    { type: 'button', id: 'open-again', textContent: 'Open it again', disabled: true });
  end.addEventListener('click', () => platform.leave());
  again.addEventListener('click', () => openAgain());
  part.prepend(end, ' ', again);
  document.body.append(part);
}

function throwsOn(element) {
  const t = launch.getValueThrows;
  return t === true || (Array.isArray(t) && t.includes(element));
}

// One call as the package made it: its arguments, what it returned, the error code after it.
function logged(api, name, inner) {
  return (...args) => {
    const entry = { fn: name, args: args.map(String) };
    platform.log.push(entry);
    if (platform.cut || platform.finished) entry.late = true;
    if (platform.cut) {
      entry.result = 'false';
      return 'false';
    }
    if (name === names.get && throwsOn(entry.args[0])) {
      entry.threw = 'the platform failed';
      throw new Error('the platform failed');
    }
    if (name === names.commit && platform.commitFailures > 0) {
      platform.commitFailures -= 1;
      api.lastErrorCode = String(launch.commitFailures.code);
      entry.result = 'false';
      entry.error = String(launch.commitFailures.code);
      return 'false';
    }
    const result = inner.apply(api, args);
    entry.result = String(result);
    entry.error = String(api.lastErrorCode);
    if (name === names.set && entry.result === 'true' && !platform.finished) {
      platform.kept[entry.args[0]] = entry.args[1];
    }
    if (name === names.finish && entry.result === 'true') platform.finished = true;
    return result;
  };
}

function wrap(api) {
  for (const name of [names.initialize, names.finish, names.get, names.set, names.commit,
    ...names.others]) {
    api[name] = logged(api, name, api[name]);
  }
  api.on(names.commit, () => snapshot(api, 'commit'));
  api.on(names.finish, () => snapshot(api, 'finish'));
}

function frame(src) {
  const f = Object.assign(document.createElement('iframe'), { src, title: 'Course' });
  document.body.append(f);
  return f;
}

const PLACEMENTS = {
  parent: () => frame(launch.package),
  absent: () => frame(launch.package),
  grandparent: () => frame(`${launch.middle}?src=${encodeURIComponent(launch.package)}`),
  'cross-origin': () => frame(`${launch.middle}?src=${encodeURIComponent(launch.package)}`),
  opener: () => { platform.popup = window.open(launch.package, '_blank'); },
};

// The platform closes its player, or the student the package's tab: the package's page goes.
platform.leave = () => {
  document.querySelector('iframe')?.remove();
  platform.popup?.close();
};

// The session ends as a lost connection ends it: no call reaches the platform after this.
platform.endAbruptly = () => {
  platform.cut = true;
  platform.leave();
};

// A second launch as a platform makes it: what the first kept but the session's own parts,
// the entry "resume".
function openAgain() {
  const carried = Object.fromEntries(Object.entries(platform.kept)
    .filter(([element]) => !launch.sessionOnly.includes(element)));
  launch.values = { ...launch.values, ...carried, [names.entry]: 'resume' };
  platform.kept = { ...launch.values };
  platform.finished = false;
  const api = makeApi();
  wrap(api);
  window[names.global] = api;
  document.querySelector('iframe')?.remove();
  PLACEMENTS[launch.placement]();
  document.body.append(document.getElementById('gradebook'));
  document.getElementById('leave-activity').disabled = false;
  document.getElementById('open-again').disabled = true;
}

if (launch.placement !== 'absent') {
  const api = makeApi();
  wrap(api);
  window[names.global] = api;
}
PLACEMENTS[launch.placement]();
if (launch.gradebook) {
  document.body.classList.add('with-gradebook');
  gradebook();
}
