# SPDX-FileCopyrightText: 2026 The Valtoria team
# SPDX-License-Identifier: GPL-3.0-or-later

# Core files go to valtoria_core, Qt files to valtoria_shell.
target_sources(valtoria_core PRIVATE
  reactions/balance.cpp
  reactions/compound_weights.cpp
  reactions/reaction_entry.cpp
  reactions/reaction_items.cpp
  reactions/reaction_layout.cpp
  reactions/reaction_level.cpp
  reactions/reaction_plan.cpp
  reactions/reaction_problem.cpp
  reactions/reaction_steps.cpp
  reactions/reactions_model.cpp
  reactions/weight_text.cpp
)
# The Qt files: not in a build of the core alone (the web page's).
if(TARGET valtoria_shell)
  target_sources(valtoria_shell PRIVATE
    reactions/reactions_screen.cpp
  )
endif()
