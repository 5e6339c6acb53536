// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/app/navigation.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "core/base/platform.h"
#include "core/engine/run_start.h"
#include "core/progress/item_progress.h"
#include "core/progress/mastery.h"
#include "core/state/program_state.h"
#include "desktop/app/course_files.h"
#include "desktop/app/debug_picker.h"
#include "desktop/app/readability.h"
#include "desktop/naming/naming_screen.h"
#include "desktop/progress/class_window.h"
#include "desktop/progress/progress_window.h"
#include "desktop/reactions/reactions_screen.h"
#include "desktop/store/progress_recorder.h"
#include "desktop/ui/icon.h"
#include "desktop/ui/palette.h"
#include "desktop/ui/text_size.h"

namespace valtoria {

namespace {
// Each button of the menu's table asks the model, and the dialog follows the step it returns.
void BindMenu(TemplateDialog* dialog, NavigationModel& model,
              std::function<void(const NavigationStep&)> follow) {
  for (const MenuButton& b : model.Buttons()) {
    auto* button = qobject_cast<QAbstractButton*>(dialog->Control(b.control));
    if (button == nullptr) continue;
    QObject::connect(button, &QAbstractButton::clicked, dialog,
                     [&model, follow, id = b.control] { follow(model.Click(id)); });
  }
}

// Weak spots are found from every answer the record keeps of the course, on the student's own
// days.
template <typename Model>
void GiveHistory(Model& model) {
  model.SetClock([] { return LocalDays(CurrentPlatform().CalendarTime()); });
  ProgressRecorder* recorder = InstalledRecorder();
  if (recorder == nullptr) return;
  const std::optional<std::vector<ItemReview>> reviews =
      recorder->Store().ItemReviews(CourseKey(State()));
  if (!reviews) return;
  for (const ItemReview& r : *reviews) model.Reviewed(LocalDays(r.judged), r.outcomes);
}

// The screen with the template id, modally over the parent; false when none opened (the
// progress window without a record).
bool OpenScreen(int screen, QWidget* parent) {
  switch (screen) {
    case kBookSelection:
      CBookSelect(parent).DoModal();
      return true;
    case kActivityMenu:
      CScreen_2(parent).DoModal();
      return true;
    case kNamingModeMenu:
      CScreen_3_1(parent).DoModal();
      return true;
    case kNamingScreen: {
      CScreen_4_1 naming(parent);
      GiveHistory(naming.Model());
      naming.DoModal();
      return true;
    }
    case kReactionsScreen: {
      CScreen_4_2 reactions(parent);
      GiveHistory(reactions.Model());
      reactions.DoModal();
      return true;
    }
    case kProgressWindow: {
      ProgressRecorder* recorder = InstalledRecorder();
      if (recorder == nullptr) return false;
      ProgressWindow(*recorder, parent).DoModal();
      return true;
    }
    default:
      return false;
  }
}

// What a menu's button led to; true when a screen opened and has closed again.
bool Follow(const NavigationStep& step, QWidget* from) {
  switch (step.kind) {
    case NavigationStep::Kind::kOpenScreen:
      return OpenScreen(step.screen, from);
    case NavigationStep::Kind::kOpenHelp:
      CurrentPlatform().OpenHelpWindow();
      return false;
    case NavigationStep::Kind::kTell:
      CurrentPlatform().MessageBox(std::string(step.text));
      return false;
    case NavigationStep::Kind::kEndProgram:
      OnBnClickedExitPgm();
    case NavigationStep::Kind::kAskForCourse:  // the book selection's own
    case NavigationStep::Kind::kNothing:
      return false;
  }
  return false;
}
// The files of --class, opened once, when the main window first shows.
std::optional<QStringList>& ClassFilesAtStart() {
  static std::optional<QStringList> files;
  return files;
}
}  // namespace

void SetClassFilesAtStart(const QStringList& files) {
  ClassFilesAtStart() = files;
}

void OnBnClickedExitPgm() {
  ExitProgram(0);
}

// The About box is not one of the coloured screens.
CAboutDlg::CAboutDlg(QWidget* parent) : TemplateDialog(100, parent, DialogColouring::kToolkit) {}

CValtoriaDlg::CValtoriaDlg(QWidget* parent)
    : TemplateDialog(kMainWindow, parent), navigation_(State(), kMainWindow) {
  setWindowIcon(ApplicationIcon());
  BindMenu(this, navigation_, [this](const NavigationStep& step) { Follow(step, this); });
  connect(CheckBox(kHighContrastBox), &QCheckBox::clicked, this,
          [this] { OnBnClickedHighContrast(); });
  auto* sizes = qobject_cast<QComboBox*>(Control(kTextSizeList));
  for (const int percent : kTextSizes) sizes->addItem(QStringLiteral("%1%").arg(percent));
  connect(sizes, &QComboBox::activated, this, [this](int index) { OnSelChangeTextSize(index); });
  OnInitDialog();
}

void CValtoriaDlg::OnInitDialog() {
  // The About entry lives in the window's context menu (contextMenuEvent): a Linux window
  // manager owns the system menu.
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  SetStartValues();
  for (const FieldText& field : kMainWindowTexts) {
    LineEdit(field.id)->setText(
        QString::fromUtf8(field.text.data(), static_cast<qsizetype>(field.text.size())));
  }
  SetCheck(kHighContrastBox, HighContrast() ? 1 : 0);
  const auto chosen = std::find(kTextSizes.begin(), kTextSizes.end(), TextSize());
  qobject_cast<QComboBox*>(Control(kTextSizeList))
      ->setCurrentIndex(static_cast<int>(chosen - kTextSizes.begin()));
  Button(main_window_controls::kContinue)->setFocus();
}

// The choice takes effect at once, on this window and every screen opened from now on, and is
// remembered for the next run.
void CValtoriaDlg::OnBnClickedHighContrast() {
  Readability readability = ReadabilityInUse();
  readability.high_contrast = GetCheck(kHighContrastBox) == 1;
  UseReadability(readability);
  QSettings settings;
  WriteHighContrast(settings, readability.high_contrast);
  Restyle();
}

void CValtoriaDlg::OnSelChangeTextSize(int index) {
  if (index < 0 || index >= static_cast<int>(kTextSizes.size())) return;
  Readability readability = ReadabilityInUse();
  readability.text_size = kTextSizes[static_cast<std::size_t>(index)];
  UseReadability(readability);
  QSettings settings;
  WriteTextSize(settings, readability.text_size);
  Restyle();
}

void CValtoriaDlg::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  QAction* about = menu.addAction(QStringLiteral("&About Valtoria..."));
  // For a teacher: what the class knows, from the files its students exported.
  QAction* class_view = menu.addAction(QStringLiteral("&Class view..."));
  const QAction* chosen = menu.exec(event->globalPos());
  if (chosen == about) OnSysCommand(IDM_ABOUTBOX);
  if (chosen == class_view) OnSysCommand(IDM_CLASSVIEW);
}

