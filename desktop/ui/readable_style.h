// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The style every window is drawn in: the toolkit's Fusion style, with the edges of boxes,
// fields, buttons and frames in the palette's edge colour where it has one, and check boxes as
// large as the text size of their dialog makes its text.
#pragma once

#include <QProxyStyle>

namespace valtoria {

class ReadableStyle : public QProxyStyle {
  Q_OBJECT

 public:
  ReadableStyle();

  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget = nullptr) const override;
};

}  // namespace valtoria
