// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The display area of a practice screen: texts painted with the subscript painter into named
// rectangles of the dialog's client area, kept in a backing image so that they stay when a
// window covers them, and kept as plain text for screen readers and tests.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "core/base/sstextout.h"
#include "desktop/ui/announcer.h"
#include "desktop/ui/palette.h"

namespace valtoria {

// How a screen reader learns what a rectangle shows: by going to it, or also told at once,
// the moment a text is painted there (verdicts, remarks, prompts, messages).
enum class Telling {
  kOnReview,
  kAtOnce,
};

class DisplayArea : public QWidget {
  Q_OBJECT

 public:
  // Covers the dialog's client area, below its controls, and lets the mouse through.
  explicit DisplayArea(QWidget* dialog);
  ~DisplayArea() override;

  // Names a rectangle in device units of the client area; label is what a screen reader calls
  // it. Setting an id again moves the rectangle and keeps its text.
  void SetRect(int rect_id, const DeviceRect& rect, const QString& label,
               Telling telling = Telling::kOnReview);
  // Moves a named rectangle, keeping its text, label and telling.
  void MoveRect(int rect_id, const DeviceRect& rect);
  DeviceRect Rect(int rect_id) const;
  QString Label(int rect_id) const;

  // Draws a frame just outside the named rectangle, over what is painted (the field being
  // filled), or none; the painting underneath stays as it is.
  void SetOutline(std::optional<int> rect_id);
  std::optional<int> Outline() const { return outline_; }

  // Moves a control of the dialog that covers part of a named rectangle just clear of it, to
  // its right or else below it, where the dialog has room, so that nothing painted there runs
  // under the control. A control with no room to go stays.
  void KeepClear(QWidget* control) const;

  // The rectangles are in the units the screens were laid out in, at the normal text size; the
  // display shows them at its dialog's text size, this many pixels a unit.
  double Scale() const { return scale_; }
  // A rectangle of the layout in the widget's pixels.
  QRect ToWidget(const DeviceRect& rect) const;

  // Paints the marked text into the named rectangle (see valtoria::SSTextOut) in the style's
  // role, through the current palette, and size. An id never named is an internal fault.
  void SSTextOut(int rect_id, const std::string& text, int justification, Backdrop background,
                 int mode, const TextStyle& style);

  // What a reader sees in the rectangle after its last painting (marks removed; empty when
  // cleared or never painted), what that text is, and the colour it was painted in (the normal
  // text colour when nothing shows). A screen reader gets the text as the rectangle's name and
  // its label as its description, with ", wrong" for a fault and ", given" for what the program
  // gives; a change of either is sent as it happens. A text painted into a rectangle told at
  // once is also sent, after the handler that painted it, as an alert of its own (see Announcer).
  // The display itself has no description of its own: a screen reader that reads it, or the
  // window, reads the rectangles.
  QString TextAt(int rect_id) const;
  TextRole RoleAt(int rect_id) const;
  ColorRef ColorAt(int rect_id) const;

  // Tells a screen reader what the screen shows that no single rectangle says (the question
  // posed, the fields marked wrong), after the alerts painted before it.
  void Tell(const QString& text);

  // The named rectangles in the order they were named.
  std::vector<int> RectIds() const;

  // What has been painted; transparent where nothing has been. Its pixels are the widget's
  // device pixels.
  const QImage& Image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class DisplayAreaAccessible;
  friend class DisplayCellAccessible;

  struct Cell {
    int id = 0;
    DeviceRect rect;
    QString label;
    Telling telling = Telling::kOnReview;
    QString text;
    TextRole role = TextRole::kNormal;
    Backdrop backdrop = Backdrop::kScreen;
    unsigned accessible_id = 0;
  };
  // What a screen reader was told changed in a cell.
  struct CellChange {
    int id;
    bool name;
    bool description;
  };

  Cell* FindCell(int rect_id);
  const Cell* FindCell(int rect_id) const;
  static QString DescriptionOf(const Cell& cell);
  QRect OutlineRect() const;
  int OutlineWidth() const;
  void EnsureImageCovers(const QSize& size);
  void TextsChanged(const std::vector<CellChange>& changes);
  void Announce(const Cell& cell);

  QImage image_;
  qreal pixel_ratio_ = 1;  // device pixels of the widget a pixel
  double scale_ = 1;
  std::vector<Cell> cells_;
  std::optional<int> outline_;
  Announcer* announcer_;
};

}  // namespace valtoria
