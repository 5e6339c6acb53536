// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/progress/progress_window.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTableWidget>
#include <QVBoxLayout>
#include <string_view>
#include <tuple>
#include <utility>

#include "core/base/platform.h"
#include "core/practice/practice_items.h"
#include "core/progress/progress_words.h"
#include "core/state/program_state.h"
#include "desktop/progress/progress_chart.h"
#include "desktop/progress/table_cells.h"
#include "desktop/store/progress_recorder.h"
#include "desktop/ui/announcer.h"
#include "desktop/ui/whole_file.h"

namespace valtoria {

namespace words = progress_words;

namespace {

// The course's record on disk and this run's, as the model counts them.
KeptRecord KeptOf(ProgressRecorder& recorder) {
  ProgressStore& store = recorder.Store();
  // Taken once, so that the days and the reviews are of the same course. Reviews the store cannot
  // give count as an empty list.
  const std::string course = CourseKey(State());
  return {course,
          recorder.Run(),
          store.Days(course),
          store.ItemReviews(course).value_or(std::vector<ItemReview>()),
          recorder.RunKept(),
          CourseItems(State())};
}

// The name an export is handed in under, kept with the settings.
const QString kStudentNameKey = QStringLiteral("student/name");

RecordPlace PlaceOf(ProgressRecorder& recorder) {
  return {"on this computer",
          "in " + QDir::toNativeSeparators(recorder.Store().Path()).toStdString(), true};
}

// The answers a question may have, as the platform's own buttons.
constexpr std::array<std::pair<std::string_view, QMessageBox::StandardButton>, 2> kAnswerButtons = {
    {{"Yes", QMessageBox::Yes}, {"No", QMessageBox::No}}};

// A text with no button here gives NoButton, which adds nothing to the set of buttons that Ask
// builds.
QMessageBox::StandardButton ButtonOf(std::string_view answer) {
  for (const auto& [text, button] : kAnswerButtons) {
    if (text == answer) return button;
  }
  return QMessageBox::NoButton;
}

}  // namespace

ProgressWindow::ProgressWindow(ProgressRecorder& recorder, QWidget* parent)
    : TemplateDialog(kProgressWindow, parent),
      recorder_(recorder),
      model_(PlaceOf(recorder), KeptOf(recorder)),
      announcer_(new Announcer(this)) {
  QComboBox* activities = ComboBox(kActivityBox);
  // Each entry carries its value as item data, with 0 for all activities and the activity's own
  // number from 1 up. The choice is read from that data, not from the entry's place.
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

  chart_ = PlaceProgressChart(Control(kChartArea), views, Table(kTable),
                              QStringLiteral("The table below has the same numbers."));

  connect(Button(kPrint), &QPushButton::clicked, this, [this] { OnBnClickedPrint(); });
  connect(Button(kExport), &QPushButton::clicked, this, [this] { OnBnClickedExport(); });
  connect(Button(kClear), &QPushButton::clicked, this, [this] { OnBnClickedClear(); });
  // Set before the lists are connected, so that it does not count as a choice by the user. The
  // period's number is used as an index, so kPeriods must list the periods in the order of their
  // numbers, from 0.
  periods->setCurrentIndex(static_cast<int>(model_.View().choice.period));
  for (QComboBox* box : {activities, periods, views}) {
    // A change in one list sends the values of the three together, so the model gets a whole
    // choice each time.
    connect(box, &QComboBox::currentIndexChanged, this, [this, activities, periods, views] {
      Follow(model_.Choose(ChoiceOf(activities->currentData().toInt(),
                                    periods->currentData().toInt(), views->currentData().toInt())),
             [](const QString&) {});
    });
  }
  // Marked as a changed table, since Paint would otherwise stop after the note and the lists and
  // leave the table and chart unfilled.
  Paint({model_.View(), true, {}});
  activities->setFocus();
}

// Paints the step, then carries out its events in order. An answer, a written file or a cleared
// record gives a new step, which is followed to its end before the next event here. If a step asks
// and the answer's step holds kClearRecord, the clearing runs in the second Follow and its outcome
// is painted in a third.
void ProgressWindow::Follow(const ProgressStep& step, const Teller& tell) {
  Paint(step);
  for (const ProgressEvent& event : step.events) {
    switch (event.kind) {
      case ProgressEvent::Kind::kAsk:
        Follow(model_.Answer(Ask(event)), tell);
        break;
      case ProgressEvent::Kind::kMessage:
        CurrentPlatform().MessageBox(event.text);
        break;
      case ProgressEvent::Kind::kWriteFile: {
        const std::optional<std::string> error = Write(event);
        // Kept for ExportTo, which sees nothing of the events and returns this once Follow is
        // done.
        written_ = !error;
        Follow(model_.Written(error), tell);
        break;
      }
      case ProgressEvent::Kind::kClearRecord:
        Follow(ClearRecord(), tell);
        break;
      case ProgressEvent::Kind::kTell:
        // The caller decides where the words go: a button's description, the announcer, or
        // nowhere.
        tell(Q(event.text));
        break;
      case ProgressEvent::Kind::kOfferFile:  // a download is the page's
      case ProgressEvent::Kind::kReport:     // the report file is the desktop's printout
        break;
    }
  }
}

void ProgressWindow::Paint(const ProgressStep& step) {
  const ProgressView& view = step.view;
  const QString note = Q(view.note);
  // The text is read as a property, which works without knowing the control's class; an unchanged
  // note is not set again.
  if (Control(kNote)->property("text").toString() != note) SetCaption(kNote, note);
  // The Show list is not among these, so the user can still leave a view in which the activity and
  // the time do not apply.
  for (const int id : {kActivityLabel, kActivityBox, kPeriodLabel, kPeriodBox}) {
    Control(id)->setEnabled(view.lists_enabled);
  }
  // A step that changes just the note ends here, and the table keeps its cells and its scroll
  // position.
  if (!step.table_changed) return;
  // Before the filling, for both views: the names and the description come from the model's view,
  // not from the table's cells.
  NameParts();
  if (view.choice.shown == View::kItems) {
    FillItemTable();
    DrawMastered();
    return;
  }
  FillTable();
  DrawChart();
}

void ProgressWindow::NameParts() {
  const ProgressView& view = model_.View();
  Control(kChartArea)->setAccessibleName(Q(view.chart_name));
  Table(kTable)->setAccessibleName(Q(view.table_name));
  if (chart_ == nullptr) return;
  // The chart copied the area's name when it was placed, so a later change has to be given to it
  // as well. The description replaces the one it was placed with.
  chart_->setAccessibleName(Q(view.chart_name));
  chart_->setAccessibleDescription(Q(view.chart_description));
}

void ProgressWindow::FillTable() {
  QTableWidget* table = Table(kTable);
  const std::vector<ProgressRow>& rows = model_.View().rows;
  QStringList headings = {Q(model_.View().row_heading)};
  for (const std::string_view heading : words::kTableHeadings) headings << Q(heading);
  // Clearing the contents leaves spans in place. The one that the empty table's message uses would
  // otherwise cover the first row of real numbers.
  table->clearSpans();
  table->clearContents();
  table->setColumnCount(static_cast<int>(headings.size()));
  table->setHorizontalHeaderLabels(headings);
  // An empty table is one row with the message across its columns, without a total and without
  // fitted columns.
  if (rows.empty()) {
    table->setRowCount(1);
    table->setItem(0, 0, Cell(Q(words::kNothingPractised), false));
    table->setSpan(0, 0, 1, table->columnCount());
    return;
  }
  // One row more than the model has, for the total at the end.
  table->setRowCount(static_cast<int>(rows.size()) + 1);
  // Fills a row from a tally: the label in column 0, the four counts in columns 1 to 4, and the
  // faults in column 5, where `c` stands after the loop.
  auto put = [&](int r, const QString& label, const Tally& t) {
    table->setItem(r, 0, Cell(label, false));
    int c = 1;
    for (const int n : {t.problems, t.first_time, t.later, t.unsolved}) {
      table->setItem(r, c++, Cell(QString::number(n), true));
    }
    table->setItem(r, c, Cell(QString::fromStdString(MostFrequentFaults(t)), false));
  };
  for (std::size_t r = 0; r < rows.size(); ++r) {
    put(static_cast<int>(r), QString::fromStdString(rows[r].label), rows[r].tally);
  }
  const int total = static_cast<int>(rows.size());
  put(total, Q(words::kTotal), model_.View().total);
  // Each column needs a cell in the total row by now, as item() gives null for an empty one. `put`
  // fills six, so the headings must come to six as well.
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
  // The last column, the faults, is left out of the count and stretches over what is left in the
  // end.
  const int last = table->columnCount() - 1;
  int counts = 0;
  for (int c = 1; c < last; ++c) {
    table->resizeColumnToContents(c);
    counts += table->columnWidth(c);
  }
  // The table's own width, less its frame and the scroll bar that a long table shows.
  const int inside =
      table->width() - 2 * table->frameWidth() - table->verticalScrollBar()->sizeHint().width();
  // Never below 0, since in a narrow table the counts alone can be wider than the room.
  const int rest = std::max(0, inside - counts);
  // The labels get 55 percent: of 400 pixels left, 220 go to them and 180 stay for the faults.
  table->setColumnWidth(0, rest * 11 / 20);
  header->setStretchLastSection(true);
  table->resizeRowsToContents();
}

void ProgressWindow::FillItemTable() {
  QTableWidget* table = Table(kTable);
  const std::vector<ItemRow>& items = model_.View().items;
  QStringList headings;
  for (const std::string_view heading : kItemHeadings) headings << Q(heading);
  // The two views share this table, so a span left by the other one's message has to go as well.
  table->clearSpans();
  table->clearContents();
  table->setColumnCount(static_cast<int>(headings.size()));
  table->setHorizontalHeaderLabels(headings);
  if (items.empty()) {
    table->setRowCount(1);
    table->setItem(0, 0, Cell(Q(kNoItems), false));
    // The loop below then has nothing to do, and the message stays alone in its row.
    table->setSpan(0, 0, 1, table->columnCount());
  } else {
    table->setRowCount(static_cast<int>(items.size()));
  }
  for (std::size_t r = 0; r < items.size(); ++r) {
    const ItemRow& item = items[r];
    int c = 0;
    // The order here must match kItemHeadings: label, category, stage, next review.
    for (const std::string* text : {&item.label, &item.category, &item.stage, &item.next_review}) {
      table->setItem(static_cast<int>(r), c++, Cell(QString::fromStdString(*text), false));
    }
  }
  // The category, stage and day as wide as they need; the label takes the rest, wrapped.
  QHeaderView* header = table->horizontalHeader();
  // An earlier fill leaves the stretching on, and a stretched last column would not take the width
  // of its contents when measured.
  header->setStretchLastSection(false);
  int others = 0;
  for (int c = 1; c < table->columnCount(); ++c) {
    table->resizeColumnToContents(c);
    others += table->columnWidth(c);
  }
  const int inside =
      table->width() - 2 * table->frameWidth() - table->verticalScrollBar()->sizeHint().width();
  // The last column is already counted in `others`, unlike in FitColumns, so the label can have
  // the whole rest: 600 inside less 250 for the others gives 350.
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
  const MasteredHistory& mastered = model_.View().mastered;
  QList<qreal> days;
  for (const std::string& day : mastered.days) {
    // Each day's start in local time, as the date axis reads its values.
    days << static_cast<qreal>(QDate::fromString(QString::fromStdString(day), Qt::ISODate)
                                   .startOfDay()
                                   .toMSecsSinceEpoch());
  }
  ChartLines lines;
  // Names, points and pens are added together once per series, because the chart module matches
  // them by index.
  for (const CategorySeries& series : mastered.series) {
    lines.names << Q(CategoryWord(series.category));
    QList<QPointF> points;
    // Stops at the shorter of the two lists: three counts over five days give points on the first
    // three days.
    for (std::size_t d = 0; d < series.mastered.size() && d < static_cast<std::size_t>(days.size());
         ++d) {
      points << QPointF(days[static_cast<qsizetype>(d)], series.mastered[d]);
    }
    lines.points << points;
    // Chosen by the category's number and not by its place in the loop, so a category keeps its
    // pen when another has no series.
    lines.pens << pens[static_cast<std::size_t>(series.category)];
  }
  lines.text = ToQColor(colours.normal);
  lines.background = ToQColor(colours.screen);
  lines.plot_background = ToQColor(colours.field);
  lines.font = font();
  // Three quarters of the dialog's font, but no less than 10 pixels: 20 gives 15, while 12 would
  // give 9 and gets 10.
  lines.font.setPixelSize(std::max(10, font().pixelSize() * 3 / 4));
  // Shown in place of the chart when no series was added; the items table uses the same words.
  lines.empty_text = Q(kNoItems);
  ShowProgressLines(chart_, lines);
}

void ProgressWindow::DrawChart() {
  if (chart_ == nullptr) return;
  const Palette& colours = CurrentPalette();
  ChartBars bars;
  for (std::size_t s = 0; s < bars.set_names.size(); ++s)
    bars.set_names[s] = Q(words::kOutcomes[s]);
  // Each row adds one entry to the categories and one to each of the three sets, which keeps them
  // equally long. The total is held apart from the rows, so it gets no bar. The order of the sets
  // has to match kOutcomes and the brushes.
  for (const ProgressRow& row : model_.View().rows) {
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
  // What the model tells is dropped here, but its message boxes still show, as Follow handles
  // those itself.
  Follow(model_.Print(), [](const QString&) {});
}

bool ProgressWindow::ExportTo(const QString& path) {
  // Reset first: if the model's steps hold no file to write, the result is false and not that of
  // an earlier export.
  written_ = false;
  // The focus comes back to Export: a screen reader then reads where the file went.
  Follow(model_.ExportTo(QDir::toNativeSeparators(path).toStdString(),
                         QSettings().value(kStudentNameKey).toString().toStdString()),
         [this](const QString& note) { Button(kExport)->setAccessibleDescription(note); });
  return written_;
}

std::optional<std::string> ProgressWindow::Write(const ProgressEvent& file) {
  // Undoes the native separators that ExportTo gave the model: on Windows C:\a\b.csv becomes
  // C:/a/b.csv again. Empty when the file was written, otherwise the error.
  return WriteWholeFile(QDir::fromNativeSeparators(Q(file.file)), file.text);
}

void ProgressWindow::OnBnClickedExport() {
  // The export is handed in under the student's name: asked each time, the one kept offered.
  bool named = false;
  const QString name = QInputDialog::getText(this, Q(kStudentNameCaption), Q(kStudentNameQuestion),
                                             QLineEdit::Normal,
                                             QSettings().value(kStudentNameKey).toString(), &named)
                           .trimmed();
  // `named` is false on Cancel, which an empty name alone would not show. An empty name confirmed
  // with OK goes on and is kept.
  if (!named) return;
  // Stored before the export, because ExportTo reads the name from the settings. It stays stored
  // even if the file dialog is then cancelled.
  QSettings().setValue(kStudentNameKey, name);
  const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Export progress"),
                                                    QDir::home().filePath(Q(kExportName)),
                                                    QStringLiteral("CSV files (*.csv)"));
  if (!path.isEmpty()) ExportTo(path);
}

// Puts the model's question in a message box and gives back the answer in the model's own words.
// There must be at least one answer: the first is the default button and also the fallback.
std::string ProgressWindow::Ask(const ProgressEvent& question) {
  QMessageBox::StandardButtons buttons;
  for (const std::string& answer : question.answers) buttons |= ButtonOf(answer);
  const QMessageBox::StandardButton chosen = QMessageBox::question(
      this, Q(question.caption), Q(question.text), buttons, ButtonOf(question.answers.front()));
  // Turns the button back into its text by the same table that made it, so the model gets one of
  // the strings it offered.
  for (const std::string& answer : question.answers) {
    if (ButtonOf(answer) == chosen) return answer;
  }
  return question.answers.front();
}

ProgressStep ProgressWindow::ClearRecord() {
  // Comes before KeptOf, so that the model counts the record as it stands after the attempt,
  // whether that worked or not.
  const bool cleared = recorder_.Clear();
  return model_.Cleared(cleared, recorder_.Store().LastError().toStdString(), KeptOf(recorder_));
}

void ProgressWindow::OnBnClickedClear() {
  // Spoken through the announcer, where an export puts its note in the button's description
  // instead.
  Follow(model_.Clear(), [this](const QString& note) { announcer_->Tell(note); });
}

}  // namespace valtoria
