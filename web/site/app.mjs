// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The web page: it loads the core and starts at the main window. Each screen is a module of its
// own, named as the desktop's file that shows the same screen; no rule of the drill lives in
// any of them.
import createValtoria from './valtoria.mjs';
import { openRecord } from './record.mjs';
import { carryOut, core, guard, keepRecord, onEnd, useCore } from './session.mjs';
import { installKeys, messageBox } from './template_dialog.mjs';
import { loadContrast, loadTextSize } from './readability.mjs';
import { mainWindow, restart } from './navigation.mjs';
import { watchBuilds } from './new_build.mjs';

async function main() {
  loadContrast();
  useCore(await createValtoria());
  loadTextSize();
  installKeys();
  onEnd(restart);
  core.start();
  mainWindow();
  // The offline copy is made once the page is up, not in the way of its first start.
  if ('serviceWorker' in navigator) watchBuilds().catch(() => {});
  // Opened after the main window shows, so that a record that cannot be kept is told over it;
  // read once, as the other runs left it (this run's the core holds itself).
  const record = await openRecord(messageBox);
  keepRecord(record);
  const others = await record.others();
  await guard(() => carryOut(core.readRecord(others)));
}

main();
