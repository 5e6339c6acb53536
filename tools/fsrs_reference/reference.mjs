// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The reference values of tests/core_fsrs_test.cpp: review sequences, recall and intervals of
// FSRS-6 with its default parameters and short-term reviews, as the ts-fsrs package computes
// them. Not run by the tests.
// Usage: (cd tools/fsrs_reference && npm ci && node reference.mjs)
import { fsrs } from 'ts-fsrs';
const a = fsrs({ enable_fuzz: false, enable_short_term: true, request_retention: 0.9 }).model.algorithm;
const sequences = {
  GoodEveryInterval: [[3, 0], [3, 3], [3, 10], [3, 30]],
  AgainThenGood: [[1, 0], [3, 1], [3, 4], [1, 20], [3, 2]],
  EasyThenHard: [[4, 0], [2, 15], [4, 40]],
  SameDayReviews: [[3, 0], [1, 0], [3, 0], [4, 0]],
  HardFirst: [[2, 0], [3, 2], [2, 5], [1, 9]],
};
for (const [name, steps] of Object.entries(sequences)) {
  let s = null;
  const rows = [];
  for (const [g, t] of steps) {
    s = a.next_state(s, t, g);
    rows.push(`{${g}, ${t}, ${s.difficulty.toFixed(6)}, ${s.stability.toFixed(6)}}`);
  }
  console.log(name, rows.join(', '));
}
for (const [t, s] of [[0, 1], [1, 1], [5, 2.3], [30, 10], [100, 8.3], [365, 50]]) {
  console.log('R', t, s, a.forgetting_curve(t, s).toFixed(8));
}
for (const [s, r] of [[1, 0.9], [2.3065, 0.9], [10, 0.9], [50, 0.9], [10, 0.8], [10, 0.95]]) {
  console.log('I', s, r, a.next_interval(s, r));
}
