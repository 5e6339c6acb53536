// Saves a picture of each dialog, built offscreen exactly as the program builds it.
// Usage: QT_QPA_PLATFORM=offscreen valtoria_screenshots OUT_DIR
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <memory>

#include "app/debug_picker.h"
#include "app/display_area.h"
#include "app/navigation.h"
#include "app/shell.h"
#include "data/books.h"
#include "data/categories.h"
#include "data/program_state.h"
#include "help/help_window.h"
#include "naming/naming_screen.h"
#include "reactions/reactions_screen.h"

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
  valtoria::ProgramState& s = valtoria::State();
  for (const Row& row : rows) {
    display->SetRect(row.label_id, row.label, QString::fromLatin1(row.label_text));
    display->SetRect(row.cell_id, row.cell, QString::fromLatin1(row.label_text));
    s.iFontSize = 175;
    display->SSTextOut(row.label_id, row.label_text, 0, valtoria::COLOR_SCREEN_GREEN, 2);
    display->SSTextOut(row.cell_id, blank, 0, valtoria::COLOR_WHITE, 2);
    s.iFontSize = 300;
    display->SSTextOut(row.cell_id, row.text, 1, valtoria::COLOR_WHITE, 4);
  }
  display->SetRect(7, {2, 184, 1200, 224}, QStringLiteral("Line 1"));
  s.iFontSize = 175;
  s.iTextColor = valtoria::COLOR_FAULT_RED;
  display->SSTextOut(7, "The subscripts are not correct", 1, valtoria::COLOR_SCREEN_GREEN, 2);
  s.iTextColor = valtoria::COLOR_BLACK;
  return Save(dialog, dir, QStringLiteral("display_area_demo"));
}

// The naming screen with a question on it: a Type II formula with three subscripts shown and
// an answer being typed, in each direction.
bool SaveNamingScreen(const QDir& dir, int mode, const QString& typed, const QString& name) {
  valtoria::ProgramState& s = valtoria::State();
  valtoria::CategoryFlags flags{};
  for (std::size_t i = 0; i < flags.size(); ++i) {
    const int code = valtoria::kCategories[i].code;
    flags[i] = code == valtoria::TYPE_CATION_MULTI || code == valtoria::TYPE_ANION_HARDER;
  }
  valtoria::SetCategoryFlags(s, flags);
  s.eScn3_NameFormulaeSelection = mode;
  valtoria::CScreen_4_1 screen;
  auto wanted = [&s] {
    const std::string& f = s.csProgramChemicalFormula;
    return f.find('(') != std::string::npos &&
           std::count_if(f.begin(), f.end(), [](char c) { return c >= '0' && c <= '9'; }) == 3;
  };
  for (int tries = 0; tries < 200 && (tries == 0 || !wanted()); ++tries) {
    screen.Button(1030)->click();
  }
  QPlainTextEdit* answer = screen.MultiLineEdit(1028);
  answer->setPlainText(typed.isEmpty() ? QString::fromStdString(s.csProgramChemicalName) : typed);
  answer->moveCursor(QTextCursor::End);
  answer->setFocus();
  return Save(screen, dir, name);
}

// Selects a field of the reactions screen with its box and types the text into the entry box.
void Enter(valtoria::CScreen_4_2& screen, int box, const QString& text) {
  screen.CheckBox(box)->click();
  QPlainTextEdit* entry = screen.MultiLineEdit(1478);
  entry->setPlainText(text);
  entry->moveCursor(QTextCursor::End);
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

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  valtoria::StartShell(app);
  if (argc != 2) {
    std::fprintf(stderr, "usage: valtoria_screenshots OUT_DIR\n");
    return 2;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  if (!dir.mkpath(QStringLiteral("."))) return 1;

  bool ok = true;
  valtoria::CValtoriaDlg main_window;
  ok &= Save(main_window, dir, QStringLiteral("102_main_window"));
  valtoria::CAboutDlg about(&main_window);
  ok &= Save(about, dir, QStringLiteral("100_about"));
  valtoria::CBookSelect books(&main_window);
  books.CheckBox(1008)->click();
  ok &= Save(books, dir, QStringLiteral("130_book_selection"));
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
  ok &= SaveNamingScreen(dir, valtoria::STRUCT_TO_NAME, QString(),
                         QStringLiteral("133_naming_structure_to_name"));
  ok &= SaveNamingScreen(dir, valtoria::NAME_TO_STRUCT, QStringLiteral("Fe2(SO4)3"),
                         QStringLiteral("133_naming_name_to_structure"));
  ok &= SaveReactionsScreen(dir);
  ok &= SaveReactionsLevel(dir, valtoria::REACTION_LEVEL_BALANCE,
                           QStringLiteral("137_reactions_balance"));
  ok &= SaveReactionsLevel(dir, valtoria::REACTION_LEVEL_WEIGHTS,
                           QStringLiteral("137_reactions_weights"));

  // The help window: the program information, the book listing at its first table (tabs in
  // columns), and a crash report after a balancing failure.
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
  return ok ? 0 : 1;
}
