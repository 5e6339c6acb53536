// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window and the menus before a practice screen, each bound to the core's navigation
// model; the ways out of a screen. The desktop's desktop/app/navigation.
import { placeTold } from './announcer.js';
import { knownCourse, pickCourseFile, rememberCourse } from './course_files.js';
import { readability, setReadability } from './readability.js';
import { carryOut, core, guard, own, release, releaseAll } from './session.js';
import {
  buildDialog, button, checkBox, el, messageBox, onClick, screens, setCaption, showModal,
} from './template_dialog.js';

// The page starts again at the main window: after Exit Pgm (a page cannot end) and after the end
// of the program.
export function restart() {
  for (const dialog of screens().querySelectorAll('dialog')) dialog.remove();
  // The open screens' models go with their screens, after a fatal error too.
  releaseAll();
  placeTold();
  core.start();
  mainWindow();
}

// Binds each button of the menu's table to its model: the step a click leads to is followed,
// `paint` shows what the model then holds, `back` runs when a screen it opened has closed.
/**
 * @param {{ dialog: HTMLDialogElement, controls: Map<number, HTMLElement> }} screen
 * @param {number} id
 * @param {{ paint?: (menu: import('./valtoria.js').Menu) => void,
 *   back?: () => Promise<void>,
 *   askForCourse?: (menu: import('./valtoria.js').Menu) => Promise<void> }} [how]
 */
export function bindMenu(screen, id,
  { paint = () => {}, back = async () => {}, askForCourse = async () => {} } = {}) {
  const menu = own(new core.Menu(id));
  for (const control of menu.buttons()) {
    const press = async () => {
      const step = menu.click(control);
      paint(menu);
      await carryOut(step.events);
      if (step.kind === 'course') {
        await askForCourse(menu);
        paint(menu);
      } else if (await follow(screen, step)) {
        await back();
      }
    };
    const box = checkBox(screen, control);
    if (box) box.addEventListener('change', () => guard(press));
    else onClick(screen, control, press);
  }
  paint(menu);
  return menu;
}

// Shows the menu; its model goes when it closes (unless a restart took it first).
export function showMenu(screen, menu) {
  return showModal(screen).finally(() => release(menu));
}

// What a menu's step asks for; true when it opened a screen that has closed again. Its help
// window came with its events.
export async function follow(screen, step) {
  switch (step.kind) {
    case 'screen':
      await openScreen(step.screen);
      return true;
    case 'tell':
      await messageBox(step.text);
      return false;
    case 'end':
      exitPgm(screen)();
      return false;
    default:
      return false;
  }
}

// The practice screens' modules are not needed by the main window: the page fetches them once it
// shows (app.js), and each is imported when its screen first opens.
export async function openScreen(id) {
  const open = new Map([
    [core.BOOK_SELECTION, bookSelection],
    [core.ACTIVITY_MENU, activityMenu],
    [core.NAMING_MODE_MENU, namingMode],
    [core.NAMING_SCREEN, async () => (await import('./naming_screen.js')).namingScreen()],
    [core.REACTIONS_SCREEN, async () => (await import('./reactions_screen.js')).reactionsScreen()],
    [core.PROGRESS_WINDOW, async () => (await import('./progress_window.js')).progressWindow()],
  ]).get(id);
  return open?.();
}

export function mainWindow() {
  const screen = buildDialog(core.MAIN_WINDOW);
  screen.dialog.classList.add('main-window');
  for (const { id, text } of core.mainWindowTexts()) screen.controls.get(id).textContent = text;
  const contrast = checkBox(screen, core.MAIN_HIGH_CONTRAST);
  contrast.checked = readability.highContrast;
  contrast.addEventListener('change', () => setReadability({ highContrast: contrast.checked }));
  const sizes = screen.controls.get(core.MAIN_TEXT_SIZE);
  for (const percent of core.textSizes()) sizes.add(new Option(`${percent}%`, String(percent)));
  sizes.value = String(readability.textSize);
  sizes.addEventListener('change', () => setReadability({ textSize: Number(sizes.value) }));
  bindMenu(screen, core.MAIN_WINDOW);
  // The site's pages for teachers, the course maker and the class view: inside the window, as a
  // modal screen puts all outside it out of reach.
  screen.dialog.append(el('p', { className: 'maker-link' },
    el('a', { href: 'maker.html' }, 'Make a course (for teachers)'), ' ',
    el('a', { href: 'class.html' }, 'See the class (for teachers)')));
  // A page cannot end: Exit Pgm starts again here.
  onClick(screen, core.IDCANCEL, exitPgm(screen));
  button(screen, core.MAIN_CONTINUE).dataset.autofocus = '';
  showModal(screen, () => {});
  document.getElementById('loading')?.remove();
  document.body.dataset.ready = '1';
  document.body.dataset.readyMs = String(performance.now());
}

