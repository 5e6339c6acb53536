# SPDX-FileCopyrightText: 2026 The Valtoria team
# SPDX-License-Identifier: GPL-3.0-or-later

# The platform interface, the fatal-error path and the subscript painter: plain C++, used by
# every core folder and by the shell.
target_sources(valtoria_core PRIVATE
  base/fatal_error.cpp
  base/platform.cpp
  base/sstextout.cpp
  base/text.cpp
)
