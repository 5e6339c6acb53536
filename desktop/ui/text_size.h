// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The size of every text, chosen by the student in percent of the normal size: the dialogs and
// their painted displays grow with it, each as far as the screen lets it.
#pragma once

#include <QSize>
#include <functional>

#include "core/base/text_style.h"

namespace valtoria {

// A dialog is never made smaller than this to fit a screen.
inline constexpr int kSmallestFittedSize = 50;
// What a desktop's window frame (title bar and borders) takes around a dialog, which is not
// known before the dialog is shown.
inline constexpr QSize kWindowFrameAllowance(16, 48);

bool IsTextSize(int percent);

// The size chosen; a size that is not offered leaves the choice as it was.
int TextSize();
void SetTextSize(int percent);

// The largest size from `chosen` down at which a window of size_at(size) fits into room, the
// chosen size itself when it fits; never below kSmallestFittedSize.
int FittedTextSize(int chosen, const QSize& room, const std::function<QSize(int)>& size_at);

}  // namespace valtoria
