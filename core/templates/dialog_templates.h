// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Dialog templates: each dialog's controls as a resource script lists them, with positions
// and sizes in dialog units. Plain data, read by the shell's dialog builder.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace valtoria {

enum class ControlKind {
  Label,         // static text, left aligned
  CentredLabel,  // static text, centred
  GroupBox,      // frame, with an optional title
  PushButton,
  DefPushButton,  // the dialog's default button
  CheckBox,       // automatic check box
  Edit,
  ListBox,
  Icon,
  DropList,  // a choice of items that opens downwards
  Table,     // rows and columns of text, read only
  Custom,    // an area the dialog fills with a widget of its own
};

// Style flags of a control.
enum ControlStyle : unsigned {
  kNone = 0,
  kReadOnly = 1u << 0,
  kMultiLine = 1u << 1,
  kWantReturn = 1u << 2,
  kAutoHScroll = 1u << 3,
  kHidden = 1u << 4,
  kTabStops = 1u << 5,  // list box with tab stops
  kSunken = 1u << 6,    // sunken client edge
  kVScroll = 1u << 7,
};

// The templates' ids, named by the screens built from them.
inline constexpr int kMainWindow = 102;
inline constexpr int kHelpWindow = 121;
inline constexpr int kBookSelection = 130;
inline constexpr int kActivityMenu = 131;
inline constexpr int kNamingModeMenu = 132;
inline constexpr int kNamingScreen = 133;
inline constexpr int kReactionsScreen = 137;
inline constexpr int kProgressWindow = 140;
inline constexpr int kClassWindow = 141;

// Controls without a number of their own get this id.
constexpr int IDC_STATIC = -1;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

struct ControlTemplate {
  int id;
  ControlKind kind;
  std::string_view text;
  int x, y, width, height;
  unsigned style = kNone;
  // What a screen reader calls a control that shows no caption of its own (an edit, a list, a
  // field-select box).
  std::string_view name = {};
};

struct DialogTemplate {
  int id;
  std::string_view caption;
  int width, height;
  int font_points;
  bool sizing_border;
  std::span<const ControlTemplate> controls;
};

// What the main window's read-only fields say when it opens: the books to choose from.
struct FieldText {
  int id;
  std::string_view text;
};
inline constexpr FieldText kMainWindowTexts[] = {
    {1005, "User Class Selectable:"},
    {1001, "     1.  Chem 1025 High School Chem"},
    {1006, "     2.  Chem 1045 College Chem"},
};

// The template with the number, or nullptr.
const DialogTemplate* FindDialogTemplate(int id);

// Every template.
std::span<const DialogTemplate> DialogTemplates();

// What a screen reader calls the dialog's control, as its template names it; empty for a
// control the template names by its caption, or has not.
std::string ControlName(int dialog, int control);

// The letter of a button's caption that Alt presses it by: the first letter starting a word,
// else the first letter, that is not among the letters taken (lower case) by the screen's other
// buttons; -1 when every letter is taken.
int MnemonicIndex(std::string_view caption, std::string_view taken);

}  // namespace valtoria
