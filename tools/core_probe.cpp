// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// What the core decides, printed: the program information, then for each book a run of
// generated naming problems, each with answers judged (the right one, near misses, the other
// direction's answer), and a run of reactions at every level. The core alone, no Qt: the same
// run on every build of the core prints the same bytes, so the desktop's core and the one
// compiled to WebAssembly are compared by it.
// Usage: valtoria_core_probe [PROBLEMS]
//        valtoria_core_probe --stored < ENTRIES.json   (the page's kept record, as it is read)
//        valtoria_core_probe --book-as-course 1045|1025   (the book's course file, as courses/
//                                                          keeps it)
//        valtoria_core_probe --course FILE [PROBLEMS]     (the runs of one book, from a course
//                                                          file, "-" the standard input: the
//                                                          same as the book's own)
//        valtoria_core_probe --scorm-manifest 12|2004 TITLE FILE... < COURSE   (a package's
//                                                          manifest, its identifier the course's)
//        valtoria_core_probe --assignment naming|reactions|both [PERCENT]   (assignment.json)
//        valtoria_core_probe --read-course < FILE         ("ok", or what is wrong with it)
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/base/platform.h"
#include "core/course/catalogue.h"
#include "core/course/course_file.h"
#include "core/course/scorm_manifest.h"
#include "core/engine/compound_name.h"
#include "core/engine/compound_sweep.h"
#include "core/engine/formula.h"
#include "core/engine/random.h"
#include "core/engine/run_start.h"
#include "core/engine/smart_search.h"
#include "core/help/help_output.h"
#include "core/naming/answer_text.h"
#include "core/naming/naming_flow.h"
#include "core/progress/assignment_file.h"
#include "core/progress/stored_record.h"
#include "core/reactions/reaction_level.h"
#include "core/reactions/reaction_problem.h"
#include "core/state/books.h"
#include "core/state/categories.h"
#include "core/state/codes.h"
#include "core/state/program_state.h"

namespace valtoria {
namespace {

// Messages are printed where they come; the probe never ends the run by itself.
class PrintingPlatform final : public Platform {
 public:
  void MessageBox(const std::string& text) override { std::printf("message: %s\n", text.c_str()); }
  void Beep() override {}
  [[noreturn]] void Exit(int code) override {
    std::printf("exit %d\n", code);
    std::exit(code);
  }
  std::int64_t CalendarTime() override { return 0; }
  void OpenHelpWindow() override {
    std::printf("help window %d %s\n", State().eHelp_Data, State().csErrorFromLoc.c_str());
  }
};

class PrintingList final : public HelpListBox {
 public:
  void AddString(const std::string& item) override { std::printf("| %s\n", item.c_str()); }
};

class PrintingHelpWindow final : public HelpWindow {
 public:
  HelpListBox& FetchListBox() override { return list_; }

