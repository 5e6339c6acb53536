// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/navigation/navigation_model.h"

#include <algorithm>

#include "core/state/books.h"

namespace valtoria {

namespace {
// The table lists each menu's buttons together.
std::span<const MenuButton> ButtonsOf(int dialog) {
  const std::span<const MenuButton> all = kMenuButtons;
  const auto of = [dialog](const MenuButton& b) { return b.dialog == dialog; };
  const auto first = std::find_if(all.begin(), all.end(), of);
  const auto last = std::find_if_not(first, all.end(), of);
  return {first, last};
}
}  // namespace

NavigationModel::NavigationModel(ProgramState& s, int dialog)
    : s_(s), buttons_(ButtonsOf(dialog)) {}

NavigationStep NavigationModel::Click(int control) {
  const auto button = std::find_if(buttons_.begin(), buttons_.end(),
                                   [control](const MenuButton& b) { return b.control == control; });
  if (button == buttons_.end()) return {};
  if (button->needs_book && s_.eBook == BOOK_NONE) return NavigationStep::Tell(kSelectABookFirst);
  if (const StateSetting& set = button->sets; set.field != nullptr) s_.*set.field = set.value;
  // A book box loads its book on every click, the ticked one's too.
  if (button->sets.field == &ProgramState::eBook) {
    ticked_ = control;
    InitializeChemicalData();
  }
  if (button->step.kind == NavigationStep::Kind::kOpenHelp) s_.eHelp_Data = button->step.topic;
  return button->step;
}

}  // namespace valtoria
