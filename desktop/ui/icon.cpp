// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/ui/icon.h"

#include <QPainter>
#include <QPainterPath>

namespace valtoria {

// Draws the program's icon in code, a flask on a rounded green square, at a requested pixel size,
// and gathers several such drawings into one QIcon.
QImage DrawIconImage(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The shapes below are given on a 64 by 64 grid, whatever the size: at 32 pixels a unit is half
  // a pixel, so the 2.5 outline comes out 1.25 wide.
  p.scale(size / 64.0, size / 64.0);

  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 176, 0));
  p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);

  // A conical flask with blue liquid.
  QPainterPath flask;
  flask.moveTo(26, 10);
  flask.lineTo(38, 10);
  flask.lineTo(38, 26);
  flask.lineTo(52, 52);
  flask.lineTo(12, 52);
  flask.lineTo(26, 26);
  flask.closeSubpath();
  p.setBrush(Qt::white);
  p.setPen(QPen(Qt::black, 2.5));
  p.drawPath(flask);

  QPainterPath liquid;
  liquid.moveTo(19, 39);
  liquid.lineTo(45, 39);
  liquid.lineTo(50.5, 50.5);
  liquid.lineTo(13.5, 50.5);
  liquid.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 255));
  p.drawPath(liquid);

  // Two bubbles.
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(28, 45), 2.5, 2.5);
  p.drawEllipse(QPointF(36, 42), 1.8, 1.8);
  return image;
}

QIcon ApplicationIcon() {
  QIcon icon;
  // Each size is drawn afresh from the shapes, which stays sharper than scaling one picture.
  for (int size : {16, 24, 32, 48, 64, 128})
    icon.addPixmap(QPixmap::fromImage(DrawIconImage(size)));
  return icon;
}

}  // namespace valtoria
