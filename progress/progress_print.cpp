// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/progress_print.h"

#include "help/help_output.h"

namespace valtoria {

// All writing happens inside the callback given to PrintToHelpFile: the asterisk line, the heading
// for kProgressTag, then the table in the order ProgressTableLines returns it.
void PrintProgressTable(std::string_view title, std::string_view row_heading,
                        std::span<const ProgressRow> rows) {
  PrintToHelpFile([&] {
    WriteHelpLine(HelpAsteriskLine() + "\n\n");
    WriteHelpLine(HelpHeadingLine(kProgressTag));
    for (const std::string& line : ProgressTableLines(title, row_heading, rows)) {
      WriteHelpLine(line);
    }
  });
}

}  // namespace valtoria
