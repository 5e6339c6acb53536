// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Minifies JavaScript modules in place (the core's glue, the page's own), with Debian's terser
// (node-terser): a school's server sends them as they are. Terser makes no code that needs
// eval, which the page's policy forbids.
// Usage: NODE_PATH=/usr/share/nodejs node minify.mjs FILE.mjs...
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const { minify } = createRequire(import.meta.url)('terser');
for (const file of process.argv.slice(2)) {
  const { code } = await minify(readFileSync(file, 'utf8'),
    { module: true, ecma: 2020, compress: { passes: 2 } });
  writeFileSync(file, code);
}
