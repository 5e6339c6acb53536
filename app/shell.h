// Start-up of the Qt shell shared by the program, its tests and tools.
#pragma once

class QApplication;

namespace valtoria {

// Style, fonts and icon every window of the program uses.
void ConfigureApplication(QApplication& app);

}  // namespace valtoria
