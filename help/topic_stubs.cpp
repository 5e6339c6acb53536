// Topics whose texts belong to the weights of the reactions screen. Until those are written
// the help window shows only their headings; each body moves to its own file, and its line
// here goes, when it is.
#include "help/topics.h"

namespace valtoria {

void ListElementWeights() {}
void ListReactionWeights() {}

}  // namespace valtoria
