// Writes the program icon as a PNG for the desktop entry.
#include <QGuiApplication>
#include <cstdio>

#include "app/icon.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: valtoria_make_icon OUT.png\n");
    return 2;
  }
  return valtoria::DrawIconImage(128).save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
