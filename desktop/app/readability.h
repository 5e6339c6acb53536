// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// How a student reads the program: the palette and the text size, chosen on the main window or
// on the command line and remembered between runs in the desktop's settings file.
#pragma once

#include "desktop/ui/text_size.h"

class QSettings;

namespace valtoria {

struct Readability {
  bool high_contrast = false;
  int text_size = kNormalTextSize;
  friend bool operator==(const Readability&, const Readability&) = default;
};

// The choices the settings hold; whatever is missing, unreadable or not offered is the default.
Readability ReadReadability(const QSettings& settings);
// Remembers one choice; a settings file that cannot be written keeps it for this run only.
void WriteHighContrast(QSettings& settings, bool on);
void WriteTextSize(QSettings& settings, int percent);

// Makes the choices the program's: the palette of every window, and the text size of every
// dialog built from now on and of the message boxes.
void UseReadability(const Readability& readability);
Readability ReadabilityInUse();

}  // namespace valtoria
