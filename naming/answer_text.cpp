/*
 * Builds both compared forms of a typed answer, from a passed text or from the response held in
 * the program state.
 */
#include "naming/answer_text.h"

#include "data/program_state.h"

namespace valtoria {

TypedAnswer PrepareTypedAnswer(std::string_view typed) {
  // Comes first, so both forms see blanks for line breaks.
  const std::string judged = LineBreaksAsBlanks(typed);
  return TypedAnswer{WithoutLeadingBlanks(judged), WithoutBlanks(judged)};
}

void PrepareAnswerTexts() {
  ProgramState& s = State();
  s.scsStudentResponseNLB = WithoutLeadingBlanks(s.scsStudentResponse);
  s.scsStudentResponseNoBlanks = WithoutBlanks(s.scsStudentResponse);
}

}  // namespace valtoria
