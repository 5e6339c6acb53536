// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// S42_Weight_Text over the whole int range (each input picks a value and its neighbours):
// printable, seven characters from 0 to 999999 and never narrower, and it reads back as the
// weight in thousandths, sign and every digit kept.
#include <fuzzer/FuzzedDataProvider.h>

#include <climits>
#include <cstdint>
#include <string>

#include "core/reactions/weight_text.h"
#include "fuzz/fuzz_support.h"

namespace valtoria::fuzz {
namespace {

// The value the text shows, in thousandths: blanks, an optional '-', the whole part (empty
// below one), '.', three digits. false when the text has another shape.
bool ReadWeight(const std::string& text, long long& value) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string::npos) return false;
  const bool negative = text[i] == '-';
  if (negative) ++i;
  long long whole = 0;
  const std::size_t whole_start = i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9')
    whole = whole * 10 + (text[i++] - '0');
  if (i - whole_start > 1 && text[whole_start] == '0') return false;  // no leading zeros
  if (i + 4 != text.size() || text[i] != '.') return false;
  long long thousandths = 0;
  for (std::size_t k = i + 1; k < text.size(); ++k) {
    if (text[k] < '0' || text[k] > '9') return false;
    thousandths = thousandths * 10 + (text[k] - '0');
  }
  value = (negative ? -1 : 1) * (whole * 1000 + thousandths);
  return true;
}

void CheckWeight(int weight) {
  const std::string text = S42_Weight_Text(weight);
  FUZZ_CHECK(IsPrintableLine(text) && text.find_first_of("\t\n") == std::string::npos);
  FUZZ_CHECK(text.size() >= 7);
  if (weight >= 0 && weight <= 999999) FUZZ_CHECK(text.size() == 7);
  long long value = 0;
  FUZZ_CHECK(ReadWeight(text, value));
  FUZZ_CHECK(value == weight);
}

}  // namespace
}  // namespace valtoria::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static valtoria::fuzz::FuzzPlatform platform;
  FuzzedDataProvider in(data, size);
  const int weight = in.ConsumeIntegral<int>();
  const int spread = in.ConsumeIntegralInRange(0, 64);
  const long long low = std::max<long long>(INT_MIN, static_cast<long long>(weight) - spread);
  const long long high = std::min<long long>(INT_MAX, static_cast<long long>(weight) + spread);
  for (long long w = low; w <= high; ++w) valtoria::fuzz::CheckWeight(static_cast<int>(w));
  return 0;
}
