// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/progress/progress_chart.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLibrary>
#include <QVBoxLayout>
#include <QWidget>

namespace valtoria {

namespace {

// Finds the chart module at run time and passes calls on to it, so that the windows use charts
// through plain function pointers. The first use of Module tries the candidate paths in turn and
// keeps the outcome, failure included, for the rest of the run. Making a chart and showing bars or
// lines go through that one result. PlaceProgressChart fills an area with the chart, or with a
// label that says why there is none.
struct ChartModule {
  MakeChartFunction make = nullptr;
  ShowBarsFunction show = nullptr;
  ShowLinesFunction show_lines = nullptr;
  QString why;
};

// Looked for beside the program (a build), in the folder above it (a test's or a tool's build
// folder), and where the package installs it.
QStringList Candidates() {
  const QDir program(QCoreApplication::applicationDirPath());
  const QString name = QStringLiteral(VALTORIA_CHART_MODULE_NAME);
  return {program.filePath(name), program.filePath(QStringLiteral("../") + name),
          program.filePath(QStringLiteral(VALTORIA_CHART_MODULE_FROM_BINDIR "/") + name)};
}

const ChartModule& Module() {
  static const ChartModule module = [] {
    ChartModule m;
    for (const QString& path : Candidates()) {
      if (!QFileInfo::exists(path)) continue;
      // Destroying a QLibrary does not unload it, so the functions resolved here stay valid after
      // this object is gone.
      QLibrary library(QDir::cleanPath(path));
      m.make = reinterpret_cast<MakeChartFunction>(library.resolve(kMakeChartSymbol));
      m.show = reinterpret_cast<ShowBarsFunction>(library.resolve(kShowBarsSymbol));
      m.show_lines = reinterpret_cast<ShowLinesFunction>(library.resolve(kShowLinesSymbol));
      // A module counts when it has the three functions; one that lacks any of them is passed over
      // for the next path.
      if (m.make != nullptr && m.show != nullptr && m.show_lines != nullptr) return m;
      m.why = library.errorString();
    }
    if (m.why.isEmpty()) m.why = QStringLiteral("the chart module was not found");
    // A passed-over module may have left some pointers set. Cleared, `make` alone tells the
    // callers whether there is a module.
    m.make = nullptr;
    m.show = nullptr;
    m.show_lines = nullptr;
    return m;
  }();
  return module;
}

}  // namespace

QWidget* MakeProgressChart(QWidget* parent, QString* why) {
  const ChartModule& module = Module();
  if (module.make == nullptr) {
    if (why != nullptr) *why = module.why;
    return nullptr;
  }
  return module.make(parent);
}

QWidget* PlaceProgressChart(QWidget* area, QWidget* before, QWidget* after,
                            const QString& instead) {
  auto* layout = new QVBoxLayout(area);
  layout->setContentsMargins(0, 0, 0, 0);
  QString why;
  QWidget* chart = MakeProgressChart(area, &why);
  if (chart == nullptr) {
    QString text = QStringLiteral("The chart cannot be shown (%1).").arg(why);
    if (!instead.isEmpty()) text += QLatin1Char(' ') + instead;
    auto* missing = new QLabel(text, area);
    missing->setWordWrap(true);
    missing->setAlignment(Qt::AlignCenter);
    layout->addWidget(missing);
    return nullptr;
  }
  chart->setAccessibleName(area->accessibleName());
  if (!instead.isEmpty()) chart->setAccessibleDescription(instead);
  chart->setFocusPolicy(Qt::TabFocus);
  layout->addWidget(chart);
  // Two links are needed: the first puts the chart behind `before`, the second puts `after` behind
  // the chart.
  QWidget::setTabOrder(before, chart);
  QWidget::setTabOrder(chart, after);
  return chart;
}

void ShowProgressBars(QWidget* chart, const ChartBars& bars) {
  // A null chart is let through quietly, so a caller may pass on what a failed PlaceProgressChart
  // returned.
  if (chart != nullptr && Module().show != nullptr) Module().show(chart, bars);
}

void ShowProgressLines(QWidget* chart, const ChartLines& lines) {
  if (chart != nullptr && Module().show_lines != nullptr) Module().show_lines(chart, lines);
}

}  // namespace valtoria
