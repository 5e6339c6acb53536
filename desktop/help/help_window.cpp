// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/help/help_window.h"

#include <QApplication>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "core/base/platform.h"
#include "core/state/program_state.h"
#include "core/templates/control_ids.h"

namespace valtoria {

namespace {
constexpr int kDefaultTabUnits = 32;  // a list box's stops when none are set
constexpr int kTextMargin = 2;        // pixels between the item's edge and its text
}  // namespace

TabStopDelegate::TabStopDelegate(int base_unit_x, QObject* parent, int percent)
    : QStyledItemDelegate(parent), base_unit_x_(std::max(1, base_unit_x)), percent_(percent) {}

void TabStopDelegate::SetTabStops(std::vector<int> stops) {
  stops_ = std::move(stops);
}

int TabStopDelegate::ToPixels(int dialog_units) const {
  return dialog_units * base_unit_x_ * percent_ / 400;
}

int TabStopDelegate::NextStop(int end) const {
  if (stops_.size() > 1) {
    for (int stop : stops_) {
      if (ToPixels(stop) > end) return ToPixels(stop);
    }
  }
  // One stop repeats; without stops, or past the last of several, the default interval.
  const int interval =
      std::max(1, ToPixels(stops_.size() == 1 ? stops_.front() : kDefaultTabUnits));
  return (end / interval + 1) * interval;
}

QStringList TabStopDelegate::Fields(const QString& item) {
  QString text = item;
  while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r'))) text.chop(1);
  text.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return text.split(QLatin1Char('\t'));
}

std::vector<int> TabStopDelegate::FieldPositions(const QString& item,
                                                 const QFontMetrics& metrics) const {
  std::vector<int> positions;
  int x = 0;
  for (const QString& field : Fields(item)) {
    if (!positions.empty()) x = NextStop(x);
    positions.push_back(x);
    x += metrics.horizontalAdvance(field);
  }
  return positions;
}

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  const QString item = opt.text;
  opt.text.clear();
  // The list takes a current row when it gets the focus; a row the student has not picked is
  // not marked, so the first one does not look chosen when the window opens. The list's own
  // focus mark shows where the keyboard is.
  if (!(opt.state & QStyle::State_Selected)) opt.state &= ~QStyle::State_HasFocus;
  const QWidget* widget = opt.widget;
  QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

  painter->save();
  painter->setClipRect(opt.rect);
  painter->setFont(opt.font);
  const bool selected = opt.state & QStyle::State_Selected;
  painter->setPen(
      opt.palette.color(QPalette::Active, selected ? QPalette::HighlightedText : QPalette::Text));
  const QFontMetrics metrics(opt.font);
  const QStringList fields = Fields(item);
  const std::vector<int> positions = FieldPositions(item, metrics);
  const int left = opt.rect.left() + kTextMargin;
  const int baseline =
      opt.rect.top() + (opt.rect.height() - metrics.height()) / 2 + metrics.ascent();
  for (qsizetype i = 0; i < fields.size(); ++i) {
    painter->drawText(left + positions[static_cast<std::size_t>(i)], baseline, fields[i]);
  }
  painter->restore();
}

QSize TabStopDelegate::sizeHint(const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
  const QFontMetrics metrics(option.font);
  const QString item = index.data(Qt::DisplayRole).toString();
  const QStringList fields = Fields(item);
  const std::vector<int> positions = FieldPositions(item, metrics);
  const int width = positions.back() + metrics.horizontalAdvance(fields.back());
  return QSize(width + 2 * kTextMargin, metrics.height());
}

// List box 1007 as the line writer sees it.
class CAbout::ListBoxLink : public HelpListBox {
 public:
  ListBoxLink(QListWidget* list, TabStopDelegate* delegate) : list_(list), delegate_(delegate) {}
  void AddString(const std::string& item) override {
    const QString text = QString::fromStdString(item);
    auto* entry = new QListWidgetItem(text, list_);
    // A screen reader gets the words, not the tabs and line feeds.
    entry->setData(Qt::AccessibleTextRole, TabStopDelegate::Fields(text).join(QLatin1Char(' ')));
  }
  void SetTabStops(const std::vector<int>& stops) override {
    delegate_->SetTabStops(stops);
    list_->viewport()->update();
  }

 private:
  QListWidget* list_;
  TabStopDelegate* delegate_;
};

CAbout::CAbout(QWidget* parent) : TemplateDialog(kHelpWindow, parent) {
  QListWidget* list = ListBox(help_window_controls::kText);
  delegate_ = new TabStopDelegate(BaseUnitX(), list, TextPercent());
  list->setItemDelegate(delegate_);
  list_box_ = std::make_unique<ListBoxLink>(list, delegate_);
  connect(Button(help_window_controls::kPrint), &QPushButton::clicked, this,
          [this] { OnBnClickedPrint(); });
  OnInitDialog();
}

CAbout::~CAbout() {
  // The line writer must not keep a list box that is gone.
  if (State().pHelpListBox == list_box_.get()) State().pHelpListBox = nullptr;
}

void CAbout::OnInitDialog() {
  // Where PRINT writes, for the student to find the file; no message after every PRINT.
  Button(help_window_controls::kPrint)
      ->setToolTip(
          QStringLiteral("Adds this text to the report file %1 (the first PRINT of a run starts it "
                         "afresh)")
              .arg(QString::fromStdString(HelpFilePath())));
  State().iHelpOutput = HELP_OUTPUT_LIST;
  ShowHelpTopic(*this);
}

void CAbout::OnBnClickedPrint() {
  PrintHelpTopic(*this);
}

void CAbout::OnIdOk() {
  State().eHelp_Data = HELP_NONE;
  OnOK();
}

void CAbout::OnIdCancel() {
  // A program that failed never ends as if all went well.
  const int code = State().eHelp_Data == HELP_ERROR_CRASH ? 1 : 0;
  State().eHelp_Data = HELP_NONE;
  ExitProgram(code);
}

// The dialog's palette already carries the screen colours; there is nothing to renew.
void CAbout::RenewBrushes() {}

HelpListBox& CAbout::FetchListBox() {
  return *list_box_;
}

// "New Font", 10 points at the normal text size: the face resolves to the one every dialog uses.
void CAbout::SetListFont() {
  QFont font(QString::fromLatin1(kDialogFace));
  font.setPointSizeF(10.0 * TextPercent() / 100);
  ListBox(help_window_controls::kText)->setFont(font);
}

}  // namespace valtoria
