// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves a picture of each dialog, built offscreen exactly as the program builds it: in the
// classic palette into OUT_DIR, in the high-contrast one into OUT_DIR/high_contrast, and both at
// the largest text size, as far as a 1920 by 1200 screen lets each dialog grow, into
// OUT_DIR/largest and OUT_DIR/high_contrast_largest.
// Usage: QT_QPA_PLATFORM=offscreen valtoria_screenshots OUT_DIR
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "core/base/platform.h"
#include "core/course/catalogue.h"
#include "core/course/course_file.h"
#include "core/engine/run_start.h"
#include "core/reactions/compound_weights.h"
#include "core/state/books.h"
#include "core/state/categories.h"
#include "core/state/program_state.h"
#include "desktop/app/course_files.h"
#include "desktop/app/debug_picker.h"
#include "desktop/app/navigation.h"
#include "desktop/app/readability.h"
#include "desktop/app/shell.h"
#include "desktop/help/help_window.h"
#include "desktop/naming/naming_screen.h"
#include "desktop/progress/class_window.h"
#include "desktop/progress/progress_window.h"
#include "desktop/reactions/reactions_screen.h"
#include "desktop/store/progress_recorder.h"
#include "desktop/ui/display_area.h"

namespace {

bool Save(QWidget& widget, const QDir& dir, const QString& name) {
  widget.show();
  QApplication::processEvents();
  const QString path = dir.filePath(name + QStringLiteral(".png"));
  const bool ok = widget.grab().save(path);
  std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
  widget.hide();
  return ok;
}

// The naming screen's display area as the screen paints it: labels, a name, a formula.
bool SaveDisplayDemo(const QDir& dir) {
  using valtoria::DeviceRect;
  valtoria::TemplateDialog dialog(133);
  auto* display = new valtoria::DisplayArea(&dialog);
  const std::string blank(77, ' ');
  struct Row {
    int label_id, cell_id;
    DeviceRect label, cell;
    const char* label_text;
    const char* text;
  };
  const Row rows[] = {
      {1, 2, {10, 5, 250, 55}, {250, 10, 1100, 60}, "Compound Name", "Iron(III) sulfate"},
      {3, 4, {10, 65, 250, 115}, {250, 70, 1100, 122}, "Compound Formulae", "Fe_2(SO_4)_3"},
      {5, 6, {10, 127, 250, 177}, {250, 132, 1100, 184}, "Students Input", "Fe_2(SO_4)_3"},
  };
  using valtoria::Backdrop;
  using valtoria::TextRole;
  const valtoria::TextStyle label{TextRole::kNormal, 175};
  for (const Row& row : rows) {
    display->SetRect(row.label_id, row.label, QString::fromLatin1(row.label_text));
    display->SetRect(row.cell_id, row.cell, QString::fromLatin1(row.label_text));
    display->SSTextOut(row.label_id, row.label_text, 0, Backdrop::kScreen, 2, label);
    display->SSTextOut(row.cell_id, blank, 0, Backdrop::kField, 2, {TextRole::kBlank, 175});
    display->SSTextOut(row.cell_id, row.text, 1, Backdrop::kField, 4, {TextRole::kNormal, 300});
  }
  display->SetRect(7, {2, 184, 1200, 224}, QStringLiteral("Line 1"));
  display->KeepClear(dialog.Control(1021));
  display->SSTextOut(7, "The subscripts are not correct", 1, Backdrop::kScreen, 2,
                     {TextRole::kFault, 175});
  return Save(dialog, dir, QStringLiteral("display_area_demo"));
}

// The naming screen with a question on it: the compound with the formula wanted, drawn from
// the two categories it belongs to, and an answer being typed (the name when typed is empty).
struct NamingShot {
  const char* file;
  int mode;
  int cation_category, anion_category;
  const char* formula;
  bool display_answers;
  const char* typed;
  // Judged after typing the name without its charge mark.
  bool judge_name_without_mark = false;
  // Judged as typed.
  bool judge_typed = false;
};

bool SaveNamingScreen(const QDir& dir, const NamingShot& shot) {
  valtoria::ProgramState& s = valtoria::State();
  valtoria::CategoryFlags flags{};
  for (std::size_t i = 0; i < flags.size(); ++i) {
    const int code = valtoria::kCategories[i].code;
    flags[i] = code == shot.cation_category || code == shot.anion_category;
  }
  valtoria::SetCategoryFlags(s, flags);
  s.iDisplayAnswers = shot.display_answers ? 1 : 0;
  s.eScn3_NameFormulaeSelection = shot.mode;
  valtoria::CScreen_4_1 screen;
  for (int tries = 0; tries < 5000 && (tries == 0 || s.csProgramChemicalFormula != shot.formula);
       ++tries) {
    screen.Button(1030)->click();
  }
  if (s.csProgramChemicalFormula != shot.formula) {
    std::printf("FAILED to draw %s\n", shot.formula);
    return false;
  }
  QPlainTextEdit* answer = screen.MultiLineEdit(1028);
  const QString typed = QString::fromLatin1(shot.typed);
  answer->setPlainText(typed.isEmpty() ? QString::fromStdString(s.csProgramChemicalName) : typed);
  if (shot.judge_name_without_mark) {
    answer->setPlainText(
        QString::fromStdString(s.sCationSelected.Name + " " + s.csCompleteAnionName));
    screen.Button(1029)->click();
  }
  if (shot.judge_typed) screen.Button(1029)->click();
  answer->moveCursor(QTextCursor::End);
  answer->setFocus();
  const bool ok = Save(screen, dir, QString::fromLatin1(shot.file));
  s.iDisplayAnswers = 0;
  return ok;
}

// The naming screen after a "Generate" that no compound can answer: nothing asks for one.
bool SaveRefusedGenerate(const QDir& dir) {
  valtoria::ProgramState& s = valtoria::State();
  s.eScn3_NameFormulaeSelection = valtoria::NAME_TO_STRUCT;
  valtoria::CScreen_4_1 screen;
  screen.Button(1030)->click();
  for (const valtoria::Category& c : valtoria::kCategories) {
    if (screen.CheckBox(c.naming_box)->isChecked()) screen.CheckBox(c.naming_box)->click();
  }
  // The refusal's message box is closed as soon as it shows.
  QTimer::singleShot(0, [] {
    if (QWidget* box = QApplication::activeModalWidget()) box->close();
  });
  screen.Button(1030)->click();
  screen.CheckBox(1036)->setFocus();
  return Save(screen, dir, QStringLiteral("133_naming_refused_generate"));
}

// The naming screen after "Process Answer" judged a wrong formula that `typed` makes from the
// question, a Type II compound with a polyatomic anion.
bool SaveJudgedFormula(const QDir& dir,
                       const std::function<std::string(const valtoria::ProgramState&)>& typed,
                       const QString& name) {
  valtoria::ProgramState& s = valtoria::State();
  valtoria::CategoryFlags flags{};
  for (std::size_t i = 0; i < flags.size(); ++i) {
    const int code = valtoria::kCategories[i].code;
    flags[i] = code == valtoria::TYPE_CATION_MULTI || code == valtoria::TYPE_ANION_HARDER;
  }
  valtoria::SetCategoryFlags(s, flags);
  s.eScn3_NameFormulaeSelection = valtoria::NAME_TO_STRUCT;
  valtoria::CScreen_4_1 screen;
  for (int tries = 0; tries < 200 && (tries == 0 || s.inum_an < 2); ++tries) {
    screen.Button(1030)->click();
  }
  screen.MultiLineEdit(1028)->setPlainText(QString::fromStdString(typed(s)));
  screen.Button(1029)->click();
  return Save(screen, dir, name);
}

// The cations of one charge and the simple anions, where sulfate is found.
bool SulfateCategory(const valtoria::Category& c) {
  return c.code == valtoria::TYPE_CATION_SINGLE || c.code == valtoria::TYPE_ANION_SIMPLE;
}

// Only those categories ticked.
void TickSingleCationsAndSimpleAnions(valtoria::ProgramState& s) {
  valtoria::CategoryFlags flags{};
  for (std::size_t i = 0; i < flags.size(); ++i)
    flags[i] = SulfateCategory(valtoria::kCategories[i]);
  valtoria::SetCategoryFlags(s, flags);
}

// The naming screen with weak spots first: sulfate written as sulfite once, then back a few
// questions later with the reason under the options.
bool SaveWeakSpots(const QDir& dir) {
  valtoria::ProgramState& s = valtoria::State();
  TickSingleCationsAndSimpleAnions(s);
  s.eScn3_NameFormulaeSelection = valtoria::NAME_TO_STRUCT;
  valtoria::CScreen_4_1 screen;
  screen.CheckBox(1052)->click();
  QPlainTextEdit* answer = screen.MultiLineEdit(1028);
  bool failed = false;
  for (int question = 0; question < 60; ++question) {
    screen.Button(1030)->click();
    const bool sulfate = s.sAnionSelected.Symbol == "SO4";
    if (sulfate && failed) break;
    std::string typed = s.csProgramChemicalFormula;
    if (sulfate) {
      typed.replace(typed.find("SO4"), 3, "SO3");
      failed = true;
    }
    answer->setPlainText(QString::fromStdString(typed));
    screen.Button(1029)->click();
  }
  if (!screen.Caption(1053).contains(QStringLiteral("sulfate"))) {
    std::printf("FAILED to bring sulfate back\n");
    return false;
  }
  answer->setFocus();
  return Save(screen, dir, QStringLiteral("133_naming_weak_spots_first"));
}

// Selects a field of the reactions screen with its box and types the text into the entry box.
void Enter(valtoria::CScreen_4_2& screen, int box, const QString& text) {
  screen.CheckBox(box)->click();
  QPlainTextEdit* entry = screen.MultiLineEdit(1478);
  entry->setPlainText(text);
  entry->moveCursor(QTextCursor::End);
}

// The reactions screen with weak spots first: sulfate written as sulfite once, then a reaction
// with sulfate back a few problems later, the reason under the options.
bool SaveReactionsWeakSpots(const QDir& dir) {
  valtoria::ProgramState& s = valtoria::State();
  TickSingleCationsAndSimpleAnions(s);
  s.eReactionLevel = valtoria::REACTION_LEVEL_REACTIONS;
  valtoria::CScreen_4_2 screen;
  // The screen's own boxes start unticked: ticked by a click, as a student would.
  for (const valtoria::Category& c : valtoria::kCategories) {
    if (SulfateCategory(c)) screen.CheckBox(c.reactions_box)->click();
  }
  screen.CheckBox(1143)->click();
  const int coef_boxes[] = {1103, 1105, 1107, 1109};
  const int formula_boxes[] = {1104, 1106, 1108, 1110};
  bool failed = false;
  for (int problem = 0; problem < 60; ++problem) {
    screen.Button(1050)->click();
    const auto& c = screen.Problem().compounds;
    const bool sulfate =
        std::any_of(c.begin(), c.end(), [](const auto& rc) { return rc.anion.Symbol == "SO4"; });
    if (sulfate && failed) break;
    for (int k = 0; k < 4; ++k) {
      Enter(screen, coef_boxes[k], QString::number(c[k].iActualNumberOf));
      QString formula = QString::fromStdString(c[k].csReactionFormula);
      if (sulfate) formula.replace(QStringLiteral("SO4"), QStringLiteral("SO3"));
      Enter(screen, formula_boxes[k], formula);
    }
    screen.Button(1075)->click();
    failed = failed || sulfate;
  }
  if (!screen.Caption(1144).contains(QStringLiteral("sulfate"))) {
    std::printf("FAILED to bring sulfate back in a reaction\n");
    return false;
  }
  screen.MultiLineEdit(1478)->setFocus();
  return Save(screen, dir, QStringLiteral("137_reactions_weak_spots_first"));
}

// The reactions screen at "Reactions": a problem with a polyatomic product, entries typed
// (one coefficient and one formula wrong, one formula left empty), then after a check.
bool SaveReactionsScreen(const QDir& dir) {
  valtoria::ProgramState& s = valtoria::State();
  valtoria::CategoryFlags flags{};
  for (std::size_t i = 0; i < flags.size(); ++i) {
    const int code = valtoria::kCategories[i].code;
    flags[i] = code == valtoria::TYPE_CATION_SINGLE || code == valtoria::TYPE_CATION_HARDER ||
               code == valtoria::TYPE_ANION_SIMPLE || code == valtoria::TYPE_ANION_HARDER;
  }
  valtoria::SetCategoryFlags(s, flags);
  s.eReactionLevel = valtoria::REACTION_LEVEL_REACTIONS;
  s.iShowProductName = 1;
  valtoria::CScreen_4_2 screen;
  auto wanted = [&screen] {
    const auto& c = screen.Problem().compounds;
    return c[2].csReactionFormula.find('(') != std::string::npos && c[0].iActualNumberOf > 1;
  };
  for (int tries = 0; tries < 300 && (tries == 0 || !wanted()); ++tries) {
    screen.Button(1050)->click();
  }
  const auto& c = screen.Problem().compounds;
  const int coef_boxes[] = {1103, 1105, 1107, 1109};
  const int formula_boxes[] = {1104, 1106, 1108, 1110};
  for (int k = 0; k < 4; ++k) {
    const int coef = k == 1 ? c[k].iActualNumberOf + 1 : c[k].iActualNumberOf;
    Enter(screen, coef_boxes[k], QString::number(coef));
    if (k == 3) continue;
    std::string formula = c[k].csReactionFormula;
    if (k == 2) formula[0] = static_cast<char>(std::tolower(formula[0]));
    Enter(screen, formula_boxes[k], QString::fromStdString(formula));
  }
  bool ok = Save(screen, dir, QStringLiteral("137_reactions_entries"));
  screen.Button(1075)->click();
  ok &= Save(screen, dir, QStringLiteral("137_reactions_checked"));
  s.iShowProductName = 0;
  return ok;
}

// Another level just after "Generate".
bool SaveReactionsLevel(const QDir& dir, int level, const QString& name) {
  valtoria::State().eReactionLevel = level;
  valtoria::CScreen_4_2 screen;
  screen.Button(1050)->click();
  return Save(screen, dir, name);
}

// The weights level in its weight phase: a reaction whose expected weight passes 999.999 g,
// the equation right, then three weights checked (one wrong, one not typed, one right), and
// "Math Answer" with the periodic table and the reaction's weights.
bool SaveWeightPhase(const QDir& dir, QWidget* parent) {
  valtoria::ProgramState& s = valtoria::State();
  valtoria::CategoryFlags flags{};
  for (std::size_t i = 0; i < flags.size(); ++i) {
    flags[i] = valtoria::kCategories[i].kind != valtoria::CategoryKind::kAcid;
  }
  valtoria::SetCategoryFlags(s, flags);
  s.eReactionLevel = valtoria::REACTION_LEVEL_WEIGHTS;
  valtoria::CScreen_4_2 screen;
  const auto& c = screen.Problem().compounds;
  int heavy = -1;
  for (int tries = 0; tries < 3000 && heavy < 0; ++tries) {
    screen.Button(1050)->click();
    for (int k = 0; k < 4; ++k) {
      if (c[k].iGivenWt == 0 && c[k].iCalculWt > 999999) heavy = k;
    }
  }
  const int coef_boxes[] = {1124, 1128, 1131, 1135};
  const int formula_boxes[] = {1126, 1129, 1132, 1136};
  for (int k = 0; k < 4; ++k) {
    Enter(screen, coef_boxes[k], QString::number(c[k].iActualNumberOf));
    Enter(screen, formula_boxes[k], QString::fromStdString(c[k].csReactionFormula));
  }
  screen.Button(1075)->click();
  bool ok = Save(screen, dir, QStringLiteral("137_reactions_weights_phase"));
  // What "Periodic Table" opens while the weights are entered.
  s.eHelp_Data = valtoria::HELP_REACTIONS;
  {
    valtoria::CAbout table(parent);
    ok &= Save(table, dir, QStringLiteral("121_help_periodic_table"));
  }
  const int weight_boxes[] = {1122, 1127, 1130, 1133};
  bool wrong_done = false;
  for (int k = 0; k < 4; ++k) {
    if (c[k].iGivenWt != 0) continue;
    if (k == heavy) {
      Enter(screen, weight_boxes[k], QString::number(c[k].iCalculWt));
    } else if (!wrong_done) {
      Enter(screen, weight_boxes[k], QString::number(c[k].iCalWtMax + 1));
      wrong_done = true;
    }
  }
  ok &= Save(screen, dir, QStringLiteral("137_reactions_weights_entered"));
  screen.Button(1075)->click();
  ok &= Save(screen, dir, QStringLiteral("137_reactions_weights_checked"));

  // What "Math Answer" opens at this step.
  valtoria::PublishWeights(screen.Problem(), s);
  valtoria::PublishHelpCopies(screen.Problem(), s);
  s.eHelp_Data = valtoria::HELP_REACTIONS;
  valtoria::CAbout answer(parent);
  ok &= Save(answer, dir, QStringLiteral("121_help_reaction_weights_table"));
  QListWidget* list = answer.ListBox(1007);
  const auto worked =
      list->findItems(QStringLiteral(" Reactions With Weight"), Qt::MatchStartsWith);
  if (!worked.isEmpty()) list->scrollToItem(worked.front(), QAbstractItemView::PositionAtTop);
  ok &= Save(answer, dir, QStringLiteral("121_help_reaction_weights_worked"));
  const auto table = list->findItems(QStringLiteral("\t Cpd Mw"), Qt::MatchStartsWith);
  if (!table.isEmpty()) list->scrollToItem(table.front(), QAbstractItemView::PositionAtTop);
  ok &= Save(answer, dir, QStringLiteral("121_help_reaction_weights_listing"));
  return ok;
}

// The progress window over a scripted run: a few problems of each kind, ended each way.
bool SaveProgress(const QDir& dir, valtoria::ProgressRecorder& recorder, QWidget* parent) {
  using valtoria::Activity;
  using valtoria::Fault;
  using valtoria::JudgedAnswer;
  struct Script {
    Activity activity;
    int cation, anion;
    int wrong;  // wrong answers before the right one; -1: left unsolved
    valtoria::Faults faults;
  };
  const Script script[] = {
      {Activity::kFormulaToName, valtoria::TYPE_CATION_SINGLE, valtoria::TYPE_ANION_SIMPLE, 0, {}},
      {Activity::kFormulaToName, valtoria::TYPE_CATION_SINGLE, valtoria::TYPE_ANION_SIMPLE, 0, {}},
      {Activity::kFormulaToName,
       valtoria::TYPE_CATION_MULTI,
       valtoria::TYPE_ANION_SIMPLE,
       2,
       {Fault::kNumeral}},
      {Activity::kFormulaToName,
       valtoria::TYPE_CATION_MULTI,
       valtoria::TYPE_ANION_HARDER,
       -1,
       {Fault::kNumeral, Fault::kAnion}},
      {Activity::kFormulaToName,
       valtoria::TYPE_CATION_MULTI,
       valtoria::TYPE_ANION_HARDER,
       1,
       {Fault::kCase}},
      {Activity::kFormulaToName,
       valtoria::TYPE_ACID_COMMON,
       valtoria::TYPE_NOTDEFINED,
       1,
       {Fault::kAnion}},
      {Activity::kFormulaToName, valtoria::TYPE_CATION_NONMETAL, valtoria::TYPE_NOTDEFINED, 0, {}},
      {Activity::kBalance,
       valtoria::TYPE_CATION_SINGLE,
       valtoria::TYPE_ANION_SIMPLE,
       1,
       {Fault::kCoefficients}},
  };
  // Only the script: the shots above practised too.
  recorder.Clear();
  for (const Script& s : script) {
    recorder.Posed({s.activity, s.cation, s.anion, false});
    for (int i = 0; i < std::max(s.wrong, s.wrong < 0 ? 1 : 0); ++i) {
      recorder.Judged({false, false, s.faults});
    }
    if (s.wrong >= 0) recorder.Judged(JudgedAnswer{true, true, {}});
    recorder.Left();
  }
  valtoria::ProgressWindow window(recorder, parent);
  bool ok = Save(window, dir, QStringLiteral("140_progress_all_activities"));
  window.ComboBox(valtoria::ProgressWindow::kActivityBox)->setCurrentIndex(2);
  ok &= Save(window, dir, QStringLiteral("140_progress_formula_to_name"));
  return ok;
}

// The items view and the Progress button over six weeks of naming practice: sodium and chloride
// right every time, sulfate and the numerals slipping now and then, nitrate met only lately.
bool SaveItems(const QDir& dir, valtoria::ProgressRecorder& recorder, QWidget* parent) {
  using valtoria::ItemKind;
  const valtoria::PracticeItem sodium{ItemKind::kCation, "cation Na formula-to-name", "sodium"};
  const valtoria::PracticeItem iron{ItemKind::kCation, "cation Fe name-to-formula", "iron (III)"};
  const valtoria::PracticeItem chloride{ItemKind::kAnion, "anion Cl name-to-formula", "chloride"};
  const valtoria::PracticeItem sulfate{ItemKind::kAnion, "anion SO4 formula-to-name", "sulfate"};
  const valtoria::PracticeItem nitrate{ItemKind::kAnion, "anion NO3 name-to-formula", "nitrate"};
  const valtoria::PracticeItem numeral{ItemKind::kNumeral, "numeral Fe",
                                       "the Roman numeral of iron"};
  const valtoria::PracticeItem subscripts{ItemKind::kSubscripts, "subscripts",
                                          "subscripts from charges"};
  const valtoria::PracticeItem acid{ItemKind::kAcid, "acid H2SO4 name-to-formula", "sulfuric acid"};
  struct Day {
    int days_ago;
    std::vector<valtoria::ItemOutcome> outcomes;
  };
  const Day days[] = {
      {41, {{sodium, true}, {chloride, true}, {subscripts, true}}},
      {40, {{iron, true}, {sulfate, false}, {numeral, false}, {subscripts, true}}},
      {37, {{sodium, true}, {chloride, true}, {iron, true}, {numeral, true}}},
      {33, {{sulfate, true}, {subscripts, true}, {acid, true}}},
      {27, {{sodium, true}, {chloride, true}, {iron, true}, {numeral, true}}},
      {20, {{sulfate, true}, {subscripts, true}, {acid, false}}},
      {12, {{iron, false}, {numeral, false}, {chloride, true}}},
      {5, {{sodium, true}, {sulfate, true}, {nitrate, true}, {acid, true}}},
      {1, {{nitrate, false}, {subscripts, true}}},
  };
  recorder.Clear();
  valtoria::ProgressStore& store = recorder.Store();
  const std::int64_t now = valtoria::CurrentPlatform().CalendarTime();
  for (const Day& day : days) {
    const std::int64_t when = now - std::int64_t{day.days_ago} * 86400;
    const auto id = store.AddProblem(
        valtoria::Pose({valtoria::Activity::kFormulaToName, valtoria::TYPE_CATION_MULTI,
                        valtoria::TYPE_ANION_SIMPLE, false},
                       valtoria::LocalDay(when), ""),
        QStringLiteral("items"), when);
    if (id) {
      store.AddAnswer(*id, {true, true, {}, day.outcomes}, when, valtoria::Outcome::kFirstTime);
    }
  }
  valtoria::CScreen_2 menu(parent);
  bool ok = Save(menu, dir, QStringLiteral("131_activity_menu_items_due"));
  valtoria::ProgressWindow window(recorder, &menu);
  window.ComboBox(valtoria::ProgressWindow::kViewBox)->setCurrentIndex(1);
  ok &= Save(window, dir, QStringLiteral("140_progress_items"));
  // Without a record of items the view says so.
  recorder.Clear();
  valtoria::ProgressWindow empty(recorder, &menu);
  empty.ComboBox(valtoria::ProgressWindow::kViewBox)->setCurrentIndex(1);
  ok &= Save(empty, dir, QStringLiteral("140_progress_no_items"));
  return ok;
}

// The book selection with a teacher's course offered, ticked (every row of the catalogue under a
// course's own title), its Show Details at the cations of several charges, and the courses
// opened before.
bool SaveCourseOffered(QWidget& main_window, const QDir& dir) {
  const valtoria::Course course = valtoria::CatalogueCourse("Chemistry 101, autumn");
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("chem101.json"));
  QFile file(path);
  const std::string text = valtoria::CourseFileText(course);
  if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) < 0)
    return false;
  file.close();
  valtoria::SetCommandLineCourseFile(path);
  valtoria::CBookSelect books(&main_window);
  valtoria::SetCommandLineCourseFile(QString());
  bool ok = Save(books, dir, QStringLiteral("130_book_selection_course"));
  valtoria::State().eHelp_Data = valtoria::HELP_BOOK_LISTING;
  valtoria::CAbout listing(&books);
  QListWidget* list = listing.ListBox(1007);
  const auto multi =
      list->findItems(QStringLiteral(" INPUT DATA - CATIONS MULTI"), Qt::MatchStartsWith);
  if (!multi.isEmpty()) list->scrollToItem(multi.front(), QAbstractItemView::PositionAtTop);
  ok &= Save(listing, dir, QStringLiteral("130_course_show_details"));
  valtoria::CoursesOpenedBeforeDialog before({path, folder.filePath(QStringLiteral("week1.json"))},
                                             &books);
  ok &= Save(before, dir, QStringLiteral("130_courses_opened_before"));
  return ok;
}

