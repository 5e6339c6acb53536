# SPDX-FileCopyrightText: 2026 The Valtoria team
# SPDX-License-Identifier: GPL-3.0-or-later

# The platform interface, the subscript painter and the text helpers: plain C++ that needs no
# other folder, used by every core folder and by the shell.
target_sources(valtoria_core PRIVATE
  base/platform.cpp
  base/sstextout.cpp
  base/text.cpp
)
