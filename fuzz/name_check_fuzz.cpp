// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The name checker: a typed name against any compound of either book. The right name is
// accepted in black; any verdict has its lines written once, printable unless the student typed
// the byte, a wrong one named in red, and no "Extra" remark of blanks only; no fatal path.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/naming/name_check.h"
#include "fuzz/checker_support.h"

namespace valtoria::fuzz {
namespace {

// The other names of the compound's formula in its book, found once per compound.
const std::vector<std::string>& SameFormula(const Pick& p) {
  static std::map<std::pair<const Book*, int>, std::vector<std::string>> cache;
  auto [it, added] = cache.try_emplace({p.book, p.index});
  if (added) it->second = SameFormulaNames(p.book->state, *p.compound);
  return it->second;
}

}  // namespace
}  // namespace valtoria::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace valtoria;
  using namespace valtoria::fuzz;
  static FuzzPlatform platform;
  FuzzedDataProvider in(data, size);
  const Pick p = PickCompound(in);
  const Compound& c = *p.compound;
  const bool other = !c.csProgramChemicalOtherName.empty() && in.ConsumeBool();
  bool untouched = false;
  const std::string typed =
      ShapeAnswer(in, other ? c.csProgramChemicalOtherName : c.csProgramChemicalName, untouched);
  const Verdict v = CheckTypedName(c, typed, p.book->state.csRoman, p.book->known, SameFormula(p));
  CheckVerdict(v, typed);
  if (untouched) FUZZ_CHECK(v.accepted && v.Line(1)->role == TextRole::kNormal);
  FUZZ_CHECK(platform.messages == 0);
  return 0;
}
