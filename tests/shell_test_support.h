// Helpers for tests that drive the real dialogs offscreen.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <functional>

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

}  // namespace valtoria::testing
