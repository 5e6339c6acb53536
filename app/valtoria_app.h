// The application object: runs the main window and ends when it closes.
#pragma once

namespace valtoria {

class CValtoriaApp {
 public:
  // Runs the main window modally; returns false so the program ends when it closes.
  bool InitInstance();
};

}  // namespace valtoria
