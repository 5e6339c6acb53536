// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/ui/announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QLoggingCategory>
#include <QTimer>
#include <QWindow>

namespace valtoria {

namespace {

// What is told, for tools/screen_reader_speech.py to weigh against what a screen reader says
// (QT_LOGGING_RULES="valtoria.told.info=true"); silent otherwise.
Q_LOGGING_CATEGORY(kTold, "valtoria.told", QtWarningMsg)

// How many notifications stay readable after they were sent: a screen reader asks for their
// words a moment after they arrive.
constexpr std::size_t kKept = 16;

// One text told: a notification whose name keeps the words told, whatever the screen shows by
// the time a screen reader asks. Its parent is the application, not the window it shows in: a
// screen reader speaks a notification inside a window with the window and every panel around
// it, whose texts are the very lines being told, once for each line.
class NotificationAccessible : public QAccessibleInterface {
 public:
  NotificationAccessible(QWidget* owner, const QString& text, bool wrong, const QRect& rect)
      : owner_(owner), text_(text), wrong_(wrong), rect_(rect) {}

  bool isValid() const override { return owner_ != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    return owner_ != nullptr ? owner_->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(qApp);
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void setText(QAccessible::Text, const QString&) override {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return text_;
    // What the fault's colour shows, in a word.
    if (t == QAccessible::Description && wrong_) return QStringLiteral("wrong");
    return QString();
  }
  QRect rect() const override { return rect_; }
  // The role screen readers speak when it shows (an alert role is spoken as a dialog opens).
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.readOnly = true;
    return s;
  }

 private:
  QPointer<QWidget> owner_;
  QString text_;
  bool wrong_;
  QRect rect_;
};

}  // namespace

Announcer::Announcer(QWidget* owner) : QObject(owner), owner_(owner) {}

Announcer::~Announcer() {
  for (const auto* kept : {&pending_, &sent_}) {
    for (const unsigned id : *kept) QAccessible::deleteAccessibleInterface(id);
  }
}

void Announcer::Tell(const QString& text, bool wrong, const QRect& where) {
  if (!QAccessible::isActive() || text.trimmed().isEmpty()) return;
  qCInfo(kTold).noquote() << text.trimmed();
  pending_.push_back(QAccessible::registerAccessibleInterface(
      new NotificationAccessible(owner_, text.trimmed(), wrong, where)));
  // Sent once the handler that told has done its work: a screen reader speaks a focus change at
  // once, cutting off what it was saying.
  if (pending_.size() == 1) QTimer::singleShot(0, this, [this] { Send(); });
}

void Announcer::Send() {
  for (const unsigned id : pending_) {
    QAccessibleInterface* iface = QAccessible::accessibleInterface(id);
    if (iface == nullptr) continue;
    // Qt's alert, and the notification showing, which is what reaches a screen reader on Linux.
    QAccessibleEvent alert(iface, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    QAccessibleEvent shown(iface, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    sent_.push_back(id);
  }
  pending_.clear();
  while (sent_.size() > kKept) {
    QAccessible::deleteAccessibleInterface(sent_.front());
    sent_.erase(sent_.begin());
  }
}

}  // namespace valtoria
