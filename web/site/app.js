// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The web page: it loads the core and starts at the main window. Each screen is a module of its
// own, named as the desktop's file that shows the same screen; no rule of the drill lives in
// any of them.
import createValtoria from './valtoria.js';
import { openRecord } from './record.js';
import { carryOut, core, guard, keepRecord, onEnd, useCore } from './session.js';
import { installKeys, messageBox } from './template_dialog.js';
import { loadContrast, loadTextSize } from './readability.js';
import { mainWindow, openScreen, restart } from './navigation.js';
import { watchBuilds } from './new_build.js';
import { besideTheSite } from './course_files.js';
import { connectPlatform, keepPlatformTold, readLaunch } from './platform.js';

// The core's WebAssembly comes gzipped by the build, as a school's server sends files as they
// are; the browser unpacks it as it arrives and compiles it meanwhile. A browser that cannot
// unpack it fetches valtoria.wasm as it is.
function loadCore() {
  if (typeof DecompressionStream === 'undefined') return createValtoria();
  let failed;
  const failure = new Promise((_, reject) => { failed = reject; });
  return Promise.race([failure, createValtoria({
    instantiateWasm(imports, done) {
      fetch('valtoria.wasm.gz').then((response) => {
        if (!response.ok) throw new Error(`valtoria.wasm.gz: ${response.status}`);
        // A server that marks .gz as an encoding has had the browser unpack it already.
        const packed = !/gzip/.test(response.headers.get('Content-Encoding') ?? '');
        const body = packed ? response.body.pipeThrough(new DecompressionStream('gzip'))
          : response.body;
        return WebAssembly.instantiateStreaming(
          new Response(body, { headers: { 'Content-Type': 'application/wasm' } }), imports);
      }).then(({ instance, module }) => done(instance, module), failed);
      return {};
    },
  })]);
}

const LATER_MODULES = ['./naming_screen.js', './reactions_screen.js', './progress_window.js'];

// The page's own font, both faces, once the main window shows; until then its text is in the
// fallback of style.css.
async function loadFonts() {
  const link = Object.assign(document.createElement('link'),
    { rel: 'stylesheet', href: 'fonts.css' });
  const linked = new Promise((done) => { link.onload = done; link.onerror = done; });
  document.head.append(link);
  await linked;
  await Promise.all([...document.fonts].map((face) => face.load()));
}

// Inside a learning platform the record is the platform's: the browser keeps none (a school's
// computer is shared), no offline copy is made, and the page starts at the part assigned.
/** @param {NonNullable<ReturnType<typeof connectPlatform>>} platform */
async function inPlatform(platform) {
  const [course, assignment] = await Promise.all(
    [besideTheSite('course.json'), besideTheSite('assignment.json')]);
  const launch = readLaunch(platform, core.platformLaunchReads(platform.version));
  const begun = core.platformBegin({ version: platform.version, ...launch, course, assignment });
  mainWindow();
  loadLater();
  const report = keepPlatformTold(platform, core, messageBox, begun.writes);
  keepRecord({
    run: crypto.randomUUID(), kept: true, write: () => report(), others: async () => null,
    clear: async () => false,
  });
  await report();
  await carryOut(begun.events);
  guard(() => openScreen(begun.screen));
}

// What the main window does not need follows it: the font and the other screens' modules.
function loadLater() {
  return Promise.allSettled([loadFonts(), ...LATER_MODULES.map((m) => import(m))]);
}

async function main() {
  loadContrast();
  // Opened before the core loads, so that the platform knows at once the activity has started.
  const platform = connectPlatform();
  useCore(await loadCore());
  loadTextSize();
  installKeys();
  onEnd(restart);
  core.start();
  if (platform?.open) {
    await inPlatform(platform);
    return;
  }
  // Inside a platform that would not start a session, the browser's storage is still not the
  // student's: the drill works, nothing is kept, and the student is told why.
  if (platform) {
    mainWindow();
    loadLater();
    await messageBox(core.platformTexts().refused);
    return;
  }
  mainWindow();
  const later = loadLater();
  // A package opened where no platform answers: the drill works, told once; as inside a
  // platform, the browser keeps no record of it and no offline copy.
  if (await besideTheSite('assignment.json') !== null) {
    await messageBox(core.platformTexts().noPlatform);
    return;
  }
  // The offline copy takes what the page fetched from the browser's cache: each file crosses
  // the network once, after the core.
  if ('serviceWorker' in navigator) later.then(watchBuilds).catch(() => {});
  // Opened after the main window shows, so that a record that cannot be kept is told over it;
  // read once, as the other runs left it (this run's the core holds itself).
  const record = await openRecord(messageBox);
  keepRecord(record);
  const others = await record.others();
  await guard(() => carryOut(core.readRecord(others)));
}

main();
