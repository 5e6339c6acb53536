// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The teachers' pages' core: the student's types, the maker's and the class view's added.
import type { CoreOptions, ValtoriaTeacher } from './valtoria.js';

export * from './valtoria.js';
export default function createValtoria(options?: CoreOptions): Promise<ValtoriaTeacher>;
