// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/ui/whole_file.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>

namespace valtoria {

FileRead ReadLimitedFile(const QString& path, std::size_t limit) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {{}, file.errorString().toStdString()};
  // The extra byte marks an oversized file: with a limit of 1000, a result of 1001 bytes means too
  // large, while 1000 means it fitted.
  const QByteArray bytes = file.read(static_cast<qint64>(limit) + 1);
  // A failed read can also give an empty array, so the error state is what tells it from an empty
  // file.
  if (file.error() != QFileDevice::NoError) return {{}, file.errorString().toStdString()};
  return {bytes.toStdString(), std::nullopt};
}

std::optional<std::string> WriteWholeFile(const QString& path, const std::string& text) {
  QSaveFile saved(path);
  // QSaveFile writes to a temporary file that replaces the target only on commit. The && chain
  // skips commit after a failed open or short write, leaving the old file in place.
  const bool written = saved.open(QIODevice::WriteOnly) &&
                       saved.write(text.data(), static_cast<qint64>(text.size())) ==
                           static_cast<qint64>(text.size()) &&
                       saved.commit();
  if (written) return std::nullopt;
  return saved.errorString().toStdString();
}

}  // namespace valtoria
