// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/reactions/balance.h"

#include <numeric>

#include "core/state/fatal_error.h"

namespace valtoria {

namespace {

// These texts have static storage, so the pointers handed out in BalancePass and Balancing stay
// valid after the calls return.
constexpr char kBalance1[] =
    "ERROR CScreen_4_2::S42_10_Balance_Equation-1 Cannot Balance The Equation";
constexpr char kBalance2[] =
    "ERROR CScreen_4_2::S42_10_Balance_Equation-2 Cannot Balance The Equation";
constexpr char kBalance3[] =
    "ERROR CScreen_4_2::S42_10_Balance_Equation-3 Cannot Balance The Equation";
constexpr char kBalance4[] =
    "ERROR CScreen_4_2::S42_10_Balance_Equation-4 Cannot Balance The Equation";
constexpr char kBalance5[] =
    "ERROR CScreen_4_2::S42_10_Balance_Equation-5 Cannot Balance The Equation";
constexpr char kBalance6[] =
    "ERROR CScreen_4_2::S42_10_Balance_Equation-6 Cannot Balance The Equation";
constexpr char kBalance7[] =
    "ERROR CScreen_4_2::S42_10_Balance_Equation-7 Cannot Balance The Equation";
constexpr char kPassLimit[] =
    "ERROR CScreen_4_2::S42_20_OnBnClicked42_Generate-1 Cannot Balance The Equation";

}  // namespace

BalancePass S42_10_Balance_Equation(const IonCounts& n, Coefficients& c) {
  // First cation: both sides take the other side's count.
  if (c[0] * n.iA != c[2] * n.ia) {
    c[0] = n.ia;
    c[2] = n.iA;
    return {true, nullptr};
  }
  // Second anion.
  const int left_an2 = c[1] * n.iD;
  const int right_an2 = c[2] * n.id;
  if (left_an2 != right_an2) {
    // A common multiple of both sides' counts, so the two divisions below come out even.
    const int t = n.id * c[2] * n.iD;
    c[2] = t / n.id;
    c[1] = t / n.iD;
    // c[2] may have grown, which upsets the first cation, so c[0] follows it. This division can
    // truncate, hence the check of that ion again below.
    c[0] = c[2] * n.ia / n.iA;
    const bool smaller = left_an2 < right_an2;
    if (c[1] * n.iD != c[2] * n.id) return {false, smaller ? kBalance1 : kBalance3};
    if (c[0] * n.iA != c[2] * n.ia) return {false, smaller ? kBalance2 : kBalance4};
  }
  // Second cation.
  const int left_cat2 = c[1] * n.iC;
  const int right_cat2 = c[3] * n.ic;
  if (left_cat2 > right_cat2) {
    // The division may leave a remainder, which the next line catches.
    c[3] = left_cat2 / n.ic;
    if (c[3] * n.ic != c[1] * n.iC) return {false, kBalance5};
  } else if (left_cat2 < right_cat2) {
    return {false, kBalance6};
  }
  // First anion.
  if (c[0] * n.iB != c[3] * n.ib) return {false, kBalance7};
  return {false, nullptr};
}

// Callers must look at failure before using the coefficients, which may be half repaired.
Balancing BalanceEquation(const IonCounts& n) {
  Balancing b;
  for (;;) {
    const BalancePass pass = S42_10_Balance_Equation(n, b.coef);
    ++b.tries;
    if (pass.failure != nullptr) {
      b.failure = pass.failure;
      return b;
    }
    if (b.tries > kMaxBalancePasses) {
      b.failure = kPassLimit;
      return b;
    }
    if (!pass.again) return b;
  }
}

void S42_Reduce_Coefficients(Coefficients& coef) {
  const int divisor = std::gcd(std::gcd(coef[0], coef[1]), std::gcd(coef[2], coef[3]));
  // Also covers four zeros, whose divisor is 0 and must not be divided by.
  if (divisor < 2) return;
  for (int& c : coef) c /= divisor;
}

// Tests the four ions without changing anything. Dividing all coefficients by a common divisor
// does not alter the result.
bool S42_V_B_E(const IonCounts& n, const Coefficients& c) {
  return c[0] * n.iA == c[2] * n.ia && c[0] * n.iB == c[3] * n.ib && c[1] * n.iC == c[3] * n.ic &&
         c[1] * n.iD == c[2] * n.id;
}

std::string VerifyFailureText(const IonCounts& n, const Coefficients& c) {
  char text[120];
  FormatInto(text, sizeof text,
             "ERROR CScreen_4_2::S42_V_B_E-3 \n Coef-%d %d %d %d iA-%d %d %d %d ia-%d %d %d %d",
             c[0], c[1], c[2], c[3], n.iA, n.iB, n.iC, n.iD, n.ia, n.ib, n.ic, n.id);
  return text;
}

}  // namespace valtoria
