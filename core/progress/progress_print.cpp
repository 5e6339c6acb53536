// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/progress/progress_print.h"

#include <string>
#include <vector>

#include "core/help/help_output.h"

namespace valtoria {

namespace {

void PrintLines(const std::vector<std::string>& lines) {
  PrintToHelpFile([&] {
    WriteHelpLine(HelpAsteriskLine() + "\n\n");
    WriteHelpLine(HelpHeadingLine(kProgressTag));
    for (const std::string& line : lines) WriteHelpLine(line);
  });
}

}  // namespace

void PrintProgressTable(std::string_view title, std::string_view row_heading,
                        std::span<const ProgressRow> rows) {
  PrintLines(ProgressTableLines(title, row_heading, rows));
}

void PrintItemTable(std::string_view title, std::span<const ItemRow> rows) {
  PrintLines(ItemTableLines(title, rows));
}

}  // namespace valtoria