void CValtoriaDlg::keyPressEvent(QKeyEvent* event) {
  // Shift+F10 opens the menu, as the Menu key does, on a keyboard without one.
  if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
    QWidget* at = focusWidget() != nullptr ? focusWidget() : this;
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at->rect().center(),
                           at->mapToGlobal(at->rect().center()));
    contextMenuEvent(&menu);
    return;
  }
  TemplateDialog::keyPressEvent(event);
}

void CValtoriaDlg::showEvent(QShowEvent* event) {
  TemplateDialog::showEvent(event);
  if (!ClassFilesAtStart()) return;
  // Over the main window once it shows, so that closing the class view comes back to it.
  QTimer::singleShot(0, this, [this, files = *ClassFilesAtStart()] {
    ClassWindow window(this);
    window.OpenPaths(files);
    window.DoModal();
  });
  ClassFilesAtStart().reset();
}

void CValtoriaDlg::OnSysCommand(int command) {
  if ((command & 0xFFF0) == IDM_ABOUTBOX) {
    CAboutDlg about(this);
    about.DoModal();
  }
  if ((command & 0xFFF0) == IDM_CLASSVIEW) {
    ClassWindow window(this);
    window.DoModal();
  }
}

CBookSelect::CBookSelect(QWidget* parent)
    : TemplateDialog(kBookSelection, parent), navigation_(State(), kBookSelection) {
  BindMenu(this, navigation_, [this](const NavigationStep& step) {
    PaintBooks();
    if (step.kind == NavigationStep::Kind::kAskForCourse) {
      OpenCourse();
    } else {
      Follow(step, this);
    }
  });
  OfferKnownCourse();
  PaintBooks();
}

