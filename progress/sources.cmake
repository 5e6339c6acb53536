# SPDX-FileCopyrightText: 2026 The Valtoria team
# SPDX-License-Identifier: GPL-3.0-or-later

# Core files go to valtoria_core, Qt files to valtoria_shell.
target_sources(valtoria_core PRIVATE
  progress/progress_record.cpp
  progress/progress_words.cpp
)