// The class view with a class of four open (one file of another course, one broken), and before
// any file is open.
bool SaveClassView(const QDir& dir, QWidget* parent) {
  const char* const kHeading =
      "Items\nItem key,Item,Category,State,Last review,Failed,Most frequent fault,Written "
      "instead\n";
  struct Item {
    const char* key;
    const char* label;
    const char* category;
    const char* fault;
    const char* written;  // the ion written in its place
  };
  const Item items[] = {
      {"cation Na name-to-formula", "sodium (name to formula)", "cation", "", ""},
      {"cation Fe3 name-to-formula", "iron(III) (name to formula)", "cation", "Roman numeral", ""},
      {"anion SO4 name-to-formula", "sulfate (name to formula)", "anion", "anion", "sulfite"},
      {"anion NO3 formula-to-name", "nitrate (formula to name)", "anion", "letter case", ""},
      {"acid HCl name-to-formula", "hydrochloric acid (name to formula)", "acid", "", ""},
      {"skill subscripts", "subscripts from charges", "skill", "subscripts", ""},
  };
  // Each student's standing with each item: k known, l learning, n not met.
  const std::pair<const char*, const char*> students[] = {
      {"Ada", "kklkkl"}, {"Ben", "klnlkn"}, {"Carl", "knllnl"}, {"Dana", "klnkkn"}};
  QTemporaryDir folder;
  QStringList paths;
  auto write = [&](const QString& name, const std::string& text) {
    QFile file(folder.filePath(name));
    if (file.open(QIODevice::WriteOnly)) file.write(text.data(), qint64(text.size()));
    paths << file.fileName();
  };
  for (const auto& [name, standings] : students) {
    std::string csv = std::string("valtoria_export,2\nStudent,") + name + "\nCourse,\nDays\n" +
                      valtoria::ProgressCsv({}, "") + kHeading;
    for (std::size_t i = 0; i < std::size(items); ++i) {
      const char s = standings[i];
      csv += std::string(items[i].key) + "," + items[i].label + "," + items[i].category + "," +
             (s == 'k'   ? "known,2026-03-02,0,"
              : s == 'l' ? "learning,2026-03-02,2,"
                         : "not met,,0,") +
             (s == 'n' ? "" : items[i].fault) + "," + (s == 'l' ? items[i].written : "") + "\n";
    }
    write(QString::fromLatin1(name).toLower() + QStringLiteral(".csv"), csv);
  }
  write(QStringLiteral("eve.csv"), "valtoria_export,2\nStudent,Eve\nCourse,Physics\nDays\n" +
                                       valtoria::ProgressCsv({}, "") + kHeading);
  write(QStringLiteral("notes.csv"), "my notes for the class\n");
  valtoria::ClassWindow window(parent);
  bool ok = Save(window, dir, QStringLiteral("141_class_view_empty"));
  window.OpenPaths(paths);
  ok &= Save(window, dir, QStringLiteral("141_class_view"));
  return ok;
}

