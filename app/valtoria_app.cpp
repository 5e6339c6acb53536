#include "app/valtoria_app.h"

#include "app/navigation.h"

namespace valtoria {

bool CValtoriaApp::InitInstance() {
  CValtoriaDlg dialog;
  dialog.DoModal();
  return false;
}

}  // namespace valtoria
