// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole problems per second: the work one "Generate Name" click asks of the engine.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "core/base/platform.h"
#include "core/engine/compound_name.h"
#include "core/engine/formula.h"
#include "core/engine/random.h"
#include "core/engine/run_start.h"
#include "core/engine/smart_search.h"
#include "core/state/books.h"
#include "core/state/categories.h"
#include "core/state/program_state.h"

namespace valtoria {
namespace {

// With every category ticked no selection message can come; any call is a broken run.
class SilentPlatform final : public Platform {
 public:
  void MessageBox(const std::string&) override { ++messages; }
  void Beep() override {}
  [[noreturn]] void Exit(int code) override { std::exit(code); }
  std::int64_t CalendarTime() override { return 0; }
  void OpenHelpWindow() override {}
  int messages = 0;
};

void StartRun(int book) {
  RestoreProcessStartState();
  SetStartValues();
  State().eBook = book;
  InitializeChemicalData();
  ProgramState& s = State();
  CategoryFlags all;
  all.fill(1);
  SetCategoryFlags(s, all);
  SetupSmartSearchArray();
}

void BM_WholeProblem(benchmark::State& state) {
  SilentPlatform platform;
  InstallPlatform(&platform);
  StartRun(BOOK_COLLEGE);
  for (auto _ : state) {
    ResetProblemState();
    const bool refused = Generate_Chemical_Name();
    Calculate_Chemical_Formula();
    benchmark::DoNotOptimize(refused);
    benchmark::DoNotOptimize(State().csProgramChemicalFormula.data());
  }
  if (platform.messages != 0) state.SkipWithError("a selection message was shown");
  state.SetItemsProcessed(state.iterations());
  InstallPlatform(nullptr);
}
BENCHMARK(BM_WholeProblem);

}  // namespace
}  // namespace valtoria

BENCHMARK_MAIN();
