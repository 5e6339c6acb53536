# SPDX-FileCopyrightText: 2026 The Valtoria team
# SPDX-License-Identifier: GPL-3.0-or-later

# The desktop shell's files, by folder: Qt Widgets over the core.
target_sources(valtoria_shell PRIVATE
  desktop/app/command_line.cpp
  desktop/app/course_files.cpp
  desktop/app/debug_picker.cpp
  desktop/app/navigation.cpp
  desktop/app/qt_platform.cpp
  desktop/app/readability.cpp
  desktop/app/shell.cpp
  desktop/app/valtoria_app.cpp

  desktop/help/help_window.cpp

  desktop/naming/naming_screen.cpp

  desktop/progress/class_window.cpp
  desktop/progress/progress_chart.cpp
  desktop/progress/progress_window.cpp

  desktop/reactions/reactions_screen.cpp

  desktop/store/progress_recorder.cpp
  desktop/store/progress_store.cpp

  desktop/ui/announcer.cpp
  desktop/ui/display_area.cpp
  desktop/ui/icon.cpp
  desktop/ui/palette.cpp
  desktop/ui/readable_style.cpp
  desktop/ui/template_dialog.cpp
  desktop/ui/text_size.cpp
  desktop/ui/whole_file.cpp
)

# The chart, drawn by Qt Charts, is a module of its own that the progress window loads when it
# first opens, so that the program does not load Qt Charts at start. It uses nothing of the
# program's own libraries. Built beside the program; installed in a folder of its own, two levels
# below the library folder so the package gets no ldconfig calls for a module nobody links to.
include(GNUInstallDirs)
set(VALTORIA_CHART_DIR ${CMAKE_INSTALL_LIBDIR}/valtoria/modules)
file(RELATIVE_PATH chart_from_bindir /${CMAKE_INSTALL_BINDIR} /${VALTORIA_CHART_DIR})
add_library(valtoria_chart MODULE desktop/progress/chart_module.cpp)
target_include_directories(valtoria_chart PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(valtoria_chart PRIVATE Qt6::Charts Qt6::Widgets)
set_target_properties(valtoria_chart PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY
                                                           ${CMAKE_BINARY_DIR})
valtoria_warnings(valtoria_chart)
add_dependencies(valtoria_shell valtoria_chart)
set_source_files_properties(desktop/progress/progress_chart.cpp PROPERTIES COMPILE_DEFINITIONS
  "VALTORIA_CHART_MODULE_NAME=\"valtoria_chart${CMAKE_SHARED_MODULE_SUFFIX}\";VALTORIA_CHART_MODULE_FROM_BINDIR=\"${chart_from_bindir}\"")
