// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/progress/class_window.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/platform.h"
#include "core/progress/class_view.h"
#include "core/progress/progress_words.h"
#include "desktop/progress/progress_chart.h"
#include "desktop/progress/table_cells.h"
#include "desktop/ui/announcer.h"
#include "desktop/ui/whole_file.h"

namespace valtoria {

namespace {

// Puts a class's exports on screen: paths become named texts, the model turns these into a view,
// and Paint copies that view into the title, the course list, two tables, the chart and the list
// of files left out. Opening files, opening a folder and choosing another course each end in
// Paint, which reads the view afresh, so the model holds the state and the widgets mirror it.
// Exporting writes the model's CSV to a chosen path and tells the outcome. The helpers fill
// headings, size columns, read files and give the keyboard back after a file dialog.
template <std::size_t N>
void SetHeadings(QTableWidget* table, const std::array<std::string_view, N>& headings, int rows) {
  QStringList labels;
  for (const std::string_view heading : headings) labels << Q(heading);
  // The old cells go first, so that nothing of the last course shows through. The column count
  // comes before the labels, because headings are set just for columns that exist.
  table->clearContents();
  table->setColumnCount(static_cast<int>(labels.size()));
  table->setHorizontalHeaderLabels(labels);
  table->setRowCount(rows);
}

// The columns from `first` to `last` as wide as they need; the last column as wide as its
// heading, column 0 the rest but half of it (its labels wrap).
void FitColumns(QTableWidget* table, int first, int last) {
  QHeaderView* header = table->horizontalHeader();
  // Off while the widths are worked out, so that the last column does not take up the slack in
  // between; it goes back on below.
  header->setStretchLastSection(false);
  int fitted = 0;
  for (int c = first; c <= last; ++c) {
    table->resizeColumnToContents(c);
    fitted += table->columnWidth(c);
  }
  // Room for the vertical scroll bar is taken off whether it shows or not, so a table that grows
  // long does not need a horizontal one too.
  const int inside =
      table->width() - 2 * table->frameWidth() - table->verticalScrollBar()->sizeHint().width();
  const int rest = std::max(0, inside - fitted);
  const int end = table->columnCount() - 1;
  // When the last fitted column is also the table's last, its width is already in `fitted`, and
  // nothing more is held back for it.
  const int heading = end > last ? header->sectionSizeHint(end) : 0;
  // With 400 pixels left and a heading of 120, column 0 gets 280; with a heading of 250 it gets
  // 200, the half it is promised.
  table->setColumnWidth(0, std::max(rest / 2, rest - heading));
  header->setStretchLastSection(true);
  // Last, since the height of a wrapped row depends on the column widths just set.
  table->resizeRowsToContents();
}

// After a file dialog: the keyboard back on the button that opened it (without a window manager
// nothing else gives it back).
void BackTo(QWidget* window, QWidget* button) {
  window->activateWindow();
  button->setFocus();
}

// The model gets the bare file name, not the path. A file that could not be read still makes an
// entry, with `unread` passed on, so that it can be named rather than dropped.
HandedInFile HandedIn(const QString& path) {
  const FileRead read = ReadLimitedFile(path, kMaxExportBytes);
  return {QFileInfo(path).fileName().toStdString(), read.text, read.unread};
}

}  // namespace

ClassWindow::ClassWindow(QWidget* parent)
    : TemplateDialog(kClassWindow, parent), announcer_(new Announcer(this)) {
  auto* course_label = qobject_cast<QLabel*>(Control(kCourseLabel));
  // Alt+U: C and O are Close's and Open files's.
  course_label->setText(QStringLiteral("Course").insert(2, u'&'));
  // The letter moves the focus to the list through the buddy; without it the label would mark a
  // key that does nothing.
  course_label->setBuddy(ComboBox(kCourseBox));
  for (const int id : {kTitle, kChartWords}) {
    auto* label = qobject_cast<QLabel*>(Control(id));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  QListWidget* left_out = ListBox(kLeftOut);
  left_out->setWordWrap(true);
  // Wrapped reasons differ in height, so one item's size cannot stand for the others.
  left_out->setUniformItemSizes(false);
  qobject_cast<QLabel*>(Control(kLeftOutLabel))->setBuddy(left_out);

  // A stop of its own between the two tables, so that a screen reader reads its sentences.
  chart_ = PlaceProgressChart(Control(kChartArea), Table(kItems), Table(kStudents), QString());

  connect(Button(kOpenFiles), &QPushButton::clicked, this, [this] { OnBnClickedOpenFiles(); });
  connect(Button(kOpenFolder), &QPushButton::clicked, this, [this] { OnBnClickedOpenFolder(); });
  connect(Button(kPrint), &QPushButton::clicked, this, [this] { model_.Print(); });
  connect(Button(kExport), &QPushButton::clicked, this, [this] { OnBnClickedExport(); });
  // The index is a place in the view's courses, since PaintCourses adds them in that order. Qt
  // reports -1 when nothing is chosen, which must not become a huge std::size_t.
  connect(ComboBox(kCourseBox), &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index < 0) return;
    model_.ChooseCourse(static_cast<std::size_t>(index));
    Paint();
  });
  // After the chart is placed: with chart_ still null, DrawChart would leave the chart unpainted.
  Paint();
  Button(kOpenFiles)->setFocus();
}

