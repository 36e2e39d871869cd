// The check of a variable value text: it must be a whole number text.
#pragma once

#include <string>

namespace ostrel {

// Throws std::invalid_argument naming the text and the variable when the text
// is not a number.
void check_value(const std::string& name, const std::string& value_text);

}  // namespace ostrel
