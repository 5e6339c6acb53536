// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/ui/palette.h"

namespace valtoria {

namespace {
bool high_contrast = false;
}  // namespace

const Palette& CurrentPalette() {
  return high_contrast ? kHighContrastPalette : kClassicPalette;
}

void SetHighContrast(bool on) {
  high_contrast = on;
}

bool HighContrast() {
  return high_contrast;
}

}  // namespace valtoria