export function exitPgm(screen) {
  return () => { screen.close(core.IDCANCEL); restart(); };
}

export function bookSelection() {
  const screen = buildDialog(core.BOOK_SELECTION);
  const paint = (menu) => {
    for (const { id, ticked } of menu.bookBoxes()) checkBox(screen, id).checked = ticked;
    paintCourseBox(screen, menu.courseBox());
  };
  // "Open a course file...": the student's file, offered and ticked, and kept for the next
  // visit; or what is wrong with it told, and the choice before kept.
  const askForCourse = async (menu) => {
    const picked = await pickCourseFile();
    if (!picked) return;
    const fault = menu.openedCourse(picked.source, picked.text);
    if (fault) {
      await messageBox(fault);
      return;
    }
    rememberCourse(picked);
  };
  const menu = bindMenu(screen, core.BOOK_SELECTION, { paint, askForCourse });
  let open = true;
  const shown = showMenu(screen, menu).finally(() => { open = false; });
  // The course beside the site or the one opened last, offered once it has arrived, if the
  // selection is still open.
  guard(async () => {
    const known = await knownCourse();
    if (!open) return;
    const fault = known && menu.offerCourse(known.source, known.text);
    paint(menu);
    if (fault) await messageBox(fault);
  });
  return shown;
}

// The course box: shown while a course is offered, captioned and named with its title.
function paintCourseBox(screen, box) {
  const label = screen.controls.get(core.BOOKS_COURSE);
  label.hidden = !box;
  if (!box) return;
  const input = label.querySelector('input');
  input.checked = box.ticked;
  input.removeAttribute('aria-label');
  if (label.dataset.title !== box.title) {
    label.dataset.title = box.title;
    label.replaceChildren(input, ` ${box.title}`);
  }
}

export function activityMenu() {
  const screen = buildDialog(core.ACTIVITY_MENU);
  // The items due today, in the Progress button's caption and description, each time the menu
  // shows and when the student comes back to it.
  const progress = button(screen, core.ACTIVITY_PROGRESS);
  const showDue = async () => {
    const text = core.progressButton();
    setCaption(screen, progress, text.caption);
    progress.setAttribute('aria-description', text.description);
    await carryOut(text.events);
  };
  const menu = bindMenu(screen, core.ACTIVITY_MENU, { back: showDue });
  onClick(screen, core.IDCANCEL, () => screen.close(core.IDCANCEL));
  const shown = showMenu(screen, menu);
  guard(showDue);
  return shown;
}

export function namingMode() {
  const screen = buildDialog(core.NAMING_MODE_MENU);
  const menu = bindMenu(screen, core.NAMING_MODE_MENU);
  onClick(screen, core.IDCANCEL, () => screen.close(core.IDCANCEL));
  return showMenu(screen, menu);
}

// A practice screen's ways out: Back (and Escape) to the menu, Exit Pgm to the start; the
// question on screen is left first, and the model goes with the screen.
export function leaveBy(screen, model, backId, exitId) {
  const leave = (close) => () => {
    const { events } = model.leave();
    release(model);
    close();
    return carryOut(events);
  };
  const back = leave(() => screen.close(backId));
  onClick(screen, backId, back);
  onClick(screen, exitId, leave(exitPgm(screen)));
  return showModal(screen, () => guard(back));
}