 private:
  PrintingList list_;
};

void StartRun(int book) {
  RestoreProcessStartState();
  SetStartValues();
  State().eBook = book;
  InitializeChemicalData();
  CategoryFlags all;
  all.fill(1);
  SetCategoryFlags(State(), all);
  SetupSmartSearchArray();
}

void Judge(int direction, const std::string& typed) {
  ProgramState& s = State();
  s.eScn3_NameFormulaeSelection = direction;
  s.eScn4_NameFormulaeCurrent = direction;
  s.scsStudentResponse = typed;
  PrepareAnswerTexts();
  const ProcessedAnswer answer = ProcessAnswer(s);
  std::printf("  typed \"%s\": %s\n", typed.c_str(),
              answer.verdict.accepted ? "accepted" : "not accepted");
  for (const MessageLine& line : answer.verdict.lines) {
    std::printf("    %d %d %s\n", line.line, static_cast<int>(line.role), line.text.c_str());
  }
}

// The right answer, near misses of it, and the answer of the other direction.
std::vector<std::string> AnswersFor(int direction) {
  const ProgramState& s = State();
  const std::string& right =
      direction == NAME_TO_STRUCT ? s.csProgramChemicalFormula : s.csProgramChemicalName;
  const std::string& other =
      direction == NAME_TO_STRUCT ? s.csProgramChemicalName : s.csProgramChemicalFormula;
  std::string lower = right;
  for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return {right, lower, right.substr(0, right.size() / 2), right + "2", other, ""};
}

void NamingRun(int problems) {
  for (int i = 0; i < problems; ++i) {
    const int direction = i % 2 == 0 ? NAME_TO_STRUCT : STRUCT_TO_NAME;
    ResetProblemState();
    if (Generate_Chemical_Name()) {
      std::printf("problem %d: refused\n", i);
      continue;
    }
    Calculate_Chemical_Formula();
    const ProgramState& s = State();
    std::printf("problem %d: %s | %s\n", i, s.csProgramChemicalName.c_str(),
                s.csProgramChemicalFormula.c_str());
    for (const std::string& typed : AnswersFor(direction)) Judge(direction, typed);
  }
}

void ReactionRun(int problems) {
  SetupReactionSearch();
  for (const int level : {REACTION_LEVEL_REACTIONS, REACTION_LEVEL_PRODUCTS, REACTION_LEVEL_BALANCE,
                          REACTION_LEVEL_WEIGHTS}) {
    const ReactionLevel* at = FindReactionLevel(level);
    for (int i = 0; i < problems; ++i) {
      ReactionProblem problem;
      if (!BuildReaction(problem, *at)) {
        std::printf("reaction %d/%d: refused\n", level, i);
        continue;
      }
      std::printf("reaction %d/%d:", level, i);
      for (const ReactionCompound& c : problem.compounds) {
        std::printf(" %d %s (%s) %d/%d;", c.iActualNumberOf, c.csReactionFormula.c_str(),
                    c.csCpdName.c_str(), c.iCalculWt, c.iGivenWt);
      }
      std::printf("\n");
    }
  }
}

// The page's kept record as the core reads it back: each problem and review with its course, what
// was left out.
int StoredRun() {
  const std::string text{std::istreambuf_iterator<char>(std::cin), {}};
  const StoredRecord read = ReadStoredRecord(text);
  for (const ProblemRecord& r : read.problems) {
    std::printf("problem %d %d %d %d %s %d %d %d", static_cast<int>(r.problem.activity),
                r.problem.cation_category, r.problem.anion_category, r.problem.answer_shown,
                r.day.c_str(), static_cast<int>(r.outcome), r.answers, r.wrong);
    for (const int f : r.faults) std::printf(" %d", f);
    std::printf(" | %s\n", r.course.c_str());
  }
  for (const ItemReview& r : read.reviews) {
    std::printf("review %lld | %s\n", static_cast<long long>(r.judged), r.course.c_str());
    for (const ItemOutcome& o : r.outcomes) {
      std::printf("  item %d %s | %s | %d\n", static_cast<int>(o.item.kind), o.item.key.c_str(),
                  o.item.label.c_str(), o.passed);
    }
  }
  std::printf("left out %d\n%s\n", read.left_out, StoredRecordNotice(read.left_out).c_str());
  return 0;
}

std::variant<Course, std::string> ReadCourseFrom(std::istream& in) {
  return ReadCourse(std::string{std::istreambuf_iterator<char>(in), {}});
}

int ReadCourseRun() {
  const auto read = ReadCourseFrom(std::cin);
  if (const auto* what = std::get_if<std::string>(&read)) {
    std::printf("%s\n", what->c_str());
    return 1;
  }
  std::printf("ok\n");
  return 0;
}

// A book's runs, with the tables loaded from the course file in place of the book's.
int CourseRun(const char* path, int problems) {
  std::ifstream file(path, std::ios::binary);
  // "-" reads the standard input: the WebAssembly probe sees no files of the machine.
  const auto read = ReadCourseFrom(std::strcmp(path, "-") == 0 ? std::cin : file);
  if (const auto* what = std::get_if<std::string>(&read)) {
    std::fprintf(stderr, "%s: %s\n", path, what->c_str());
    return 1;
  }
  PrintingPlatform platform;
  InstallPlatform(&platform);
  StartRun(BOOK_COLLEGE);
  LoadCourseTables(std::get<Course>(read));
  SetupSmartSearchArray();
  NamingRun(problems);
  ReactionRun(problems / 10);
  return 0;
}

// The book's tables written as a course file.
int BookAsCourse(int book) {
  PrintingPlatform platform;
  InstallPlatform(&platform);
  StartRun(book);
  std::fputs(CourseFileText(CourseOfTables(State())).c_str(), stdout);
  return 0;
}

// The catalogue's rows and every compound a course of them all makes, a tab between fields, for
// the test that reads each name back with OPSIN.
int CatalogueRun() {
  PrintingPlatform platform;
  InstallPlatform(&platform);
  StartRun(BOOK_COLLEGE);
  BuildElementTable();
  for (const CatalogueRow& row : Catalogue()) {
    std::printf("ion\t%s\t%s\t%s\t%s\t%d\t%d\n", NameOf(row.category).group, row.name,
                row.other_name, row.formula, row.charge, FormulaWeight(row.formula).value_or(-1));
  }
  for (const Compound& c : EveryCompound(CatalogueCourse("Catalogue"))) {
    std::printf("compound\t%s\t%s\t%s\n", c.csProgramChemicalName.c_str(),
                c.csProgramChemicalOtherName.c_str(), c.csProgramChemicalFormula.c_str());
  }
  return 0;
}

// The package's manifest for the files, its identifier from the text of the course it carries
// (the standard input), as the course maker's.
int ScormManifestRun(const char* version, const char* title, std::vector<std::string> files) {
  const ScormVersion v = std::strcmp(version, "12") == 0 ? ScormVersion::k12 : ScormVersion::k2004;
  const std::string course{std::istreambuf_iterator<char>(std::cin), {}};
  std::fputs(ScormManifest(v, PackageIdentifier(course), title, files).c_str(), stdout);
  return 0;
}

// The package's assignment.json, the passing share in percent as the maker's form takes it.
int AssignmentRun(const char* part, const char* percent) {
  const AssignmentRead read =
      AssignmentOfForm(part, percent ? std::optional(std::strtod(percent, nullptr)) : std::nullopt);
  if (!read.fault.empty()) {
    std::fprintf(stderr, "%s\n", read.fault.c_str());
    return 1;
  }
  std::fputs(AssignmentFileText(read.choice).c_str(), stdout);
  return 0;
}

}  // namespace
}  // namespace valtoria

