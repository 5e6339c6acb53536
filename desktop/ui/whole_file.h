// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// A file handed in, read whole up to a limit (a course file, a student's export), and a file
// the program writes for the user, whole or not at all.
#pragma once

#include <QString>
#include <cstddef>
#include <optional>
#include <string>

namespace valtoria {

// The file's text, no more than `limit` bytes and a byte beyond it (so that the reader can tell
// one too large as such); the reason when it cannot be read.
struct FileRead {
  std::string text;
  std::optional<std::string> unread;
};
FileRead ReadLimitedFile(const QString& path, std::size_t limit);

// Writes the text in place of the file; why it could not, when it could not (the file is then
// as it was).
std::optional<std::string> WriteWholeFile(const QString& path, const std::string& text);

}  // namespace valtoria
