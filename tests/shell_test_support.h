// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Helpers for tests that drive the real dialogs offscreen.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <string>

#include "tests/recording_platform.h"

namespace valtoria::testing {

// Arms a timer that acts on the modal dialog the next click opens (arm it before the click).
inline void OnNextModal(std::function<void(QWidget*)> action) {
  QTimer::singleShot(0,
                     [action = std::move(action)] { action(QApplication::activeModalWidget()); });
}

// A key press as the keyboard sends it to the widget.
inline void PressKey(QWidget* widget, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &press);
}

// A regular expression matching the texts literally, in order, anything between them.
inline std::string InOrder(std::initializer_list<std::string> texts) {
  std::string pattern;
  for (const std::string& text : texts) {
    if (!pattern.empty()) pattern += ".*";
    for (const char c : text) {
      if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) pattern += '\\';
      pattern += c;
    }
  }
  return pattern;
}

}  // namespace valtoria::testing

// The statement ends the program with the code, and the recording platform's end report
// (stderr) holds the texts in order. The statement runs in a child process, a fresh run of
// this test up to here, so that the end never unwinds through Qt; nothing it changes reaches
// this process.
#define EXPECT_PROGRAM_ENDS(statement, code, ...)         \
  EXPECT_EXIT(                                            \
      {                                                   \
        ::valtoria::testing::ProgramEndExpected() = true; \
        statement;                                        \
      },                                                  \
      ::testing::ExitedWithCode(code),                    \
      ::valtoria::testing::InOrder(                       \
          {"program ended with code " + std::to_string(code) __VA_OPT__(, ) __VA_ARGS__}))
