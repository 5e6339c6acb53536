// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Starting a test from the state a run of the program is in.
#pragma once

#include "core/engine/run_start.h"
#include "core/state/books.h"
#include "core/state/program_state.h"

namespace valtoria::testing {

// The process-start state, then the start values the main window sets when it opens.
inline void StartFreshRun() {
  RestoreProcessStartState();
  SetStartValues();
}

// What a click on a book box does.
inline void LoadBook(int book) {
  State().eBook = book;
  InitializeChemicalData();
}

}  // namespace valtoria::testing
