// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart module: Qt Charts behind two plain entry points (progress_chart.h).
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QHorizontalStackedBarSeries>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "desktop/progress/progress_chart.h"

namespace {

// A step between the value axis's labels that gives whole numbers and a few labels.
qreal LabelStep(qreal most) {
  qreal step = 1;
  while (most / step > 8) {
    const qreal decade = std::pow(10.0, std::floor(std::log10(step)));
    const qreal digit = step / decade;
    step = (digit < 2 ? 2 : digit < 5 ? 5 : 10) * decade;
  }
  return step;
}

QChart* NewChart() {
  auto* chart = new QChart;
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->legend()->setAlignment(Qt::AlignBottom);
  return chart;
}

// A new chart in the view, in the colours and font given; nothing of the last one's axes stays.
QChart* FreshChart(QChartView* view, const QColor& background, const QColor& plot_background,
                   const QColor& text, const QFont& font, const QString& title) {
  QChart* chart = NewChart();
  QChart* last = view->chart();
  view->setChart(chart);
  delete last;
  chart->setBackgroundBrush(background);
  chart->setPlotAreaBackgroundBrush(plot_background);
  chart->setPlotAreaBackgroundVisible(true);
  chart->setTitleFont(font);
  chart->setTitleBrush(text);
  chart->setTitle(title);
  chart->legend()->setFont(font);
  chart->legend()->setLabelColor(text);
  chart->legend()->setVisible(title.isEmpty());
  return chart;
}

// A count axis from 0 with whole-number labels a step apart.
QValueAxis* CountAxis(qreal most, const QFont& font, const QColor& text) {
  const qreal step = LabelStep(most);
  auto* axis = new QValueAxis;
  axis->setRange(0, std::ceil(most / step) * step);
  axis->setTickType(QValueAxis::TicksDynamic);
  axis->setTickAnchor(0);
  axis->setTickInterval(step);
  axis->setLabelFormat(QStringLiteral("%d"));
  axis->setLabelsFont(font);
  axis->setLabelsColor(text);
  return axis;
}

}  // namespace

extern "C" Q_DECL_EXPORT QWidget* valtoria_make_chart(QWidget* parent) {
  auto* view = new QChartView(parent);
  view->setRenderHint(QPainter::Antialiasing);
  view->setChart(NewChart());
  return view;
}

extern "C" Q_DECL_EXPORT void valtoria_show_bars(QWidget* widget, const valtoria::ChartBars& bars) {
  auto* view = qobject_cast<QChartView*>(widget);
  if (view == nullptr) return;
  QChart* chart = FreshChart(view, bars.background, bars.plot_background, bars.text, bars.font,
                             bars.categories.isEmpty() ? bars.empty_text : QString());
  if (bars.categories.isEmpty()) return;

  // The category axis runs from the bottom up: reversed, the bars read as the table does.
  QStringList categories = bars.categories;
  std::reverse(categories.begin(), categories.end());
  auto* series = new QHorizontalStackedBarSeries;
  QList<qreal> totals(categories.size(), 0);
  for (std::size_t s = 0; s < bars.values.size(); ++s) {
    auto* set = new QBarSet(bars.set_names[s]);
    QList<qreal> values = bars.values[s];
    std::reverse(values.begin(), values.end());
    for (qsizetype i = 0; i < values.size() && i < totals.size(); ++i) totals[i] += values[i];
    set->append(values);
    set->setBrush(bars.brushes[s]);
    set->setBorderColor(bars.brushes[s].color());
    series->append(set);
  }
  series->setBarWidth(0.6);
  chart->addSeries(series);

  auto* category_axis = new QBarCategoryAxis;
  category_axis->append(categories);
  category_axis->setLabelsFont(bars.font);
  category_axis->setTruncateLabels(false);
  category_axis->setLabelsColor(bars.text);
  chart->addAxis(category_axis, Qt::AlignLeft);
  series->attachAxis(category_axis);

  const qreal most = std::max<qreal>(1, *std::max_element(totals.begin(), totals.end()));
  QValueAxis* count_axis = CountAxis(most, bars.font, bars.text);
  chart->addAxis(count_axis, Qt::AlignBottom);
  series->attachAxis(count_axis);
}

extern "C" Q_DECL_EXPORT void valtoria_show_lines(QWidget* widget,
                                                  const valtoria::ChartLines& lines) {
  auto* view = qobject_cast<QChartView*>(widget);
  if (view == nullptr) return;
  QChart* chart = FreshChart(view, lines.background, lines.plot_background, lines.text, lines.font,
                             lines.names.isEmpty() ? lines.empty_text : QString());
  if (lines.names.isEmpty()) return;
  // The legend draws each line's pen, dashes included, not only its colour.
  chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);

  qreal first = 0, last = 0, most = 1;
  bool any = false;
  QList<QLineSeries*> series;
  for (qsizetype l = 0; l < lines.names.size() && l < lines.points.size(); ++l) {
    auto* line = new QLineSeries;
    line->setName(lines.names[l]);
    line->append(lines.points[l]);
    // Marked at each day as well as drawn in its own pen, so lines that meet stay told apart.
    line->setPointsVisible(true);
    if (l < lines.pens.size()) line->setPen(lines.pens[l]);
    for (const QPointF& p : lines.points[l]) {
      first = any ? std::min(first, p.x()) : p.x();
      last = any ? std::max(last, p.x()) : p.x();
      most = std::max(most, p.y());
      any = true;
    }
    chart->addSeries(line);
    series << line;
  }

  // A single day gets a day either side, so that its point is not on the edge.
  constexpr qreal kDay = 86400000.0;
  if (last - first < kDay) {
    first -= kDay;
    last += kDay;
  }
  auto* days = new QDateTimeAxis;
  days->setRange(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(first)),
                 QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(last)));
  days->setFormat(QStringLiteral("yyyy-MM-dd"));
  days->setTickCount(std::min(5, static_cast<int>(std::round((last - first) / kDay)) + 1));
  days->setLabelsFont(lines.font);
  days->setLabelsColor(lines.text);
  chart->addAxis(days, Qt::AlignBottom);
  // Room above the highest line, so that it does not run along the plot's edge.
  QValueAxis* counts = CountAxis(most + 1, lines.font, lines.text);
  chart->addAxis(counts, Qt::AlignLeft);
  for (QLineSeries* line : series) {
    line->attachAxis(days);
    line->attachAxis(counts);
  }
}
