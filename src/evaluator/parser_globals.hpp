// Constants the parser reads: operator characters, the character sets of
// numbers and variable names, the two patterns and the decimal text of pi.
// Built at load, never written afterwards.
#pragma once

// GCC 12 finds std::function members of <regex>'s own NFA states "maybe
// uninitialized" once the sanitizers are on; that says nothing of this code.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#include <string>

namespace ostrel {

// A whole number text: optional sign, digits with an optional point or a
// point with digits, optional exponent.
extern const std::regex NUMBER_REGEX;
extern const std::string NUMBER_CHARS;
// Lowest priority first, the order in which the parser tries them.
extern const std::string OPERATORS;
extern const std::string DELIMITERS;
extern const std::string FORBIDDEN_FIRST;
// Matches one character that a variable name may not contain.
extern const std::regex FORBIDDEN_REGEX;

// "3." and 8196 decimals, more than the largest precision needs.
extern const char PI_LITERAL[];

}  // namespace ostrel
