// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// What the progress window and the class view put in their tables: the core's texts as Qt's,
// and a cell, a count aligned as numbers are.
#pragma once

#include <QString>
#include <QTableWidgetItem>
#include <string_view>

namespace valtoria {

inline QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QTableWidgetItem* Cell(const QString& text, bool number) {
  auto* item = new QTableWidgetItem(text);
  if (number) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

}  // namespace valtoria
