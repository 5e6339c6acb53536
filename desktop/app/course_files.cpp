// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/app/course_files.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>
#include <variant>

#include "core/course/course_file.h"

namespace valtoria {

namespace {

// Remembers course files in the settings, keeps the command line's file in memory for this run
// only, and asks the student for one. The default picker shows the courses opened before and falls
// back to a file dialog when there are none or the student wants another. Picking remembers
// nothing: the caller calls RememberCourseFile once the file has opened as a course, so a faulty
// pick does not enter the list.
const QString kCourseKey = QStringLiteral("Course/File");
const QString kOpenedBeforeKey = QStringLiteral("Course/OpenedBefore");
constexpr qsizetype kOpenedBeforeKept = 8;

QString& CommandLineCourse() {
  static QString path;
  return path;
}

QString AskForAnotherFile(QWidget* parent) {
  return QFileDialog::getOpenFileName(parent, QStringLiteral("Open a course file"), QString(),
                                      QStringLiteral("Course files (*.json);;All files (*)"));
}

QString ChooseCourseFile(QWidget* parent) {
  const QStringList before = CoursesOpenedBefore();
  if (before.isEmpty()) return AskForAnotherFile(parent);
  CoursesOpenedBeforeDialog dialog(before, parent);
  if (dialog.exec() != QDialog::Accepted) return QString();
  // Both Open and "Another file..." end as Accepted, so the flag decides; an empty path from here
  // on means the student cancelled.
  return dialog.AnotherFile() ? AskForAnotherFile(parent) : dialog.Chosen();
}

CourseFilePicker& Picker() {
  // Returned by reference, so a picker put in place by SetCourseFilePicker serves every later
  // call.
  static CourseFilePicker picker = ChooseCourseFile;
  return picker;
}

// "Chemistry 101 (chem101.json)", or the file's name alone when it is no course now.
QString EntryOf(const QString& path) {
  const QString file = QFileInfo(path).fileName();
  // Read and parsed afresh for each entry, so the label tells the file's present state; one that
  // is gone or broken stays listed with a remark.
  const CourseFileRead read = ReadCourseFile(path);
  if (read.unread) return file + QStringLiteral(" (cannot be read)");
  const auto course = ReadCourse(read.text);
  if (const auto* c = std::get_if<Course>(&course)) {
    return QString::fromStdString(c->title) + QStringLiteral(" (") + file + QStringLiteral(")");
  }
  return file + QStringLiteral(" (no course now)");
}

}  // namespace

QString RememberedCourseFile() {
  return QSettings().value(kCourseKey).toString();
}

void RememberCourseFile(const QString& path) {
  // Read before the settings change: it may fold in the old last course, which the new value of
  // kCourseKey would otherwise overwrite.
  QStringList before = CoursesOpenedBefore();
  // Removing before prepending keeps a path from appearing twice: remembering c in a, b, c gives
  // c, a, b. Paths are compared as text.
  before.removeAll(path);
  before.prepend(path);
  QSettings settings;
  settings.setValue(kCourseKey, path);
  // The oldest falls off the end: a ninth course pushes out the eighth.
  settings.setValue(kOpenedBeforeKey, before.mid(0, kOpenedBeforeKept));
}

QStringList CoursesOpenedBefore() {
  const QSettings settings;
  QStringList before = settings.value(kOpenedBeforeKey).toStringList();
  // One remembered before the list was kept.
  const QString last = settings.value(kCourseKey).toString();
  if (!last.isEmpty() && !before.contains(last)) before.prepend(last);
  return before;
}

QString CommandLineCourseFile() {
  return CommandLineCourse();
}

void SetCommandLineCourseFile(const QString& path) {
  CommandLineCourse() = path;
}

QString PickCourseFile(QWidget* parent) {
  return Picker()(parent);
}

void SetCourseFilePicker(CourseFilePicker picker) {
  Picker() = std::move(picker);
}

CourseFileRead ReadCourseFile(const QString& path) {
  return ReadLimitedFile(path, kCourseFileLimit);
}

CoursesOpenedBeforeDialog::CoursesOpenedBeforeDialog(const QStringList& paths, QWidget* parent)
    : QDialog(parent), paths_(paths), list_(new QListWidget(this)) {
  setWindowTitle(QStringLiteral("Open a course file"));
  auto* label = new QLabel(QStringLiteral("&Courses opened before:"), this);
  label->setBuddy(list_);
  // Rows keep the order of paths_, as Chosen() uses the row as an index into it; sorting the list
  // would open the wrong file.
  for (const QString& path : paths_) list_->addItem(EntryOf(path));
  list_->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
  // Each title and file in full, as far as the screen allows.
  list_->setMinimumWidth(qMin(list_->sizeHintForColumn(0) + 4 * list_->frameWidth() + 24, 720));
  list_->setAccessibleName(QStringLiteral("Courses opened before"));
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QStringLiteral("&Open"), QDialogButtonBox::AcceptRole)->setDefault(true);
  QPushButton* another =
      buttons->addButton(QStringLiteral("&Another file..."), QDialogButtonBox::ActionRole);
  buttons->addButton(QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // An ActionRole button emits neither accepted nor rejected, so it closes the dialog itself,
  // setting the flag first for the caller to read.
  connect(another, &QPushButton::clicked, this, [this] {
    another_ = true;
    accept();
  });
  connect(list_, &QListWidget::itemActivated, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(list_);
  layout->addWidget(buttons);
  list_->installEventFilter(this);
}

bool CoursesOpenedBeforeDialog::eventFilter(QObject* watched, QEvent* event) {
  // Qt tells a screen reader the list when it takes the keyboard, and the entry chosen before
  // that: the entry is told again after the list.
  if (watched == list_ && event->type() == QEvent::FocusIn) {
    // A zero timer runs after this event has been handled, so the entry is told last; with list_
    // as context it is dropped if the list is destroyed first.
    QTimer::singleShot(0, list_, [list = list_] {
      // The keyboard may have moved on before the timer fires, and an empty list has no current
      // row.
      if (!list->hasFocus() || list->currentRow() < 0) return;
      QAccessibleEvent focus(list, QAccessible::Focus);
      focus.setChild(list->currentRow());
      QAccessible::updateAccessibility(&focus);
    });
  }
  return QDialog::eventFilter(watched, event);
}

QString CoursesOpenedBeforeDialog::Chosen() const {
  const int row = list_->currentRow();
  // Without a current row the answer is empty, just as for "Another file...".
  return another_ || row < 0 ? QString() : paths_.value(row);
}

}  // namespace valtoria