// The files are read first and given to the model as one batch, so the window is painted once
// however many there are.
void ClassWindow::OpenPaths(const QStringList& paths) {
  std::vector<HandedInFile> files;
  for (const QString& path : paths) files.push_back(HandedIn(path));
  model_.Open(files);
  Paint();
}

// The names come without their folder and without subfolders; ClassFilesOfFolder picks among them,
// and the folder is put back in front of those it returns.
void ClassWindow::OpenFolder(const QString& folder) {
  const QDir dir(folder);
  std::vector<std::string> names;
  for (const QString& name : dir.entryList(QDir::Files)) names.push_back(name.toStdString());
  QStringList paths;
  for (const std::string& name : ClassFilesOfFolder(std::move(names))) {
    paths << dir.filePath(QString::fromStdString(name));
  }
  OpenPaths(paths);
}

// A prompt, when the model has one, takes the title's place and also turns Print and Export off,
// so one string decides both.
void ClassWindow::Paint() {
  const ClassView& view = model_.View();
  const std::string prompt = model_.Prompt();
  SetCaption(kTitle, Q(prompt.empty() ? view.title : prompt));
  PaintCourses();
  FillItems();
  FillStudents();
  DrawChart();
  QListWidget* left_out = ListBox(kLeftOut);
  left_out->clear();
  for (const std::string& why : view.left_out) left_out->addItem(Q(why));
  const bool any = !view.left_out.empty();
  Control(kLeftOutLabel)->setVisible(any);
  left_out->setVisible(any);
  const bool open = prompt.empty();
  Button(kPrint)->setEnabled(open);
  Button(kExport)->setEnabled(open);
}

void ClassWindow::PaintCourses() {
  const ClassView& view = model_.View();
  QComboBox* box = ComboBox(kCourseBox);
  // Clearing and filling the box changes its index, and the handler would then choose a course and
  // call Paint, which leads back here. The first item added would also choose course 0 over the
  // one shown.
  const QSignalBlocker quiet(box);
  box->clear();
  int shown = 0;
  for (std::size_t i = 0; i < view.courses.size(); ++i) {
    box->addItem(Q(progress_words::CourseName(view.courses[i])));
    if (view.courses[i] == view.course) shown = static_cast<int>(i);
  }
  box->setCurrentIndex(shown);
  // A choice only when the files are of several courses.
  const bool several = view.courses.size() > 1;
  box->setVisible(several);
  Control(kCourseLabel)->setVisible(several);
}

// Columns are the label, the category, one count per standing, then the fault. With three
// standings the counts take columns 2 to 4 and the fault column 5.
void ClassWindow::FillItems() {
  QTableWidget* table = Table(kItems);
  const std::vector<ClassItemRow>& items = model_.View().items;
  SetHeadings(table, kClassItemHeadings, static_cast<int>(items.size()));
  for (std::size_t r = 0; r < items.size(); ++r) {
    const ClassItemRow& item = items[r];
    const int row = static_cast<int>(r);
    table->setItem(row, 0, Cell(Q(item.label), false));
    table->setItem(row, 1, Cell(Q(item.category), false));
    for (int s = 0; s < kItemStandings; ++s) {
      table->setItem(row, 2 + s,
                     Cell(QString::number(item.students[static_cast<std::size_t>(s)]), true));
    }
    table->setItem(row, 2 + kItemStandings, Cell(Q(item.fault), false));
  }
  // The fault column is left out of the fit, so it stretches over what column 0 leaves.
  FitColumns(table, 1, 1 + kItemStandings);
}

