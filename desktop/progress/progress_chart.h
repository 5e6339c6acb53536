// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The progress window's charts: how problems ended as bars, the items mastered over time as
// lines. They are drawn by Qt Charts in a module of its own, loaded the
// first time a chart is asked for, so that the program does not load Qt Charts at start.
#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <array>

class QWidget;

namespace valtoria {

// One stacked bar per category, of three sets: how the problems ended.
struct ChartBars {
  QStringList categories;  // top to bottom, as the table lists them
  std::array<QString, 3> set_names;
  std::array<QList<qreal>, 3> values;  // per set, one per category
  std::array<QBrush, 3> brushes;
  QColor text;
  QColor background;
  QColor plot_background;
  QFont font;
  QString empty_text;  // shown when there are no categories
};

// One line per category over the days.
struct ChartLines {
  QStringList names;
  QList<QList<QPointF>> points;  // per line: x the day's start in ms since the epoch, y a count
  QList<QPen> pens;              // per line
  QColor text;
  QColor background;
  QColor plot_background;
  QFont font;
  QString empty_text;  // shown when there are no lines
};

// The module's entry points.
using MakeChartFunction = QWidget* (*)(QWidget* parent);
using ShowBarsFunction = void (*)(QWidget* chart, const ChartBars& bars);
using ShowLinesFunction = void (*)(QWidget* chart, const ChartLines& lines);
inline constexpr const char* kMakeChartSymbol = "valtoria_make_chart";
inline constexpr const char* kShowBarsSymbol = "valtoria_show_bars";
inline constexpr const char* kShowLinesSymbol = "valtoria_show_lines";

// A chart in the parent, from the module; nullptr, with `why` telling why, when the module
// cannot be loaded.
QWidget* MakeProgressChart(QWidget* parent, QString* why);
// A chart filling the area, a stop of its own in the tab order between `before` and `after`,
// so that a screen reader reads its name and description; where it cannot be made, a line
// saying why, then `instead` (where else the numbers are). nullptr when none was made.
QWidget* PlaceProgressChart(QWidget* area, QWidget* before, QWidget* after, const QString& instead);
// Shows the bars in a chart MakeProgressChart made.
void ShowProgressBars(QWidget* chart, const ChartBars& bars);
// Shows the lines in a chart MakeProgressChart made, in place of what it showed.
void ShowProgressLines(QWidget* chart, const ChartLines& lines);

}  // namespace valtoria