// Every dialog, from the same start each time, so that every set shows the same compounds.
bool SaveEveryDialog(const QDir& dir, valtoria::ProgressRecorder& recorder) {
  valtoria::RestoreProcessStartState();
  bool ok = true;
  valtoria::CValtoriaDlg main_window;
  ok &= Save(main_window, dir, QStringLiteral("102_main_window"));
  valtoria::CAboutDlg about(&main_window);
  ok &= Save(about, dir, QStringLiteral("100_about"));
  valtoria::CBookSelect books(&main_window);
  books.CheckBox(1008)->click();
  ok &= Save(books, dir, QStringLiteral("130_book_selection"));
  ok &= SaveCourseOffered(main_window, dir);
  books.CheckBox(1008)->click();  // the book again, for the screens that follow
  valtoria::CScreen_2 activities(&books);
  ok &= Save(activities, dir, QStringLiteral("131_activity_menu"));
#if defined(VALTORIA_DEBUG_PICKER)
  // This build opens the picker before the menu; close it so the menu can be taken.
  QTimer::singleShot(0, [] {
    if (auto* picker = qobject_cast<valtoria::CSWDebug*>(QApplication::activeModalWidget())) {
      picker->accept();
    }
  });
#endif
  valtoria::CScreen_3_1 modes(&activities);
  ok &= Save(modes, dir, QStringLiteral("132_naming_mode_menu"));

  valtoria::CSWDebug picker(&modes);
  picker.CheckBox(1061)->click();
  ok &= Save(picker, dir, QStringLiteral("134_debug_picker"));
  ok &= SaveDisplayDemo(dir);
  // Wrong formulas judged: the anion's count left out (a right and a wrong half), and the
  // halves turned round in lower case (the longest remarks).
  ok &= SaveJudgedFormula(
      dir, [](const auto& q) { return q.csCompleteCationFormula + q.sAnionSelected.Symbol; },
      QStringLiteral("133_naming_wrong_formula_judged"));
  ok &= SaveJudgedFormula(
      dir,
      [](const auto& q) {
        std::string turned = q.sAnionSelected.Symbol + q.csCompleteCationFormula;
        for (char& c : turned) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return turned;
      },
      QStringLiteral("133_naming_wrong_formula_longest_remarks"));
  const NamingShot shots[] = {
      {"133_naming_structure_to_name", valtoria::STRUCT_TO_NAME, valtoria::TYPE_CATION_MULTI,
       valtoria::TYPE_ANION_SIMPLE, "Fe2(SO4)3", false, ""},
      {"133_naming_name_to_structure", valtoria::NAME_TO_STRUCT, valtoria::TYPE_CATION_MULTI,
       valtoria::TYPE_ANION_SIMPLE, "Fe2(SO4)3", false, "Fe2(SO4)3"},
      {"133_naming_acetate_answers_shown", valtoria::NAME_TO_STRUCT, valtoria::TYPE_CATION_SINGLE,
       valtoria::TYPE_ANION_HARDER, "Ca(C2H3O2)2", true, "Ca(C2H3O2)2"},
      {"133_naming_wrong_name_judged", valtoria::STRUCT_TO_NAME, valtoria::TYPE_CATION_MULTI,
       valtoria::TYPE_ANION_HARDER, "Hg2(HCO3)2", false, "", true},
      // A name typed where the formula is asked, and a classical name of the wrong charge
      // (the longest classical remark).
      {"133_naming_name_typed_for_formula", valtoria::NAME_TO_STRUCT, valtoria::TYPE_CATION_MULTI,
       valtoria::TYPE_ANION_SIMPLE, "Fe2(SO4)3", false, "iron (III) sulfate", false, true},
      {"133_naming_classical_name_judged", valtoria::STRUCT_TO_NAME, valtoria::TYPE_CATION_MULTI,
       valtoria::TYPE_ANION_SIMPLE, "Hg2Cl2", false, "mercuric chloride", false, true},
  };
  for (const NamingShot& shot : shots) ok &= SaveNamingScreen(dir, shot);

  // The help window: the program information, the book listing at its first table (tabs in
  // columns), the explanations, and a crash report after a balancing failure.
  valtoria::ProgramState& s = valtoria::State();
  s.eHelp_Data = valtoria::HELP_PROGRAM_INFO;
  valtoria::CAbout info(&main_window);
  ok &= Save(info, dir, QStringLiteral("121_help_program_info"));
  s.eHelp_Data = valtoria::HELP_BOOK_LISTING;
  valtoria::CAbout listing(&books);
  QListWidget* list = listing.ListBox(1007);
  const auto titles =
      list->findItems(QStringLiteral(" INPUT DATA - CATIONS SINGLE"), Qt::MatchStartsWith);
  if (!titles.isEmpty()) list->scrollToItem(titles.front(), QAbstractItemView::PositionAtTop);
  ok &= Save(listing, dir, QStringLiteral("121_help_book_listing"));
  const auto anions =
      list->findItems(QStringLiteral(" INPUT DATA - ANIONS HARDER"), Qt::MatchStartsWith);
  if (!anions.isEmpty()) list->scrollToItem(anions.front(), QAbstractItemView::PositionAtTop);
  ok &= Save(listing, dir, QStringLiteral("121_help_book_listing_anions"));

  // "Show WHY" for the Type II compound the naming screen left, in both directions.
  s.eHelp_Data = valtoria::HELP_NAME_TO_STRUCT_TYPE_II;
  valtoria::CAbout to_structure(&modes);
  ok &= Save(to_structure, dir, QStringLiteral("121_help_show_why_name_to_structure"));
  s.eHelp_Data = valtoria::HELP_STRUCT_TO_NAME_TYPE_II;
  valtoria::CAbout to_name(&modes);
  ok &= Save(to_name, dir, QStringLiteral("121_help_show_why_structure_to_name"));
  // After the explanations: a refused "Generate" clears the compound they explain.
  ok &= SaveRefusedGenerate(dir);

  s.csErrorFromLoc = "ERROR CScreen_4_2::S42_10_Balance_Equation-6 Cannot Balance The Equation";
  s.bBalanceError = 1;
  s.sReactionCation[0] = s.sCationSingle[1];
  s.sReactionAnion[0] = s.sAnionSimple[8];
  s.sReactionCation[1] = s.sCationHarder[4];
  s.sReactionAnion[1] = s.sAnionSimple[1];
  s.csReactionFormula = {"Na2SO4", "BaCl2", "NaCl", "BaSO4"};
  s.eHelp_Data = valtoria::HELP_ERROR_CRASH;
  valtoria::CAbout crash(&modes);
  ok &= Save(crash, dir, QStringLiteral("121_help_crash_report"));
  QListWidget* report = crash.ListBox(1007);
  const auto table = report->findItems(QStringLiteral(" Charge + / -"), Qt::MatchStartsWith);
  if (!table.isEmpty()) report->scrollToItem(table.front(), QAbstractItemView::PositionAtTop);
  ok &= Save(crash, dir, QStringLiteral("121_help_crash_report_variables"));

  // Last: the reactions screen leaves a reaction's compound in the state, which the naming
  // explanations above must not see.
  ok &= SaveReactionsScreen(dir);
  ok &= SaveReactionsLevel(dir, valtoria::REACTION_LEVEL_BALANCE,
                           QStringLiteral("137_reactions_balance"));
  ok &= SaveReactionsLevel(dir, valtoria::REACTION_LEVEL_WEIGHTS,
                           QStringLiteral("137_reactions_weights"));
  ok &= SaveWeightPhase(dir, &modes);
  ok &= SaveProgress(dir, recorder, &activities);
  ok &= SaveItems(dir, recorder, &books);
  ok &= SaveClassView(dir, &books);
  // After the progress shots, whose record its answers would join.
  ok &= SaveWeakSpots(dir);
  ok &= SaveReactionsWeakSpots(dir);
  return ok;
}

