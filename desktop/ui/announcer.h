// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Tells a screen reader a text the moment it is shown: a verdict, a remark, an instruction, a
// question, a note. Each text goes out once, as a notification of its own, after the handler
// that asked has done its work, so that it follows whatever focus the handler moved.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <vector>

namespace valtoria {

class Announcer : public QObject {
  Q_OBJECT

 public:
  // The notifications belong to the owner's window.
  explicit Announcer(QWidget* owner);
  ~Announcer() override;
  Announcer(const Announcer&) = delete;
  Announcer& operator=(const Announcer&) = delete;

  // Queues the text; `wrong` adds the fact a fault's colour shows; `where` is the global
  // rectangle it is shown in, if any. Nothing is sent while no assistive technology listens.
  void Tell(const QString& text, bool wrong = false, const QRect& where = QRect());

 private:
  void Send();

  QPointer<QWidget> owner_;
  // Told but not yet sent, and the last ones sent, kept for a screen reader that reads them a
  // moment later.
  std::vector<unsigned> pending_;
  std::vector<unsigned> sent_;
};

}  // namespace valtoria
