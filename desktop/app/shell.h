// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up of the Qt shell shared by the program, its tests and tools.
#pragma once

class QApplication;

namespace valtoria {

// The name, version, desktop entry and settings file the program uses; needs no application
// object yet.
void NameApplication();

// NameApplication, and the style, fonts and icon every window of the program uses.
void ConfigureApplication(QApplication& app);

// ConfigureApplication, and the Qt platform installed for the core: how the program and its
// tools start.
void StartShell(QApplication& app);

}  // namespace valtoria
