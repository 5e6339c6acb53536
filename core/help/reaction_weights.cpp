// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Topic 1013's weight texts: the periodic table of the weights the program uses, and the
// worked weights of the reaction on the reactions screen.
#include <array>
#include <string>
#include <vector>

#include "core/help/help_output.h"
#include "core/help/topics.h"
#include "core/reactions/weight_text.h"
#include "core/state/fatal_error.h"
#include "core/state/program_state.h"

namespace valtoria {

namespace {

const std::string kBlank = " ";

// The elements listed, each block with the blank lines that follow it.
struct ElementBlock {
  int first;
  int last;
  int blanks_after;
};
constexpr std::array<ElementBlock, 9> kElementBlocks = {{
    {1, 2, 2},
    {3, 9, 2},
    {11, 17, 2},
    {19, 27, 1},
    {28, 35, 2},
    {37, 45, 1},
    {46, 53, 2},
    {55, 57, 1},
    {72, 80, 2},
}};

// A block's three lines: atomic numbers, symbols and weights, one tab-ended part per element.
void WriteElementBlock(const ElementBlock& block) {
  const ProgramState& s = State();
  std::string numbers, symbols, weights;
  for (int z = block.first; z <= block.last; ++z) {
    char part[32];
    FormatInto(part, sizeof part, "%5d\t", z);
    numbers += part;
    FormatInto(part, sizeof part, "   %2s\t", s.sElements[z].Symbol.c_str());
    symbols += part;
    weights += S42_Weight_Text(s.sElements[z].Weight) + "\t";
  }
  WriteHelpLine(numbers);
  WriteHelpLine(symbols);
  WriteHelpLine(weights);
}

// One formula unit's ions of one kind: "n  Cations = n name  Mw ... = part". Names are joined,
// not formatted, so that no name is ever cut.
std::string IonLine(const char* kind, int n, const std::string& name, const std::string& weight,
                    const std::string& part) {
  char head[48];
  FormatInto(head, sizeof head, "      %2d  %s = %2d ", n, kind, n);
  if (n == 1) return head + name + "  Mw\t\t= " + part;
  char times[16];
  FormatInto(times, sizeof times, "%2d", n);
  return head + name + "  Mw = " + times + " * " + weight + "\t= " + part;
}

// The list box lays every line out by its current stops. The help window's own stops (8, 96,
// 128) would scatter the element columns, and the default interval (32 units) would push the
// ninth element of a block past the list box's right edge: one stop every 30 units keeps every
// block in even columns inside the list box.
const std::vector<int> kElementStops = {30};

void SetListTabStops(const std::vector<int>& stops) {
  HelpListBox* list = State().pHelpListBox;
  if (list != nullptr) list->SetTabStops(stops);
}

}  // namespace

void ListElementWeights() {
  SetListTabStops(kElementStops);
  WriteHelpLine("Periodic Table of Some of the Elements");
  WriteHelpLine("Element Weights used in this program");
  WriteHelpLine(kBlank);
  for (const ElementBlock& block : kElementBlocks) {
    WriteElementBlock(block);
    for (int i = 0; i < block.blanks_after; ++i) WriteHelpLine(kBlank);
  }
}

void ListReactionWeights() {
  const ProgramState& s = State();
  static const char* const kLabels[] = {"Reactant AA", "Reactant BB", "Reactant AB", "Reactant BA"};
  WriteHelpLine(" Reactions With Weight");
  WriteHelpLine(kBlank);
  for (int k = 0; k < 4; ++k) {
    WriteHelpLine(std::string(" Weight of ") + kLabels[k] + "    " + s.csHelpCpdName[k] + "  " +
                  s.csHelpCpdFormula[k] + "\t= " + s.csHelpCpdMw[k]);
    WriteHelpLine(IonLine("Cations", s.iHelpNumCation[k], s.csHelpCationName[k],
                          s.csHelpCationMw[k], s.csHelpCationPart[k]));
    WriteHelpLine(IonLine("Anions ", s.iHelpNumAnion[k], s.csHelpAnionName[k], s.csHelpAnionMw[k],
                          s.csHelpAnionPart[k]));
    WriteHelpLine(kBlank);
  }
  SetListTabStops({42});
  WriteHelpLine("\t Cpd Mw\tGiven Wt\tCalcul Wt\tCal Wt Max\tCal Wt Min\tStuInputWt  ");
  for (int k = 0; k < 4; ++k) {
    const CompoundWeight& w = s.sCompoundWeight[k];
    std::string row = s.csHelpCpdFormula[k];
    for (const int weight :
         {w.CpdMw, w.GivenWt, w.CalculWt, w.CalWtMax, w.CalWtMin, w.StuInputWt}) {
      row += '\t';
      row += S42_Weight_Text(weight);
    }
    WriteHelpLine(row + " ");
    WriteHelpLine(kBlank);
  }
  WriteHelpLine(kBlank);
  WriteHelpLine(kBlank);
  // Back to the stops of the periodic table listed above.
  SetListTabStops(kElementStops);
}

}  // namespace valtoria