void CBookSelect::PaintBooks() {
  for (const BookBox& box : kBookBoxes)
    SetCheck(box.control, navigation_.Ticked(box.control) ? 1 : 0);
  const std::optional<std::string> title = navigation_.CourseTitle();
  QWidget* course = Control(book_selection_controls::kCourse);
  course->setVisible(title.has_value());
  if (title) {
    // A screen reader names the box by the course, as it reads the book boxes by their books.
    SetCaption(book_selection_controls::kCourse, QString::fromStdString(*title));
    course->setAccessibleName(QString::fromStdString(*title));
  }
  SetCheck(book_selection_controls::kCourse,
           navigation_.Ticked(book_selection_controls::kCourse) ? 1 : 0);
}

namespace {

// The course file at the path, handed to the model as `hand` takes it (offered, or opened); the
// message when it cannot be read or is no course.
template <typename Hand>
std::optional<std::string> HandCourseFile(const QString& path, Hand hand) {
  const CourseFileRead file = ReadCourseFile(path);
  const std::string source = QFileInfo(path).fileName().toStdString();
  if (file.unread) return CourseNotOpened(source, "It cannot be read: " + *file.unread + ".");
  return hand(source, file.text);
}

}  // namespace

void CBookSelect::OfferKnownCourse() {
  const QString named = CommandLineCourseFile();
  const QString path = named.isEmpty() ? RememberedCourseFile() : named;
  if (path.isEmpty()) return;
  const std::optional<std::string> fault =
      HandCourseFile(path, [this, &named](const std::string& source, std::string_view text) {
        return named.isEmpty() ? navigation_.OfferCourse(source, text)
                               : navigation_.OpenedCourse(source, text);
      });
  if (fault) CurrentPlatform().MessageBox(*fault);
}

void CBookSelect::OpenCourse() {
  const QString path = PickCourseFile(this);
  if (path.isEmpty()) return;
  const std::optional<std::string> fault =
      HandCourseFile(path, [this](const std::string& source, std::string_view text) {
        return navigation_.OpenedCourse(source, text);
      });
  PaintBooks();
  if (fault) {
    CurrentPlatform().MessageBox(*fault);
    return;
  }
  RememberCourseFile(path);
}

CScreen_2::CScreen_2(QWidget* parent)
    : TemplateDialog(kActivityMenu, parent), navigation_(State(), kActivityMenu) {
  // Back from any screen it opened, the record may have changed or been cleared.
  BindMenu(this, navigation_, [this](const NavigationStep& step) {
    if (Follow(step, this)) ShowDue();
  });
  Button(activity_menu_controls::kProgress)
      ->setAccessibleDescription(QString::fromStdString(ProgressButtonFor(0).description));
}

void CScreen_2::showEvent(QShowEvent* event) {
  // After the buttons have their letters: the count does not take Progress's own.
  TemplateDialog::showEvent(event);
  ShowDue();
}

void CScreen_2::ShowDue() {
  int due = 0;
  if (ProgressRecorder* recorder = InstalledRecorder()) {
    if (const auto reviews = recorder->Store().ItemReviews(CourseKey(State()))) {
      due = MemoryOf(*reviews).DueToday(LocalDays(CurrentPlatform().CalendarTime()));
    }
  }
  const ProgressButtonText text = ProgressButtonFor(due);
  // The count follows the caption, so the letter the caption had stays the button's Alt+letter
  // rather than moving to the count's word.
  QPushButton* button = Button(activity_menu_controls::kProgress);
  const qsizetype letter = button->text().indexOf(QLatin1Char('&'));
  SetCaption(activity_menu_controls::kProgress, QString::fromStdString(text.caption));
  if (letter >= 0) button->setText(QString::fromStdString(text.caption).insert(letter, u'&'));
  button->setAccessibleDescription(QString::fromStdString(text.description));
}

CScreen_3_1::CScreen_3_1(QWidget* parent)
    : TemplateDialog(kNamingModeMenu, parent), navigation_(State(), kNamingModeMenu) {
  BindMenu(this, navigation_, [this](const NavigationStep& step) { Follow(step, this); });
#if defined(VALTORIA_DEBUG_PICKER)
  // Developers' build: preselect the categories of an example compound before the menu shows,
  // every time it opens. Placed over the screen below, as this one is not shown yet.
  CSWDebug picker(parentWidget() != nullptr ? parentWidget() : this);
  picker.DoModal();
#endif
}

}  // namespace valtoria
