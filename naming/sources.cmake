# SPDX-FileCopyrightText: 2026 The Valtoria team
# SPDX-License-Identifier: GPL-3.0-or-later

# Core files go to valtoria_core, Qt files to valtoria_shell.
target_sources(valtoria_core PRIVATE
  naming/accepted_names.cpp
  naming/answer_kind.cpp
  naming/answer_text.cpp
  naming/explain_name_to_struct.cpp
  naming/explain_struct_to_name.cpp
  naming/formula_check.cpp
  naming/formula_remarks.cpp
  naming/name_check.cpp
  naming/name_remarks.cpp
  naming/naming_flow.cpp
  naming/naming_model.cpp
)
# The Qt files: not in a build of the core alone (the web page's).
if(TARGET valtoria_shell)
  target_sources(valtoria_shell PRIVATE
    naming/naming_screen.cpp
  )
endif()
