// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the page finds course files: one put beside the site as course.json (a teacher's zip
// carries it), the one opened last (kept in the browser), and one the student opens from the
// device. The desktop's desktop/app/course_files.
const BESIDE = 'course.json';
const KEPT = { name: 'Course/Name', text: 'Course/Text' };
// A course file is small; a byte past the limit lets the core say a larger one is too large.
const LIMIT = (1 << 20) + 1;

/** @typedef {{ source: string, text: string }} CourseFile */

// A file a teacher put beside the site (the course, a package's assignment): its text, or null
// when there is none or the page is offline.
/** @param {string} name */
export async function besideTheSite(name) {
  try {
    const response = await fetch(name, { cache: 'no-cache' });
    return response.ok ? await response.text() : null;
  } catch {
    return null;
  }
}

// The course beside the site, else the one opened last; null for none.
/** @returns {Promise<CourseFile | null>} */
export async function knownCourse() {
  const beside = await besideTheSite(BESIDE);
  if (beside !== null) return { source: BESIDE, text: beside };
  try {
    const text = localStorage.getItem(KEPT.text);
    return text === null ? null : { source: localStorage.getItem(KEPT.name) ?? BESIDE, text };
  } catch {
    return null;
  }
}

// Kept for the next visit, where the browser lets the page keep it.
/** @param {CourseFile} course */
export function rememberCourse({ source, text }) {
  try {
    localStorage.setItem(KEPT.name, source);
    localStorage.setItem(KEPT.text, text);
  } catch {
    // Not kept: the course serves for this visit.
  }
}

// The file the student picks from the device; null when they cancel.
/** @returns {Promise<CourseFile | null>} */
export function pickCourseFile() {
  return new Promise((resolve) => {
    const input = document.createElement('input');
    input.type = 'file';
    input.accept = '.json,application/json';
    input.hidden = true;
    input.addEventListener('change', async () => {
      const file = input.files?.[0];
      input.remove();
      resolve(file ? { source: file.name, text: await file.slice(0, LIMIT).text() } : null);
    });
    input.addEventListener('cancel', () => { input.remove(); resolve(null); });
    document.body.append(input);
    input.click();
  });
}
