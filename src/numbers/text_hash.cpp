/*
 * Gets the hash by passing the whole text to std::hash<std::string>, whose values are only fixed
 * within one run of the program.
 */
#include "numbers/text_hash.hpp"

#include <functional>

namespace ostrel {

std::size_t hash_text(const std::string& text) { return std::hash<std::string>{}(text); }

}  // namespace ostrel
