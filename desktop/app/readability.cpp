// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/app/readability.h"

#include <QApplication>
#include <QSettings>
#include <optional>

#include "desktop/ui/palette.h"
#include "desktop/ui/template_dialog.h"

namespace valtoria {

namespace {

const QString kHighContrastKey = QStringLiteral("Display/HighContrast");
const QString kTextSizeKey = QStringLiteral("Display/TextSize");

// A yes or no as the settings file writes it; anything else is not an answer.
std::optional<bool> ReadFlag(const QVariant& value) {
  if (value.typeId() == QMetaType::Bool) return value.toBool();
  const QString text = value.toString().trimmed().toLower();
  if (text == QLatin1String("true") || text == QLatin1String("1")) return true;
  if (text == QLatin1String("false") || text == QLatin1String("0")) return false;
  return std::nullopt;
}

}  // namespace

Readability ReadReadability(const QSettings& settings) {
  Readability r;
  if (const std::optional<bool> flag = ReadFlag(settings.value(kHighContrastKey))) {
    r.high_contrast = *flag;
  }
  bool number = false;
  const int size = settings.value(kTextSizeKey).toString().trimmed().toInt(&number);
  if (number && IsTextSize(size)) r.text_size = size;
  return r;
}

void WriteHighContrast(QSettings& settings, bool on) {
  settings.setValue(kHighContrastKey, on);
  settings.sync();
}

void WriteTextSize(QSettings& settings, int percent) {
  settings.setValue(kTextSizeKey, percent);
  settings.sync();
}

void UseReadability(const Readability& readability) {
  SetHighContrast(readability.high_contrast);
  SetTextSize(readability.text_size);
  // Message boxes, menus and tooltips take the application's font.
  QApplication::setFont(DialogFont(10, TextSize()));
}

Readability ReadabilityInUse() {
  return {HighContrast(), TextSize()};
}

}  // namespace valtoria
