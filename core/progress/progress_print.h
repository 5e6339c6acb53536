// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// PRINT of the progress window: its table, of problems or of items, into the help window's report
// file, by the same rules.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/progress/mastery.h"
#include "core/progress/progress_record.h"

namespace valtoria {

// The tag of the record's heading line.
inline constexpr const char* kProgressTag = "_PROGRESS";
inline constexpr const char* kClassTag = "_CLASS";

// Adds the table to "ValtoriaHelp.txt" as a record of its own: the opening line, the heading
// and the table's lines (ProgressTableLines). A file that cannot be written is reported.
void PrintProgressTable(std::string_view title, std::string_view row_heading,
                        std::span<const ProgressRow> rows);
// The items table the same way (ItemTableLines).
void PrintItemTable(std::string_view title, std::span<const ItemRow> rows);
// The class view's lines (ClassTableLines) the same way, under a tag of their own.
void PrintClassTable(std::span<const std::string> lines);

}  // namespace valtoria
