// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The help window (dialog 121): a list box showing one topic, PRINT, Return and Exit Pgm.
#pragma once

#include <QStyledItemDelegate>
#include <memory>
#include <vector>

#include "core/help/help_output.h"
#include "desktop/ui/template_dialog.h"

namespace valtoria {

// Draws list box items as a Windows list box with tab stops does: each tab-separated field
// starts at the next stop to the right of the text before it, and the line feeds that end
// every item are not drawn.
class TabStopDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  // base_unit_x: the dialog's horizontal base unit at the normal text size, percent: the text
  // size the dialog is shown at; a stop of n dialog units lies n * base_unit_x / 4 pixels from
  // the text's left edge at the normal size.
  TabStopDelegate(int base_unit_x, QObject* parent, int percent = 100);

  // As LB_SETTABSTOPS: none gives a stop every 32 units, one a stop every so many units,
  // more the stops themselves (then every 32 units past the last).
  void SetTabStops(std::vector<int> stops);

  // The left edge of each field of the item, in pixels from the text's left edge.
  std::vector<int> FieldPositions(const QString& item, const QFontMetrics& metrics) const;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  // The item's text without its closing line feeds, split at its tabs.
  static QStringList Fields(const QString& item);

 private:
  int ToPixels(int dialog_units) const;
  int NextStop(int end) const;

  int base_unit_x_;
  int percent_;
  std::vector<int> stops_;  // dialog units
};

class CAbout : public TemplateDialog, private HelpWindow {
  Q_OBJECT

 public:
  // Shows the topic of eHelp_Data.
  explicit CAbout(QWidget* parent = nullptr);
  ~CAbout() override;

  TabStopDelegate* ListDelegate() const { return delegate_; }

 protected:
  // Return, Escape and the close box: leaves the window, the caller goes on.
  void OnIdOk() override;
  void OnEscape() override { OnIdOk(); }
  // Exit Pgm: the program ends, with 1 from the crash report of a fatal error.
  void OnIdCancel() override;

 private:
  class ListBoxLink;

  void OnInitDialog();
  void OnBnClickedPrint();

  void RenewBrushes() override;
  HelpListBox& FetchListBox() override;
  void SetListFont() override;

  TabStopDelegate* delegate_;
  std::unique_ptr<ListBoxLink> list_box_;
};

}  // namespace valtoria
