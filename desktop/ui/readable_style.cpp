// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/ui/readable_style.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include "desktop/ui/palette.h"
#include "desktop/ui/template_dialog.h"

namespace valtoria {

namespace {

// A line of the palette's edge colour just inside the rectangle, rounded as Fusion rounds
// buttons where radius is given; nothing where the palette keeps the toolkit's edges.
void DrawEdge(QPainter* painter, const QRect& rect, qreal radius = 0) {
  const ColorRef edge = CurrentPalette().edge;
  if (edge == COLOR_TOOLKIT) return;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, radius > 0);
  painter->setBrush(Qt::NoBrush);
  painter->setPen(QPen(ToQColor(edge), 1));
  const QRectF line = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
  if (radius > 0) {
    painter->drawRoundedRect(line, radius, radius);
  } else {
    painter->drawRect(line);
  }
  painter->restore();
}

// The text size of the dialog the widget is in, in percent.
int TextPercentOf(const QWidget* widget) {
  const auto* dialog =
      qobject_cast<const TemplateDialog*>(widget != nullptr ? widget->window() : nullptr);
  return dialog != nullptr ? dialog->TextPercent() : 100;
}

}  // namespace

ReadableStyle::ReadableStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int ReadableStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                               const QWidget* widget) const {
  const int size = QProxyStyle::pixelMetric(metric, option, widget);
  switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_CheckBoxLabelSpacing:
      return (size * TextPercentOf(widget) + 50) / 100;
    default:
      return size;
  }
}

void ReadableStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
  QProxyStyle::drawPrimitive(element, option, painter, widget);
  switch (element) {
    case PE_IndicatorCheckBox:
    case PE_FrameLineEdit:
    case PE_Frame:
      DrawEdge(painter, option->rect);
      break;
    case PE_PanelButtonCommand: {
      // The default button keeps the outline of the selection colour that marks it.
      const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
      if (button == nullptr || !(button->features & QStyleOptionButton::DefaultButton)) {
        DrawEdge(painter, option->rect, 2);
      }
      break;
    }
    default:
      break;
  }
}

void ReadableStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                       QPainter* painter, const QWidget* widget) const {
  QProxyStyle::drawComplexControl(control, option, painter, widget);
  if (control == CC_ComboBox) DrawEdge(painter, option->rect, 2);
}

}  // namespace valtoria
