# SPDX-FileCopyrightText: 2026 The Valtoria team
# SPDX-License-Identifier: GPL-3.0-or-later

target_sources(valtoria_core PRIVATE
  data/books.cpp
  data/fatal_error.cpp
  data/practice.cpp
  data/program_state.cpp
)
