// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The reactions screen as values: what each button, box and keystroke does, which controls are
// then shown, and the drawings on the display area in the order they are made, for any shell to
// render. The desktop paints the drawings into its display area; the web page writes them as
// text into its rectangles.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/naming/answer_kind.h"
#include "core/reactions/reaction_entry.h"
#include "core/reactions/reaction_layout.h"
#include "core/reactions/reaction_plan.h"
#include "core/reactions/reaction_problem.h"
#include "core/reactions/reaction_steps.h"
#include "core/state/categories.h"
#include "core/state/program_state.h"

namespace valtoria {

// 19 points, for every painting of the reactions screen.
inline constexpr int kReactionFontSize = 190;

// One step of drawing on the display area: a painting, the message line moved to start at x,
// or a line told to a screen reader.
struct ReactionDrawing {
  enum class Kind { kPaint, kMoveMessage, kTell };
  Kind kind = Kind::kPaint;
  PaintItem item{};
  int x = 0;
  std::string told;
};

// What the reactions screen's controls show. The boxes follow kSelectBoxes and kDisplayBoxes.
struct ReactionsView {
  int title_id = 0;  // the one title static shown
  std::array<bool, kSelectBoxes.size()> select_shown{};
  std::array<int, kSelectBoxes.size()> select_ticked{};
  std::array<bool, kDisplayBoxes.size()> display_shown{};
  std::array<int, kDisplayBoxes.size()> display_ticked{};
  std::array<bool, kCategories.size()> category_shown{};  // not the acids' nor the non-metals'
  bool check_shown = false;
  std::string check_caption;  // empty: the caption it opened with
  bool periodic_shown = true;
  std::string periodic_caption;  // empty: the caption it opened with
  bool random_ticked = false;
  // The entry box's text as the program last set it; the revision counts the settings, so a
  // shell sets the box only when it changed (typing is not echoed back).
  std::string entry_text;
  int entry_revision = 0;
  // The field being filled: its rectangle framed and the box whose field it is.
  std::optional<int> outline;
  const SelectBox* selected = nullptr;
  // The entry box's name for a screen reader while a field is selected; empty: the name it
  // opened with.
  std::string entry_name;
  // Why the reaction on screen was chosen, when weak spots come first ("again: sulfate, wrong 3
  // problems ago"); empty otherwise.
  std::string reason;
};

// The reactions screen's handlers over the program state and the practice log.
class ReactionsScreenModel {
 public:
  // The screen opens at the level chosen (eReactionLevel); fatal for another.
  explicit ReactionsScreenModel(ProgramState& s);

  const ReactionsView& View() const { return view_; }
  const ReactionLevel& Level() const { return *level_; }
  const ReactionProblem& Problem() const { return problem_; }
  const FieldSelection& Selection() const { return selection_; }
  // Every rectangle of the display area at this level.
  std::vector<NamedRect> Rects() const { return S41_1_Init_ScreenLocations(*level_); }
  // What the layout is computed from now, with the judgements of a check being painted.
  LayoutInput Layout(const EquationMarks* marks = nullptr,
                     const WeightMarks* weight_marks = nullptr) const;

  // The drawings made since the last call, in order.
  std::vector<ReactionDrawing> TakeDrawings();
  // Whether the keyboard is to go to the entry box, once.
  bool TakeFocusRequest();

  // "Generate": a new problem, or the refusal the engine reported (nothing to select or check).
  void Generate() {
    BeginProblem();
    DrawProblem();
  }
  // Generate's two steps, for a shell that shows the screen set up for the level before the
  // problem is drawn (a refusal's message box comes up over it).
  void BeginProblem();
  bool DrawProblem();
  // The check button ("Check Equation", "Check Weights").
  void Check();
  // The entry box changed to the text.
  void Type(const std::string& typed);
  // A click on a field-select box, which leaves it ticked or not.
  void ClickSelectBox(const SelectBox& box, bool ticked);
  // Return in the entry box: the next field, or the check.
  void ReturnInEntry();
  // A display box ticked or not.
  void SetDisplay(std::size_t index, bool ticked);
  void SetCategory(std::size_t index, bool ticked);
  void RandomReactants();
  // "Periodic Table" / "Math Answer": the help topic to open (also set as eHelp_Data), with the
  // problem's weights published for it.
  int PeriodicTableTopic();
  // Weak spots first: each reaction is built around the item the student's memory most needs,
  // and says why. Off, the reactions are the random draw's, exactly as without it.
  void SetWeakSpotsFirst(bool on);
  bool WeakSpotsFirst() const { return weak_spots_; }
  // The student's time now in days since 1970, local; until one is given, the platform's
  // calendar time in UTC days.
  void SetClock(std::function<double()> now_days);
  // An answer given before the screen opened, as the record keeps it (oldest first, before the
  // first problem): its time in the clock's days and the items it judged.
  void Reviewed(double days, const std::vector<ItemOutcome>& outcomes);
  // An item\'s state the record kept with its older answers folded away, before them all.
  void Restored(const ItemState& state);
  // Back, Escape, the close box: the problem on screen is left.
  void Leave();
  // Repaints the whole reaction (nothing while no problem exists).
  void PutUpReaction(const EquationMarks* marks = nullptr,
                     const WeightMarks* weight_marks = nullptr);

 private:
  void SetupLevel();
  void ShowAllSelectBoxes(bool show);
  void SyncCheckBoxes();
  void ClearSelectFlags();
  void ClearWeights();
  void ShowWeightBoxes(bool show);
  void BeginWeights(const char* check_caption);
  void SelectField(const SelectBox& box, bool ticked);
  void ShowSelection();
  void ShowMessage(const Message& message);
  void Tell(const std::string& line);
  void SetEntryText(const std::string& text);

  ProgramState& s_;
  const ReactionLevel* level_ = nullptr;
  ReactionsView view_;
  ReactionProblem problem_;
  FieldSelection selection_;
  std::vector<ReactionDrawing> drawings_;
  bool generated_ = false;
  // A problem was posed to the practice log and not yet left.
  bool posed_ = false;
  // A check was made and nothing typed or selected since: Return on the last field goes round.
  bool checked_since_entry_ = false;
  bool focus_entry_ = false;

  // The next reaction when weak spots come first, or nothing for the random draw.
  std::optional<PlannedReaction> Plan();
  // The memory of every check, on or off, so that turning it on mid-way knows this session.
  ReactionPlanner planner_;
  bool weak_spots_ = false;
  // The choice is built when first needed after the categories change: off, nothing is spent.
  bool choice_stale_ = true;
  std::optional<KnownNames> known_;
  PracticeClock clock_;
};

}  // namespace valtoria
