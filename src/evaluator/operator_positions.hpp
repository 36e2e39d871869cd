// Where a text splits for each operator character, and which split the parser
// takes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>

namespace ostrel {

// For every character of operators, the index of its rightmost top-level
// occurrence that is an operator (not an exponent sign or a sign following
// another operator), or std::string::npos.
std::unordered_map<char, std::size_t> operator_positions(const std::string& text,
                                                         const std::string& operators);

struct operator_split {
  char symbol;
  std::size_t position;
};

// The split of the loosest operator of OPERATORS that has a position.
std::optional<operator_split> loosest_operator_split(
    const std::unordered_map<char, std::size_t>& positions);

}  // namespace ostrel