void ClassWindow::FillStudents() {
  QTableWidget* table = Table(kStudents);
  const std::vector<ClassStudentRow>& students = model_.View().students;
  SetHeadings(table, kClassStudentHeadings, static_cast<int>(students.size()));
  for (std::size_t r = 0; r < students.size(); ++r) {
    const ClassStudentRow& s = students[r];
    const int row = static_cast<int>(r);
    table->setItem(row, 0, Cell(Q(s.student), false));
    table->setItem(row, 1, Cell(Q(s.known), false));
    table->setItem(row, 2, Cell(QString::number(s.days), true));
  }
  FitColumns(table, 1, 2);
}

void ClassWindow::DrawChart() {
  const ClassView& view = model_.View();
  QStringList sentences;
  for (const std::string& s : view.chart_sentences) sentences << Q(s);
  // The same sentences serve the label and the chart's accessible description, so both tell the
  // same numbers.
  const QString words = sentences.join(QLatin1Char('\n'));
  // Wrapped in its place rather than grown past the dialog's edge.
  qobject_cast<QLabel*>(Control(kChartWords))->setText(words);
  const bool any = !view.categories.empty();
  Control(kChartArea)->setVisible(any);
  // The sentences are already in their label here, so they can be read even where no chart could
  // be made.
  if (chart_ == nullptr) return;
  chart_->setAccessibleDescription(words);
  const Palette& colours = CurrentPalette();
  ChartBars bars;
  for (int s = 0; s < kItemStandings; ++s) {
    bars.set_names[static_cast<std::size_t>(s)] = Q(StandingWord(static_cast<ItemStanding>(s)));
  }
  // Turns counts per category into values per set: counts of 4, 2 and 1 add 4 to the first set, 2
  // to the second and 1 to the third. The standing's number is the index into names, values and
  // brushes alike.
  for (const ClassCategoryCounts& c : view.categories) {
    bars.categories << Q(CategoryWord(c.category));
    for (std::size_t s = 0; s < c.counts.size(); ++s) bars.values[s] << c.counts[s];
  }
  // Told apart by more than hue: solid, hatched, dotted; the legend and the words name them.
  bars.brushes = {QBrush(ToQColor(colours.given)),
                  QBrush(ToQColor(colours.given), Qt::BDiagPattern),
                  QBrush(ToQColor(colours.normal), Qt::Dense6Pattern)};
  bars.text = ToQColor(colours.normal);
  bars.background = ToQColor(colours.screen);
  bars.plot_background = ToQColor(colours.field);
  bars.font = font();
  // A font of 16 pixels gives 12, and one of 12 gives 9, raised to 10. A font sized in points
  // reports -1, which ends at 10 as well.
  bars.font.setPixelSize(std::max(10, font().pixelSize() * 3 / 4));
  ShowProgressBars(chart_, bars);
}

void ClassWindow::OnBnClickedOpenFiles() {
  const QStringList paths = QFileDialog::getOpenFileNames(
      this, QStringLiteral("Open the files handed in"), QDir::homePath(),
      QStringLiteral("Exports (*.csv);;All files (*)"));
  BackTo(this, Button(kOpenFiles));
  // Cancelling gives an empty list, and the class already open stays.
  if (!paths.isEmpty()) OpenPaths(paths);
}

void ClassWindow::OnBnClickedOpenFolder() {
  const QString folder = QFileDialog::getExistingDirectory(
      this, QStringLiteral("Open a folder of files handed in"), QDir::homePath());
  BackTo(this, Button(kOpenFolder));
  if (!folder.isEmpty()) OpenFolder(folder);
}

bool ClassWindow::ExportTo(const QString& path) {
  const std::optional<std::string> error = WriteWholeFile(path, model_.TableCsv());
  // The note is made for success and failure alike, with the path in the system's separators; the
  // writing itself uses the path as given.
  const QString note = Q(ClassExportNote(QDir::toNativeSeparators(path).toStdString(), error));
  if (error) {
    CurrentPlatform().MessageBox(note.toStdString());
    return false;
  }
  // The focus stays on the button: a screen reader reads where the file went.
  Button(kExport)->setAccessibleDescription(note);
  announcer_->Tell(note);
  return true;
}

void ClassWindow::OnBnClickedExport() {
  const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Export the table"),
                                                    QDir::home().filePath(Q(kClassExportName)),
                                                    QStringLiteral("CSV files (*.csv)"));
  BackTo(this, Button(kExport));
  // The result can be dropped here, because ExportTo has already told the user of a failure.
  if (!path.isEmpty()) ExportTo(path);
}

}  // namespace valtoria
