# SPDX-FileCopyrightText: 2026 The Valtoria team
# SPDX-License-Identifier: GPL-3.0-or-later

target_sources(valtoria_core PRIVATE
  engine/compound.cpp
  engine/compound_name.cpp
  engine/compound_sweep.cpp
  engine/fsrs.cpp
  engine/item_memory.cpp
  engine/practice_focus.cpp
  engine/practice_items.cpp
  engine/practice_plan.cpp
  engine/formula.cpp
  engine/random.cpp
  engine/run_start.cpp
  engine/smart_search.cpp
)
