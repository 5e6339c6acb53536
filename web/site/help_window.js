// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The help window: a topic's lines, PRINT and Return. The desktop's desktop/help/help_window.
import { tell } from './announcer.js';
import { exitPgm } from './navigation.js';
import { carryOut, core } from './session.js';
import { buildDialog, offerDownload, onClick, showModal } from './template_dialog.js';

// The help window: the topic's lines, PRINT (the same report text, offered as a download),
// Return; Escape returns too.
export async function helpWindow(help) {
  const screen = buildDialog(core.HELP_WINDOW);
  const list = screen.controls.get(core.HELP_TEXT);
  const pre = document.createElement('pre');
  pre.className = 'help-text';
  pre.textContent = help.lines.map((line) => line.replace(/\n+$/, '')).join('\n');
  list.append(pre);
  list.dataset.autofocus = '';
  onClick(screen, core.HELP_PRINT, async () => {
    const report = core.printHelp();
    offerReport(report.text, report.file);
    await carryOut(report.events);
  });
  const back = () => { core.helpClosed(); screen.close(core.IDOK); };
  onClick(screen, core.IDOK, back);
  onClick(screen, core.IDCANCEL, exitPgm(screen));
  return showModal(screen, back);
}

// PRINT's report, as the desktop writes it to ValtoriaHelp.txt: the whole file offered as a
// download, and what this PRINT added to it handed to the browser's print.
export function offerReport(text, file) {
  const before = document.body.dataset.printed ?? '';
  offerDownload(file, text);
  document.body.dataset.printed = text;
  tell(`Added to ${file}, offered as a download and to print.`);
  document.getElementById('printout').textContent =
    text.startsWith(before) ? text.slice(before.length) : text;
  window.print();
}
