# SPDX-FileCopyrightText: 2026 The Valtoria team
# SPDX-License-Identifier: GPL-3.0-or-later

# The shell's building blocks under every screen: the dialog builder, the display area, the
# palettes, the text size, the style and the icon.
# The Qt files: not in a build of the core alone (the web page's).
if(TARGET valtoria_shell)
  target_sources(valtoria_shell PRIVATE
    ui/announcer.cpp
    ui/display_area.cpp
    ui/icon.cpp
    ui/palette.cpp
    ui/readable_style.cpp
    ui/template_dialog.cpp
    ui/text_size.cpp
  )
endif()
