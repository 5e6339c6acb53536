// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/app/valtoria_app.h"

#include "desktop/app/navigation.h"

namespace valtoria {

bool CValtoriaApp::InitInstance() {
  CValtoriaDlg dialog;
  dialog.DoModal();
  return false;
}

}  // namespace valtoria
