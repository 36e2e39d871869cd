/*
 * Builds each parser refusal as a std::invalid_argument with a fixed sentence, and never returns,
 * as the [[noreturn]] declarations require. The name, number and depth messages splice their
 * details in with boost::format.
 */
#include "evaluator/parser_errors.hpp"

#include <stdexcept>

#include <boost/format.hpp>

#include "evaluator/evaluator_types.hpp"

namespace ostrel {

void throw_empty_text() {
  throw std::invalid_argument(
      "Expression string is empty or some substring within brackets is empty");
}

void throw_adjacent_brackets() {
  throw std::invalid_argument(
      "Expression cannot be parsed: there may be no mathematical operation between brackets");
}

void throw_bracket_position() {
  throw std::invalid_argument(
      "The given expression contains the wrong location and / or number of brackets");
}

void throw_unreadable_number(const std::string& text) {
  // The text goes in exactly as the parser received it, so the message shows what failed to match
  // as a number.
  throw std::invalid_argument((boost::format("Unknown number value: %s") % text).str());
}

// first becomes a one-character string before formatting, so the message shows the character
// itself next to the whole name.
void throw_forbidden_first_character(const std::string& name, char first) {
  throw std::invalid_argument(
      (boost::format("Variable name '%s' starts with the forbidden character '%s', a variable "
                     "name cannot begin with a number or a point") %
       name % std::string(1, first))
          .str());
}

void throw_forbidden_characters(const std::string& name, const std::string& characters) {
  throw std::invalid_argument(
      (boost::format("Variable name '%s' contains forbidden characters: %s") % name % characters)
          .str());
}

// The limit shown comes from MAX_TREE_DEPTH, so the message follows that constant if it changes.
void throw_nested_too_deeply() {
  throw std::invalid_argument(
      (boost::format("The expression is nested too deeply: the limit is %s levels") %
       MAX_TREE_DEPTH)
          .str());
}

}  // namespace ostrel
