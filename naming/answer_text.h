// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The forms of the typed answer that the checks compare.
#pragma once

#include <string>
#include <string_view>

namespace valtoria {

// The text without the blanks (code 32) in front of it; tabs and line breaks are not blanks.
std::string WithoutLeadingBlanks(std::string_view text);

// The text with every blank removed, wherever it stands.
std::string WithoutBlanks(std::string_view text);

// The text with each line break (CR LF, LF or CR) turned into one blank, for judging: a Return
// typed after an answer must not make a right answer wrong.
std::string LineBreaksAsBlanks(std::string_view text);

// scsStudentResponseNLB and scsStudentResponseNoBlanks from scsStudentResponse.
void PrepareAnswerTexts();

}  // namespace valtoria