int main(int argc, char** argv) {
  using namespace valtoria;
  if (argc > 1 && std::strcmp(argv[1], "--stored") == 0) return StoredRun();
  if (argc > 1 && std::strcmp(argv[1], "--read-course") == 0) return ReadCourseRun();
  if (argc > 1 && std::strcmp(argv[1], "--catalogue") == 0) return CatalogueRun();
  if (argc > 2 && std::strcmp(argv[1], "--course") == 0) {
    return CourseRun(argv[2], argc > 3 ? std::atoi(argv[3]) : 300);
  }
  if (argc > 2 && std::strcmp(argv[1], "--book-as-course") == 0) {
    return BookAsCourse(std::strcmp(argv[2], "1025") == 0 ? BOOK_HIGH_SCHOOL : BOOK_COLLEGE);
  }
  if (argc > 3 && std::strcmp(argv[1], "--scorm-manifest") == 0) {
    return ScormManifestRun(argv[2], argv[3], std::vector<std::string>(argv + 4, argv + argc));
  }
  if (argc > 2 && std::strcmp(argv[1], "--assignment") == 0) {
    return AssignmentRun(argv[2], argc > 3 ? argv[3] : nullptr);
  }
  const int problems = argc > 1 ? std::atoi(argv[1]) : 300;
  PrintingPlatform platform;
  InstallPlatform(&platform);
  StartRun(BOOK_COLLEGE);
  State().eHelp_Data = HELP_PROGRAM_INFO;
  PrintingHelpWindow window;
  ShowHelpTopic(window);
  for (const int book : {BOOK_COLLEGE, BOOK_HIGH_SCHOOL}) {
    std::printf("book %d\n", book);
    StartRun(book);
    NamingRun(problems);
    ReactionRun(problems / 10);
  }
  return 0;
}
