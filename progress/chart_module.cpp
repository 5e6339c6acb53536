// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart module: Qt Charts behind two plain entry points (progress_chart.h).
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHorizontalStackedBarSeries>
#include <QLegend>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "progress/progress_chart.h"

namespace {

// A step between the value axis's labels that gives whole numbers and a few labels.
qreal LabelStep(qreal most) {
  // Climbs through 1, 2, 5, 10, 20, 50 and so on until at most eight steps cover `most`. For 45:
  // 45/1, 45/2 = 22.5 and 45/5 = 9 are all above 8, 45/10 = 4.5 is not, so the step is 10.
  qreal step = 1;
  while (most / step > 8) {
    const qreal decade = std::pow(10.0, std::floor(std::log10(step)));
    const qreal digit = step / decade;
    step = (digit < 2 ? 2 : digit < 5 ? 5 : 10) * decade;
  }
  return step;
}

// The chart has no owner yet: the caller must hand it to a view's setChart, which takes ownership.
QChart* NewChart() {
  auto* chart = new QChart;
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->legend()->setAlignment(Qt::AlignBottom);
  return chart;
}

}  // namespace

// C linkage keeps the symbol name unmangled, so that it can be looked up by name in the loaded
// module.
extern "C" Q_DECL_EXPORT QWidget* valtoria_make_chart(QWidget* parent) {
  auto* view = new QChartView(parent);
  view->setRenderHint(QPainter::Antialiasing);
  view->setChart(NewChart());
  return view;
}

extern "C" Q_DECL_EXPORT void valtoria_show_bars(QWidget* widget, const valtoria::ChartBars& bars) {
  auto* view = qobject_cast<QChartView*>(widget);
  if (view == nullptr) return;
  // A new chart each time: nothing of the last choice's axes stays behind.
  QChart* chart = NewChart();
  // setChart gives the previous chart back to the caller, so it is fetched before the swap and
  // deleted only once the view has let go of it.
  QChart* last = view->chart();
  view->setChart(chart);
  delete last;
  chart->setBackgroundBrush(bars.background);
  chart->setPlotAreaBackgroundBrush(bars.plot_background);
  chart->setPlotAreaBackgroundVisible(true);
  chart->setTitleFont(bars.font);
  chart->setTitleBrush(bars.text);
  chart->setTitle(bars.categories.isEmpty() ? bars.empty_text : QString());
  chart->legend()->setFont(bars.font);
  chart->legend()->setLabelColor(bars.text);
  chart->legend()->setVisible(!bars.categories.isEmpty());
  // Leaves only the title text on screen; going on would also dereference the maximum of an empty
  // totals list below.
  if (bars.categories.isEmpty()) return;

  // The category axis runs from the bottom up: reversed, the bars read as the table does.
  QStringList categories = bars.categories;
  std::reverse(categories.begin(), categories.end());
  auto* series = new QHorizontalStackedBarSeries;
  QList<qreal> totals(categories.size(), 0);
  // set_names and brushes are read with the same index, so each needs at least as many entries as
  // values.
  for (std::size_t s = 0; s < bars.values.size(); ++s) {
    auto* set = new QBarSet(bars.set_names[s]);
    QList<qreal> values = bars.values[s];
    std::reverse(values.begin(), values.end());
    // Summed after the reversal, so that totals[i] belongs to categories[i]; these sums are the
    // full lengths of the stacked bars.
    for (qsizetype i = 0; i < values.size() && i < totals.size(); ++i) totals[i] += values[i];
    set->append(values);
    set->setBrush(bars.brushes[s]);
    set->setBorderColor(bars.brushes[s].color());
    series->append(set);
  }
  series->setBarWidth(0.6);
  // The series has to be in the chart before an axis can be attached to it.
  chart->addSeries(series);

  auto* category_axis = new QBarCategoryAxis;
  category_axis->append(categories);
  category_axis->setLabelsFont(bars.font);
  category_axis->setTruncateLabels(false);
  category_axis->setLabelsColor(bars.text);
  chart->addAxis(category_axis, Qt::AlignLeft);
  series->attachAxis(category_axis);

  // At least 1, so that a table of zeros still gets an axis from 0 to 1.
  const qreal most = std::max<qreal>(1, *std::max_element(totals.begin(), totals.end()));
  const qreal step = LabelStep(most);
  auto* count_axis = new QValueAxis;
  // Rounds the end up to a whole step: a longest bar of 45 with step 10 gives an axis to 50.
  count_axis->setRange(0, std::ceil(most / step) * step);
  count_axis->setTickType(QValueAxis::TicksDynamic);
  count_axis->setTickAnchor(0);
  count_axis->setTickInterval(step);
  count_axis->setLabelFormat(QStringLiteral("%d"));
  count_axis->setLabelsFont(bars.font);
  count_axis->setLabelsColor(bars.text);
  chart->addAxis(count_axis, Qt::AlignBottom);
  series->attachAxis(count_axis);
}
