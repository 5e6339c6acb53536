// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The developers' "Software Debug" screen: ticking one of twelve example compounds selects
// the ion categories that compound comes from, for the next naming question.
#pragma once

#include <array>

#include "desktop/ui/template_dialog.h"

namespace valtoria {

class CSWDebug : public TemplateDialog {
  Q_OBJECT

 public:
  // The twelve active boxes, by box number 1 to 12.
  static constexpr std::array<int, 12> kBoxIds = {1057, 1058, 1059, 1060, 1061, 1062,
                                                  1063, 1064, 1065, 1066, 1068, 1073};

  explicit CSWDebug(QWidget* parent = nullptr);

  // Clears the twelve boxes and ticks box n, in the boxes and in iDebugBoxState. A number
  // outside 1 to 12 is an internal fault.
  void Turn_Buttons_Off(int n);

 private:
  void OnInitDialog();
  void OnBnClickedBox(int n);
};

}  // namespace valtoria
