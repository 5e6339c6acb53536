// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Helpers for tests that drive the real dialogs offscreen.
#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "desktop/app/qt_platform.h"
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

// The recording platform, but the help window is the program's own, opened modally over the
// active dialog.
class QtHelpPlatform : public RecordingPlatform {
 public:
  void OpenHelpWindow() override {
    RecordingPlatform::OpenHelpWindow();
    qt.OpenHelpWindow();
  }
  QtPlatform qt;
};

// What assistive technologies are sent, as a recording layer in place of the platform's gets it:
// each event with its object's role, name and description at that moment, and its parent's role.
struct SentEvent {
  QAccessible::Event type;
  QAccessible::Role role;
  QString name;
  QString description;
  QAccessible::Role parent_role = QAccessible::NoRole;
};

class AccessibilityRecorder {
 public:
  AccessibilityRecorder() {
    Events().clear();
    previous_ = QAccessible::installUpdateHandler(&Record);
  }
  ~AccessibilityRecorder() { QAccessible::installUpdateHandler(previous_); }
  AccessibilityRecorder(const AccessibilityRecorder&) = delete;
  AccessibilityRecorder& operator=(const AccessibilityRecorder&) = delete;

  static std::vector<SentEvent>& Events() {
    static std::vector<SentEvent> events;
    return events;
  }
  // Whether assistive technologies are listening. On the accessibility bus (tests/with_a11y_bus.sh
  // sets VALTORIA_A11Y_BUS) Qt's bridge turns on a moment after the start; offscreen it never does,
  // and Qt sends nothing, not even to this recorder.
  static bool Listening() {
    if (qEnvironmentVariableIsEmpty("VALTORIA_A11Y_BUS")) return false;
    for (int i = 0; i < 300 && !QAccessible::isActive(); ++i) QTest::qWait(10);
    return QAccessible::isActive();
  }

  // The words of the alerts sent since the last call, in order. Alerts wait for the handler that
  // painted them to end; the wait lasts until nothing more has been sent for a tenth of a second
  // (a busy machine can hold a queued alert back past a fixed moment), two seconds at most.
  static std::vector<std::string> TakeAlerts() {
    QTest::qWait(20);
    for (int quiet = 0, waited = 0; quiet < 5 && waited < 100; ++waited) {
      const std::size_t before = Events().size();
      QTest::qWait(20);
      quiet = Events().size() == before ? quiet + 1 : 0;
    }
    std::vector<std::string> alerts;
    for (const SentEvent& e : Events()) {
      if (e.type == QAccessible::Alert) alerts.push_back(e.name.toStdString());
    }
    Events().clear();
    return alerts;
  }

 private:
  static void Record(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    if (iface == nullptr) return;
    QAccessibleInterface* parent = iface->parent();
    Events().push_back({event->type(), iface->role(), iface->text(QAccessible::Name),
                        iface->text(QAccessible::Description),
                        parent != nullptr ? parent->role() : QAccessible::NoRole});
  }
  QAccessible::UpdateHandler previous_ = nullptr;
};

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
