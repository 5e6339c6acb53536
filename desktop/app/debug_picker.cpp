// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/app/debug_picker.h"

#include <QCheckBox>

#include "core/state/categories.h"
#include "core/state/fatal_error.h"
#include "core/state/program_state.h"

namespace valtoria {

namespace {

// The categories each box's compound comes from, in the order of the category table.
constexpr std::array<CategoryFlags, 12> kBoxCategories = {{
    {1, 0, 0, 0, 1, 0, 0, 0},  // 1057 NaOH
    {1, 0, 0, 0, 1, 0, 0, 0},  // 1058 Li2CO3
    {1, 0, 0, 0, 1, 0, 0, 0},  // 1059 Ca(OH)2
    {0, 0, 0, 0, 0, 0, 1, 0},  // 1060 H2SO4
    {0, 0, 1, 0, 1, 0, 0, 0},  // 1061 FeCl3
    {0, 0, 1, 0, 1, 0, 0, 0},  // 1062 Hg2I2
    {0, 0, 0, 1, 1, 0, 0, 0},  // 1063 BF3
    {0, 1, 0, 0, 1, 0, 0, 0},  // 1064 NH4OH
    {0, 1, 0, 0, 1, 0, 0, 0},  // 1065 (NH4)2CO3
    {0, 1, 0, 0, 1, 0, 0, 0},  // 1066 AlCl3
    {0, 1, 0, 0, 0, 1, 0, 0},  // 1068 NH4HCO3
    {0, 0, 1, 0, 0, 1, 0, 0},  // 1073 Fe2(SO4)3
}};

}  // namespace

CSWDebug::CSWDebug(QWidget* parent) : TemplateDialog(134, parent, DialogColouring::kPicker) {
  for (int n = 1; n <= 12; ++n) {
    connect(CheckBox(kBoxIds[n - 1]), &QCheckBox::clicked, this, [this, n] { OnBnClickedBox(n); });
  }
  // 1074 stands for a compound not made yet: it only toggles its own tick.
  OnInitDialog();
}

void CSWDebug::OnInitDialog() {
  const ProgramState& s = State();
  for (std::size_t i = 0; i < kBoxIds.size(); ++i) {
    SetCheck(kBoxIds[i], s.iDebugBoxState[i] == 1 ? 1 : 0);
  }
  SetCheck(1074, 0);
}

void CSWDebug::OnBnClickedBox(int n) {
  ProgramState& s = State();
  const std::size_t i = static_cast<std::size_t>(n - 1);
  s.iDebugBoxState[i] = GetCheck(kBoxIds[i]);
  // A cleared box leaves the categories of the last pick.
  if (s.iDebugBoxState[i] != 1) return;
  Turn_Buttons_Off(n);
  SetCategoryFlags(s, kBoxCategories[i]);
}

void CSWDebug::Turn_Buttons_Off(int n) {
  if (n < 1 || n > 12) ReportFatalError("ERROR CSWDebug::Turn_Buttons_Off");
  ProgramState& s = State();
  for (std::size_t i = 0; i < kBoxIds.size(); ++i) {
    SetCheck(kBoxIds[i], 0);
    s.iDebugBoxState[i] = 0;
  }
  SetCheck(kBoxIds[static_cast<std::size_t>(n - 1)], 1);
  s.iDebugBoxState[static_cast<std::size_t>(n - 1)] = 1;
}

}  // namespace valtoria
