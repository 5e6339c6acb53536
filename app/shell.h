// Start-up of the Qt shell shared by the program, its tests and tools.
#pragma once

class QApplication;

namespace valtoria {

// Style, fonts and icon every window of the program uses.
void ConfigureApplication(QApplication& app);

// ConfigureApplication, and the Qt platform installed for the core: how the program and its
// tools start.
void StartShell(QApplication& app);

}  // namespace valtoria
