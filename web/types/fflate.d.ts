// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The zip library as the built site holds it (fflate.js, copied from npm fflate by the build):
// its own types, for `tsc --checkJs`.
export { strToU8, zipSync } from '../../tests/web/node_modules/fflate/esm/browser.js';
