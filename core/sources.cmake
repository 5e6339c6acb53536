# SPDX-FileCopyrightText: 2026 The Valtoria team
# SPDX-License-Identifier: GPL-3.0-or-later

# The core's files, by folder: plain C++, no Qt.
target_sources(valtoria_core PRIVATE
  core/base/platform.cpp
  core/base/sstextout.cpp
  core/base/text.cpp

  core/course/catalogue.cpp
  core/course/course_file.cpp
  core/course/scorm_manifest.cpp

  core/engine/compound.cpp
  core/engine/compound_name.cpp
  core/engine/compound_sweep.cpp
  core/engine/formula.cpp
  core/engine/no_compound.cpp
  core/engine/random.cpp
  core/engine/run_start.cpp
  core/engine/smart_search.cpp

  core/help/crash_report.cpp
  core/help/explanation_topics.cpp
  core/help/help_output.cpp
  core/help/program_info.cpp
  core/help/reaction_weights.cpp

  core/naming/accepted_names.cpp
  core/naming/answer_kind.cpp
  core/naming/answer_text.cpp
  core/naming/explain_name_to_struct.cpp
  core/naming/explain_struct_to_name.cpp
  core/naming/formula_check.cpp
  core/naming/formula_remarks.cpp
  core/naming/name_check.cpp
  core/naming/name_remarks.cpp
  core/naming/naming_flow.cpp
  core/naming/naming_model.cpp
  core/naming/written_ion.cpp

  core/navigation/navigation_model.cpp

  core/practice/fsrs.cpp
  core/practice/item_memory.cpp
  core/practice/practice_focus.cpp
  core/practice/practice_items.cpp
  core/practice/practice_plan.cpp
  core/practice/problem_reviews.cpp

  core/progress/assignment.cpp
  core/progress/assignment_file.cpp
  core/progress/class_model.cpp
  core/progress/class_view.cpp
  core/progress/item_progress.cpp
  core/progress/mastery.cpp
  core/progress/platform_session.cpp
  core/progress/progress_model.cpp
  core/progress/progress_print.cpp
  core/progress/progress_record.cpp
  core/progress/progress_words.cpp
  core/progress/stored_record.cpp
  core/progress/student_export.cpp
  core/progress/suspend_data.cpp

  core/reactions/balance.cpp
  core/reactions/compound_weights.cpp
  core/reactions/reaction_entry.cpp
  core/reactions/reaction_items.cpp
  core/reactions/reaction_layout.cpp
  core/reactions/reaction_level.cpp
  core/reactions/reaction_plan.cpp
  core/reactions/reaction_problem.cpp
  core/reactions/reaction_steps.cpp
  core/reactions/reactions_model.cpp
  core/reactions/weight_text.cpp

  core/state/books.cpp
  core/state/fatal_error.cpp
  core/state/practice.cpp
  core/state/program_state.cpp

  core/templates/dialog_templates.cpp
)
