// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/templates/dialog_templates.h"

#include <array>
#include <cctype>

#include "core/base/version.h"

namespace valtoria {

namespace {

using K = ControlKind;

// 100, the About box.
constexpr ControlTemplate kAbout[] = {
    {IDC_STATIC, K::Icon, "120", 14, 14, 21, 20},
    {IDC_STATIC, K::Label, "Valtoria, Version " VALTORIA_VERSION, 42, 14, 114, 8},
    {IDOK, K::DefPushButton, "OK", 113, 41, 50, 14},
};

// 102, the main window.
constexpr ControlTemplate kMain[] = {
    {IDC_STATIC, K::GroupBox, "", 21, 7, 186, 88},
    {IDC_STATIC, K::CentredLabel, "Valtoria", 54, 14, 122, 8},
    {IDC_STATIC, K::CentredLabel, "Name -> Formulae -> Name", 52, 27, 125, 8},
    {IDC_STATIC, K::CentredLabel, "Balancing Equations, Weights", 54, 40, 121, 8},
    {IDC_STATIC, K::GroupBox, "", 41, 99, 139, 51},
    {1005, K::Edit, "", 50, 105, 128, 14, kReadOnly, "Courses"},
    {1001, K::Edit, "", 50, 119, 126, 14, kReadOnly, "Course 1"},
    {1006, K::Edit, "", 49, 133, 127, 14, kReadOnly, "Course 2"},
    {1002, K::PushButton, "Continue", 171, 153, 50, 14},
    {1003, K::PushButton, "About", 15, 160, 50, 14},
    {1004, K::PushButton, "Test Stuff", 93, 168, 50, 14, kHidden},
    {IDCANCEL, K::PushButton, "Exit Pgm", 171, 172, 50, 14},
    // How the student reads every screen, below the other controls.
    {1160, K::CheckBox, "High contrast", 15, 194, 70, 10},
    {IDC_STATIC, K::Label, "Text size", 100, 195, 36, 8},
    {1161, K::DropList, "", 140, 192, 50, 14, kNone, "Text size"},
};

// 121, the help window.
constexpr ControlTemplate kHelp[] = {
    {1007, K::ListBox, "", 7, 7, 275, 154, kTabStops | kVScroll, "Help text"},
    {1120, K::PushButton, "PRINT", 34, 165, 39, 13, kSunken},
    {IDOK, K::DefPushButton, "Return", 180, 164, 50, 14},
    {IDCANCEL, K::PushButton, "Exit Pgm", 232, 164, 50, 14},
};

// 130, the book selection.
constexpr ControlTemplate kBookSelect[] = {
    {1008, K::CheckBox, "General Chemistry, Chem 1045 College Chemistry", 14, 30, 162, 10},
    {1009, K::CheckBox, "General Chemistry, Chem 1025 High School Chemistry", 14, 47, 185, 10},
    // A course file's, shown while one is offered: its title is the caption.
    {1164, K::CheckBox, "", 14, 64, 200, 10, kHidden, "Course file"},
    {1010, K::PushButton, "Show Details", 15, 84, 50, 14},
    {1011, K::PushButton, "Continue", 154, 97, 50, 14},
    {1165, K::PushButton, "Open a course file...", 15, 114, 80, 14},
    {1048, K::PushButton, "Exit Pgm", 154, 114, 50, 14},
};

// 131, the activity menu.
constexpr ControlTemplate kScreen2[] = {
    {1013, K::PushButton, "Naming", 7, 7, 50, 14},
    {IDC_STATIC, K::Label, "Naming", 68, 11, 50, 8},
    {1014, K::PushButton, "Balance Eq", 7, 31, 50, 14},
    {IDC_STATIC, K::Label, "Balancing Equations", 68, 35, 100, 8},
    {1113, K::PushButton, "Products", 7, 55, 50, 14},
    {IDC_STATIC, K::Label, "Determine Products", 69, 58, 100, 8},
    {1015, K::PushButton, "Reactions", 7, 79, 50, 14},
    {IDC_STATIC, K::Label, "Complete Reactions", 68, 81, 100, 8},
    {1020, K::PushButton, "Weights", 7, 103, 50, 14},
    {IDC_STATIC, K::Label, "Complete Reactions", 68, 102, 100, 8},
    {IDC_STATIC, K::Label, "With Compound Weights", 68, 110, 100, 8},
    {IDCANCEL, K::PushButton, "Back", 78, 133, 50, 14},
    {1047, K::DefPushButton, "Exit Pgm", 179, 133, 50, 14},
    {1150, K::PushButton, "Progress", 179, 7, 50, 14},
};

// 132, the naming-mode menu.
constexpr ControlTemplate kScreen31[] = {
    {1017, K::PushButton, "Name to Struct", 7, 21, 50, 14},
    {IDC_STATIC, K::Label, "Name to Structure", 70, 24, 90, 8},
    {1018, K::PushButton, "Struct to Name", 7, 43, 50, 14},
    {IDC_STATIC, K::Label, "Structure to Name", 69, 47, 90, 8},
    {1019, K::PushButton, "Both", 7, 65, 50, 14},
    {IDC_STATIC, K::Label, "Both", 70, 68, 90, 8},
    {IDCANCEL, K::PushButton, "Back", 111, 94, 50, 14},
    {1049, K::PushButton, "Exit Pgm", 111, 112, 50, 14},
};

// 133, the naming screen.
constexpr ControlTemplate kScreen41[] = {
    {IDCANCEL, K::PushButton, "Back", 297, 176, 50, 12},
    {1021, K::Edit, "", 355, 3, 39, 12, kReadOnly | kAutoHScroll, "Spare box, always empty"},
    {1028, K::Edit, "", 15, 120, 268, 13, kMultiLine | kWantReturn | kHidden, "Your answer"},
    {1029, K::PushButton, "Process Answer", 297, 138, 93, 21},
    {1030, K::PushButton, "Generate Name", 296, 120, 87, 12},
    {1032, K::PushButton, "Show WHY", 297, 161, 92, 12},
    {1034, K::PushButton, "Exit Pgm", 352, 176, 50, 12},
    {1035, K::GroupBox, "Options", 14, 135, 268, 53},
    {1036, K::CheckBox, "Display Answers", 40, 143, 67, 10},
    {1037, K::CheckBox, "Totally Random", 40, 158, 64, 10},
    // Weak spots first, and why the question on screen was chosen (shown while there is a reason).
    {1052, K::CheckBox, "Weak spots first", 40, 173, 68, 10},
    {1038, K::CheckBox, "Single Charge Cations", 111, 143, 85, 10},
    {1039, K::CheckBox, "Level Harder Cations", 111, 153, 81, 10},
    {1040, K::CheckBox, "Multi-Charge Cations", 111, 163, 81, 10},
    {1041, K::CheckBox, "Non-Metals", 111, 173, 51, 10},
    {1043, K::CheckBox, "Simple Anions", 199, 143, 61, 10},
    {1044, K::CheckBox, "Level Harder Anions", 199, 153, 80, 10},
    {1045, K::CheckBox, "Common Acids", 199, 163, 63, 10},
    {1046, K::CheckBox, "Harder Acids", 199, 173, 57, 10},
    {1051, K::PushButton, "Timed Data", 40, 168, 50, 14, kHidden},
    {1053, K::Label, "", 14, 191, 388, 18, kHidden},
};

// 137, the reactions screen. The field-select boxes follow the entry box in the tab order, in
// reading order, so the keyboard reaches them before the options.
constexpr ControlTemplate kScreen42[] = {
    {IDOK, K::DefPushButton, "Back", 356, 162, 53, 14},
    {1050, K::PushButton, "Generate", 356, 132, 53, 14},
    {1075, K::PushButton, "ERROR", 356, 147, 53, 14},
    {1077, K::PushButton, "Exit Pgm", 356, 177, 52, 14},
    {1478, K::Edit, "", 187, 123, 146, 14, kMultiLine | kWantReturn, "Entry, no field selected"},
    {1103, K::CheckBox, "", 7, 61, 10, 10, 0, "First reactant coefficient"},
    {1122, K::CheckBox, "", 15, 61, 8, 10, 0, "First reactant weight"},
    {1124, K::CheckBox, "", 58, 61, 11, 10, 0, "First reactant coefficient"},
    {1104, K::CheckBox, " ", 70, 61, 8, 10, 0, "First reactant formula"},
    {1126, K::CheckBox, "", 115, 61, 9, 10, 0, "First reactant formula"},
    {1105, K::CheckBox, "", 152, 61, 10, 10, 0, "Second reactant coefficient"},
    {1127, K::CheckBox, "", 210, 61, 10, 10, 0, "Second reactant weight"},
    {1106, K::CheckBox, "", 215, 61, 9, 10, 0, "Second reactant formula"},
    {1128, K::CheckBox, "", 255, 61, 16, 10, 0, "Second reactant coefficient"},
    {1129, K::CheckBox, "", 320, 61, 12, 10, 0, "Second reactant formula"},
    {1130, K::CheckBox, "", 32, 111, 11, 10, 0, "First product weight"},
    {1107, K::CheckBox, "", 45, 111, 8, 10, 0, "First product coefficient"},
    {1131, K::CheckBox, "", 79, 111, 10, 10, 0, "First product coefficient"},
    {1108, K::CheckBox, "", 104, 111, 8, 10, 0, "First product formula"},
    {1132, K::CheckBox, "", 134, 111, 12, 10, 0, "First product formula"},
    {1109, K::CheckBox, "", 187, 111, 11, 10, 0, "Second product coefficient"},
    {1133, K::CheckBox, "", 227, 111, 13, 10, 0, "Second product weight"},
    {1110, K::CheckBox, "", 249, 111, 16, 10, 0, "Second product formula"},
    {1135, K::CheckBox, "", 273, 111, 12, 10, 0, "Second product coefficient"},
    {1136, K::CheckBox, "", 335, 111, 16, 10, 0, "Second product formula"},
    {1090, K::CheckBox, "Single Charge Cations", 187, 145, 85, 10},
    {1091, K::CheckBox, "Level Harder Cations", 187, 157, 81, 10},
    {1092, K::CheckBox, "Multi-Charge Cations", 187, 169, 81, 10},
    {1093, K::CheckBox, "Non-Metals", 187, 181, 51, 10},
    {1094, K::CheckBox, "Simple Anions", 277, 145, 61, 10},
    {1095, K::CheckBox, "Level Harder Anions", 277, 157, 74, 10},
    {1096, K::CheckBox, "Common Acids", 277, 169, 63, 10},
    {1097, K::CheckBox, "Harder Acids", 277, 181, 57, 10},
    // Weak spots first in the place of the acids, which this screen never shows, and why the
    // reaction on screen was chosen under everything (shown while there is a reason).
    {1143, K::CheckBox, "Weak spots first", 277, 181, 68, 10},
    {IDC_STATIC, K::GroupBox, "", 179, 139, 173, 52},
    {1099, K::CheckBox, "Random Reactants", 14, 152, 74, 10},
    {1118, K::GroupBox, "Display", 7, 142, 150, 46},
    {1115, K::CheckBox, "Coefficients", 14, 163, 52, 10},
    {1116, K::CheckBox, "Reactant Formula", 14, 176, 71, 10},
    {1111, K::CheckBox, "Product Name", 92, 163, 60, 10},
    {1101, K::CheckBox, "Product Formula", 92, 176, 68, 10},
    {1138, K::CheckBox, "All Weights", 92, 152, 51, 10},
    {IDC_STATIC, K::Label, "Click CHECK box above to select field", 63, 123, 122, 8},
    {IDC_STATIC, K::Label, "Then enter data in box on right", 79, 133, 97, 8},
    {1120, K::PushButton, "Timed Data", 368, 97, 36, 14, kHidden},
    {1137, K::PushButton, "Periodic Table", 356, 116, 53, 14},
    {1139, K::Label, "Chemical Reactions - Balance Equations", 120, 2, 128, 15},
    {1140, K::Label, "Chemical Reactions - Determine Products, Balance Equation", 104, 2, 190, 11},
    {1141, K::Label, "Chemical Reactions - Determine Reactants & Products, Balance Equation", 79, 2,
     226, 11},
    {1142, K::Label, "Chemical Reactions - Determine Reactants,Products, Balance and Weights", 72,
     2, 242, 11},
    {1144, K::Label, "", 7, 191, 395, 18, kHidden},
};

// 134, the debug compound picker.
constexpr ControlTemplate kDebug[] = {
    {1057, K::CheckBox, "TYPE  I NaOH ", 15, 14, 64, 10},
    {1058, K::CheckBox, "TYPE I  Li2CO3", 15, 31, 68, 10},
    {1059, K::CheckBox, "TYPE I  Ca(OH)2", 15, 48, 70, 10},
    {1060, K::CheckBox, "ACID H2SO4", 136, 14, 58, 10},
    {1061, K::CheckBox, "TYPE II  FeCl3", 138, 56, 64, 10},
    {1062, K::CheckBox, "TYPE II Hg2I2", 138, 73, 66, 10},
    {1063, K::CheckBox, "TYPE III  BF3", 136, 115, 60, 10},
    {1064, K::CheckBox, "Type I Harder NH4OH", 15, 65, 86, 10},
    {1065, K::CheckBox, "Type I Harder (NH4)2CO3", 15, 82, 94, 10},
    {1066, K::CheckBox, "Type I Harder AlCl3", 15, 99, 78, 10},
    {1068, K::CheckBox, "Type I Harder NH4HCO3", 15, 116, 95, 10},
    {1073, K::CheckBox, "TYPE II  Fe2(SO4)3", 138, 90, 77, 10},
    {1074, K::CheckBox, "ACID HCl Not Imp Yet", 136, 30, 83, 10},
    {IDOK, K::DefPushButton, "OK", 165, 137, 50, 14},
};

// 140, the progress window.
constexpr ControlTemplate kProgress[] = {
    {1609, K::Label, "Activity", 7, 9, 32, 8},
    {1601, K::DropList, "", 42, 7, 150, 14, kNone, "Activity"},
    {1610, K::Label, "Time", 200, 9, 22, 8},
    {1602, K::DropList, "", 225, 7, 72, 14, kNone, "Time"},
    // The choice of the items view.
    {1611, K::Label, "Show", 305, 9, 22, 8},
    {1612, K::DropList, "", 330, 7, 72, 14, kNone, "Show"},
    {1603, K::Custom, "", 7, 25, 395, 88, kNone, "Chart of how problems ended"},
    {1604, K::Table, "", 7, 116, 395, 74, kNone, "Table of how problems ended"},
    {1605, K::Label, "", 7, 192, 395, 8},
    {1606, K::PushButton, "PRINT", 7, 203, 50, 14},
    {1607, K::PushButton, "Export", 62, 203, 50, 14},
    {1608, K::PushButton, "Clear my record", 117, 203, 70, 14},
    {IDOK, K::DefPushButton, "Return", 352, 203, 50, 14},
};

// 141, the class view: what a class knows, from the files its students handed in.
constexpr ControlTemplate kClass[] = {
    {1701, K::PushButton, "Open files...", 7, 7, 60, 14},
    {1702, K::PushButton, "Open a folder...", 72, 7, 70, 14},
    {1703, K::Label, "Course", 160, 9, 30, 8},
    {1704, K::DropList, "", 192, 7, 210, 14, kNone, "Course"},
    {1705, K::Label, "", 7, 25, 395, 16},
    {1706, K::Table, "", 7, 44, 245, 112, kNone, "Items of the class, weakest first"},
    // The chart's counts in words, a line a category, below it.
    {1707, K::Custom, "", 257, 44, 145, 70, kNone, "Chart of the items by standing"},
    {1708, K::Label, "", 257, 116, 145, 42},
    {1709, K::Table, "", 7, 160, 200, 60, kNone, "Students"},
    {1713, K::Label, "Files left out", 212, 160, 190, 8},
    {1710, K::ListBox, "", 212, 170, 190, 50, kVScroll, "Files left out"},
    {1711, K::PushButton, "PRINT", 7, 224, 50, 14},
    {1712, K::PushButton, "Export the table...", 62, 224, 80, 14},
    {IDOK, K::DefPushButton, "Close", 352, 224, 50, 14},
};

// One row for each dialog, tying its number to the control table defined above. The array's length
// is deduced from the rows, so a new dialog needs its control table and a row here, with no count
// to update; each row spells out DialogTemplate because the deduction needs one common type.
// Dialog numbers must stay unique, since a lookup stops at the first match. Their ascending order
// helps the reader, but no code here relies on it. Control numbers need to be unique only within a
// dialog: 1120 is "PRINT" in dialog 121 and "Timed Data" in dialog 137.
constexpr std::array kTemplates = {
    DialogTemplate{100, "About Valtoria", 170, 62, 8, false, kAbout},
    DialogTemplate{102, "Valtoria", 228, 212, 14, true, kMain},
    DialogTemplate{121, "HELP", 290, 185, 14, false, kHelp},
    DialogTemplate{130, "Book Selection", 220, 144, 14, false, kBookSelect},
    DialogTemplate{131, "Screen 2", 236, 154, 14, false, kScreen2},
    DialogTemplate{132, "Screen 3-1", 168, 141, 14, false, kScreen31},
    DialogTemplate{133, "Name -> Structure -> Name", 409, 191, 14, false, kScreen41},
    DialogTemplate{134, "Software Debug", 222, 158, 14, false, kDebug},
    DialogTemplate{137, "Chemical Reactions", 409, 191, 14, false, kScreen42},
    DialogTemplate{140, "Progress", 409, 221, 14, false, kProgress},
    DialogTemplate{141, "Class view", 409, 245, 14, false, kClass},
};

}  // namespace

// Hands out a view of the whole table without copying it. The table is a constant with static
// storage, so the span, and pointers taken to its rows, stay valid until the program ends. The
// rows come in table order, from 100 to 141.
std::span<const DialogTemplate> DialogTemplates() {
  return kTemplates;
}

// Searches the table from the front and returns a pointer into it, which the caller must not free
// and may keep for the whole run. The numbers have gaps, so a number between two known ones can
// still be unknown: 134 and 137 are found, but 135 gives nullptr. A caller with a number that may
// not be in the table has to test the result before using it, as ControlName does.
const DialogTemplate* FindDialogTemplate(int id) {
  // The loop variable has to be a reference. With a copy, the address returned below would point
  // to a local that is gone once the function returns. A linear scan is enough for a table of
  // eleven rows.
  for (const DialogTemplate& t : kTemplates) {
    if (t.id == id) return &t;
  }
  return nullptr;
}

// Looks up a control in two steps, first the dialog and then the control within it, because the
// same control number can occur in several dialogs. It returns the row's name, not its caption:
// dialog 133 and control 1028 give "Your answer", although that edit box has an empty caption. An
// empty result can mean an unknown dialog, an unknown control or a row whose name is empty, so a
// caller that must tell these apart has to search the template itself.
std::string ControlName(int dialog, int control) {
  const DialogTemplate* t = FindDialogTemplate(dialog);
  // Has to come before the loop, which reads the controls through this pointer. An unknown dialog
  // thus ends in the same empty string as an unknown control.
  if (t == nullptr) return {};
  for (const ControlTemplate& c : t->controls) {
    // The first row with the number wins. That matters for IDC_STATIC, which many labels and group
    // boxes of one dialog share: asking for it yields the name of the first such row, so it can't
    // pick out a particular label. The result is a string of its own, independent of the table.
    if (c.id == control) return std::string(c.name);
  }
  return {};
}

// Picks the position in a caption of the letter to serve as its keyboard mnemonic, avoiding
// letters already in taken. The start of a word is preferred to a letter inside one. For "Exit
// Pgm" with nothing taken the result is 0, the E; with "e" taken it is 5, the P; with "ep" taken
// no word start is left, so it is 1, the x. The letters in taken must be lower case, because only
// the caption's letter is lowered before the comparison. The function doesn't record its choice: a
// caller placing several mnemonics adds each chosen letter to taken itself.
int MnemonicIndex(std::string_view caption, std::string_view taken) {
  // The cast to unsigned char is required: the character functions accept only values of that
  // range or EOF, and a plain char above 127 may be negative. The comparison with 0 turns their
  // int result into a bool.
  auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
  // Makes the comparison ignore case, so "Export" and "exit" compete for the same letter. The
  // outer cast brings the int that tolower returns back to a char.
  auto lower = [](char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  };
  // Two passes over the same caption, so that a free word start late in the text beats an inner
  // letter near its beginning. "High contrast" with "h" taken gives 5, the c, though the i at 1 is
  // free too. With "hc" taken the first pass finds nothing and the second settles for that i.
  // Swapping the two values would make the preference for word starts disappear.
  for (const bool word_starts_only : {true, false}) {
    for (std::size_t i = 0; i < caption.size(); ++i) {
      // A word starts at the front of the caption or after a character that is neither letter nor
      // digit. In "Ca(OH)2" the O after the bracket counts as a start; in "Li2CO3" the C after the
      // digit doesn't. Testing i == 0 first is necessary, as it keeps caption[i - 1] from being
      // read before the beginning.
      const bool starts_word =
          i == 0 || std::isalnum(static_cast<unsigned char>(caption[i - 1])) == 0;
      // Three reasons to pass over a character: it isn't a letter, so blanks, digits and
      // punctuation are never chosen; this pass wants word starts and it isn't one; or its
      // lower-case form is already taken.
      if (!letter(caption[i]) || (word_starts_only && !starts_word) ||
          taken.find(lower(caption[i])) != std::string_view::npos) {
        continue;
      }
      // The leftmost acceptable character of the current pass wins. The result counts chars from 0
      // in the caption as given, so it must be applied to that same text.
      return static_cast<int>(i);
    }
  }
  // Reached when both passes fail: the caption is empty, has no letters, or has all its letters
  // taken, as "OK" does when taken is "ok". Callers must test for -1 before using the result as an
  // index.
  return -1;
}

}  // namespace valtoria
