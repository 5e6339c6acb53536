// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Balancing a double replacement AA + BB -> AB + BA over its four coefficients, from the
// numbers of each ion in one formula unit of each compound.
#pragma once

#include <array>
#include <string>

namespace valtoria {

// The ion counts of the equation
//   c1 Cat1(iA)An1(iB) + c2 Cat2(iC)An2(iD) -> c3 Cat1(ia)An2(id) + c4 Cat2(ic)An1(ib).
struct IonCounts {
  int iA = 0, iB = 0, iC = 0, iD = 0;
  int ia = 0, ib = 0, ic = 0, id = 0;
  friend bool operator==(const IonCounts&, const IonCounts&) = default;
};

// iCoef_1 .. iCoef_4.
using Coefficients = std::array<int, 4>;

// More passes than this mean the procedure cannot settle.
constexpr int kMaxBalancePasses = 5;

struct BalancePass {
  bool again = false;
  // The fatal text of a pass that found the equation cannot be balanced; nullptr otherwise.
  const char* failure = nullptr;
};

// One pass over the coefficients; again asks for another pass.
BalancePass S42_10_Balance_Equation(const IonCounts& n, Coefficients& coef);

struct Balancing {
  Coefficients coef{1, 1, 1, 1};
  int tries = 0;  // iBalanceTries
  const char* failure = nullptr;
};

// Starts from all ones and runs passes until one asks for no other, at most five; the
// coefficients and tries are those reached when a failure stops it.
Balancing BalanceEquation(const IonCounts& n);

// Divides the four by their greatest common divisor, so the answer is in lowest terms.
void S42_Reduce_Coefficients(Coefficients& coef);

// Whether every ion balances: first cation, first anion, second cation, second anion.
bool S42_V_B_E(const IonCounts& n, const Coefficients& coef);

// The fatal text of a failed verification, with its values.
std::string VerifyFailureText(const IonCounts& n, const Coefficients& coef);

}  // namespace valtoria
