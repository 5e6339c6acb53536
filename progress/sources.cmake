# SPDX-FileCopyrightText: 2026 The Valtoria team
# SPDX-License-Identifier: GPL-3.0-or-later

# Core files go to valtoria_core, Qt files to valtoria_shell.
target_sources(valtoria_core PRIVATE
  progress/item_progress.cpp
  progress/mastery.cpp
  progress/progress_print.cpp
  progress/progress_record.cpp
  progress/progress_words.cpp
  progress/stored_record.cpp
)
# The Qt files: not in a build of the core alone (the web page's).
if(TARGET valtoria_shell)
  target_sources(valtoria_shell PRIVATE
    progress/progress_chart.cpp
    progress/progress_recorder.cpp
    progress/progress_store.cpp
    progress/progress_window.cpp
  )

  # The chart, drawn by Qt Charts, is a module of its own that the progress window loads when it
  # first opens, so that the program does not load Qt Charts at start. It uses nothing of the
  # program's own libraries. Built beside the program; installed in a folder of its own, two levels
  # below the library folder so the package gets no ldconfig calls for a module nobody links to.
  include(GNUInstallDirs)
  set(VALTORIA_CHART_DIR ${CMAKE_INSTALL_LIBDIR}/valtoria/modules)
  file(RELATIVE_PATH chart_from_bindir /${CMAKE_INSTALL_BINDIR} /${VALTORIA_CHART_DIR})
  add_library(valtoria_chart MODULE progress/chart_module.cpp)
  target_include_directories(valtoria_chart PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(valtoria_chart PRIVATE Qt6::Charts Qt6::Widgets)
  set_target_properties(valtoria_chart PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY
                                                             ${CMAKE_BINARY_DIR})
  valtoria_warnings(valtoria_chart)
  add_dependencies(valtoria_shell valtoria_chart)
  set_source_files_properties(progress/progress_chart.cpp PROPERTIES COMPILE_DEFINITIONS
    "VALTORIA_CHART_MODULE_NAME=\"valtoria_chart${CMAKE_SHARED_MODULE_SUFFIX}\";VALTORIA_CHART_MODULE_FROM_BINDIR=\"${chart_from_bindir}\"")
endif()
