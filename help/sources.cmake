# SPDX-FileCopyrightText: 2026 The Valtoria team
# SPDX-License-Identifier: GPL-3.0-or-later

# Core files go to valtoria_core, Qt files to valtoria_shell.
target_sources(valtoria_core PRIVATE
  help/crash_report.cpp
  help/explanation_topics.cpp
  help/help_output.cpp
  help/program_info.cpp
  help/reaction_weights.cpp
)
# The Qt files: not in a build of the core alone (the web page's).
if(TARGET valtoria_shell)
  target_sources(valtoria_shell PRIVATE
    help/help_window.cpp
  )
endif()
