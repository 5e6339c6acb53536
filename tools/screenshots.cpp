// Saves a picture of each dialog, built offscreen exactly as the program builds it.
// Usage: QT_QPA_PLATFORM=offscreen valtoria_screenshots OUT_DIR
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <cstdio>
#include <functional>
#include <memory>

#include "app/navigation.h"
#include "app/qt_platform.h"
#include "app/shell.h"
#include "data/books.h"
#include "data/program_state.h"
#include "help/help_window.h"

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

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  valtoria::ConfigureApplication(app);
  valtoria::QtPlatform platform;
  valtoria::InstallPlatform(&platform);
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
  valtoria::CScreen_3_1 modes(&activities);
  ok &= Save(modes, dir, QStringLiteral("132_naming_mode_menu"));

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
