// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The reaction entry rules: a student selects any field of a generated reaction problem (the
// select boxes of every level) and types, deletes or pastes into the entry box, each change
// stored at once and each correction put back into the box (which reports no change). Stored
// coefficients stay 0 to 99, weights within the digits the entry takes, formulas without blanks or
// line breaks; a corrected text is stable; what selecting a field shows stores the same value
// again; nothing but the student's entries changes; no fatal path.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/engine/random.h"
#include "core/engine/run_start.h"
#include "core/naming/answer_text.h"
#include "core/reactions/compound_weights.h"
#include "core/reactions/reaction_entry.h"
#include "core/state/books.h"
#include "core/state/categories.h"
#include "fuzz/fuzz_support.h"

namespace valtoria::fuzz {
namespace {

// Problems of both books, every ionic category ticked, half of them with weights.
std::vector<ReactionProblem> GeneratedProblems() {
  std::vector<ReactionProblem> problems;
  for (const int book : {BOOK_HIGH_SCHOOL, BOOK_COLLEGE}) {
    RestoreProcessStartState();
    SetStartValues();
    State().eBook = book;
    InitializeChemicalData();
    CategoryFlags all;
    all.fill(1);
    SetCategoryFlags(State(), all);
    SetupReactionSearch();
    for (std::uint32_t seed = 1; seed <= 32; ++seed) {
      SeedRandom(seed);
      ReactionProblem p;
      // Every other problem in the weights level, with a given weight.
      FUZZ_CHECK(BuildReaction(p, *FindReactionLevel(seed % 2 == 0 ? REACTION_LEVEL_WEIGHTS
                                                                   : REACTION_LEVEL_REACTIONS)));
      problems.push_back(p);
    }
  }
  return problems;
}

long long LeadingNumber(std::string_view text) {
  long long n = 0;
  for (std::size_t i = 0; i < text.size() && i < 18 && text[i] >= '0' && text[i] <= '9'; ++i) {
    n = n * 10 + (text[i] - '0');
  }
  return n;
}

long long PowerOfTen(int digits) {
  long long p = 1;
  for (int i = 0; i < digits; ++i) p *= 10;
  return p;
}

// Everything but the student's entries is as generated.
bool SameProblem(ReactionProblem a, ReactionProblem b) {
  for (ReactionProblem* p : {&a, &b}) {
    for (ReactionCompound& c : p->compounds) {
      c.iStuGuessNumberOf = 0;
      c.iStuInputWt = 0;
      c.csStuFormula.clear();
    }
  }
  for (int k = 0; k < _MAX_LOCATIONS; ++k) {
    const ReactionCompound& x = a.compounds[k];
    const ReactionCompound& y = b.compounds[k];
    if (x.csReactionFormula != y.csReactionFormula || x.iCpdMw != y.iCpdMw ||
        x.iActualNumberOf != y.iActualNumberOf || x.iGivenWt != y.iGivenWt ||
        x.iCalculWt != y.iCalculWt || x.iCalWtMax != y.iCalWtMax || x.iCalWtMin != y.iCalWtMin) {
      return false;
    }
  }
  return a.exists == b.exists;
}

// The value the field holds.
long long Stored(const SelectBox& box, const ReactionProblem& p) {
  const ReactionCompound& c = p.compounds[box.compound];
  if (IsCoefficientField(box.eEditField)) return c.iStuGuessNumberOf;
  if (box.eEditField == FIELD_WEIGHT) return c.iStuInputWt;
  return 0;
}

void CheckStored(const ReactionProblem& p) {
  const long long weight_limit = PowerOfTen(S42_Weight_Digits(p));
  for (const ReactionCompound& c : p.compounds) {
    FUZZ_CHECK(c.iStuGuessNumberOf >= 0 && c.iStuGuessNumberOf <= 99);
    FUZZ_CHECK(c.iStuInputWt >= 0 && c.iStuInputWt < weight_limit);
    FUZZ_CHECK(c.csStuFormula.find_first_of(" \r\n") == std::string::npos);
  }
}

class EntryBox {
 public:
  EntryBox(ReactionProblem& p, FuzzPlatform& platform) : p_(p), platform_(platform) {}

  void Select(const SelectBox* box) {
    box_ = box;
    selection_ = box ? SelectionOf(*box) : FieldSelection{};
    Change(box ? S42_Entry_Text(*box, p_) : std::string());
  }

