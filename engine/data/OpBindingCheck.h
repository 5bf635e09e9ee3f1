#pragma once
#include <string>

#include "engine/scene/TypeDesc.h"

namespace engine {

// Checks the operation calls bound in authored data (a button's click): any record with a
// component reference "target", a text "op" and optionally a list "args", alone or in a
// list. The operation must exist on the target with that many arguments, each of a kind it
// can take. A target written without a type ("@Path") means the first component of the
// object that has the operation. Throws DataError with the field path.
class OpBindingCheck {
public:
    static void Check(Cursor field);
};

}  // namespace engine
