// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The platform as the Qt shell provides it.
#pragma once

#include "core/base/platform.h"

namespace valtoria {

class QtPlatform final : public Platform {
 public:
  void MessageBox(const std::string& text) override;
  void Beep() override;
  [[noreturn]] void Exit(int code) override;
  std::int64_t CalendarTime() override;
  void OpenHelpWindow() override;
};

}  // namespace valtoria
