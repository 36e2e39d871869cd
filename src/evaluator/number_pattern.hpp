// The full-match test of a text against NUMBER_REGEX (parser_globals.hpp).
#pragma once

#include <string>

namespace ostrel {

bool matches_number_pattern(const std::string& text);

}  // namespace ostrel
