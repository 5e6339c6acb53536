// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/ui/text_size.h"

#include <algorithm>

namespace valtoria {

namespace {
int chosen_size = kNormalTextSize;
}  // namespace

bool IsTextSize(int percent) {
  return std::find(kTextSizes.begin(), kTextSizes.end(), percent) != kTextSizes.end();
}

int TextSize() {
  return chosen_size;
}

void SetTextSize(int percent) {
  if (IsTextSize(percent)) chosen_size = percent;
}

int FittedTextSize(int chosen, const QSize& room, const std::function<QSize(int)>& size_at) {
  // A choice below the floor starts at the floor, so the loop is skipped and size_at is not
  // called.
  int size = std::max(chosen, kSmallestFittedSize);
  // Steps down one percent at a time: from 100 with room for 98, size_at is asked for 100, 99 and
  // 98. The floor is returned unmeasured and may not fit.
  while (size > kSmallestFittedSize) {
    const QSize needed = size_at(size);
    if (needed.width() <= room.width() && needed.height() <= room.height()) break;
    --size;
  }
  return size;
}

}  // namespace valtoria
