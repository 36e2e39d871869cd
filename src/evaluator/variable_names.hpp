// The rules for variable names: no leading digit or point, none of the
// forbidden characters.
#pragma once

#include <string>

namespace ostrel {

// Throws std::invalid_argument when the non-empty text is not a valid name.
void check_variable_name(const std::string& name);

}  // namespace ostrel