// The offscreen platform's screen is 800 by 800 unless it is told otherwise; the pictures are
// taken on a 1920 by 1200 one.
void UseLargeOffscreenScreen(const QTemporaryDir& folder) {
  if (qgetenv("QT_QPA_PLATFORM") != "offscreen" || !folder.isValid()) return;
  const QString config = folder.filePath(QStringLiteral("screen.json"));
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly)) return;
  file.write(R"({"screens": [{"name": "1920x1200", "x": 0, "y": 0, "width": 1920, "height": 1200,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  file.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
}

}  // namespace

int main(int argc, char** argv) {
  const QTemporaryDir scratch;
  UseLargeOffscreenScreen(scratch);
  QApplication app(argc, argv);
  valtoria::StartShell(app);
  // The shots' practice goes into a record of their own, never the user's.
  QTemporaryDir data;
  valtoria::ProgressRecorder recorder(data.filePath(QStringLiteral("progress.sqlite")));
  valtoria::InstallRecorder(&recorder);
  if (argc != 2) {
    std::fprintf(stderr, "usage: valtoria_screenshots OUT_DIR\n");
    return 2;
  }
  struct Set {
    const char* folder;
    valtoria::Readability readability;
  };
  const int largest = valtoria::kTextSizes.back();
  const Set sets[] = {
      {".", {false, valtoria::kNormalTextSize}},
      {"high_contrast", {true, valtoria::kNormalTextSize}},
      {"largest", {false, largest}},
      {"high_contrast_largest", {true, largest}},
  };
  bool ok = true;
  for (const Set& set : sets) {
    const QDir dir(QDir(QString::fromLocal8Bit(argv[1])).filePath(QString::fromLatin1(set.folder)));
    if (!dir.mkpath(QStringLiteral("."))) return 1;
    valtoria::UseReadability(set.readability);
    ok &= SaveEveryDialog(dir, recorder);
  }
  valtoria::InstallRecorder(nullptr);
  return ok ? 0 : 1;
}
