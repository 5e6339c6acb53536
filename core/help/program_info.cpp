// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Topics 1000 and 1001: who made the program (and, in the About, what Weak spots first does),
// and the loaded book's tables.
#include <string>

#include "core/help/build_settings.h"
#include "core/help/help_output.h"
#include "core/help/topics.h"
#include "core/reactions/weight_text.h"
#include "core/state/fatal_error.h"
#include "core/state/program_state.h"

namespace valtoria {

namespace {

// Size of the buffer for one formatted table row, passed to FormatInto as its limit. The fixed
// words, the tabs and the texts of the record all share it.
constexpr std::size_t kRowBufferSize = 100;

// Writes a blank line, the title and then the rows, leaving the layout of a row to write_row so
// that cations, anions and acids share one loop. The title appears even when the table has no
// rows.
template <typename Row, typename WriteRow>
void ListTable(const char* title, const Table<Row>& table, int largest_index, WriteRow write_row) {
  WriteHelpLine(" ");
  WriteHelpLine(title);
  // largest_index is the last row in use, not a count: 4 lists rows 0 to 4, five in all, and -1
  // lists none. The second test stops at kTableRows, so a larger index never reads past the table.
  for (int row = 0; row <= largest_index && row < kTableRows; ++row) write_row(table[row]);
}

// The plus sign is part of the format, so this row suits positive charges only: a Charge of 2 is
// shown as +2, but -2 would come out as +-2. Anions have their own writer for that reason.
void WriteCationRow(const CationRecord& cation) {
  char buffer[kRowBufferSize];
  // The weight text is a temporary string; it lives until the end of this full statement, so its
  // c_str() stays valid during the call.
  FormatInto(buffer, sizeof buffer, "\t%s\t%s\tCharge = +%d, \tMw = %s", cation.Name.c_str(),
             cation.Symbol.c_str(), cation.Charge, S42_Weight_Text(cation.Weight).c_str());
  WriteHelpLine(buffer);
}

// Has no plus sign in the format, since the number brings its own minus: a Charge of -2 is shown
// as -2. Otherwise the columns match those of the cation rows.
void WriteAnionRow(const AnionRecord& anion) {
  char buffer[kRowBufferSize];
  FormatInto(buffer, sizeof buffer, "\t%s\t%s\tCharge = %d, \tMw = %s", anion.Name.c_str(),
             anion.Symbol.c_str(), anion.Charge, S42_Weight_Text(anion.Weight).c_str());
  WriteHelpLine(buffer);
}

// Acids are listed by name and formula alone, with no charge or weight column.
void WriteAcidRow(const AcidRecord& acid) {
  char buffer[kRowBufferSize];
  FormatInto(buffer, sizeof buffer, "\t%s\t%s", acid.Name.c_str(), acid.Formula.c_str());
  WriteHelpLine(buffer);
}

}  // namespace

// Also the opening part of both ListAbout and ListBookData, so a line changed here changes in all
// of these listings.
void ListProgramInfo() {
  const std::string email = kSupportEmail;
  // Every entry is made a std::string because a braced list in a range-based for needs one common
  // element type, and some lines are joined from constants. A bare literal among them would not
  // compile.
  for (const std::string& line : {
           std::string(" "),
           " Valtoria - By " + std::string(kMakerName),
           std::string(" "),
           " URL:  " + std::string(kWebAddress),
           std::string(" "),
           " E-Mail:  " + email,
           std::string("  "),
           std::string("  "),
           std::string("  "),
           std::string(" "),
           std::string(" "),
           std::string(""),
           std::string("  "),
           std::string("  "),
           std::string(" This program is being developed to help students in General Chemistry"),
           std::string(" It includes Naming, Balancing Equations, Complete Reactions with and "
                       "without weights "),
           " Teachers: make your own course at " + std::string(kWebAddress) + "/maker.html",
           " Teachers: see your class at a glance at " + std::string(kWebAddress) + "/class.html",
           std::string(" "),
           std::string(" As this is a DEVELOPMENTAL COPY, there can be errors"),
           std::string(" Please report any crashes, errors messages or incorrect data"),
           std::string(" To report an error, hit the PRINT button and email the ValtoriaHelp file"),
           " to " + email,
           std::string(" "),
       }) {
    // The entries carry no line feed of their own, as WriteHelpLine adds one; even the empty entry
    // therefore produces a line.
    WriteHelpLine(line);
  }
}

// Uses plain literals, unlike the list in ListProgramInfo, because nothing here is joined at run
// time. Neighbouring literals without a comma between them form one line, so a missing comma would
// silently merge two lines.
void ListAbout() {
  ListProgramInfo();
  // What "Weak spots first" does, and what the benchmark of simulated students showed
  // (tools/practice_benchmark.cpp --grid).
  for (const char* line : {
           " ",
           " WEAK SPOTS FIRST (the box of the naming screen)",
           " Each problem is then the one whose ions and skills gain most from being practised "
           "now: those",
           " not met yet, and those you are about to forget, as your own answers show how fast you "
           "forget.",
           " One you got wrong comes back four problems later. An answer typed after the right one "
           "was",
           " shown counts as practice, not as knowing it.",
           " Tried on 900 simulated students of three kinds of memory, it meets every ion, and a "
           "week after",
           " 30 days of practice they recall about as much as with the random draw, more than with "
           "Leitner",
           " boxes (the share of the college book's salts recalled):",
           "\tProblems a day\t5\t10\t20",
           "\tWeak spots first\t41 %\t59 %\t83 %",
           "\tRandom draw\t39 %\t59 %\t82 %",
           "\tLeitner boxes\t25 %\t38 %\t73 %",
           " ",
       }) {
    // The rows of the small table begin with a tab: under the stops ShowHelpTopic sets, the label
    // starts at 8 and the first two figures at 96 and 128.
    WriteHelpLine(line);
  }
}

// Serves topic 1001 and also the equation step of topic 1013. It reads the tables straight from
// the program state, so it shows the book loaded at that moment.
void ListBookData() {
  const ProgramState& s = State();
  ListProgramInfo();
  WriteHelpLine(" ");
  WriteHelpLine(" INPUT DATA - ");
  WriteHelpLine(s.csBook);

  // Each table goes with its own iMax field and the writer for its record type. A wrong iMax field
  // would still compile, and would cut the list short or show rows beyond those in use.
  ListTable(" INPUT DATA - CATIONS SINGLE", s.sCationSingle, s.iMaxCationSingle, WriteCationRow);
  ListTable(" INPUT DATA - CATIONS HARDER", s.sCationHarder, s.iMaxCationHarder, WriteCationRow);
  ListTable(" INPUT DATA - CATIONS MULTI-CHARGE", s.sCationMulti, s.iMaxCationMulti,
            WriteCationRow);
  // The non-metal tables are split like the ionic ones, so the first element is listed with a plus
  // sign and the second, further down, with the sign of its stored charge.
  ListTable(" INPUT DATA - CATIONS NON-METAL", s.sCationNonMetal, s.iMaxCationNonMetal,
            WriteCationRow);
  ListTable(" INPUT DATA - ANIONS SIMPLE", s.sAnionSimple, s.iMaxAnionSimple, WriteAnionRow);
  ListTable(" INPUT DATA - ANIONS HARDER", s.sAnionHarder, s.iMaxAnionHarder, WriteAnionRow);
  ListTable(" INPUT DATA - ANIONS NON-METAL", s.sAnionNonMetal, s.iMaxAnionNonMetal, WriteAnionRow);
  ListTable(" INPUT DATA - ACIDS COMMON", s.sAcidCommon, s.iMaxAcidCommon, WriteAcidRow);
  ListTable(" INPUT DATA - ACIDS HARDER", s.sAcidHarder, s.iMaxAcidHarder, WriteAcidRow);

  // These closing lines are fixed text and do not depend on the book; the leading blanks set them
  // apart from the last table.
  for (const char* line :
       {" ", " ", " \tUPDATES", " ", " 09-Nov-2010 3rd Experimental Release",
        " Separated Non-Metals into Non-Metals Cations & Anions", " ",
        " 26-April-2010 2nd Experimental Release", " Choices of different levels of Complexity",
        " Acids", " ", " 27-Mar-2010 1st Draft Experimental Release", " Basic Anion / Cations", " ",
        " 01-Jan-2015 1st Major Update",
        " All parts were working, added Weight to the starting materials", " ", " ", " "}) {
    WriteHelpLine(line);
  }
}

}  // namespace valtoria
