// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// A help window for core tests: keeps the list box items and the calls ShowHelpTopic makes.
#pragma once

#include <string>
#include <vector>

#include "core/help/help_output.h"

namespace valtoria::testing {

class RecordingHelpWindow : public HelpWindow, public HelpListBox {
 public:
  void RenewBrushes() override { calls.push_back("brushes"); }
  HelpListBox& FetchListBox() override {
    calls.push_back("list box");
    return *this;
  }
  void SetListFont() override { calls.push_back("font"); }
  void AddString(const std::string& item) override {
    items.push_back(item);
    calls.push_back("line");
  }
  void SetTabStops(const std::vector<int>& stops) override {
    tab_stops = stops;
    tab_stop_history.push_back(stops);
    calls.push_back("tab stops");
  }

  std::vector<std::string> items;
  std::vector<int> tab_stops;
  std::vector<std::vector<int>> tab_stop_history;
  std::vector<std::string> calls;
};

}  // namespace valtoria::testing
