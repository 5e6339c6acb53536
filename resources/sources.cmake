# SPDX-FileCopyrightText: 2026 The Valtoria team
# SPDX-License-Identifier: GPL-3.0-or-later

target_sources(valtoria_core PRIVATE
  resources/dialog_templates.cpp
)
