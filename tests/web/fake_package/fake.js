// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// A short, well-behaved session: the API found up the frames or through the opener, the values
// the platform handed over read, a few set, a commit, the finish. What it met is written on the
// body for the test: data-api, data-entry, data-resumed, data-commit-error, data-threw,
// data-done. "?stay" stops before the finish and finishes only as the page goes.
(function () {
  const names = [['API_1484_11', 2004], ['API', 12]];

  function lookIn(w) {
    for (const [name, version] of names) {
      try {
        if (w[name]) return { api: w[name], version };
      } catch (e) {
        // A frame of another site: go on above it.
      }
    }
    return null;
  }

  function find() {
    const wins = [];
    for (let w = window; wins.length < 10; w = w.parent) {
      wins.push(w);
      if (w.parent === w) break;
    }
    if (window.opener) wins.push(window.opener);
    for (const w of wins) {
      const found = lookIn(w);
      if (found) return found;
    }
    return null;
  }

  const F = {
    12: { init: 'LMSInitialize', get: 'LMSGetValue', set: 'LMSSetValue', commit: 'LMSCommit',
      finish: 'LMSFinish', error: 'LMSGetLastError', entry: 'cmi.core.entry',
      time: ['cmi.core.session_time', '0000:01:02.5'], exit: 'cmi.core.exit',
      score: 'cmi.core.score', start: [['cmi.core.lesson_status', 'incomplete']],
      end: [['cmi.core.lesson_status', 'passed']] },
    2004: { init: 'Initialize', get: 'GetValue', set: 'SetValue', commit: 'Commit',
      finish: 'Terminate', error: 'GetLastError', entry: 'cmi.entry',
      time: ['cmi.session_time', 'PT1M2.5S'], exit: 'cmi.exit', score: 'cmi.score',
      start: [['cmi.completion_status', 'incomplete'], ['cmi.progress_measure', '0.5']],
      end: [['cmi.completion_status', 'completed'], ['cmi.progress_measure', '1'],
        ['cmi.success_status', 'passed'], ['cmi.score.scaled', '0.85']] },
  };

  function run() {
    const body = document.body;
    const found = find();
    body.dataset.api = found ? String(found.version) : 'none';
    if (!found) {
      body.dataset.done = '';
      return;
    }
    const { api, version } = found;
    const f = F[version];
    const get = (e) => {
      try {
        return String(api[f.get](e));
      } catch (error) {
        body.dataset.threw = e;
        return '';
      }
    };
    const set = (e, v) => api[f.set](e, v);
    const commit = () => {
      if (api[f.commit]('') === 'true') return;
      body.dataset.commitError = String(api[f.error]());
      api[f.commit]('');  // once again, then it is told
    };
    api[f.init]('');
    body.dataset.entry = get(f.entry);
    const before = get('cmi.suspend_data');
    body.dataset.resumed = before;
    const objectives = Number(get('cmi.objectives._count')) || 0;
    if (objectives === 0) set('cmi.objectives.0.id', 'weak-spot-a');
    for (const [e, v] of f.start) set(e, v);
    set('cmi.suspend_data', `${before}x`);
    commit();
    set(`${f.score}.min`, '0');
    set(`${f.score}.max`, '100');
    set(`${f.score}.raw`, '85');
    for (const [e, v] of f.end) set(e, v);
    set(f.time[0], f.time[1]);
    set(f.exit, 'suspend');
    let finished = false;
    const finish = () => {
      if (finished) return;
      finished = true;
      api[f.finish]('');
    };
    if (location.search.includes('stay')) {
      window.addEventListener('pagehide', finish);
    } else {
      commit();
      finish();
    }
    body.dataset.done = '';
  }

  window.addEventListener('DOMContentLoaded', run);
})();
