#pragma once

#include <string_view>

#include "engine/base/data.h"

namespace tide {

class Scope;

// Takes what follows a `$` off the front of `text`, a name or a bracketed expression, and gives its value.
// A mistake is reported at `place` and gives null.
Data Evaluate(std::string_view& text, const Scope& scope, const Data& place);

}  // namespace tide
