# SPDX-FileCopyrightText: 2026 The Valtoria team
# SPDX-License-Identifier: GPL-3.0-or-later

# The Qt files: not in a build of the core alone (the web page's).
if(TARGET valtoria_shell)
  target_sources(valtoria_shell PRIVATE
    app/command_line.cpp
    app/debug_picker.cpp
    app/navigation.cpp
    app/qt_platform.cpp
    app/readability.cpp
    app/shell.cpp
    app/valtoria_app.cpp
  )
endif()
