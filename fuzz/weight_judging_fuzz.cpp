// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The weight judging over the whole int range: any formula weights, any given weight whose
// shares fit an int, any typed weights. The ranges are the expected weight less and plus five
// percent (truncated, the top cut at the int limit); a typed weight is right exactly when it
// lies in its range and is not an empty entry where a weight is expected; the entry takes the
// digits of every accepted weight. UBSan sees any overflow on the way.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <climits>
#include <cstdint>

#include "core/reactions/compound_weights.h"
#include "fuzz/fuzz_support.h"

namespace valtoria::fuzz {
namespace {

// A typed weight: any int, or one near the range's ends.
int TypedWeight(FuzzedDataProvider& in, const ReactionCompound& c) {
  const int mode = in.ConsumeIntegralInRange(0, 3);
  if (mode == 0) return in.ConsumeIntegral<int>();
  if (mode == 1) return 0;
  const long long end = mode == 2 ? c.iCalWtMin : c.iCalWtMax;
  const long long typed = end + in.ConsumeIntegralInRange(-2, 2);
  return static_cast<int>(std::clamp<long long>(typed, INT_MIN, INT_MAX));
}

int DigitsOf(long long n) {
  int digits = 1;
  while (n >= 10) n /= 10, ++digits;
  return digits;
}

}  // namespace
}  // namespace valtoria::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace valtoria;
  using namespace valtoria::fuzz;
  static FuzzPlatform platform;
  FuzzedDataProvider in(data, size);
  ReactionProblem p;
  for (ReactionCompound& c : p.compounds) c.iCpdMw = in.ConsumeIntegralInRange(1, INT_MAX);
  const int given = in.ConsumeBool() ? 1 : 0;
  const int w = in.ConsumeIntegralInRange(1, INT_MAX);
  // A share beyond an int is the caller's fault, reported on the fatal path: not fuzzed here.
  for (const ReactionCompound& c : p.compounds) {
    if (std::int64_t{w} * c.iCpdMw / p.compounds[given].iCpdMw > INT_MAX) return 0;
  }
  SetGivenWeight(p, given, w);

  for (int k = 0; k < _MAX_LOCATIONS; ++k) {
    ReactionCompound& c = p.compounds[k];
    const long long calc = c.iCalculWt;
    FUZZ_CHECK(calc == (k == given ? w : std::int64_t{w} * c.iCpdMw / p.compounds[given].iCpdMw));
    FUZZ_CHECK(c.iCalWtMin == calc - calc / 20);
    FUZZ_CHECK(c.iCalWtMax == std::min<long long>(calc + calc / 20, INT_MAX));
    FUZZ_CHECK(AsksWeight(c) == (k != given));
    c.iStuInputWt = TypedWeight(in, c);
  }
  const WeightMarks marks = S42_Judge_Weights(p);
  bool correct = true;
  for (int k = 0; k < _MAX_LOCATIONS; ++k) {
    const ReactionCompound& c = p.compounds[k];
    const bool in_range = c.iStuInputWt >= c.iCalWtMin && c.iStuInputWt <= c.iCalWtMax;
    const bool empty_wrong = c.iStuInputWt == 0 && c.iCalculWt != 0;
    const bool right = !AsksWeight(c) || (in_range && !empty_wrong);
    FUZZ_CHECK(marks.wrong[k] == !right);
    correct = correct && right;
  }
  FUZZ_CHECK(marks.correct == correct);

  const int digits = S42_Weight_Digits(p);
  FUZZ_CHECK(digits >= 6 && digits <= 10);
  for (const ReactionCompound& c : p.compounds) {
    if (AsksWeight(c)) FUZZ_CHECK(DigitsOf(c.iCalWtMax) <= digits);
  }
  FUZZ_CHECK(platform.messages == 0);
  return 0;
}
