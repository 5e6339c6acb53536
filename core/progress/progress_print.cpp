// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/progress/progress_print.h"

#include <string>
#include <vector>

#include "core/help/help_output.h"

namespace valtoria {

namespace {

// Shared by the three printers below, so that each record has the same layout: the asterisk line,
// an empty line, the heading with the tag, then the lines in their order.
void PrintLines(std::span<const std::string> lines, const char* tag = kProgressTag) {
  PrintToHelpFile([&] {
    WriteHelpLine(HelpAsteriskLine() + "\n\n");
    WriteHelpLine(HelpHeadingLine(tag));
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

// The caller has already laid out these lines; only the tag differs from the other two tables.
void PrintClassTable(std::span<const std::string> lines) {
  PrintLines(lines, kClassTag);
}

}  // namespace valtoria
