// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The manifest a learning platform reads from a package of the site: one launchable page,
// index.html, with every file of the package listed. Both the build's packages and a teacher's
// are written here, so the two never differ in form.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace valtoria {

enum class ScormVersion { k12, k2004 };

// An identifier that stays the same for the same course: from a hash of its text, and valid
// where the manifest wants an XML name ("VALTORIA-" and sixteen hex digits).
std::string PackageIdentifier(std::string_view course_text);

// imsmanifest.xml for the files (paths inside the package, index.html among them).
std::string ScormManifest(ScormVersion version, std::string_view identifier, std::string_view title,
                          std::span<const std::string> files);

}  // namespace valtoria
