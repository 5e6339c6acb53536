// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Minifies the core's JavaScript glue in place, with Debian's terser (node-terser): a school's
// server sends it as it is. Terser makes no code that needs eval, which the page's policy forbids.
// Usage: NODE_PATH=/usr/share/nodejs node minify.mjs FILE.mjs
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const { minify } = createRequire(import.meta.url)('terser');
const file = process.argv[2];
const { code } = await minify(readFileSync(file, 'utf8'),
  { module: true, ecma: 2020, compress: { passes: 2 } });
writeFileSync(file, code);
