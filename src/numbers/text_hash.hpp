// The hash of the number classes: the standard library's string hash of a
// value's default text, so that equal values hash alike.
#pragma once

#include <cstddef>
#include <string>

namespace ostrel {

std::size_t hash_text(const std::string& text);

}  // namespace ostrel
