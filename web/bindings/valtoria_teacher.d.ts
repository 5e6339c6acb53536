// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The teachers' pages' core: the student's types, the maker's and the class view's added.
import type { CoreOptions, ValtoriaTeacher } from './valtoria.js';

export * from './valtoria.js';
export default function createValtoria(options?: CoreOptions): Promise<ValtoriaTeacher>;

declare module './valtoria.js' {
  interface ValtoriaTeacher {
    /** assignment.json of the part ("naming", "reactions", "both") and the passing share in
     * percent (null for none, NaN for a field holding no number), or what is wrong, the field
     * named. */
    assignmentFile(part: string, percent: number | null):
      { text: string; fault: null } | { text: null; fault: string };
    /** imsmanifest.xml of a package (12 or 2004) of the files, its identifier the course text's. */
    scormManifest(version: number, title: string, courseText: string, files: string[]): string;
  }
}
