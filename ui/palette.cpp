#include "ui/palette.h"

namespace valtoria {

const Palette& CurrentPalette() {
  return kClassicPalette;
}

}  // namespace valtoria
