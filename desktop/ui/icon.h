// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Icon resource 120: a flask on the screen green, drawn here rather than shipped as a file.
#pragma once

#include <QIcon>
#include <QImage>

namespace valtoria {

QImage DrawIconImage(int size);
QIcon ApplicationIcon();

}  // namespace valtoria
