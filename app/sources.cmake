# SPDX-FileCopyrightText: 2026 The Valtoria team
# SPDX-License-Identifier: GPL-3.0-or-later

target_sources(valtoria_shell PRIVATE
  app/command_line.cpp
  app/debug_picker.cpp
  app/navigation.cpp
  app/qt_platform.cpp
  app/readability.cpp
  app/shell.cpp
  app/valtoria_app.cpp
)
