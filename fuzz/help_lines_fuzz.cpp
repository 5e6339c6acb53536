// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The help line writer and the crash report with arbitrary student text: each line reaches
// the list box as written plus its line feed; the report has the same lines whatever the
// texts, each text stands unchanged after its label (never read as a format), the report's
// own lines are printable, and its formatted lines are cut to the line buffer.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/engine/run_start.h"
#include "core/help/help_output.h"
#include "core/naming/answer_text.h"
#include "core/state/codes.h"
#include "core/state/program_state.h"
#include "fuzz/fuzz_support.h"

namespace valtoria::fuzz {
namespace {

class ListWindow final : public HelpWindow, public HelpListBox {
 public:
  HelpListBox& FetchListBox() override { return *this; }
  void AddString(const std::string& item) override { items.push_back(item); }
  std::vector<std::string> items;
};

// The state's text fields a student or a book puts text into, by their report labels.
std::map<std::string, std::string*> TextFields(ProgramState& s) {
  return {{" sCationSelected.Name = ", &s.sCationSelected.Name},
          {" sCationSelected.Symbol = ", &s.sCationSelected.Symbol},
          {" sAnionSelected.Name = ", &s.sAnionSelected.Name},
          {" sAnionSelected.Symbol = ", &s.sAnionSelected.Symbol},
          {" sAcidSelected.Name = ", &s.sAcidSelected.Name},
          {" sAcidSelected.Formula = ", &s.sAcidSelected.Formula},
          {" csErrorMessage = ", &s.csErrorMessage},
          {" csProgramChemicalName = ", &s.csProgramChemicalName},
          {" csProgramChemicalFormula = ", &s.csProgramChemicalFormula},
          {" csBook = ", &s.csBook}};
}

std::vector<std::string> CrashReport() {
  ListWindow window;
  State().eHelp_Data = HELP_ERROR_CRASH;
  State().iHelpOutput = HELP_OUTPUT_LIST;
  ShowHelpTopic(window);
  State().pHelpListBox = nullptr;
  return window.items;
}

// The report's length for texts of one line each: what every report must have.
std::size_t PlainReportLength(bool balance_error) {
  static std::map<bool, std::size_t> lengths;
  if (!lengths.contains(balance_error)) {
    RestoreProcessStartState();
    State().bBalanceError = balance_error;
    lengths[balance_error] = CrashReport().size();
  }
  return lengths[balance_error];
}

void CheckReport(const std::vector<std::string>& items,
                 const std::map<std::string, std::string>& texts, bool balance_error) {
  FUZZ_CHECK(items.size() == PlainReportLength(balance_error));
  FUZZ_CHECK(items.size() > 2 && items[2] == texts.at("") + "\n");  // the failed check's text
  // Each outside text stands, unchanged, on the line of its label.
  std::set<std::string> missing;
  for (const auto& [label, text] : texts) {
    if (!label.empty()) missing.insert(label + text + "\n");
  }
  const std::set<std::string> fuzzed = missing;
  for (std::size_t i = 0; i < items.size(); ++i) {
    FUZZ_CHECK(!items[i].empty() && items[i].back() == '\n');
    missing.erase(items[i]);
    if (i == 2 || fuzzed.contains(items[i]) || IsPrintableLine(items[i])) continue;
    // Only the balancing block formats outside text into a line, cut to the line buffer.
    FUZZ_CHECK(balance_error && items[i].size() <= 100);
  }
  FUZZ_CHECK(missing.empty());
}

}  // namespace
}  // namespace valtoria::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace valtoria;
  static fuzz::FuzzPlatform platform;
  FuzzedDataProvider in(data, size);
  const bool balance_error = in.ConsumeBool();
  fuzz::PlainReportLength(balance_error);
  // Every field the report shows from outside text is set afresh below.
  ProgramState& s = State();

  // The writer alone.
  const std::string line = in.ConsumeRandomLengthString(400);
  fuzz::ListWindow window;
  s.pHelpListBox = &window;
  WriteHelpLine(line);
  FUZZ_CHECK(window.items.size() == 1 && window.items[0] == line + "\n");
  s.pHelpListBox = nullptr;

  // The crash report over texts of any bytes, the typed answer among them.
  std::map<std::string, std::string> texts;
  s.csErrorFromLoc = texts[""] = in.ConsumeRandomLengthString(300);
  texts[" csErrorFromLoc = "] = s.csErrorFromLoc;
  s.scsStudentResponse = in.ConsumeRandomLengthString(300);
  PrepareAnswerTexts();
  texts[" scsStudentResponse = "] = s.scsStudentResponse;
  texts[" scsStudentResponseNLB = "] = s.scsStudentResponseNLB;
  texts[" scsStudentResponseNoBlanks = "] = s.scsStudentResponseNoBlanks;
  for (auto& [label, field] : fuzz::TextFields(s))
    *field = texts[label] = in.ConsumeRandomLengthString(80);
  s.bBalanceError = balance_error;
  for (auto& formula : s.csReactionFormula) formula = in.ConsumeRandomLengthString(80);
  for (int k = 0; k < 2; ++k) {
    s.sReactionCation[k].Symbol = in.ConsumeRandomLengthString(40);
    s.sReactionAnion[k].Symbol = in.ConsumeRandomLengthString(40);
    s.sReactionCation[k].Charge = in.ConsumeIntegral<int>();
  }
  s.iCoef_1 = in.ConsumeIntegral<int>();
  s.iFontSize = in.ConsumeIntegral<int>();
  fuzz::CheckReport(fuzz::CrashReport(), texts, balance_error);
  return 0;
}
