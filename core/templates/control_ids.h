// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The controls the shells bind by number, named once for both: the desktop's widgets and the
// page's elements are found by these.
#pragma once

namespace valtoria {

namespace main_window_controls {
inline constexpr int kContinue = 1002;
inline constexpr int kHighContrast = 1160;
inline constexpr int kTextSize = 1161;
}  // namespace main_window_controls

namespace help_window_controls {
inline constexpr int kText = 1007;
inline constexpr int kPrint = 1120;
}  // namespace help_window_controls

namespace book_selection_controls {
inline constexpr int kCourse = 1164;      // the course file offered, its title the caption
inline constexpr int kOpenCourse = 1165;  // "Open a course file..."
}  // namespace book_selection_controls

namespace activity_menu_controls {
inline constexpr int kProgress = 1150;
}  // namespace activity_menu_controls

namespace naming_controls {
inline constexpr int kSpareBox = 1021;
inline constexpr int kAnswerBox = 1028;
inline constexpr int kProcessAnswer = 1029;
inline constexpr int kGenerate = 1030;
inline constexpr int kShowWhy = 1032;
inline constexpr int kExitPgm = 1034;
inline constexpr int kDisplayAnswers = 1036;
inline constexpr int kTotallyRandom = 1037;
inline constexpr int kWeakSpotsFirst = 1052;
inline constexpr int kReason = 1053;
}  // namespace naming_controls

namespace reactions_controls {
inline constexpr int kGenerate = 1050;
inline constexpr int kCheck = 1075;
inline constexpr int kExitPgm = 1077;
inline constexpr int kRandomReactants = 1099;
inline constexpr int kPeriodicTable = 1137;
inline constexpr int kWeakSpotsFirst = 1143;
inline constexpr int kReason = 1144;
inline constexpr int kEntryBox = 1478;
}  // namespace reactions_controls

namespace progress_controls {
inline constexpr int kActivity = 1601;
inline constexpr int kPeriod = 1602;
inline constexpr int kChart = 1603;
inline constexpr int kTable = 1604;
inline constexpr int kNote = 1605;
inline constexpr int kPrint = 1606;
inline constexpr int kExport = 1607;
inline constexpr int kClear = 1608;
inline constexpr int kActivityLabel = 1609;
inline constexpr int kPeriodLabel = 1610;
inline constexpr int kViewLabel = 1611;
inline constexpr int kView = 1612;
}  // namespace progress_controls

namespace class_view_controls {
inline constexpr int kOpenFiles = 1701;
inline constexpr int kOpenFolder = 1702;
inline constexpr int kCourseLabel = 1703;
inline constexpr int kCourse = 1704;
inline constexpr int kTitle = 1705;  // the title, or the prompt when no file is open
inline constexpr int kItems = 1706;
inline constexpr int kChart = 1707;
inline constexpr int kChartWords = 1708;
inline constexpr int kStudents = 1709;
inline constexpr int kLeftOut = 1710;
inline constexpr int kPrint = 1711;
inline constexpr int kExport = 1712;
inline constexpr int kLeftOutLabel = 1713;
}  // namespace class_view_controls

}  // namespace valtoria
