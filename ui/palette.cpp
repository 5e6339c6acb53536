// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/palette.h"

namespace valtoria {

const Palette& CurrentPalette() {
  return kClassicPalette;
}

}  // namespace valtoria
