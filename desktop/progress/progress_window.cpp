// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/progress/progress_window.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <tuple>

#include "core/base/platform.h"
#include "core/progress/item_progress.h"
#include "core/progress/progress_print.h"
#include "core/progress/progress_words.h"
#include "desktop/progress/progress_chart.h"
#include "desktop/store/progress_recorder.h"
#include "desktop/ui/announcer.h"

namespace valtoria {

namespace words = progress_words;

namespace {

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QTableWidgetItem* Cell(const QString& text, bool number) {
  auto* item = new QTableWidgetItem(text);
  if (number) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

}  // namespace

ProgressWindow::ProgressWindow(ProgressRecorder& recorder, QWidget* parent)
    : TemplateDialog(140, parent), recorder_(recorder), announcer_(new Announcer(this)) {
  QComboBox* activities = ComboBox(kActivityBox);
  activities->addItem(Q(words::kAllActivities), 0);
  for (int a = 1; a <= kActivities; ++a) {
    activities->addItem(Q(words::ActivityName(static_cast<Activity>(a))), a);
  }
  QComboBox* periods = ComboBox(kPeriodBox);
  for (const Period period : kPeriods) {
    periods->addItem(Q(words::PeriodName(period)), static_cast<int>(period));
  }
  QComboBox* views = ComboBox(kViewBox);
  for (std::size_t v = 0; v < kViewNames.size(); ++v) {
    views->addItem(Q(kViewNames[v]), static_cast<int>(v));
  }

  // Alt+A, Alt+T and Alt+S choose, as the push buttons' letters press them.
  for (const auto& [label_id, box, caption] :
       {std::tuple{kActivityLabel, activities, QStringLiteral("&Activity")},
        std::tuple{kPeriodLabel, periods, QStringLiteral("&Time")},
        std::tuple{kViewLabel, views, QStringLiteral("&Show")}}) {
    auto* label = qobject_cast<QLabel*>(Control(label_id));
    label->setText(caption);
    label->setBuddy(box);
  }

  QWidget* area = Control(kChartArea);
  auto* layout = new QVBoxLayout(area);
  layout->setContentsMargins(0, 0, 0, 0);
  QString why;
  chart_ = MakeProgressChart(area, &why);
  if (chart_ != nullptr) {
    chart_->setAccessibleName(area->accessibleName());
    chart_->setAccessibleDescription(QStringLiteral("The table below has the same numbers."));
    // A stop of its own on the way to the table, so that a screen reader names it.
    chart_->setFocusPolicy(Qt::TabFocus);
    layout->addWidget(chart_);
    setTabOrder(views, chart_);
    setTabOrder(chart_, Table(kTable));
  } else {
    auto* missing = new QLabel(
        QStringLiteral("The chart cannot be shown (%1). The table below has the same numbers.")
            .arg(why),
        area);
    missing->setWordWrap(true);
    missing->setAlignment(Qt::AlignCenter);
    layout->addWidget(missing);
  }
  problem_names_ = {area->accessibleName(), Table(kTable)->accessibleName()};

  connect(Button(kPrint), &QPushButton::clicked, this, [this] { OnBnClickedPrint(); });
  connect(Button(kExport), &QPushButton::clicked, this, [this] { OnBnClickedExport(); });
  connect(Button(kClear), &QPushButton::clicked, this, [this] { OnBnClickedClear(); });
  Reload();
  // This run's problems when there are any, otherwise every day's.
  periods->setCurrentIndex(
      static_cast<int>(recorder_.Run().empty() ? Period::kAllDays : Period::kThisRun));
  for (QComboBox* box : {activities, periods, views}) {
    connect(box, &QComboBox::currentIndexChanged, this, [this] { ShowChoice(); });
  }
  ShowChoice();
  activities->setFocus();
}

void ProgressWindow::Reload() {
  ProgressStore& store = recorder_.Store();
  stored_days_ = store.Days();
  QString note;
  if (!stored_days_) {
    note = QStringLiteral("Only this run is shown: your record cannot be kept on this computer.");
  } else if (!recorder_.RunKept()) {
    note = QStringLiteral("Part of this run could not be kept on this computer.");
  } else {
    note = QStringLiteral("Kept only on this computer, in %1")
               .arg(QDir::toNativeSeparators(store.Path()));
  }
  SetCaption(kNote, note);
  const std::optional<std::vector<ItemReview>> reviews = store.ItemReviews();
  const std::span<const ItemReview> kept =
      reviews ? std::span<const ItemReview>(*reviews) : std::span<const ItemReview>();
  items_ = ItemRows(MemoryOf(kept), LocalDays(CurrentPlatform().CalendarTime()));
  mastered_ = MasteredOverTime(kept);
}

ProgressWindow::View ProgressWindow::ChosenView() const {
  return ComboBox(kViewBox)->currentData().toInt() == static_cast<int>(View::kItems)
             ? View::kItems
             : View::kProblems;
}

std::optional<Activity> ProgressWindow::ChosenActivity() const {
  const int activity = ComboBox(kActivityBox)->currentData().toInt();
  if (activity < 1 || activity > kActivities) return std::nullopt;
  return static_cast<Activity>(activity);
}

Period ProgressWindow::ChosenPeriod() const {
  return static_cast<Period>(ComboBox(kPeriodBox)->currentData().toInt());
}

QString ProgressWindow::Title() const {
  return Q(words::Title(ComboBox(kActivityBox)->currentText().toStdString(), ChosenPeriod()));
}

void ProgressWindow::ShowChoice() {
  // The items are every day's, of every naming activity: the other choices do not apply.
  const bool items = ChosenView() == View::kItems;
  for (const int id : {kActivityLabel, kActivityBox, kPeriodLabel, kPeriodBox}) {
    Control(id)->setEnabled(!items);
  }
  NameParts();
  if (items) {
    FillItemTable();
    DrawMastered();
    return;
  }
  rows_ = RowsShown(recorder_.Run(), stored_days_, ChosenActivity(), ChosenPeriod(),
                    CurrentPlatform().CalendarTime());
  FillTable();
  DrawChart();
}

void ProgressWindow::NameParts() {
  const bool items = ChosenView() == View::kItems;
  const QString chart_name =
      items ? QStringLiteral("Chart of items mastered per category") : problem_names_[0];
  Control(kChartArea)->setAccessibleName(chart_name);
  Table(kTable)->setAccessibleName(
      items ? QStringLiteral("Table of items with their stage and next review")
            : problem_names_[1]);
  if (chart_ == nullptr) return;
  chart_->setAccessibleName(chart_name);
  // The items table has no counts: the chart's last ones are told instead.
  chart_->setAccessibleDescription(items ? Q(MasteredSummary(mastered_))
                                         : QStringLiteral("The table below has the same numbers."));
}

void ProgressWindow::FillTable() {
  QTableWidget* table = Table(kTable);
  QStringList headings = {Q(words::RowHeading(ChosenActivity().has_value()))};
  for (const std::string_view heading : words::kTableHeadings) headings << Q(heading);
  table->clearSpans();
  table->clearContents();
  table->setColumnCount(static_cast<int>(headings.size()));
  table->setHorizontalHeaderLabels(headings);
  if (rows_.empty()) {
    table->setRowCount(1);
    table->setItem(0, 0, Cell(Q(words::kNothingPractised), false));
    table->setSpan(0, 0, 1, table->columnCount());
    return;
  }
  table->setRowCount(static_cast<int>(rows_.size()) + 1);
  auto put = [&](int r, const QString& label, const Tally& t) {
    table->setItem(r, 0, Cell(label, false));
    int c = 1;
    for (const int n : {t.problems, t.first_time, t.later, t.unsolved}) {
      table->setItem(r, c++, Cell(QString::number(n), true));
    }
    table->setItem(r, c, Cell(QString::fromStdString(MostFrequentFaults(t)), false));
  };
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    put(static_cast<int>(r), QString::fromStdString(rows_[r].label), rows_[r].tally);
  }
  const int total = static_cast<int>(rows_.size());
  put(total, Q(words::kTotal), Total(rows_));
  for (int c = 0; c < table->columnCount(); ++c) {
    QFont bold = table->font();
    bold.setBold(true);
    table->item(total, c)->setFont(bold);
  }
  FitColumns();
}

void ProgressWindow::FitColumns() {
  // The counts as wide as their headings; the labels and the faults share the rest, wrapped.
  QTableWidget* table = Table(kTable);
  QHeaderView* header = table->horizontalHeader();
  const int last = table->columnCount() - 1;
  int counts = 0;
  for (int c = 1; c < last; ++c) {
    table->resizeColumnToContents(c);
    counts += table->columnWidth(c);
  }
  // The table's own width, less its frame and the scroll bar that a long table shows.
  const int inside =
      table->width() - 2 * table->frameWidth() - table->verticalScrollBar()->sizeHint().width();
  const int rest = std::max(0, inside - counts);
  table->setColumnWidth(0, rest * 11 / 20);
  header->setStretchLastSection(true);
  table->resizeRowsToContents();
}

void ProgressWindow::FillItemTable() {
  QTableWidget* table = Table(kTable);
  QStringList headings;
  for (const std::string_view heading : kItemHeadings) headings << Q(heading);
  table->clearSpans();
  table->clearContents();
  table->setColumnCount(static_cast<int>(headings.size()));
  table->setHorizontalHeaderLabels(headings);
  if (items_.empty()) {
    table->setRowCount(1);
    table->setItem(0, 0, Cell(Q(kNoItems), false));
    table->setSpan(0, 0, 1, table->columnCount());
  } else {
    table->setRowCount(static_cast<int>(items_.size()));
  }
  for (std::size_t r = 0; r < items_.size(); ++r) {
    const ItemRow& item = items_[r];
    int c = 0;
    for (const std::string* text : {&item.label, &item.category, &item.stage, &item.next_review}) {
      table->setItem(static_cast<int>(r), c++, Cell(QString::fromStdString(*text), false));
    }
  }
  // The category, stage and day as wide as they need; the label takes the rest, wrapped.
  QHeaderView* header = table->horizontalHeader();
  header->setStretchLastSection(false);
  int others = 0;
  for (int c = 1; c < table->columnCount(); ++c) {
    table->resizeColumnToContents(c);
    others += table->columnWidth(c);
  }
  const int inside =
      table->width() - 2 * table->frameWidth() - table->verticalScrollBar()->sizeHint().width();
  table->setColumnWidth(0, std::max(0, inside - others));
  header->setStretchLastSection(true);
  table->resizeRowsToContents();
}

void ProgressWindow::DrawMastered() {
  if (chart_ == nullptr) return;
  const Palette& colours = CurrentPalette();
  // One pen a category, told apart by their dashes as well as their colours.
  const std::array<QPen, kItemCategories> pens = {
      QPen(ToQColor(colours.given), 2, Qt::SolidLine),
      QPen(ToQColor(colours.fault), 2, Qt::DashLine),
      QPen(ToQColor(colours.normal), 2, Qt::DotLine),
      QPen(ToQColor(colours.given), 2, Qt::DashDotLine),
      QPen(ToQColor(colours.fault), 2, Qt::DashDotDotLine),
  };
  QList<qreal> days;
  for (const std::string& day : mastered_.days) {
    // Each day's start in local time, as the date axis reads its values.
    days << static_cast<qreal>(QDate::fromString(QString::fromStdString(day), Qt::ISODate)
                                   .startOfDay()
                                   .toMSecsSinceEpoch());
  }
  ChartLines lines;
  for (const CategorySeries& series : mastered_.series) {
    lines.names << Q(CategoryWord(series.category));
    QList<QPointF> points;
    for (std::size_t d = 0; d < series.mastered.size() && d < static_cast<std::size_t>(days.size());
         ++d) {
      points << QPointF(days[static_cast<qsizetype>(d)], series.mastered[d]);
    }
    lines.points << points;
    lines.pens << pens[static_cast<std::size_t>(series.category)];
  }
  lines.text = ToQColor(colours.normal);
  lines.background = ToQColor(colours.screen);
  lines.plot_background = ToQColor(colours.field);
  lines.font = font();
  lines.font.setPixelSize(std::max(10, font().pixelSize() * 3 / 4));
  lines.empty_text = Q(kNoItems);
  ShowProgressLines(chart_, lines);
}

void ProgressWindow::DrawChart() {
  if (chart_ == nullptr) return;
  const Palette& colours = CurrentPalette();
  ChartBars bars;
  for (std::size_t s = 0; s < bars.set_names.size(); ++s)
    bars.set_names[s] = Q(words::kOutcomes[s]);
  for (const ProgressRow& row : rows_) {
    bars.categories << QString::fromStdString(row.label);
    bars.values[0] << row.tally.first_time;
    bars.values[1] << row.tally.later;
    bars.values[2] << row.tally.unsolved;
  }
  // Told apart by more than hue: solid, hatched, and the fault colour.
  bars.brushes = {QBrush(ToQColor(colours.given)),
                  QBrush(ToQColor(colours.given), Qt::BDiagPattern),
                  QBrush(ToQColor(colours.fault))};
  bars.text = ToQColor(colours.normal);
  bars.background = ToQColor(colours.screen);
  bars.plot_background = ToQColor(colours.field);
  bars.font = font();
  bars.font.setPixelSize(std::max(10, font().pixelSize() * 3 / 4));
  bars.empty_text = Q(words::kNothingPractised);
  ShowProgressBars(chart_, bars);
}

void ProgressWindow::OnBnClickedPrint() {
  if (ChosenView() == View::kItems) {
    PrintItemTable(kItemsTitle, items_);
    return;
  }
  PrintProgressTable(Title().toStdString(), words::RowHeading(ChosenActivity().has_value()), rows_);
}

bool ProgressWindow::ExportTo(const QString& path) {
  // The whole history: the record on disk, or without one, this run.
  ProgressStore& store = recorder_.Store();
  const std::optional<std::vector<DayTally>> days = store.Days();
  const std::string csv = ProgressCsv(days ? *days : TallyByDay(recorder_.Run()));
  QSaveFile file(path);
  const bool written =
      file.open(QIODevice::WriteOnly) &&
      file.write(csv.data(), static_cast<qint64>(csv.size())) == static_cast<qint64>(csv.size()) &&
      file.commit();
  const QString where = QDir::toNativeSeparators(path);
  if (!written) {
    CurrentPlatform().MessageBox(QStringLiteral("Your progress could not be written to %1: %2")
                                     .arg(where, file.errorString())
                                     .toStdString());
    return false;
  }
  const QString note = QStringLiteral("Written to %1").arg(where);
  SetCaption(kNote, note);
  // The focus comes back to Export: a screen reader then reads where the file went.
  Button(kExport)->setAccessibleDescription(note);
  return true;
}

void ProgressWindow::OnBnClickedExport() {
  const QString path =
      QFileDialog::getSaveFileName(this, QStringLiteral("Export progress"),
                                   QDir::home().filePath(QStringLiteral("valtoria-progress.csv")),
                                   QStringLiteral("CSV files (*.csv)"));
  if (!path.isEmpty()) ExportTo(path);
}

void ProgressWindow::OnBnClickedClear() {
  const auto answer = QMessageBox::question(
      this, QStringLiteral("Clear my record"),
      QStringLiteral("Clear your whole progress record, this run and earlier days? "
                     "This cannot be undone."),
      QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
  if (answer != QMessageBox::Yes) return;
  const bool cleared = recorder_.Clear();
  if (!cleared) {
    CurrentPlatform().MessageBox("Your progress record could not be cleared: " +
                                 recorder_.Store().LastError().toStdString());
  }
  Reload();
  ShowChoice();
  // The note says what became of the record, and a screen reader is told so.
  QString note = Control(kNote)->property("text").toString();
  if (cleared) {
    note.prepend(QStringLiteral("Your record is cleared. "));
    SetCaption(kNote, note);
  }
  announcer_->Tell(note);
}

}  // namespace valtoria
