// Topics whose texts belong to the naming explanations and the weights of the reactions
// screen. Until those are written the help window shows only their headings; each body
// moves to its own file, and its line here goes, when it is.
#include "help/topics.h"

namespace valtoria {

void ListNametoStruct_Acid() {}
void ListNametoStruct_TYPE_I() {}
void ListNametoStruct_TYPE_II() {}
void ListNametoStruct_TYPE_III() {}

void ListStructToName_Acid() {}
void ListStructToName_TYPE_I() {}
void ListStructToName_TYPE_II() {}
void ListStructToName_TYPE_III() {}

void ListElementWeights() {}
void ListReactionWeights() {}

}  // namespace valtoria
