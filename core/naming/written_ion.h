// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Which of the book's anions a wrong answer wrote in the place of the compound's: "sulfite" for
// sodium sulfate written Na2SO3 or named sodium sulfite. What a teacher reads as "written as
// sulfite" in the class view.
#pragma once

#include <string>
#include <string_view>

#include "core/engine/compound.h"
#include "core/state/practice.h"
#include "core/state/program_state.h"

namespace valtoria {

// The book's name of the anion the typed answer has where the compound's anion belongs; empty
// when it has the compound's own, none of the book's, or the rest of the answer is not the
// compound's (the diagnosis cannot tell which part went wrong).
std::string WrittenAnion(const ProgramState& s, const Compound& c, std::string_view typed,
                         Activity activity);

}  // namespace valtoria
