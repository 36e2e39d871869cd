/*
 * Rejects a value text that matches_number_pattern refuses, with std::invalid_argument naming both
 * the text and the variable.
 */
#include "evaluator/check_value.hpp"

#include <stdexcept>

#include <boost/format.hpp>

#include "evaluator/number_pattern.hpp"

namespace ostrel {

void check_value(const std::string& name, const std::string& value_text) {
  if (!matches_number_pattern(value_text)) {
    throw std::invalid_argument(
        (boost::format("Invalid number value '%s' for the variable '%s'") % value_text % name)
            .str());
  }
}

}  // namespace ostrel
