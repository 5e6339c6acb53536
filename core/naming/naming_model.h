// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The naming screen as values: what each button does and what the screen then shows, for any
// shell to render. The desktop paints the view into its display area; the web page writes it
// as text.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/base/drawing.h"
#include "core/naming/naming_flow.h"
#include "core/naming/verdict.h"
#include "core/practice/practice_plan.h"
#include "core/practice/problem_reviews.h"
#include "core/state/categories.h"
#include "core/state/practice.h"
#include "core/state/program_state.h"

namespace valtoria {

// The rectangles of the naming screen's display area.
enum NamingRect : int {
  kNameLabel = 1,
  kNameCell,
  kFormulaLabel,
  kFormulaCell,
  kInputLabel,
  kInputCell,
  kLine1,
  kLine2,
  kLine3,
  kPromptLine,
};

// The display area's three rows, top down: a heading and the cell it heads.
struct NamingRow {
  int heading_rect;
  const char* heading;
  int cell_rect;
};
inline constexpr NamingRow kNamingRows[] = {
    {kNameLabel, "Compound Name", kNameCell},
    {kFormulaLabel, "Compound Formulae", kFormulaCell},
    {kInputLabel, "Students Input", kInputCell},
};

// Every rectangle of the display area, with what a screen reader calls it.
std::span<const NamedRect> NamingRects();

// What the naming screen shows. Cell texts carry the subscript marks ("_2") the painter takes;
// an empty text is a blank cell or line.
struct NamingView {
  std::string generate_caption;
  bool labels = false;  // the row headings, once a question was asked
  bool answer_box = false;
  bool process_answer = false;
  bool show_why = false;
  std::string name_cell;
  std::string formula_cell;
  std::string input_cell;         // the typed answer as it is echoed
  std::array<Remark, 3> lines{};  // the verdict and the two remarks
  Remark prompt;
  // The question just put up, as a screen reader is told it ("Compound name: ..."); empty when
  // no question is on screen.
  std::string question;
  // Why the question on screen was chosen, when weak spots come first ("again: sulfate, wrong 3
  // problems ago"); empty otherwise.
  std::string reason;
  // The options' boxes. Totally Random stays ticked once chosen: the numbers cannot be made
  // repeatable again in this run.
  bool display_answers = false;
  bool random_ticked = false;
  std::array<bool, kCategories.size()> category_ticked{};
  // Counts the times the program emptied the answer box, so a shell empties it only then
  // (typing is not echoed back).
  int answer_revision = 0;
};

// The naming screen's handlers over the program state and the practice log.
class NamingScreenModel {
 public:
  // The screen opens for the practice chosen (eScn3_NameFormulaeSelection); fatal for another.
  explicit NamingScreenModel(ProgramState& s);

  const NamingView& View() const { return view_; }
  bool HasCompound() const { return has_compound_; }
  // The drawings made since the last call, in order.
  std::vector<Drawing> TakeDrawings();
  // The control the keyboard is to go to, once (naming_controls): the answer box when a
  // question is put up, Generate when an answer was accepted; 0 for none.
  int TakeFocusRequest();

  // "Generate": a new question, or the refusal the engine reported (no compound on screen).
  void Generate() {
    BeginQuestion();
    DrawQuestion();
  }
  // Generate's two steps, for a shell that shows the cleared screen and the prompt before the
  // compound is drawn (a refusal's message box comes up over them): the last question is left
  // and cleared away, the direction chosen and its prompt set; then the compound is drawn and
  // put up, false when it was refused.
  void BeginQuestion();
  bool DrawQuestion();
  // The answer box changed.
  void Type(const std::string& typed);
  // "Process Answer": what it judged, and the screen shows it; nothing while no question is on
  // screen.
  std::optional<ProcessedAnswer> ProcessAnswer();
  // Paints a verdict line (1 to 3; fatal for another) in its rectangle.
  void PaintMessageLine(const MessageLine& line);
  void ClearPrompt();
  // Puts up the compound's formula, marked, in a cleared formula cell; fatal when there is none.
  void PutUpFormula();
  // "Show WHY": the explanation topic to open (it is also set as eHelp_Data).
  int ShowWhyTopic();
  // The options: they take effect from the next question.
  void SetDisplayAnswers(bool shown);
  void SetCategory(std::size_t index, bool ticked);
  void TotallyRandom();
  // Weak spots first: each question is built around the item the student's memory most needs,
  // and says why. Off, the questions are the random draw's, exactly as without it.
  void SetWeakSpotsFirst(bool on);
  bool WeakSpotsFirst() const { return weak_spots_; }
  // The student's time now in days since 1970, local, so that a day is the student's own; until
  // one is given, the platform's calendar time in UTC days.
  void SetClock(std::function<double()> now_days);
  // An answer given before the screen opened, as the record keeps it (oldest first, before the
  // first question): its time in the clock's days and the items it judged.
  void Reviewed(double days, const std::vector<ItemOutcome>& outcomes);
  // An item\'s state the record kept with its older answers folded away, before them all.
  void Restored(const ItemState& state);
  // Back, Escape, another question: the question on screen is left.
  void Leave();

 private:
  void PutUpQuestion();
  void PaintRowLabels();
  void Paint(int rect, const std::string& text, int justification, Backdrop background, int mode,
             TextStyle style);
  void PaintInCell(int rect, const std::string& text);
  void ClearCell(int rect);
  void ClearLine(int rect, int justification);
  void PaintPrompt(const Remark& prompt);
  void Tell(const std::string& line);
  // The next question when weak spots come first, or nothing for the random draw.
  std::optional<PlannedProblem> Plan();

  ProgramState& s_;
  NamingView view_;
  bool has_compound_ = false;
  bool posed_ = false;
  std::vector<Drawing> drawings_;
  int focus_wanted_ = 0;
  bool labels_drawn_ = false;

  // The memory of every answer, on or off, so that turning it on mid-way knows this session.
  PracticePlanner planner_;
  ProblemReviews reviews_;
  bool weak_spots_ = false;
  // The choice is built when first needed after the categories change: off, nothing is spent.
  bool choice_stale_ = true;
  std::optional<PlannedProblem> planned_;
  PracticeClock clock_;
};

}  // namespace valtoria
