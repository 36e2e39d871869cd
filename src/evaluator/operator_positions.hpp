// Where a text splits for each operator character, and which split the parser
// takes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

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

// Where the operator characters of a whole expression are, by their rank (the
// place in OPERATORS, loosest first), at any bracket depth.
class operator_index {
 public:
  explicit operator_index(const std::string& expression);
  // True when expression[begin, end) holds an operator character of a rank
  // below rank.
  bool holds_looser(std::size_t begin, std::size_t end, std::size_t rank) const;

 private:
  std::vector<std::vector<std::size_t>> by_rank_;
};

// Where a node's text lies in the expression: the text equals
// expression[offset, offset + size) of the indexed expression; a text that is
// no piece of it has no index.
struct text_place {
  const operator_index* index;
  std::size_t offset;
};

// The split of the loosest operator of OPERATORS that has a position in text:
// the one that operator_positions(text, OPERATORS) gives. With the index the
// scan ends as soon as nothing looser can follow, so each level of a long
// chain reads about its own term instead of the whole text again.
std::optional<operator_split> loosest_operator_split(const std::string& text,
                                                     const text_place& place);

}  // namespace ostrel
