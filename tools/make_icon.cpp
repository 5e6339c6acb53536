// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the program icon for the desktop entry as PNGs at the sizes desktops ask for:
// OUT_DIR/hicolor/NxN/apps/valtoria.png.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "desktop/ui/icon.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: valtoria_make_icon OUT_DIR\n");
    return 2;
  }
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const QString folder =
        QStringLiteral("%1/hicolor/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(size);
    if (!QDir().mkpath(folder)) return 1;
    if (!valtoria::DrawIconImage(size).save(folder + QStringLiteral("/valtoria.png"))) return 1;
  }
  return 0;
}
