// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// A package for a learning platform tried before it is uploaded: served by the test platform of
// the page tests (scorm-again's run-time API, as a platform runs it), with what the platform
// holds shown under it after each commit: the score, the status, the time and the objectives.
// Open the address it prints in a browser, practise, close the session, and read the values.
// Usage: node tools/try_package.mjs PACKAGE.zip [PORT]   (from tests/web's packages)
import { startPlatform } from '../tests/web/platform.mjs';

const [zip, port = '8090'] = process.argv.slice(2);
if (!zip) {
  console.error('Usage: node tools/try_package.mjs PACKAGE.zip [PORT]');
  process.exit(2);
}
// The version from the package's name, as the maker and the build name them.
const version = /scorm2004/.test(zip) ? 2004 : 12;
const platform = await startPlatform(zip, {}, Number(port));
const open = (o) => platform.addCase({ version, gradebook: true, ...o }).url;
console.log(`SCORM ${version === 12 ? '1.2' : '2004'} package ${zip}`);
console.log(`A student's session: ${open({})}`);
console.log(`The platform's passing share 80 %: ${open({ passing: 0.8 })}`);
console.log(`Review mode, nothing written: ${open({ mode: 'review' })}`);
console.log('Ctrl-C ends the platform (it keeps nothing).');
