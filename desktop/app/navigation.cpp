// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/app/navigation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "core/base/platform.h"
#include "core/engine/run_start.h"
#include "core/progress/item_progress.h"
#include "core/progress/mastery.h"
#include "core/state/books.h"
#include "core/state/program_state.h"
#include "desktop/app/debug_picker.h"
#include "desktop/app/readability.h"
#include "desktop/naming/naming_screen.h"
#include "desktop/progress/progress_window.h"
#include "desktop/reactions/reactions_screen.h"
#include "desktop/store/progress_recorder.h"
#include "desktop/ui/icon.h"
#include "desktop/ui/palette.h"
#include "desktop/ui/text_size.h"

namespace valtoria {

namespace {
void OnClick(TemplateDialog* dialog, int id, std::function<void()> handler) {
  QObject::connect(dialog->Button(id), &QPushButton::clicked, dialog, std::move(handler));
}

// Weak spots are found from every answer the record keeps, on the student's own days.
template <typename Model>
void GiveHistory(Model& model) {
  model.SetClock([] { return LocalDays(CurrentPlatform().CalendarTime()); });
  ProgressRecorder* recorder = InstalledRecorder();
  if (recorder == nullptr) return;
  const std::optional<std::vector<ItemReview>> reviews = recorder->Store().ItemReviews();
  if (!reviews) return;
  for (const ItemReview& r : *reviews) model.Reviewed(LocalDays(r.judged), r.outcomes);
}
}  // namespace

void OnBnClickedExitPgm() {
  ExitProgram(0);
}

// The About box is not one of the coloured screens.
CAboutDlg::CAboutDlg(QWidget* parent) : TemplateDialog(100, parent, DialogColouring::kToolkit) {}

CValtoriaDlg::CValtoriaDlg(QWidget* parent) : TemplateDialog(102, parent) {
  setWindowIcon(ApplicationIcon());
  OnClick(this, 1002, [this] { OnBnClickedContinue(); });
  OnClick(this, 1003, [this] { OnBnClickedAbout(); });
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
  Button(1002)->setFocus();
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
  if (menu.exec(event->globalPos()) == about) OnSysCommand(IDM_ABOUTBOX);
}

void CValtoriaDlg::OnSysCommand(int command) {
  if ((command & 0xFFF0) == IDM_ABOUTBOX) {
    CAboutDlg about(this);
    about.DoModal();
  }
}

void CValtoriaDlg::OnBnClickedContinue() {
  CBookSelect books(this);
  books.DoModal();
}

void CValtoriaDlg::OnBnClickedAbout() {
  State().eHelp_Data = HELP_PROGRAM_INFO;
  CurrentPlatform().OpenHelpWindow();
}

CBookSelect::CBookSelect(QWidget* parent) : TemplateDialog(130, parent) {
  connect(CheckBox(1008), &QCheckBox::clicked, this,
          [this] { OnBnClickedBook(1008, 1009, BOOK_COLLEGE); });
  connect(CheckBox(1009), &QCheckBox::clicked, this,
          [this] { OnBnClickedBook(1009, 1008, BOOK_HIGH_SCHOOL); });
  OnClick(this, 1010, [this] { OnBnClickedShowDetails(); });
  OnClick(this, 1011, [this] { OnBnClickedContinue(); });
  OnClick(this, 1048, [] { OnBnClickedExitPgm(); });
}

void CBookSelect::OnBnClickedBook(int box, int other_box, int book) {
  // Both are automatic boxes; keep exactly the clicked one ticked, even on a second click.
  SetCheck(box, 1);
  SetCheck(other_box, 0);
  State().eBook = book;
  InitializeChemicalData();
}

void CBookSelect::OnBnClickedShowDetails() {
  if (State().eBook == BOOK_NONE) {
    CurrentPlatform().MessageBox("Select A Book First!");
    return;
  }
  State().eHelp_Data = HELP_BOOK_LISTING;
  CurrentPlatform().OpenHelpWindow();
}

void CBookSelect::OnBnClickedContinue() {
  if (State().eBook == BOOK_NONE) {
    CurrentPlatform().MessageBox("Select A Book First!");
    return;
  }
  CScreen_2 menu(this);
  menu.DoModal();
}

CScreen_2::CScreen_2(QWidget* parent) : TemplateDialog(131, parent) {
  OnClick(this, 1013, [this] { OnBnClickedNaming(); });
  OnClick(this, 1014, [this] { OnBnClickedReactions(REACTION_LEVEL_BALANCE); });
  OnClick(this, 1113, [this] { OnBnClickedReactions(REACTION_LEVEL_PRODUCTS); });
  OnClick(this, 1015, [this] { OnBnClickedReactions(REACTION_LEVEL_REACTIONS); });
  OnClick(this, 1020, [this] { OnBnClickedReactions(REACTION_LEVEL_WEIGHTS); });
  OnClick(this, 1047, [] { OnBnClickedExitPgm(); });
  OnClick(this, 1150, [this] { OnBnClickedProgress(); });
  Button(1150)->setAccessibleDescription(QString::fromStdString(ProgressButtonFor(0).description));
}

void CScreen_2::showEvent(QShowEvent* event) {
  // After the buttons have their letters: the count does not take Progress's own.
  TemplateDialog::showEvent(event);
  ShowDue();
}

void CScreen_2::ShowDue() {
  int due = 0;
  if (ProgressRecorder* recorder = InstalledRecorder()) {
    if (const auto reviews = recorder->Store().ItemReviews()) {
      due = MemoryOf(*reviews).DueToday(LocalDays(CurrentPlatform().CalendarTime()));
    }
  }
  const ProgressButtonText text = ProgressButtonFor(due);
  // The count follows the caption, so the letter the caption had stays the button's Alt+letter
  // rather than moving to the count's word.
  QPushButton* button = Button(1150);
  const qsizetype letter = button->text().indexOf(QLatin1Char('&'));
  SetCaption(1150, QString::fromStdString(text.caption));
  if (letter >= 0) button->setText(QString::fromStdString(text.caption).insert(letter, u'&'));
  button->setAccessibleDescription(QString::fromStdString(text.description));
}

void CScreen_2::OnBnClickedNaming() {
  CScreen_3_1 menu(this);
  menu.DoModal();
  ShowDue();
}

void CScreen_2::OnBnClickedReactions(int level) {
  State().eReactionLevel = level;
  CScreen_4_2 reactions(this);
  GiveHistory(reactions.Model());
  reactions.DoModal();
  ShowDue();
}

void CScreen_2::OnBnClickedProgress() {
  ProgressRecorder* recorder = InstalledRecorder();
  if (recorder == nullptr) return;
  {
    ProgressWindow progress(*recorder, this);
    progress.DoModal();
  }
  // The record may have been cleared.
  ShowDue();
}

CScreen_3_1::CScreen_3_1(QWidget* parent) : TemplateDialog(132, parent) {
  OnClick(this, 1017, [this] { OnBnClickedMode(NAME_TO_STRUCT); });
  OnClick(this, 1018, [this] { OnBnClickedMode(STRUCT_TO_NAME); });
  OnClick(this, 1019, [this] { OnBnClickedMode(NAME_STRUCT_BOTH); });
  OnClick(this, 1049, [] { OnBnClickedExitPgm(); });
#if defined(VALTORIA_DEBUG_PICKER)
  // Developers' build: preselect the categories of an example compound before the menu shows,
  // every time it opens. Placed over the screen below, as this one is not shown yet.
  CSWDebug picker(parentWidget() != nullptr ? parentWidget() : this);
  picker.DoModal();
#endif
}

void CScreen_3_1::OnBnClickedMode(int selection) {
  State().eScn3_NameFormulaeSelection = selection;
  CScreen_4_1 naming(this);
  GiveHistory(naming.Model());
  naming.DoModal();
}

}  // namespace valtoria
