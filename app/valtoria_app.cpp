// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/valtoria_app.h"

#include "app/navigation.h"

namespace valtoria {

bool CValtoriaApp::InitInstance() {
  CValtoriaDlg dialog;
  dialog.DoModal();
  return false;
}

}  // namespace valtoria
