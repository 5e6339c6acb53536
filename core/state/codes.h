// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Coded integers shared by the engine, the screens and the reports.
#pragma once

namespace valtoria {

// Books.
constexpr int BOOK_HIGH_SCHOOL = 97;  // "General Chemistry, Chem 1025"
constexpr int BOOK_COLLEGE = 98;      // "General Chemistry, Chem 1045"
constexpr int BOOK_NONE = 99;
constexpr int BOOK_COURSE = 100;  // a course file's tables, loaded by the book selection

// Naming-mode selection and current direction.
constexpr int NAME_TO_STRUCT = 51;
constexpr int STRUCT_TO_NAME = 52;
constexpr int NAME_STRUCT_BOTH = 53;

// Reactions levels.
constexpr int REACTION_LEVEL_REACTIONS = 3300;
constexpr int REACTION_LEVEL_PRODUCTS = 3301;
constexpr int REACTION_LEVEL_BALANCE = 3302;
constexpr int REACTION_LEVEL_WEIGHTS = 3303;

// Help topics.
constexpr int HELP_PROGRAM_INFO = 1000;
constexpr int HELP_BOOK_LISTING = 1001;
constexpr int HELP_ERROR_CRASH = 1003;
constexpr int HELP_NAME_TO_STRUCT_ACID = 1004;
constexpr int HELP_NAME_TO_STRUCT_TYPE_I = 1005;
constexpr int HELP_NAME_TO_STRUCT_TYPE_II = 1006;
constexpr int HELP_NAME_TO_STRUCT_TYPE_III = 1007;
constexpr int HELP_STRUCT_TO_NAME_ACID = 1008;
constexpr int HELP_STRUCT_TO_NAME_TYPE_I = 1009;
constexpr int HELP_STRUCT_TO_NAME_TYPE_II = 1010;
constexpr int HELP_STRUCT_TO_NAME_TYPE_III = 1011;
constexpr int HELP_REACTIONS = 1013;
constexpr int HELP_NONE = 999;

// Where WriteHelpLine sends a line.
constexpr int HELP_OUTPUT_LIST = 0;
constexpr int HELP_OUTPUT_FILE = 1;

// Yes/no markers of the table rows; never 0 or 1.
constexpr int MARK_NO = 997;
constexpr int MARK_YES = 998;
constexpr int MARK_UNSET = 999;

constexpr int CHARGE_UNSET = -100;

// Smart-search category codes.
constexpr int TYPE_NOTDEFINED = 10;
constexpr int TYPE_CATION_SINGLE = 11;
constexpr int TYPE_CATION_HARDER = 12;
constexpr int TYPE_CATION_MULTI = 13;
constexpr int TYPE_CATION_NONMETAL = 14;
constexpr int TYPE_ANION_SIMPLE = 15;
constexpr int TYPE_ANION_HARDER = 16;
constexpr int TYPE_ACID_COMMON = 17;
constexpr int TYPE_ACID_HARDER = 18;

// Kind of the picked cation.
constexpr int CATION_UNDEFINED = 270;
constexpr int CATION_TYPE_I = 271;
constexpr int CATION_TYPE_II = 272;
constexpr int CATION_NONMETAL = 273;
constexpr int CATION_ACID = 274;

// Kind of name.
constexpr int NAME_UNDEFINED = 300;
constexpr int NAME_TYPE_I = 301;
constexpr int NAME_TYPE_II = 302;
constexpr int NAME_TYPE_III = 303;
constexpr int NAME_ACID = 304;

// Steps of the reactions screen (eReactionStep).
constexpr int STEP_GENERATING = 3810;         // "Generate" is building, or was refused
constexpr int STEP_EQUATION = 3811;           // the equation is being answered
constexpr int STEP_UNUSED = 3812;             // never entered: a check there is an internal error
constexpr int STEP_ENTERING_WEIGHT = 3813;    // the equation was right; weights are entered
constexpr int STEP_REENTERING_WEIGHT = 3814;  // the last weight check found errors
constexpr int STEP_CHECKING_WEIGHT = 3815;    // weights judged, and after a correct judgement
constexpr int STEP_OPENED = 3899;             // nothing generated yet

}  // namespace valtoria
