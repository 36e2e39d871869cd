/*
 * Joins a prefix and a precision written in decimal into one name.
 */
#include "numbers/number_class_name.hpp"

namespace ostrel {

std::string number_class_name(const char* prefix, const unsigned precision) {
  std::string name = std::to_string(precision);
  name.insert(0, prefix);
  return name;
}

}  // namespace ostrel
