/*
 * Builds and throws the calculation's refusals: a missing function or value, an unknown node kind
 * and a division by zero. Missing inputs and division by zero throw std::invalid_argument; an
 * unknown kind throws std::runtime_error.
 */
#include "evaluator/calculation_errors.hpp"

#include <stdexcept>

#include <boost/format.hpp>

namespace ostrel {

void throw_function_not_found(const std::string& id) {
  throw std::invalid_argument(
      (boost::format(
           "The required function is not found during the calculation of the expression, id: %s") %
       id)
          .str());
}

void throw_value_not_found(const std::string& name) {
  // The variable name is quoted in the message; the function id above is not.
  throw std::invalid_argument((boost::format("The required value is not found during the "
                                             "calculation of the expression, variable name: '%s'") %
                               name)
                                  .str());
}

void throw_unknown_kind(const std::string& id, char kind) {
  throw std::runtime_error(
      (boost::format("Unknown error during the calculation of the expression, id: %s, kind: %s") %
       id % std::string(1, kind))
          .str());
}

void throw_division_by_zero() {
  throw std::invalid_argument("Division by zero during the '/' operation");
}

}  // namespace ostrel
