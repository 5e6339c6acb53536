// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Frames the page its query names.
const frame = Object.assign(document.createElement('iframe'),
  { src: new URLSearchParams(location.search).get('src'), title: 'Course' });
document.body.append(frame);
