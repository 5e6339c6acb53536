// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Fatal reports of the engine's fixed messages (no values): the text goes through csWork.
#pragma once

#include "core/state/fatal_error.h"
#include "core/state/program_state.h"

namespace valtoria {

[[noreturn]] inline void ReportFixedFatal(const char* text) {
  State().csWork = text;
  ReportFatalError(State().csWork);
}

}  // namespace valtoria