  // The box's text changed: stored, and a correction set into the box, which is stored again.
  void Change(std::string text) {
    const int before = platform_.messages;
    const EntryResult r = S42_Apply_Entry(selection_, text, p_);
    FUZZ_CHECK(r.no_field == (box_ == nullptr));
    if (r.no_field) FUZZ_CHECK(!r.corrected && platform_.messages == before);
    if (r.corrected) {
      FUZZ_CHECK(platform_.messages > before);
      const std::string& fixed = *r.corrected;
      const bool digit_first = fixed.empty() || (fixed[0] >= '0' && fixed[0] <= '9');
      const bool weight = box_->eEditField == FIELD_WEIGHT;
      FUZZ_CHECK(fixed.size() <= (weight ? static_cast<std::size_t>(S42_Weight_Digits(p_)) : 2u));
      // A weight cut to its length is set into the box as cut; the next change empties it
      // when it does not start with a digit.
      FUZZ_CHECK(digit_first || weight);
      const long long value = Stored(*box_, p_);
      const EntryResult again = S42_Apply_Entry(selection_, fixed, p_);
      FUZZ_CHECK(again.corrected.has_value() == !digit_first);
      FUZZ_CHECK(Stored(*box_, p_) == value);
      text = fixed;
    } else {
      FUZZ_CHECK(platform_.messages == before);
    }
    if (box_ != nullptr && !IsFormulaField(box_->eEditField)) {
      FUZZ_CHECK(Stored(*box_, p_) == LeadingNumber(PrepareTypedAnswer(text).no_blanks));
    }
    if (box_ != nullptr && IsFormulaField(box_->eEditField)) {
      FUZZ_CHECK(p_.compounds[box_->compound].csStuFormula == PrepareTypedAnswer(text).no_blanks);
    }
    text_ = text;
    CheckStored(p_);
  }

  // What selecting the field again shows stores the same value (a coefficient of 0 or 1 shows
  // as blanks, which store 0).
  void CheckShownAgain() {
    if (box_ == nullptr) return;
    const long long value = Stored(*box_, p_);
    const std::string formula = p_.compounds[box_->compound].csStuFormula;
    Select(box_);
    if (IsCoefficientField(box_->eEditField) && value <= 1) {
      FUZZ_CHECK(Stored(*box_, p_) == 0);
    } else {
      FUZZ_CHECK(Stored(*box_, p_) == value);
    }
    FUZZ_CHECK(p_.compounds[box_->compound].csStuFormula == formula);
  }

  const std::string& text() const { return text_; }

 private:
  ReactionProblem& p_;
  FuzzPlatform& platform_;
  const SelectBox* box_ = nullptr;
  FieldSelection selection_;
  std::string text_;
};

}  // namespace
}  // namespace valtoria::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace valtoria;
  using namespace valtoria::fuzz;
  static FuzzPlatform platform;
  static const std::vector<ReactionProblem> problems = GeneratedProblems();
  FuzzedDataProvider in(data, size);
  const ReactionProblem& generated =
      problems[in.ConsumeIntegralInRange<std::size_t>(0, problems.size() - 1)];
  ReactionProblem p = generated;
  EntryBox entry(p, platform);
  for (int step = 0; step < 64 && in.remaining_bytes() > 0; ++step) {
    switch (in.ConsumeIntegralInRange(0, 4)) {
      case 0: {  // a click on a select box, or none selected
        const std::size_t pick = in.ConsumeIntegralInRange<std::size_t>(0, kSelectBoxes.size());
        entry.Select(pick < kSelectBoxes.size() ? &kSelectBoxes[pick] : nullptr);
        break;
      }
      case 1:  // a key typed at the end
        entry.Change(entry.text() + in.ConsumeIntegral<char>());
        break;
      case 2: {  // a key typed anywhere
        std::string text = entry.text();
        text.insert(in.ConsumeIntegralInRange<std::size_t>(0, text.size()), 1,
                    in.ConsumeIntegral<char>());
        entry.Change(text);
        break;
      }
      case 3: {  // Backspace
        std::string text = entry.text();
        if (!text.empty()) text.pop_back();
        entry.Change(text);
        break;
      }
      default:  // a paste over the whole text
        entry.Change(in.ConsumeRandomLengthString(40));
        break;
    }
  }
  entry.CheckShownAgain();
  FUZZ_CHECK(SameProblem(p, generated));
  return 0;
}
