// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The application object: runs the main window and ends when it closes.
#pragma once

namespace valtoria {

class CValtoriaApp {
 public:
  // Runs the main window modally; returns false so the program ends when it closes.
  bool InitInstance();
};

}  // namespace valtoria
